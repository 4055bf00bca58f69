/*
 * Shows the program's modal message boxes and carries an optional reason into them.
 * setnextdetail() stores a reason that the next showmessage() call takes and clears; when none is
 * pending, formulareason() supplies one from the caption. showmessage() builds a QMessageBox with
 * the caption as a bold heading and the text plus reason below it, maps the program's icon and
 * button choices onto Qt's, and widens the box for the caption. The reason of the last box stays
 * readable through lastdetail().
 */
#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace fylex {

namespace {

// GUI thread only: the reason waiting for the next box, and the one shown last.
std::string pendingdetail;
// Written by setnextdetail() and again by every showmessage() call, so it holds the pending reason
// until a box takes it, then that box's reason, which may be empty.
std::string shown;

}  // namespace

void setnextdetail(const std::string& detail) {
    pendingdetail = detail;
    shown = detail;
}

const std::string& lastdetail() { return shown; }

std::string formulareason(const std::string& caption) {
    if (caption == "Syntax Error:")
        return "The formula could not be read: check its names, operators and brackets.";
    if (caption == "Stack Overflow:") return "The formula nests too deeply to be computed.";
    if (caption == "Out of Range:") return "A number or function of the formula is out of range.";
    if (caption == "Too Many Variables:")
        return "The formula uses more names and numbers than can be kept.";
    if (caption == "Formula too long:")
        return "The formula compiles to more code than can be kept.";
    return {};
}

MsgResult showmessage(QWidget* parent, const std::string& text, const std::string& caption,
                      MsgButtons buttons, MsgIcon icon) {
    // Taking and clearing the pending reason ties it to exactly one box; a later box without a new
    // setnextdetail() gets only the reason its caption implies, if any.
    std::string detail = pendingdetail;
    pendingdetail.clear();
    if (detail.empty()) detail = formulareason(caption);
    shown = detail;

    QMessageBox box(parent);
    const QString title = QString::fromStdString(caption);
    box.setWindowTitle(title);
    QString body = QString::fromStdString(text);
    if (!detail.empty()) body += "\n\n" + QString::fromStdString(detail);
    if (!title.isEmpty()) {
        // The caption as the heading too: window managers cut long titles.
        box.setText("<b>" + title.toHtmlEscaped() + "</b>");
        // Escaped so that characters such as < in the message show as written; newlines become
        // <br> so the line breaks survive as rich text. Without a title the plain body is used as
        // is.
        box.setInformativeText(body.toHtmlEscaped().replace("\n", "<br>"));
    } else {
        box.setText(body);
    }
    switch (icon) {
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::None: break;
    }
    switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // Only relabels when Ok is among the buttons; Yes, No and Cancel keep Qt's texts.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText("Okay");
    // Wide enough for the title bar to show the caption: its text plus room for the
    // window manager's buttons.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    // For example a title 300 pixels wide asks for 460; the spacer below spans the last row over
    // all columns and is capped at 900.
    const int want = fm.horizontalAdvance(title) + 160;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(
            new QSpacerItem(std::min(want, 900), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Any other result counts as Cancel.
    switch (box.exec()) {
        case QMessageBox::Ok: return MsgResult::Ok;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        default: return MsgResult::Cancel;
    }
}

}  // namespace fylex
