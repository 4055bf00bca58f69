/*
 * Holds the rules of the small option dialogs and the one form they share. Each subclass gives
 * OptionDialog a list of labelled fields, filled from the figure, and a lambda that calls the
 * matching rule on the field texts. OptionDialog::okay runs that lambda and either closes with 1
 * or calls reenter on the field the error names. The opening rules (contpotopen, bioopen) run
 * inside the helpers that build the field list, so they change the figure before the form reads
 * the value. The lambdas capture the figure by reference, so the figure must outlive the dialog.
 */
#include "optiondialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "figure/codes.h"

namespace fylex {

namespace {

// The opening rules run before the field is filled.
std::vector<OptionField> contpotfields(Figure& f) {
    contpotopen(f);
    return {{"&QFactor:", cformat(f.qfactor), 4}};
}

std::vector<OptionField> biofields(Figure& f, int colours) {
    bioopen(f, colours);
    return {{"&Color:", cformat(f.biomorph), 3}};
}

}  // namespace

void contpotopen(Figure& f) {
    // The factor is reset to 200 only when neither potential scaling nor the GradedLevelBefore320
    // colouring is in effect; otherwise the stored factor is kept.
    if (!ispotentialscaling(f) && f.colorflag != colorscaling::GradedLevelBefore320)
        f.qfactor = 200;
}

OptionError contpotokay(Figure& f, const std::string& qfactor) {
    const int v = readint(qfactor);
    // Only 0 and negatives are refused here, with field index 0 so the focus returns to the single
    // field: "0" or "-5" gives the Re-enter message.
    if (v <= 0) return {0, "Re-enter: 1-9999"};
    f.qfactor = toint16(v);
    return {};
}

void invertokay(Figure& f, const std::string& radius, const std::string& ox,
                const std::string& oy) {
    const double r = readreal(radius);
    // Any radius under 0.001, negatives included, is stored as 0.
    f.radius = r < 0.001 ? 0 : r;
    f.Ox = readreal(ox);
    f.Oy = readreal(oy);
}

void decompokay(Figure& f, const std::string& angles) {
    int v = readint(angles);
    // Clamped in this order: "300" stores 256; "1", "0" and negatives store 0; "2" to "256" are
    // kept.
    if (v > 256) v = 256;
    if (v < 2) v = 0;
    f.decompangle = toint16(v);
}

void tesseralokay(Figure& f, const std::string& colour) {
    // Only an upper clamp: "300" stores 253, and a negative value passes through unchanged.
    f.outline = toint16(std::min(readint(colour), 253));
}

void bioopen(Figure& f, int colours) {
    // With Biomorph off, the field starts at the last palette entry: with 256 colours it shows
    // 255.
    if (f.bioflag != biomode::Biomorph) f.biomorph = toint16(colours - 1);
}

void biookay(Figure& f, const std::string& colour, int colours) {
    // With 256 colours, "400" stores 255 and "-7" stores -1.
    f.biomorph = toint16(std::clamp(readint(colour), -1, colours - 1));
}

void biocancel(Figure& f) {
    // Undoes the starting value that bioopen wrote when Biomorph was off; with Biomorph on, the
    // value is left as it was.
    if (f.bioflag != biomode::Biomorph) f.biomorph = -1;
}

OptionError splitokay(Figure& f, const std::string& divide) {
    const int v = readint(divide);
    if (v < 1 || v > 10) return {0, "Re-enter: 1-10"};
    // Stored zero-based to match the +1 the field shows: "1" stores 0 and "10" stores 9.
    f.splitflag = toint16(v - 1);
    return {};
}

OptionError excludeokay(Figure& f, const std::string& epsilon, const std::string& exclude) {
    const int x = readint(exclude);
    // Exclude is checked first, so when both fields are bad the focus goes to Exclude (index 1);
    // nothing is stored until both pass.
    if (x < 0 || x > 99) return {1, "Re-enter: 0-99"};
    const double e = readreal(epsilon);
    // Written as a negated range test, so a NaN also fails.
    if (!(e >= 0.001 && e <= 2.0)) return {0, "Re-enter: 0.001-2.0"};
    // Stored one less than entered, to match the exclude + 1 that the field shows: "0" stores -1.
    f.exclude = toint16(x - 1);
    f.epsilon = e;
    return {};
}

OptionDialog::OptionDialog(const QString& title, const std::vector<OptionField>& fields, Okay okay,
                           const char* okaylabel, QWidget* parent)
    : FylexDialog(parent), okay_fn_(std::move(okay)) {
    setWindowTitle(title);
    auto* form = new QFormLayout;
    for (const OptionField& f : fields) {
        auto* e = new QLineEdit(this);
        setfield(e, f.text, f.limit);
        // Room for a few more characters than the limit, so the field never looks full.
        e->setMinimumWidth(fontMetrics().horizontalAdvance(QString(f.limit + 4, '0')));
        auto* l = new QLabel(f.label, this);
        l->setBuddy(e);
        form->addRow(l, e);
        edits_.push_back(e);
    }
    okay_ = new QPushButton(okaylabel, this);
    cancel_ = new QPushButton("Cancel", this);
    // Okay is the default, so Enter submits the form; NewtonDialog makes Cancel the default
    // instead.
    okay_->setDefault(true);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    buttons_->addWidget(okay_);
    buttons_->addWidget(cancel_);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons_);
    main->setSizeConstraint(QLayout::SetFixedSize);
    connect(okay_, &QPushButton::clicked, this, &OptionDialog::okay);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Guards a form built with no fields.
    if (!edits_.empty()) {
        edits_.front()->setFocus();
        // The whole text is selected, so typing replaces the value instead of adding to it.
        edits_.front()->selectAll();
    }
}

