/*
 * A sunken plain-text label that records the string-table number it shows, so string() can report
 * it back.
 */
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
    setText(QString::fromStdString(statustext(n)));
}

}  // namespace fylex
