/*
 * Turns the figure's working parameters into field texts and scroll values, checks edited fields
 * and writes them back, and builds the window that runs these steps. paramfields fills the dialog
 * from the session. A button calls pressparams, which runs checkparams and only on a pass runs
 * storeparams, so a failed check leaves the figure as it was, except for the plot3d that 3DBack
 * sets. storeparams also trims the plot size to the image through plainsize or size3d, and returns
 * the paramsresult the caller reads after exec(). Cancel, Escape and Reset never write to the
 * session; Reset only reads it again.
 */
#include "parametersdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "figure/codes.h"

namespace fylex {

namespace {

using F = ParamField;

// One row of kFields. The label is shown beside the field and is also its edit's object name; the
// limit sets both the edit's maximum length and its minimum width.
struct FieldInfo {
    const char* label;
    const char* format;  // nullptr: an integer in "%d"
    int limit;           // characters that can be typed
};

// Indexed by ParamField.
constexpr std::array<FieldInfo, kParamFieldCount> kFields = {{
    {"", nullptr, 0},
    {"cx:", "%1.12lf", 18},
    {"cy:", "%1.12lf", 18},
    {"cz:", "%1.12lf", 18},
    {"cw:", "%1.12lf", 18},
    {"cj:", "%1.12lf", 18},
    {"ck:", "%1.12lf", 18},
    {"cr:", "%1.12lf", 18},
    {"ci:", "%1.12lf", 18},
    {"hj:", "%1.15lf", 20},
    {"hk:", "%1.15lf", 20},
    {"zr/hr Top Left:", "%1.15lf", 20},
    {"zi/hi Top Left:", "%1.15lf", 20},
    {"zr/hr Top Right:", "%1.15lf", 20},
    {"zi/hi Top Right:", "%1.15lf", 20},
    {"zr/hr Bottom Right:", "%1.15lf", 20},
    {"zi/hi Bottom Right:", "%1.15lf", 20},
    {"3D Magnify:", "%1.5lf", 10},
    {"Y-Offset:", "%1.5lf", 10},
    {"3D Rise:", nullptr, 3},
    {"Slope/Cutoff:", "%1.5lf", 10},
    {"Rotate:", nullptr, 4},
}};

// The ParamField value is the index; None is row 0, which has an empty label and a limit of 0.
const FieldInfo& info(F f) { return kFields[static_cast<size_t>(f)]; }

// Both bounds are strict, so -10000 and 10000 themselves fail, as does any value for which both
// comparisons are false.
bool inside(double v) { return v > -10000 && v < 10000; }

// The text is read as a real number for the checks and the storing; the session is not touched.
double real(const ParamFields& in, F f) { return readreal(in[f]); }

// The working parameter of each real field (const for a const session).
template <class S>
auto target(S& s, F f) -> decltype(&s.fig.cx) {
    auto& g = s.fig;
    // Rise and Rotate are whole numbers stored through their own members, so they and None get
    // nullptr; paramfields skips them and storeparams never asks for them.
    switch (f) {
        case F::Cx: return &g.cx;
        case F::Cy: return &g.cy;
        case F::Cz: return &g.cz;
        case F::Cw: return &g.cw;
        case F::Cj: return &g.cj;
        case F::Ck: return &g.ck;
        case F::Cr: return &g.cr;
        case F::Ci: return &g.ci;
        case F::Hj: return &g.hj;
        case F::Hk: return &g.hk;
        // The plane's corners map onto the figure's bounds: top left gives rmin and imax, bottom
        // right gives rmax and imin, and top right gives rtl and itl.
        case F::TopLeftRe: return &g.rmin;
        case F::TopLeftIm: return &g.imax;
        case F::TopRightRe: return &g.rtl;
        case F::TopRightIm: return &g.itl;
        case F::BottomRightRe: return &g.rmax;
        case F::BottomRightIm: return &g.imin;
        case F::Magnify: return &g.magnify;
        // The Y-Offset is kept per figure in yoffset3d, indexed by curfigure clamped to 0..3, so
        // an out-of-range figure number still lands on one of the four slots.
        case F::Yoffset: return &s.yoffset3d[static_cast<size_t>(std::clamp(s.curfigure, 0, 3))];
        case F::Cutoff: return &g.cutoff;
        default: return nullptr;
    }
}

// The plot size rules. Plain: at most the image width. 3D: the landscape may be twice
// as wide as the image, or as wide as the image when it goes into a quarter.
void plainsize(Session& s) {
    // Example with horzx 640 and verty 480: rsteps 800 becomes 640 and isteps 480, while a size of
    // 640 or less keeps its own isteps.
    Figure& f = s.fig;
    if (f.rsteps > s.horzx) {
        f.rsteps = toint16(s.horzx);
        f.isteps = toint16(s.verty);
    }
}

void size3d(Session& s, int shownsector) {
    // The sector is stored first because the second cap depends on it. With w = 640, rsteps 1500
    // drops to 1280 with isteps 960; if a quarter is shown, it drops again to 640 with isteps 480.
    // Here isteps follows a fixed 3:4 ratio of the width, not verty.
    Figure& f = s.fig;
    const int w = s.horzx;
    f.sector = toint16(shownsector);
    if (f.rsteps > 2 * w) {
        f.rsteps = toint16(2 * w);
        f.isteps = toint16(3 * w / 2);
    }
    if (f.sector != sectorcode::Whole && f.rsteps > w) {
        f.rsteps = toint16(w);
        f.isteps = toint16(3 * w / 4);
    }
}

}  // namespace

const char* paramsmessage(int n) {
    // checkparams returns only the seven numbers listed here.
    switch (n) {
        case 801: return "Re-enter Max: -10000.0 < R < 10000.0";
        case 802: return "Re-enter Min: -10000.0 < I < 10000.0";
        case 803: return "Re-enter Left/Right: Right cannot equal Left";
        case 807: return "Re-enter C: -10000.0 < C < 10000.0";
        case 809: return "Re-enter Magnification Factor: 0.0 < M < 100000.0";
        case 811: return "Re-enter Y-Offset: -10000.0 < Y-Offset < 10000.0";
        case 812: return "Re-enter Max: -10000.0 < H < 10000.0";
        default: return "";
    }
}

const char* paramlabel(ParamField f) { return info(f).label; }

ParamFields paramfields(const Session& s) {
    ParamFields in;
    // Index 0 is None, so the loop starts at 1. Fields without a target (Rise and Rotate) are
    // skipped and filled from their integers just below.
    for (int k = 1; k < kParamFieldCount; ++k) {
        const F f = static_cast<F>(k);
        if (const double* v = target(s, f)) in[f] = cformat(info(f).format, *v);
    }
    in[F::Rise] = cformat(s.fig.rise);
    in[F::Rotate] = cformat(s.fig.rotation);
    // The shown values start where the scroll bars can show them.
    in.size = std::clamp<int>(s.fig.rsteps, kMinSize, 2 * s.horzx);
    in.sector = std::clamp<int>(s.fig.sector, 0, kMaxSector);
    in.iterations = std::clamp<int>(s.fig.iterations, 1, kMaxCount);
    in.zlimit = std::clamp<int>(s.fig.zlimit, 1, kMaxCount);
    return in;
}

ParamsError checkparams(const ParamFields& in, ParamsButton button) {
    // The order of the checks decides which field is reported when several are bad. The constants
    // come first, then hj and hk, then the corners and the 3D values in a fixed order.
    for (F f : {F::Cx, F::Cy, F::Cz, F::Cw, F::Cj, F::Ck, F::Cr, F::Ci})
        if (!inside(real(in, f))) return {f, 807};
    for (F f : {F::Hj, F::Hk})
        if (!inside(real(in, f))) return {f, 812};
    if (!inside(real(in, F::TopLeftRe))) return {F::TopLeftRe, 801};
    if (!inside(real(in, F::TopRightIm))) return {F::TopRightIm, 802};
    if (!inside(real(in, F::TopRightRe))) return {F::TopRightRe, 801};
    const bool plot3d = button == ParamsButton::Plot3d;
    const double magnify = real(in, F::Magnify);
    // Magnify and Y-Offset are stricter for 3DPlot: a negative magnification, or a Y-Offset of
    // 10000 or more, passes for the other buttons.
    if (!(magnify < 100000) || (plot3d && magnify < 0)) return {F::Magnify, 809};
    const double yoffset = real(in, F::Yoffset);
    if (!(yoffset > -10000) || (plot3d && !(yoffset < 10000))) return {F::Yoffset, 811};
    if (!inside(real(in, F::BottomRightRe))) return {F::BottomRightRe, 801};
    const double imin = real(in, F::BottomRightIm), imax = real(in, F::TopLeftIm);
    // Each bound is checked on both imaginary fields before the next bound, so if both are 10000
    // or more, the bottom-right one is reported.
    if (!(imin < 10000)) return {F::BottomRightIm, 802};
    if (!(imax < 10000)) return {F::TopLeftIm, 802};
    if (!(imin > -10000)) return {F::BottomRightIm, 802};
    if (!(imax > -10000)) return {F::TopLeftIm, 802};
    // Right here means the bottom-right real part. A plane of zero width is reported on TopLeftRe
    // and one of zero height on BottomRightIm, both with 803. These come only after every range
    // check has passed.
    if (real(in, F::TopLeftRe) == real(in, F::BottomRightRe)) return {F::TopLeftRe, 803};
    if (imax == imin) return {F::BottomRightIm, 803};
    return {};
}

int storeparams(const ParamFields& in, ParamsButton button, Session& s) {
    Figure& f = s.fig;

    // A 3D relief needs a positive slope; so does a 2D picture unless a colouring that
    // reads the sign (level curves, Iteration+ or *, continuous potential) is on.
    double cutoff = real(in, F::Cutoff);
    // Example: -0.5 becomes 0.5 for a 3D plot. In 2D it also becomes 0.5 when levelflag is off,
    // the add and mult flags are 0 and neither listed colouring is on; otherwise it stays -0.5.
    if (cutoff < 0 && (button == ParamsButton::Plot3d || is3dplot(f))) cutoff = -cutoff;
    if (cutoff < 0 && f.levelflag == levelmap::Off && f.addflag == 0 && f.multflag == 0 &&
        f.colorflag != colorscaling::ContinuousPotential &&
        f.colorflag != colorscaling::GradedLevelBefore320)
        cutoff = -cutoff;
    // Magnitudes under 0.001 are raised to 0.001 with their sign kept: 0.0004 gives 0.001 and
    // -0.0002 gives -0.001. Zero matches neither test and stays 0.
    if (cutoff > 0 && cutoff < 0.001) cutoff = 0.001;
    if (cutoff < 0 && cutoff > -0.001) cutoff = -0.001;
    f.cutoff = cutoff;

    int rotation = readint(in[F::Rotate]);
    // % keeps the sign of the left side, so 725 becomes 5 and -400 becomes -40, and 360 gives 0;
    // values from -359 to 359 pass unchanged.
    if (rotation < -359 || rotation > 359) rotation %= 360;
    f.rotation = toint16(rotation);

    const int rise = readint(in[F::Rise]);
    // A rise outside 0..numcolors-1 is set to the top value rather than clamped to the nearer end:
    // with 256 colours, both 300 and -1 give 255.
    f.rise = toint16(rise > s.numcolors - 1 || rise < 0 ? s.numcolors - 1 : rise);

    // Every field that has a target except Cutoff, which was stored above under its sign and floor
    // rules; target is non-null for each field listed.
    for (F k : {F::Magnify, F::Yoffset, F::Cj, F::Ck, F::Cx, F::Cy, F::Cz, F::Cw, F::Hj, F::Hk,
                F::Cr, F::Ci, F::TopRightRe, F::TopRightIm, F::TopLeftRe, F::BottomRightRe,
                F::BottomRightIm, F::TopLeftIm})
        *target(s, k) = real(in, k);

    const int size = in.size;
    f.iterations = toint16(in.iterations);
    // isteps keeps the image's aspect: size 320 on a 640 by 480 image gives 240.
    f.isteps = toint16(static_cast<long>(static_cast<int32_t>(size) * s.verty / s.horzx));
    // A size wider than half the image forces the whole sector: with horzx 640, size 321 gives
    // Whole, while 320 keeps the bar's sector.
    f.sector = toint16(s.horzx / 2 < size ? int{sectorcode::Whole} : in.sector);
    f.rsteps = toint16(size);
    f.zlimit = toint16(in.zlimit);

    // Continue leaves continueflag and plot3d as they are and only trims the size. It reports
    // nothing to do unless an interrupted plot is flagged or the fractal is random.
    if (button == ParamsButton::Continue) {
        // The random fractal always continues: it keeps its landscape.
        const int result = f.continueflag == 0 && !israndom(f) ? kParamsNothing : kParamsContinue;
        // size3d receives the bar's sector, which replaces the Whole chosen above; a quarter then
        // caps the size at the image width.
        if (is3dplot(f) || issphere(f))
            size3d(s, in.sector);
        else
            plainsize(s);
        return result;
    }
    // Every other button starts a fresh plot.
    f.continueflag = 0;
    if (button == ParamsButton::Plot3d || issphere(f)) {
        size3d(s, in.sector);
        // Type 4 draws the sphere, for Okay and 3DPlot alike.
        f.plot3d = issphere(f) ? plot3dmode::Flat : plot3dmode::Plot3d;
    } else {
        plainsize(s);
        // On this path 3DBack keeps the Back3d that pressparams set, while Okay returns to a flat
        // plot.
        if (button != ParamsButton::Back3d) f.plot3d = plot3dmode::Flat;
    }
    return kParamsPlot;
}

ParamsOutcome pressparams(const ParamFields& in, ParamsButton button, Session& s) {
    ParamsOutcome out;
    // This is set before the checks, so a 3DBack that fails them still leaves plot3d at Back3d in
    // the session.
    if (button == ParamsButton::Back3d) s.fig.plot3d = plot3dmode::Back3d;
    out.error = checkparams(in, button);
    if (!out.error) out.paramsresult = storeparams(in, button, s);
    return out;
}

ParametersDialog::ParametersDialog(Session& s, QWidget* parent) : FylexDialog(parent), s_(s) {
    setWindowTitle("Parameters");
    setObjectName("ParametersDialog");
    // build must run before setfields, which writes into the edits, bars and boxes that build
    // creates.
    build();
    setfields(paramfields(s_));
}

void ParametersDialog::build() {
    message_ = new QLabel(this);
    // Edits are created for indices 1 and up, so edits_[0] (None) stays null. Any typed change
    // clears the error line, so an old message does not stay beside a corrected field.
    for (int k = 1; k < kParamFieldCount; ++k) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(kFields[static_cast<size_t>(k)].limit);
        e->setMinimumWidth(fontMetrics().horizontalAdvance(
            QString(kFields[static_cast<size_t>(k)].limit + 2, '0')));
        e->setObjectName(kFields[static_cast<size_t>(k)].label);
        edits_[static_cast<size_t>(k)] = e;
        connect(e, &QLineEdit::textEdited, this, &ParametersDialog::clearmessage);
    }
    // Places already created edits as label and edit rows in the given order; each label is the
    // buddy of its edit.
    auto group = [this](const char* title, std::initializer_list<F> fields) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (F f : fields) {
            auto* l = new QLabel(info(f).label, box);
            l->setBuddy(field(f));
            grid->addWidget(l, row, 0);
            grid->addWidget(field(f), row, 1);
            ++row;
        }
        return box;
    };
    QGroupBox* constants = group("Constants", {F::Cr, F::Ci, F::Cj, F::Ck});
    QGroupBox* tower = group("Tower and Spin", {F::Cx, F::Cy, F::Cz, F::Cw});
    QGroupBox* plane = group("Plane", {F::TopLeftRe, F::TopLeftIm, F::TopRightRe, F::TopRightIm,
                                       F::BottomRightRe, F::BottomRightIm});
    QGroupBox* hyper = group("Start", {F::Hj, F::Hk, F::Rotate});
    QGroupBox* relief = group("3D", {F::Magnify, F::Yoffset, F::Rise, F::Cutoff});

    // The scroll bars change four shown values; the parameters follow only on success.
    auto* bars = new QGroupBox("Plot", this);
    auto* bl = new QGridLayout(bars);
    const char* names[] = {"Si&ze:", "S&ector:", "&Iterations:", "&Z Limit:"};
    // The size can reach twice the image width, matching the clamp in paramfields.
    const int maxima[] = {2 * s_.horzx, kMaxSector, kMaxCount, kMaxCount};
    const int minima[] = {kMinSize, 0, 1, 1};
    for (size_t k = 0; k < 4; ++k) {
        auto* bar = new QScrollBar(Qt::Horizontal, bars);
        bar->setRange(minima[k], maxima[k]);
        bar->setInvertedControls(false);  // the right arrow key moves to the right
        bar->setSingleStep(1);
        bar->setPageStep(4);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setMinimumWidth(220);
        bars_[k] = bar;
        // The value beside the bar can be typed into; it and the bar move together.
        auto* box = new QSpinBox(bars);
        box->setRange(minima[k], maxima[k]);
        box->setAutoFillBackground(true);
        box->setStyleSheet("QSpinBox { background-color: rgb(255, 255, 0); color: black; }");
        box->setMinimumWidth(fontMetrics().horizontalAdvance(QString::number(maxima[k])) + 40);
        boxes_[k] = box;
        auto* l = new QLabel(names[k], bars);
        l->setBuddy(bar);
        bl->addWidget(l, static_cast<int>(k), 0);
        bl->addWidget(bar, static_cast<int>(k), 1);
        bl->addWidget(box, static_cast<int>(k), 2);
        // Qt emits valueChanged only when the value really changes, so the bar-to-box and
        // box-to-bar connections settle after one round instead of looping. Only a change that
        // passes through the bar clears the message.
        connect(bar, &QScrollBar::valueChanged, this, [this, k](int v) {
            clearmessage();
            boxes_[k]->setValue(v);
        });
        connect(box, &QSpinBox::valueChanged, bar, &QScrollBar::setValue);
    }
    bl->setColumnStretch(1, 1);
    message_->setObjectName("message");
    message_->setFrameShape(QFrame::StyledPanel);
    message_->setMinimumHeight(fontMetrics().height() + 8);
    message_->setStyleSheet("QLabel { color: #a00000; padding: 2px; }");

    reset_ = new QPushButton("&Reset", this);
    plot3d_ = new QPushButton("3D&Plot", this);
    back3d_ = new QPushButton("3D&Back", this);
    cancel_ = new QPushButton("Cancel", this);
    okay_ = new QPushButton("&Okay", this);
    continue_ = new QPushButton("&Continue", this);
    help_ = new QPushButton("&Help", this);
    okay_->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(constants, 0, 0);
    grid->addWidget(tower, 0, 1);
    grid->addWidget(plane, 1, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(hyper);
    side->addWidget(relief);
    grid->addLayout(side, 1, 1);
    grid->addWidget(bars, 2, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {reset_, plot3d_, back3d_}) buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {cancel_, okay_, continue_, help_}) buttons->addWidget(b);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(message_);
    main->addLayout(buttons);

    // Tab order: the groups as they are laid out, then the scroll bars and the buttons.
    std::vector<QWidget*> order;
    for (F f : {F::Cr,
                F::Ci,
                F::Cj,
                F::Ck,
                F::Cx,
                F::Cy,
                F::Cz,
                F::Cw,
                F::Hj,
                F::Hk,
                F::Rotate,
                F::TopLeftRe,
                F::TopLeftIm,
                F::TopRightRe,
                F::TopRightIm,
                F::BottomRightRe,
                F::BottomRightIm,
                F::Magnify,
                F::Yoffset,
                F::Rise,
                F::Cutoff})
        order.push_back(field(f));
    for (size_t k = 0; k < 4; ++k) {
        order.push_back(bars_[k]);
        order.push_back(boxes_[k]);
    }
    for (QPushButton* b : {okay_, continue_, cancel_, reset_, plot3d_, back3d_, help_})
        order.push_back(b);
    // The tab order is chained pairwise along the list.
    for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    connect(okay_, &QPushButton::clicked, this, [this] { press(ParamsButton::Okay); });
    connect(continue_, &QPushButton::clicked, this, [this] { press(ParamsButton::Continue); });
    connect(plot3d_, &QPushButton::clicked, this, [this] { press(ParamsButton::Plot3d); });
    connect(back3d_, &QPushButton::clicked, this, [this] { press(ParamsButton::Back3d); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset_, &QPushButton::clicked, this, &ParametersDialog::reset);
    connect(help_, &QPushButton::clicked, this, [this] {
        clearmessage();
        emit helprequested(kParametersHelp);
    });
    // Cancel and Escape report "nothing to do".
    connect(this, &QDialog::rejected, this, [this] { paramsresult_ = kParamsNothing; });
}

