// The "Printing" box: shown, modeless, while a print job is produced. Its Cancel (or
// any other way of closing it) stops the job at the next page or row.
#pragma once

#include <QDialog>

class QPushButton;

namespace fylex {

class PrintingDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrintingDialog(QWidget* parent = nullptr);

    // True once the user has asked to stop the job.
    bool printabort() const { return printabort_; }
    QPushButton* cancelbutton() const { return cancel_; }

  public slots:
    void reject() override;

  private:
    QPushButton* cancel_;
    bool printabort_ = false;
};

}  // namespace fylex
