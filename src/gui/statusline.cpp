#include "statusline.h"

#include "commands.h"

namespace fylex {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setMargin(1);
    setstring(kIdleString);
}

void StatusLine::setstring(int n) {
    number_ = n;
    QString text = QString::fromStdString(statustext(n));
    if (const Command* c = findcommand(n); c != nullptr && c->missing != nullptr)
        text += QString(" -- ") + QString::fromUtf8(c->missing);
    setText(text);
}

}  // namespace fylex