ParamFields ParametersDialog::fields() const {
    ParamFields in;
    for (int k = 1; k < kParamFieldCount; ++k)
        in.text[static_cast<size_t>(k)] = tofigure(edits_[static_cast<size_t>(k)]->text());
    // The four values come from the bars, not the spin boxes; a typed box value counts only
    // because the box passes it on to its bar.
    in.size = bars_[0]->value();
    in.sector = bars_[1]->value();
    in.iterations = bars_[2]->value();
    in.zlimit = bars_[3]->value();
    return in;
}

void ParametersDialog::setfields(const ParamFields& in) {
    for (int k = 1; k < kParamFieldCount; ++k)
        setfield(edits_[static_cast<size_t>(k)], in.text[static_cast<size_t>(k)],
                 kFields[static_cast<size_t>(k)].limit);
    const int values[] = {in.size, in.sector, in.iterations, in.zlimit};
    for (size_t k = 0; k < 4; ++k) {
        bars_[k]->setValue(values[k]);
        // The box takes the bar's value after the bar has applied its range, so an out-of-range
        // input shows the same clamped number in both.
        boxes_[k]->setValue(bars_[k]->value());
    }
    // setText on the edits does not emit textEdited, so the message has to be cleared here
    // explicitly.
    clearmessage();
}

