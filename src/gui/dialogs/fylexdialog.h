// What every Fylex dialog shares: how it talks to the user besides its own fields
// (message boxes, the beep, the help topic), and how numbers travel between the
// working parameters and the text fields.
//
// Numbers are shown with C formats ("%1.12lf", "%d") and read the way the C library's
// atof and atoi read them: the longest leading number, anything unreadable as 0. The
// tests replace the message boxes with a function of their own and count the beeps.
#pragma once

#include <QDialog>
#include <QString>
#include <QValidator>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host.h"

class QLineEdit;
class QComboBox;
class QSpacerItem;

namespace fylex {

// A real in a C format ("%1.15lf", "%lf", ...), whatever its size.
std::string cformat(const char* format, double value);
// An integer in "%d".
std::string cformat(int value);

// The text read as a real the way atof reads it: leading blanks, a sign, digits with
// at most one point and an exponent; the longest such prefix counts and no prefix reads
// as 0. "inf", "nan" and hexadecimal forms are not numbers here (they read as 0), and a
// number too large for a double reads as the largest double of its sign, so a field can
// never hand on an infinity.
double readreal(std::string_view text);

// The text read as an integer the way atoi reads it: leading blanks, a sign, decimal
// digits up to the first other character, 0 when there are none. Saturates at the
// limits of a 32-bit integer.
int readint(std::string_view text);

// A 16-bit working parameter from a wider integer: clamped to its range.
int16_t toint16(long value);

// Texts of the working parameters are byte strings; the fields show them as Latin-1.
QString fromfigure(const std::string& text);
std::string tofigure(const QString& text);

// Limits what can be typed into an edit field to `limit` characters. A longer text
// that the program itself puts into the field (a large number, a list entry) is kept
// whole: the limit is for typing, as in an ordinary edit control.
void setfield(QLineEdit* edit, const std::string& text, int limit);

// The same for an editable drop-down list: typed text is limited, a chosen list entry
// is always accepted.
void setlistlimit(QComboBox* box, int limit);

class FylexDialog : public QDialog {
    Q_OBJECT
  public:
    using Prompter = std::function<MsgResult(const std::string& text, const std::string& caption,
                                             MsgButtons, MsgIcon)>;

    explicit FylexDialog(QWidget* parent = nullptr);

    // Replaces the message boxes (the tests answer them).
    void setprompter(Prompter p) { prompter_ = std::move(p); }
    int beeps() const { return beeps_; }
    // The width a window needs for its title bar to show `caption` whole.
    static int captionwidth(const QString& caption);

  signals:
    // The Help button: the caller shows this help topic.
    void helprequested(int topic);

  protected:
    void showEvent(QShowEvent* event) override;
    MsgResult ask(const std::string& text, const std::string& caption,
                  MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
    void beep();
    // A "Re-enter" refusal of the small dialogs: beep, a warning box without title,
    // the focus back on the field with its text selected.
    void reenter(QWidget* field, const std::string& text);
    // Puts the focus on a field and selects its text.
    static void focusfield(QWidget* field);

  private:
    Prompter prompter_;
    int beeps_ = 0;
    QSpacerItem* strutitem_ = nullptr;
    int strut_ = 0;
};

}  // namespace fylex
