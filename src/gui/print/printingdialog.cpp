#include "print/printingdialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fylex {

namespace {
constexpr int kCancelId = 405;
}

PrintingDialog::PrintingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("AbortDlg");
    setWindowTitle("Printing");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    for (const char* line : {"Sending", "Data", "to print spooler."}) {
        auto* l = new QLabel(line, this);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName(QString::number(kCancelId));
    cancel_->setDefault(true);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, &PrintingDialog::reject);

    // 90 x 64 dialog units: a unit is a quarter of the average character width across
    // and an eighth of the character height down.
    const QFontMetrics fm(font());
    setMinimumSize(90 * fm.averageCharWidth() / 4, 64 * fm.height() / 8);
    cancel_->setFocus();
}

void PrintingDialog::reject() {
    // The box stays up until the job has ended; the job closes it.
    printabort_ = true;
}

}  // namespace fylex
