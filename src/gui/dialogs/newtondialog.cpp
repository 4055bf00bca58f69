/*
 * Builds the Newton/Halley attractor dialog and converts between a figure's attractors and the
 * dialog's texts. newtonfields formats the six attractor parts and the count as strings, and the
 * constructor fills six rows of real and imaginary edits and one count edit from them. fields()
 * reads the edits back as strings, and okay() passes them to storenewton, which parses them into
 * the figure and closes the dialog with 1. Cancel is wired to QDialog::reject, so okay() is the
 * only place in this file that writes to the figure.
 */
#include "newtondialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fylex {

namespace {
// The limit handed to setfield for every real and imaginary part; the count field gets kCountLimit
// instead.
constexpr int kPartLimit = 20;
constexpr int kCountLimit = 1;
}  // namespace

NewtonFields newtonfields(const Figure& f) {
    NewtonFields in;
    for (size_t k = 0; k < 6; ++k) {
        in.re[k] = cformat("%lf", f.attractors[k].re);
        in.im[k] = cformat("%lf", f.attractors[k].im);
    }
    // The count is shown as at least 1, even when the figure holds 0 or a negative count:
    // attractorcount 0 shows "1".
    in.count = cformat(std::max<int>(f.attractorcount, 1));
    return in;
}

void storenewton(const NewtonFields& in, Figure& f) {
    for (size_t k = 0; k < 6; ++k) {
        f.attractors[k].re = readreal(in.re[k]);
        f.attractors[k].im = readreal(in.im[k]);
    }
    // A count read as 0 or below is raised to 1 before narrowing to 16 bits: "0" and "-3" both
    // store 1.
    f.attractorcount = toint16(std::max(readint(in.count), 1));
    f.newflag = 1;
}

NewtonDialog::NewtonDialog(Figure& f, QWidget* parent) : FylexDialog(parent), f_(f) {
    setWindowTitle("Newton/Halley Attractors");
    setObjectName("NewtonDialog");
    const NewtonFields in = newtonfields(f);

    auto* grid = new QGridLayout;
    for (size_t k = 0; k < 6; ++k) {
        re_[k] = new QLineEdit(this);
        im_[k] = new QLineEdit(this);
        setfield(re_[k], in.re[k], kPartLimit);
        setfield(im_[k], in.im[k], kPartLimit);
        auto* l = new QLabel(QString("Attractor #&%1").arg(k + 1), this);
        l->setBuddy(re_[k]);
        const int row = static_cast<int>(k);
        grid->addWidget(l, row, 0);
        grid->addWidget(re_[k], row, 1);
        grid->addWidget(new QLabel("+", this), row, 2);
        grid->addWidget(im_[k], row, 3);
        grid->addWidget(new QLabel("i", this), row, 4);
    }
    count_ = new QLineEdit(this);
    setfield(count_, in.count, kCountLimit);
    // Wide enough for three zeros plus padding, though the count holds only kCountLimit
    // characters.
    count_->setMaximumWidth(fontMetrics().horizontalAdvance("000") + 12);
    auto* countrow = new QHBoxLayout;
    auto* cl = new QLabel("&Number of Attractors Used:", this);
    cl->setBuddy(count_);
    countrow->addWidget(cl);
    countrow->addWidget(count_);
    countrow->addStretch(1);

    okay_ = new QPushButton("&Okay", this);
    cancel_ = new QPushButton("Cancel", this);
    // Enter in a field cancels: the attractors change only when Okay is chosen on
    // purpose (Enter on the focused Okay button still takes it).
    cancel_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okay_);
    buttons->addWidget(cancel_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(countrow);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order runs row by row, the real part and then the imaginary part of each attractor, and
    // then count, Okay and Cancel; prev carries the last widget so that each new one is chained
    // after it.
    QWidget* prev = nullptr;
    for (size_t k = 0; k < 6; ++k)
        for (QWidget* w : {static_cast<QWidget*>(re_[k]), static_cast<QWidget*>(im_[k])}) {
            if (prev != nullptr) setTabOrder(prev, w);
            prev = w;
        }
    setTabOrder(prev, count_);
    setTabOrder(count_, okay_);
    setTabOrder(okay_, cancel_);

    connect(okay_, &QPushButton::clicked, this, &NewtonDialog::okay);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    re_[0]->setFocus();
}

NewtonFields NewtonDialog::fields() const {
    NewtonFields in;
    for (size_t k = 0; k < 6; ++k) {
        // tofigure turns each widget QString into the std::string form that storenewton parses.
        in.re[k] = tofigure(re_[k]->text());
        in.im[k] = tofigure(im_[k]->text());
    }
    in.count = tofigure(count_->text());
    return in;
}

void NewtonDialog::okay() {
    storenewton(fields(), f_);
    // The figure has already been written at this point; result 1 tells the caller that Okay was
    // taken.
    done(1);
}

}  // namespace fylex