std::vector<std::string> OptionDialog::texts() const {
    std::vector<std::string> t;
    for (const QLineEdit* e : edits_) t.push_back(tofigure(e->text()));
    return t;
}

void OptionDialog::okay() {
    // A true OptionError names a 0-based field; reenter gets that edit and the message, and the
    // dialog stays open.
    if (const OptionError e = okay_fn_(texts())) {
        reenter(field(e.field), e.message);
        return;
    }
    done(1);
}

QPushButton* OptionDialog::addbutton(const QString& label) {
    auto* b = new QPushButton(label, this);
    buttons_->addWidget(b);
    return b;
}

ContPotDialog::ContPotDialog(Figure& f, bool continuous, QWidget* parent)
    : OptionDialog(
          continuous ? "Continuous Potential" : "Level Color Scaling", contpotfields(f),
          [&f](const std::vector<std::string>& t) { return contpotokay(f, t[0]); }, "Okay",
          parent) {
    setObjectName(continuous ? "ContBox" : "LevelBox");
}

InvertDialog::InvertDialog(Figure& f, QWidget* parent)
    : OptionDialog(
          "Inversion",
          {{"&Radius:", cformat("%1.4f", f.radius), 8},
           {"Center &X:", cformat("%1.4f", f.Ox), 8},
           {"Center &Y:", cformat("%1.4f", f.Oy), 8}},
          [&f](const std::vector<std::string>& t) {
              invertokay(f, t[0], t[1], t[2]);
              return OptionError{};
          },
          "Okay", parent) {
    setObjectName("InvertBox");
    // Added to the shared button row beside Okay and Cancel.
    auto_ = addbutton("&Auto Coords");
    // The circle will come from the plane at the next plot; the fields are not read.
    connect(auto_, &QPushButton::clicked, this, [this] {
        // The dialog closes with 1 without invertokay running, so radius, Ox and Oy keep their old
        // values.
        autocoords_ = true;
        done(1);
    });
}

DecompDialog::DecompDialog(Figure& f, QWidget* parent)
    : OptionDialog(
          "Continuous Decomposition", {{"&Angles:", cformat(f.decompangle), 3}},
          [&f](const std::vector<std::string>& t) {
              decompokay(f, t[0]);
              return OptionError{};
          },
          "Okay", parent) {
    setObjectName("DeCompBox");
}

TesseralDialog::TesseralDialog(Figure& f, QWidget* parent)
    : OptionDialog(
          "Tesseral", {{"Outline &Color:", cformat(f.outline), 3}},
          [&f](const std::vector<std::string>& t) {
              tesseralokay(f, t[0]);
              return OptionError{};
          },
          "Okay", parent) {
    setObjectName("TessBox");
}

BioDialog::BioDialog(Figure& f, int colours, QWidget* parent)
    : OptionDialog(
          "Biomorph", biofields(f, colours),
          [&f, colours](const std::vector<std::string>& t) {
              biookay(f, t[0], colours);
              return OptionError{};
          },
          "Okay", parent) {
    setObjectName("BioBox");
    // Runs on every reject, Cancel or otherwise, so Biomorph-off openings never leave bioopen's
    // colour behind.
    connect(this, &QDialog::rejected, this, [&f] { biocancel(f); });
}

SplitDialog::SplitDialog(Figure& f, QWidget* parent)
    : OptionDialog(
          "Split Palette", {{"&Divide Palette By", cformat(f.splitflag + 1), 2}},
          [&f](const std::vector<std::string>& t) { return splitokay(f, t[0]); }, "&Okay", parent) {
    setObjectName("SplitBox");
}

ExcludeDialog::ExcludeDialog(Figure& f, QWidget* parent)
    : OptionDialog(
          "Orbit Trap",
          {{"&Epsilon:", cformat("%1.3lf", f.epsilon), 5},
           {"E&xclude:", cformat(f.exclude + 1), 2}},
          [&f](const std::vector<std::string>& t) { return excludeokay(f, t[0], t[1]); }, "&Okay",
          parent) {
    setObjectName("ExcludeBox");
}

}  // namespace fylex
