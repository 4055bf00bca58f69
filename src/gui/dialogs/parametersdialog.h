// The Parameters dialog: the numeric working parameters of the current figure that are
// not part of the formula (the constants, the hypercomplex components, the three
// corners of the plane, the plot size and sector, iterations, escape radius and the 3D
// values). It checks every field before it stores any and ends in one of four ways
// (Okay, Continue, 3DPlot, 3DBack); `paramsresult` tells the caller which.
//
// The checks and the storing rules are plain functions of the field texts and the
// session, so that they can be tested without the widgets.
#pragma once

#include <array>
#include <string>

#include "figure/session.h"
#include "fylexdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;

namespace fylex {

inline constexpr int kParametersHelp = 604;

// The buttons that end the dialog after the checks.
enum class ParamsButton { Okay, Continue, Plot3d, Back3d };

// `paramsresult`: what the caller does next.
inline constexpr int kParamsNothing = 0;   // Cancel, or Continue with nothing to continue
inline constexpr int kParamsPlot = 1;      // Okay, 3DPlot, 3DBack: a new plot
inline constexpr int kParamsContinue = 2;  // continue the interrupted plot

enum class ParamField {
    None,
    Cx,
    Cy,
    Cz,
    Cw,
    Cj,
    Ck,
    Cr,
    Ci,
    Hj,
    Hk,
    TopLeftRe,
    TopLeftIm,
    TopRightRe,
    TopRightIm,
    BottomRightRe,
    BottomRightIm,
    Magnify,
    Yoffset,
    Rise,
    Cutoff,
    Rotate
};
inline constexpr int kParamFieldCount = static_cast<int>(ParamField::Rotate) + 1;

// The fields as texts, and the four values shown beside the scroll bars.
struct ParamFields {
    std::array<std::string, kParamFieldCount> text{};  // indexed by ParamField
    int size = 60, sector = 0, iterations = 1, zlimit = 1;

    std::string& operator[](ParamField f) { return text[static_cast<size_t>(f)]; }
    const std::string& operator[](ParamField f) const { return text[static_cast<size_t>(f)]; }
};

// The first failed check: message number (801..812) and the field to correct.
struct ParamsError {
    ParamField field = ParamField::None;
    int message = 0;
    explicit operator bool() const { return field != ParamField::None; }
};

// What a button did: the error that kept the dialog open, or the `paramsresult`.
struct ParamsOutcome {
    ParamsError error;
    int paramsresult = kParamsNothing;
};

// The text of message n (801..812), empty for the others.
const char* paramsmessage(int n);
// The label of a field ("cr:", "zr/hr Top Left:").
const char* paramlabel(ParamField f);

// The scroll ranges: the plot size runs from 60 to twice the image width.
inline constexpr int kMinSize = 60;
inline constexpr int kMaxSector = 4;
inline constexpr int kMaxCount = 9999;

// The fields as the dialog shows them for the session's current figure.
ParamFields paramfields(const Session& s);

// The ten checks, in order.
ParamsError checkparams(const ParamFields& in, ParamsButton button);

// The storing rules; returns `paramsresult`. The fields must have passed the checks.
int storeparams(const ParamFields& in, ParamsButton button, Session& s);

// A button as the dialog runs it: 3DBack first sets `plot3d` = 2 (whether or not the
// checks pass), then the checks and, when they pass, the storing.
ParamsOutcome pressparams(const ParamFields& in, ParamsButton button, Session& s);

class ParametersDialog : public FylexDialog {
    Q_OBJECT
  public:
    explicit ParametersDialog(Session& s, QWidget* parent = nullptr);

    // 0 after Cancel; otherwise as pressparams reported (read it after exec()).
    int paramsresult() const { return paramsresult_; }

    ParamFields fields() const;
    void setfields(const ParamFields& in);
    QLineEdit* field(ParamField f) const { return edits_[static_cast<size_t>(f)]; }
    QScrollBar* sizebar() const { return bars_[0]; }
    QScrollBar* sectorbar() const { return bars_[1]; }
    QScrollBar* iterationsbar() const { return bars_[2]; }
    QScrollBar* zlimitbar() const { return bars_[3]; }
    QString valuebox(int k) const;  // the shown value beside bar k (0..3)
    QSpinBox* valuespin(int k) const { return boxes_.at(static_cast<size_t>(k)); }
    QString message() const;
    QPushButton* button(ParamsButton b) const;
    QPushButton* resetbutton() const { return reset_; }
    QPushButton* cancelbutton() const { return cancel_; }
    QPushButton* helpbutton() const { return help_; }

  public slots:
    void press(fylex::ParamsButton b);
    void reset();

  private:
    void build();
    void clearmessage();

    Session& s_;
    int paramsresult_ = kParamsNothing;
    std::array<QLineEdit*, kParamFieldCount> edits_{};
    std::array<QScrollBar*, 4> bars_{};
    std::array<QSpinBox*, 4> boxes_{};
    QLabel* message_ = nullptr;
    QPushButton *reset_, *plot3d_, *back3d_, *cancel_, *okay_, *continue_, *help_;
};

}  // namespace fylex