QString ParametersDialog::valuebox(int k) const {
    // at() throws std::out_of_range for k outside 0..3 instead of reading past the array.
    return QString::number(boxes_.at(static_cast<size_t>(k))->value());
}

QString ParametersDialog::message() const { return message_->text(); }

QPushButton* ParametersDialog::button(ParamsButton b) const {
    switch (b) {
        case ParamsButton::Okay: return okay_;
        case ParamsButton::Continue: return continue_;
        case ParamsButton::Plot3d: return plot3d_;
        case ParamsButton::Back3d: return back3d_;
    }
    return nullptr;
}

void ParametersDialog::press(ParamsButton b) {
    clearmessage();
    const ParamsOutcome out = pressparams(fields(), b, s_);
    // A failed check keeps the dialog open, with a beep, the numbered message and the focus on the
    // field to correct.
    if (out.error) {
        beep();
        message_->setText(paramsmessage(out.error.message));
        focusfield(field(out.error.field));
        return;
    }
    paramsresult_ = out.paramsresult;
    // paramsresult_ is set before done(1) ends exec() with Accepted, so the caller can read it
    // straight afterwards.
    done(1);
}

// The session has not been written while the dialog is open, so this brings back the values it
// opened with.
void ParametersDialog::reset() { setfields(paramfields(s_)); }

void ParametersDialog::clearmessage() { message_->clear(); }

}  // namespace fylex
