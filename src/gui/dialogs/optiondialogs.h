// The small option dialogs: Level and Continuous Potential (the factor), Inversion,
// Continuous Decomposition, Tesseral outline, Biomorph colour, Split Palette and
// Orbit Trap. Each edits one to three working parameters; OK either stores (clamping
// where the rule says so) or refuses with a "Re-enter" message box, the focus back on
// the field and the dialog still open.
//
// The rules are plain functions on the figure; the dialogs are one generic form of
// labelled fields that calls them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "figure/figure.h"
#include "fylexdialog.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace fylex {

// A refused entry: which field (0-based, in the order shown) and the message.
struct OptionError {
    int field = -1;
    std::string message;
    explicit operator bool() const { return field >= 0; }
};

// Level / Continuous Potential. Opening: without a potential colouring (colorflag 1,
// 3 or 4) the factor starts at 200. OK: 1..9999.
void contpotopen(Figure& f);
OptionError contpotokay(Figure& f, const std::string& qfactor);

// Inversion: radius below 0.001 becomes 0 (no inversion).
void invertokay(Figure& f, const std::string& radius, const std::string& ox, const std::string& oy);

// Continuous Decomposition: above 256 becomes 256, below 2 becomes 0 (off).
void decompokay(Figure& f, const std::string& angles);

// Tesseral outline colour: above 253 becomes 253.
void tesseralokay(Figure& f, const std::string& colour);

// Biomorph colour, for a palette of `colours` entries. Opening with Biomorph off starts
// at the last colour; OK clamps to -1 .. colours - 1; Cancel with Biomorph off leaves
// no colour (-1).
void bioopen(Figure& f, int colours);
void biookay(Figure& f, const std::string& colour, int colours);
void biocancel(Figure& f);

// Split Palette: the field shows splitflag + 1; OK: 1..10.
OptionError splitokay(Figure& f, const std::string& divide);

// Orbit Trap: fields Epsilon (0) and Exclude (1, shows exclude + 1). OK: Exclude 0..99,
// then Epsilon 0.001..2.0.
OptionError excludeokay(Figure& f, const std::string& epsilon, const std::string& exclude);

// One labelled field of an option dialog.
struct OptionField {
    const char* label;
    std::string text;
    int limit;
};

// The form that all option dialogs share: fields, OK (default) and Cancel, maybe one
// more button. OK runs `okay` on the field texts: an error keeps the dialog open.
class OptionDialog : public FylexDialog {
    Q_OBJECT
  public:
    using Okay = std::function<OptionError(const std::vector<std::string>&)>;

    OptionDialog(const QString& title, const std::vector<OptionField>& fields, Okay okay,
                 const char* okaylabel = "Okay", QWidget* parent = nullptr);

    QLineEdit* field(int k) const { return edits_.at(static_cast<size_t>(k)); }
    std::vector<std::string> texts() const;
    QPushButton* okaybutton() const { return okay_; }
    QPushButton* cancelbutton() const { return cancel_; }

  public slots:
    void okay();

  protected:
    // Adds a button beside OK and Cancel (Auto Coords).
    QPushButton* addbutton(const QString& label);

  private:
    Okay okay_fn_;
    std::vector<QLineEdit*> edits_;
    QPushButton *okay_, *cancel_;
    QHBoxLayout* buttons_;
};

// "Level Color Scaling" or "Continuous Potential": `qfactor`.
class ContPotDialog : public OptionDialog {
    Q_OBJECT
  public:
    ContPotDialog(Figure& f, bool continuous, QWidget* parent = nullptr);
};

// "Inversion": `radius`, `Ox`, `Oy`, and the Auto Coords button.
class InvertDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit InvertDialog(Figure& f, QWidget* parent = nullptr);
    // Auto Coords was pressed: the next plot derives the circle from the plane.
    bool autocoords() const { return autocoords_; }
    QPushButton* autobutton() const { return auto_; }

  private:
    bool autocoords_ = false;
    QPushButton* auto_;
};

// "Continuous Decomposition": `decompangle`.
class DecompDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit DecompDialog(Figure& f, QWidget* parent = nullptr);
};

// "Tesseral": the outline colour (`outline`).
class TesseralDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit TesseralDialog(Figure& f, QWidget* parent = nullptr);
};

// "Biomorph": `biomorph`, for a palette of `colours` entries.
class BioDialog : public OptionDialog {
    Q_OBJECT
  public:
    BioDialog(Figure& f, int colours, QWidget* parent = nullptr);
};

// "Split Palette": `splitflag`.
class SplitDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit SplitDialog(Figure& f, QWidget* parent = nullptr);
};

// "Orbit Trap": `epsilon` and `exclude`.
class ExcludeDialog : public OptionDialog {
    Q_OBJECT
  public:
    explicit ExcludeDialog(Figure& f, QWidget* parent = nullptr);
};

}  // namespace fylex
