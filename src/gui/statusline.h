// The status line along the bottom of the main window: one line of help text for the
// highlighted menu item or popup, the key summary when no menu is open.
#pragma once

#include <QLabel>

namespace fylex {

class StatusLine : public QLabel {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows string-table text `n` (an empty line when there is none).
    void setstring(int n);
    int string() const { return number_; }

  private:
    int number_ = 0;
};

}  // namespace fylex
