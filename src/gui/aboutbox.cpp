/*
 * Builds the About dialog: the program name in a large bold font and a version line, centred one
 * above the other, over a button row that closes the dialog.
 */
#include "aboutbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fylex {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Fylex");
    setObjectName("AboutBox");
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel("Fylex", this);
    QFont big = name->font();
    // The name label's point size is doubled from its default font.
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    name->setFont(big);
    // The version text is joined at compile time from the FYLEX_VERSION string literal.
    for (QLabel* l : {name, new QLabel(QStringLiteral("Version " FYLEX_VERSION), this)}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("Okay");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace fylex
