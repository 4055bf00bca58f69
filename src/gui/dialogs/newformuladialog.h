// The New Formula dialog ("Formula/Type..."): which built-in formulas serve as fun #1
// and fun #2, how they combine (Type), the four selectable functions, the exponent and
// limit values, the Arg text, the convergence limit, and the Init, Bail and Formula
// texts of the current figure.
//
// The checks and the storing are plain functions on the field texts, so that they can
// be tested without widgets; the dialog reads its fields into a FormulaFields, checks
// them and stores them into the working parameters only when every check passes.
#pragma once

#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "figure/session.h"
#include "fylexdialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fylex {

// The help topic of the dialog.
inline constexpr int kNewFormulaHelp = 693;

// The fields of the dialog, as texts.
struct FormulaFields {
    std::string fun1, fun2, type;
    std::array<std::string, 4> f;  // f1..f4
    std::string arg, limit, s, si, convlimit, init, bail, formula;
};

enum class FormulaField {
    None,
    Fun1,
    Fun2,
    Type,
    F1,
    F2,
    F3,
    F4,
    Arg,
    Limit,
    S,
    Si,
    ConvLimit,
    Init,
    Bail,
    Formula
};

// The first failed check: the message for the message area and the field to correct.
struct FormulaError {
    FormulaField field = FormulaField::None;
    std::string message;
    explicit operator bool() const { return field != FormulaField::None; }
};

// The message texts of the checks.
inline constexpr const char* kMsgType = "Re-enter Type: (valid types are 0-9)";
inline constexpr const char* kMsgFunction = "Enter a Function (1-80 characters)";
inline constexpr const char* kMsgLimit = "Re-enter Limit: abs(Limit) must be less than 1000";
inline constexpr const char* kMsgFn = "Re-enter f#: 0 <= f# <= 42";

// The 90 formula labels of the fun #1 and fun #2 lists (types p0..d9, without the
// sphere entry), the 10 Type labels and the 43 function labels.
const std::vector<std::string>& formulalabels();
std::string typelabel(int code);  // 0..9; other numbers as plain digits
std::string fnlabel(int n);       // 0..42; other numbers as plain digits

// The label of the built-in type that a text names ("p0; z^2+c", "a3"), or empty.
std::string previewlabel(const std::string& text);

// The fields as the dialog shows them for a figure.
FormulaFields formulafields(const Figure& f);

// The ten checks, in order; an empty result when all pass.
FormulaError checkformula(const FormulaFields& in);

// Stores checked fields into the working parameters.
void storeformula(const FormulaFields& in, Figure& f);

// Whether Zoom is greyed for this figure (checked by the caller after the dialog).
bool zoomgreyed(const Figure& f);

class NewFormulaDialog : public FylexDialog {
    Q_OBJECT
  public:
    explicit NewFormulaDialog(Session& s, QWidget* parent = nullptr);

    FormulaFields fields() const;
    void setfields(const FormulaFields& in);
    QWidget* widget(FormulaField field) const;
    QString message() const;
    QString preview() const;
    // The thumbnail shown in the preview frame (null when the type has none).
    QImage previewimage() const;
    QPushButton* okaybutton() const { return okay_; }
    QPushButton* resetbutton() const { return reset_; }
    QPushButton* examplebutton() const { return example_; }
    QPushButton* helpbutton() const { return help_; }

  public slots:
    // Checks, and on success stores and closes the dialog with 1.
    void okay();
    // Back to the values the figure had when the dialog opened.
    void reset();
    // Replaces the figure by the example of the type that fun #1 (with Type 1, fun #2)
    // names and shows its thumbnail in the middle of the image; a text that names no type
    // and does not compile is reported instead. Closes the dialog with 1.
    void useexample();

  private:
    void build();
    void showmessage(const std::string& text);
    void clearmessage();
    void updatepreview();
    void showpreview(const std::string& text);

    Session& s_;
    Figure saved_;  // the figure as it was when the dialog opened
    QComboBox *fun1_, *fun2_, *type_;
    std::array<QComboBox*, 4> fn_{};
    QLineEdit *arg_, *limit_, *s_edit_, *si_, *conv_, *init_, *bail_;
    QPlainTextEdit* formula_;
    QLabel* message_;
    QFrame* previewframe_;
    QLabel* previewlabel_;
    QLabel* previewimage_;
    QPushButton *example_, *reset_, *cancel_, *okay_, *help_;
};

}  // namespace fylex
