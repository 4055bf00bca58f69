// The "Newton/Halley Attractors" dialog (Flags > Newton > Newton Set...): up to six
// attractors as real and imaginary parts, and how many of them are used. Nothing is
// validated but the count: unreadable numbers become 0, a count below 1 becomes 1.
// Okay switches Newton's method on. Cancel is the default button, so that Enter leaves
// the attractors as they were.
#pragma once

#include <array>
#include <string>

#include "figure/figure.h"
#include "fylexdialog.h"

class QLineEdit;
class QPushButton;

namespace fylex {

struct NewtonFields {
    std::array<std::string, 6> re, im;
    std::string count;
};

NewtonFields newtonfields(const Figure& f);
// Stores the attractors and the count and sets `newflag`.
void storenewton(const NewtonFields& in, Figure& f);

class NewtonDialog : public FylexDialog {
    Q_OBJECT
  public:
    explicit NewtonDialog(Figure& f, QWidget* parent = nullptr);

    NewtonFields fields() const;
    QLineEdit* realfield(int k) const { return re_.at(static_cast<size_t>(k)); }
    QLineEdit* imagfield(int k) const { return im_.at(static_cast<size_t>(k)); }
    QLineEdit* countfield() const { return count_; }
    QPushButton* okaybutton() const { return okay_; }
    QPushButton* cancelbutton() const { return cancel_; }

  public slots:
    void okay();

  private:
    Figure& f_;
    std::array<QLineEdit*, 6> re_{}, im_{};
    QLineEdit* count_;
    QPushButton *okay_, *cancel_;
};

}  // namespace fylex
