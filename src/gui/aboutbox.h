// The About box: the program's name, version and date.
#pragma once

#include <QDialog>

namespace fylex {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace fylex
