#include "fylexdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSpacerItem>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdio>
#include <vector>

#include "messagebox.h"

namespace fylex {

namespace {

bool isblank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isdigit(char c) { return c >= '0' && c <= '9'; }

// Decimal magnitude of a number that from_chars found out of range: positive means
// too large (overflow), otherwise too small (underflow). `mantissa` is digits with at
// most one point, `exponent` the exponent's text with its sign (may be empty).
long magnitude(std::string_view mantissa, std::string_view exponent) {
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    size_t first = 0;
    while (first < mantissa.size() && (mantissa[first] == '0' || mantissa[first] == '.')) ++first;
    long mag =
        first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    long e = 0;
    bool eneg = false;
    for (char c : exponent) {
        if (c == '-')
            eneg = true;
        else if (isdigit(c))
            e = std::min(e * 10 + (c - '0'), 100000L);
    }
    return mag + (eneg ? -e : e);
}

// Limits typing in a combo box's edit field: a text up to `limit` characters, or any
// entry of the list.
class ListLimit : public QValidator {
  public:
    ListLimit(QComboBox* box, int limit) : QValidator(box), box_(box), limit_(limit) {}
    State validate(QString& input, int&) const override {
        if (input.size() <= limit_ || box_->findText(input) >= 0) return Acceptable;
        return Invalid;
    }

  private:
    QComboBox* box_;
    int limit_;
};

}  // namespace

// The formats are the dialogs' own fixed texts ("%.10g" and the like), chosen per field.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string cformat(const char* format, double value) {
    const int n = std::snprintf(nullptr, 0, format, value);
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::snprintf(buf.data(), buf.size(), format, value);
    return std::string(buf.data(), static_cast<size_t>(n));
}
#pragma GCC diagnostic pop

std::string cformat(int value) { return std::to_string(value); }

double readreal(std::string_view t) {
    size_t i = 0;
    const size_t n = t.size();
    while (i < n && isblank(t[i])) ++i;
    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const size_t start = i;
    bool digits = false;
    while (i < n && isdigit(t[i])) ++i, digits = true;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && isdigit(t[i])) ++i, digits = true;
    }
    if (!digits) return 0;
    const size_t mantissaend = i;
    size_t end = i;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < n && isdigit(t[j])) {
            while (j < n && isdigit(t[j])) ++j;
            end = j;
        }
    }
    const std::string_view number = t.substr(start, end - start);
    double v = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), v,
                                   std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = t.substr(start, mantissaend - start);
        const std::string_view exponent =
            end > mantissaend ? t.substr(mantissaend + 1, end - mantissaend - 1) : "";
        v = magnitude(mantissa, exponent) > 0 ? DBL_MAX : 0.0;
    } else if (r.ec != std::errc()) {
        v = 0;
    }
    return negative ? -v : v;
}

int readint(std::string_view t) {
    size_t i = 0;
    const size_t n = t.size();
    while (i < n && isblank(t[i])) ++i;
    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    long long v = 0;
    while (i < n && isdigit(t[i])) {
        v = std::min(v * 10 + (t[i] - '0'), static_cast<long long>(INT_MAX) + 1);
        ++i;
    }
    if (negative) v = -v;
    return static_cast<int>(
        std::clamp(v, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

int16_t toint16(long value) { return static_cast<int16_t>(std::clamp(value, -32768L, 32767L)); }

QString fromfigure(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string tofigure(const QString& text) { return text.toLatin1().toStdString(); }

void setfield(QLineEdit* edit, const std::string& text, int limit) {
    const QString t = fromfigure(text);
    edit->setMaxLength(std::max(limit, static_cast<int>(t.size())));
    edit->setText(t);
}

void setlistlimit(QComboBox* box, int limit) { box->setValidator(new ListLimit(box, limit)); }

FylexDialog::FylexDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int FylexDialog::captionwidth(const QString& caption) {
    // The title font of the window manager is unknown: take the application's title
    // bar font and leave room for the icon and the buttons of the title bar.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    return fm.horizontalAdvance(caption) + 160;
}

void FylexDialog::showEvent(QShowEvent* event) {
    // Every dialog is as large as its contents need and wide enough for its caption:
    // a strut of the caption's width in the layout holds even a fixed-size layout open.
    const int want = std::min(captionwidth(windowTitle()), 900);
    if (layout() != nullptr && want != strut_) {
        if (strutitem_ != nullptr) {
            layout()->removeItem(strutitem_);
            delete strutitem_;
        }
        strutitem_ = new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        layout()->addItem(strutitem_);
        strut_ = want;
    }
    adjustSize();
    QDialog::showEvent(event);
}

MsgResult FylexDialog::ask(const std::string& text, const std::string& caption, MsgButtons buttons,
                           MsgIcon icon) {
    if (prompter_) return prompter_(text, caption, buttons, icon);
    return showmessage(this, text, caption, buttons, icon);
}

void FylexDialog::beep() {
    ++beeps_;
    QApplication::beep();
}

void FylexDialog::reenter(QWidget* field, const std::string& text) {
    beep();
    ask(text, "", MsgButtons::Ok, MsgIcon::Warning);
    focusfield(field);
}

void FylexDialog::focusfield(QWidget* field) {
    if (field == nullptr) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
        text->selectAll();
}

}  // namespace fylex
