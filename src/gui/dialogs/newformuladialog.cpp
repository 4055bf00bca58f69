/*
 * Edits the formula part of the session's figure. Free functions carry the values between a Figure
 * and FormulaFields, its text form: formulafields formats them, checkformula finds the first
 * unacceptable field, and storeformula writes the texts back. The dialog only moves FormulaFields
 * in and out of its widgets. The constructor shows the figure as it was on opening, which saved_
 * keeps for Reset. Okay checks the fields, then either marks the faulty one or stores them into
 * s_.fig and closes with 1. A change of fun #1, fun #2 or Type redraws the preview, which shows
 * the label and thumbnail of the formula concerned.
 */
#include "newformuladialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "complex/functiontable.h"
#include "engine/typecode.h"
#include "examplepreview.h"
#include "examples/examples.h"
#include "figure/codes.h"
#include "formulas/steptable.h"

namespace fylex {

namespace {

// Text limits of the fields (what can be typed) and of the stored texts.
constexpr int kFunLimit = 81, kFunStore = 80;
constexpr int kTypeLimit = 25;
constexpr int kFnLimit = 2;
constexpr int kArgLimit = 60;
constexpr int kNumberLimit = 12;
constexpr int kConvLimit = 10;
constexpr int kInitLimit = 50;
// Each typing limit is one more than the stored length, so a formula typed to 1001 characters is
// stored as its first 1000, and an 81-character fun as 80.
constexpr int kFormulaLimit = 1001, kFormulaStore = 1000;

// The Type list. Type n is combined from fun #1 and fun #2 as the iteration loop does.
constexpr std::array<const char*, 10> kTypeLabels = {
    "0;  Use fun #1 only",
    "1;  Use fun #2 only",
    "2;  IFS",
    "3;  Fun#1 > fun#2",
    "4;  Sphere of fun #1",
    "5;  Random fractal",
    "6;  Use fun #1 w/o overflow",
    "7;  Fun#1 or fun#2",
    "8;  Fun#1 then fun#2",
    "9;  Formula",
};

// substr from 0 never throws, and a text shorter than n comes back whole.
std::string clip(const std::string& text, size_t n) { return text.substr(0, n); }

// Types whose combination does not read fun #2 or fun #1.
bool needsfun2(int type) {
    // Only Types 1, 2, 7 and 8 require a fun #2; Types 5 and 9 need neither function.
    return !(type == 0 || type == 3 || type == 4 || type == 5 || type == 6 || type == 9);
}
// Types 1, 5 and 9 need no fun #1.
bool needsfun1(int type) { return !(type == 1 || type == 5 || type == 9); }
// Both bounds are excluded: 999.5 passes, while 1000 and -1000 do not. An unreadable text reads as
// 0 and passes.
bool limitok(double v) { return v > -1000 && v < 1000; }

// NoInsert keeps typed text out of the entries, and setlistlimit limits only typing, so longer
// labels stay whole.
QComboBox* makelist(QWidget* parent, int limit, const std::vector<std::string>& entries) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(16);
    for (const std::string& e : entries) box->addItem(fromfigure(e));
    setlistlimit(box, limit);
    return box;
}

// A text found among the entries selects that entry. Any other text clears the selection, so no
// earlier entry stays chosen. The edit text is set either way, so a bare number such as "12" is
// shown as it is.
void settext(QComboBox* box, const std::string& text) {
    const QString t = fromfigure(text);
    const int i = box->findText(t);
    if (i >= 0)
        box->setCurrentIndex(i);
    else
        box->setCurrentIndex(-1);
    box->setEditText(t);
}

}  // namespace

// Built once, from steps 1 to 91 without 51, which gives 90 labels in step order; both fun lists
// use it.
const std::vector<std::string>& formulalabels() {
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> v;
        for (int n = 1; n <= 91; ++n) {
            if (n == 51) continue;  // the sphere entry is no formula
            v.emplace_back(stepinfo(n).label);
        }
        return v;
    }();
    return labels;
}

// The labels begin with their number, so readint("3;  Fun#1 > fun#2") gives back 3. A code outside
// 0..9, such as 12, shows as "12" and reads back the same.
std::string typelabel(int code) {
    if (code >= 0 && code < static_cast<int>(kTypeLabels.size())) return kTypeLabels[code];
    return std::to_string(code);
}

// An index outside the table shows as its digits, for example -1 as "-1".
std::string fnlabel(int n) {
    if (n >= 0 && n < kFunctionCount) return std::string(kFunctionLabels[n]);
    return std::to_string(n);
}

// An empty result hides the preview frame in showpreview; that happens for any text that
// builtintype maps outside 1..kStepCount. A step without a label shows its code instead.
std::string previewlabel(const std::string& text) {
    const int n = builtintype(text);
    if (n < 1 || n > kStepCount) return {};
    const char* label = stepinfo(n).label;
    return label != nullptr ? label : stepinfo(n).code;
}

// The Limit field shows f.arglimit and the S field f.limit, and storeformula reads them back the
// same way. With "%1.7lf", 2.5 shows as "2.5000000"; a convergence limit of 0.0001 shows as
// "0.00010000".
FormulaFields formulafields(const Figure& f) {
    FormulaFields in;
    in.fun1 = f.z;
    in.fun2 = f.z2;
    in.type = typelabel(f.code1);
    in.f = {fnlabel(f.fn1), fnlabel(f.fn2), fnlabel(f.fn3), fnlabel(f.fn4)};
    in.arg = f.z3;
    in.limit = cformat("%1.7lf", f.arglimit);
    in.s = cformat("%1.7lf", f.limit);
    in.si = cformat("%1.7lf", f.si);
    in.convlimit = cformat("%.8lf", f.convlimit);
    in.init = f.init;
    in.bail = f.bail;
    // The edit shows plain line ends.
    in.formula.reserve(f.formula.size());
    for (size_t i = 0; i < f.formula.size(); ++i) {
        // Each "\r\n" loses its "\r", while a lone "\r" is kept.
        if (f.formula[i] == '\r' && i + 1 < f.formula.size() && f.formula[i + 1] == '\n') continue;
        in.formula += f.formula[i];
    }
    return in;
}

// The checks run in a fixed order and the first failure is returned, so for Type 2 with an empty
// fun #2 and a bad S, the focus goes to fun #2. Arg, the convergence limit, Init, Bail and the
// formula are not checked. An empty Type reads as 0, a valid type that needs fun #1.
FormulaError checkformula(const FormulaFields& in) {
    const int type = readint(in.type);
    if (type < 0 || type > 9) return {FormulaField::Type, kMsgType};
    if (needsfun2(type) && in.fun2.empty()) return {FormulaField::Fun2, kMsgFunction};
    if (needsfun1(type) && in.fun1.empty()) return {FormulaField::Fun1, kMsgFunction};
    if (!limitok(readreal(in.s))) return {FormulaField::S, kMsgLimit};
    if (!limitok(readreal(in.si))) return {FormulaField::Si, kMsgLimit};
    constexpr std::array<FormulaField, 4> fns = {FormulaField::F1, FormulaField::F2,
                                                 FormulaField::F3, FormulaField::F4};
    for (size_t k = 0; k < 4; ++k) {
        const int n = readint(in.f[k]);
        // Function numbers must lie in 0..42; an empty f field reads as 0 and passes.
        if (n < 0 || n > 42) return {fns[k], kMsgFn};
    }
    if (!limitok(readreal(in.limit))) return {FormulaField::Limit, kMsgLimit};
    return {};
}

// The texts are cut to their stored lengths. Numbers are read as atof and atoi would, so "abc" in
// S stores 0. After checkformula the function numbers lie in 0..42, so toint16 leaves them
// unchanged.
void storeformula(const FormulaFields& in, Figure& f) {
    f.z = clip(in.fun1, kFunStore);
    f.z2 = clip(in.fun2, kFunStore);
    f.formula = clip(in.formula, kFormulaStore);
    f.init = clip(in.init, kInitLimit);
    f.bail = clip(in.bail, kInitLimit);
    f.code1 = readint(in.type);
    f.fn1 = toint16(readint(in.f[0]));
    f.fn2 = toint16(readint(in.f[1]));
    f.fn3 = toint16(readint(in.f[2]));
    f.fn4 = toint16(readint(in.f[3]));
    f.z3 = clip(in.arg, kArgLimit);
    f.arglimit = readreal(in.limit);
    f.limit = readreal(in.s);
    f.si = readreal(in.si);
    f.convlimit = readreal(in.convlimit);
    // Newton's method needs a radius to converge into.
    if (f.newflag != 0 && f.convlimit == 0) f.convlimit = 0.0001;
}

bool zoomgreyed(const Figure& f) { return !canzoom(f); }

NewFormulaDialog::NewFormulaDialog(Session& s, QWidget* parent)
    : FylexDialog(parent), s_(s), saved_(s.fig) {
    setWindowTitle("New Formula");
    setObjectName("NewFormulaDialog");
    build();
    setfields(formulafields(saved_));
}

void NewFormulaDialog::build() {
    std::vector<std::string> fns;
    // The f lists offer every function label, and the Type list offers the ten labels of
    // kTypeLabels.
    for (int n = 0; n < kFunctionCount; ++n) fns.push_back(fnlabel(n));
    std::vector<std::string> types;
    for (int n = 0; n < 10; ++n) types.push_back(typelabel(n));

    fun1_ = makelist(this, kFunLimit, formulalabels());
    fun2_ = makelist(this, kFunLimit, formulalabels());
    type_ = makelist(this, kTypeLimit, types);
    for (auto& box : fn_) {
        // Typing is limited to 2 characters, enough for numbers up to 42, while chosen labels are
        // kept whole.
        box = makelist(this, kFnLimit, fns);
        box->setMinimumContentsLength(8);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    for (QComboBox* box : {fun1_, fun2_}) {
        box->setMinimumContentsLength(40);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto edit = [this](int limit) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(limit);
        return e;
    };
    arg_ = edit(kArgLimit);
    limit_ = edit(kNumberLimit);
    s_edit_ = edit(kNumberLimit);
    si_ = edit(kNumberLimit);
    conv_ = edit(kConvLimit);
    init_ = edit(kInitLimit);
    bail_ = edit(kInitLimit);
    formula_ = new QPlainTextEdit(this);
    formula_->setTabChangesFocus(true);
    formula_->setLineWrapMode(QPlainTextEdit::NoWrap);
    formula_->setMinimumHeight(90);

    auto* grid = new QGridLayout;
    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label("fun #&1:", fun1_), 0, 0);
    grid->addWidget(fun1_, 0, 1, 1, 7);
    grid->addWidget(label("fun #&2:", fun2_), 1, 0);
    grid->addWidget(fun2_, 1, 1, 1, 7);
    grid->addWidget(label("&Type:", type_), 2, 0);
    grid->addWidget(type_, 2, 1, 1, 3);
    grid->addWidget(label("f1:", fn_[0]), 2, 4);
    grid->addWidget(fn_[0], 2, 5);
    grid->addWidget(label("f2:", fn_[1]), 2, 6);
    grid->addWidget(fn_[1], 2, 7);
    grid->addWidget(label("&Arg:", arg_), 3, 0);
    grid->addWidget(arg_, 3, 1, 1, 3);
    grid->addWidget(label("f3:", fn_[2]), 3, 4);
    grid->addWidget(fn_[2], 3, 5);
    grid->addWidget(label("f4:", fn_[3]), 3, 6);
    grid->addWidget(fn_[3], 3, 7);
    grid->addWidget(label("&Limit:", limit_), 4, 0);
    grid->addWidget(limit_, 4, 1);
    grid->addWidget(label("&S:", s_edit_), 4, 2);
    grid->addWidget(s_edit_, 4, 3);
    grid->addWidget(label("S&i:", si_), 4, 4);
    grid->addWidget(si_, 4, 5);
    grid->addWidget(label("&Convergence Limit:", conv_), 5, 0, 1, 2);
    grid->addWidget(conv_, 5, 2, 1, 2);
    grid->addWidget(label("I&nit:", init_), 6, 0);
    grid->addWidget(init_, 6, 1, 1, 3);
    grid->addWidget(label("&Bail:", bail_), 6, 4);
    grid->addWidget(bail_, 6, 5, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* formulabox = new QGroupBox("&Formula", this);
    auto* fl = new QVBoxLayout(formulabox);
    fl->addWidget(formula_);
    // The group's mnemonic moves the focus into the edit.
    formulabox->setFocusProxy(formula_);

    message_ = new QLabel(this);
    message_->setObjectName("message");
    // Keeps one line of room for the message even when it is empty.
    message_->setMinimumHeight(fontMetrics().height() + 6);
    message_->setStyleSheet("color: #a00000;");

    previewframe_ = new QFrame(this);
    previewframe_->setFrameShape(QFrame::StyledPanel);
    previewframe_->setFrameShadow(QFrame::Sunken);
    auto* pl = new QVBoxLayout(previewframe_);
    previewimage_ = new QLabel(previewframe_);
    previewimage_->setObjectName("previewimage");
    previewimage_->setAlignment(Qt::AlignCenter);
    // The label is fixed at the thumbnail size plus 4 pixels in each direction, whether or not an
    // image is shown.
    previewimage_->setFixedSize(kThumbWidth + 4, kThumbHeight + 4);
    pl->addWidget(previewimage_, 0, Qt::AlignHCenter);
    previewlabel_ = new QLabel(previewframe_);
    previewlabel_->setObjectName("preview");
    previewlabel_->setWordWrap(true);
    previewlabel_->setAlignment(Qt::AlignCenter);
    pl->addWidget(previewlabel_);
    previewframe_->setMinimumWidth(200);

    example_ = new QPushButton("&Use Example", this);
    example_->setToolTip("Replace the figure by the example of the formula shown");
    reset_ = new QPushButton("&Reset", this);
    cancel_ = new QPushButton("Cancel", this);
    okay_ = new QPushButton("&Okay", this);
    help_ = new QPushButton("&Help", this);
    okay_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(example_);
    buttons->addStretch(1);
    buttons->addWidget(reset_);
    buttons->addWidget(cancel_);
    buttons->addWidget(okay_);
    buttons->addWidget(help_);

    auto* bottom = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(message_);
    left->addStretch(1);
    bottom->addLayout(left, 1);
    bottom->addWidget(previewframe_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(formulabox, 1);
    main->addLayout(bottom);
    main->addLayout(buttons);

    // Tab order: the fields in the order of the checks' table, then the buttons.
    QWidget* order[] = {fun1_,    fun2_,  type_,   fn_[0], fn_[1], fn_[2], fn_[3],
                        arg_,     limit_, s_edit_, si_,    conv_,  init_,  bail_,
                        formula_, okay_,  cancel_, reset_, help_};
    // Each widget is chained to the next, so the order runs through the whole array.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(okay_, &QPushButton::clicked, this, &NewFormulaDialog::okay);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset_, &QPushButton::clicked, this, &NewFormulaDialog::reset);
    connect(example_, &QPushButton::clicked, this, &NewFormulaDialog::useexample);
    connect(help_, &QPushButton::clicked, this, [this] {
        // Help clears any message before the caller shows the topic.
        clearmessage();
        emit helprequested(kNewFormulaHelp);
    });

    // A changed selection shows its type in the preview: fun #1 decides, except with
    // Type 1, which uses fun #2 alone.
    for (QComboBox* box : {fun1_, fun2_, type_})
        connect(box, &QComboBox::currentTextChanged, this, [this] {
            clearmessage();
            updatepreview();
        });
    // The f lists and the line edits only clear a stale message; they do not change the preview.
    for (QComboBox* box : fn_)
        connect(box, &QComboBox::currentTextChanged, this, &NewFormulaDialog::clearmessage);
    for (QLineEdit* e : {arg_, limit_, s_edit_, si_, conv_, init_, bail_})
        connect(e, &QLineEdit::textEdited, this, &NewFormulaDialog::clearmessage);
    connect(formula_, &QPlainTextEdit::textChanged, this, [this] {
        // The multi-line edit has no length limit of its own.
        const QString t = formula_->toPlainText();
        // Typing or pasting past 1001 characters cuts the text back. setPlainText raises
        // textChanged again, but the shorter text ends there.
        if (t.size() > kFormulaLimit) {
            formula_->setPlainText(t.left(kFormulaLimit));
            formula_->moveCursor(QTextCursor::End);
        }
    });
}

// currentText is the edit text, so a typed value and a chosen label are read alike, then converted
// back to the figure's byte strings.
FormulaFields NewFormulaDialog::fields() const {
    FormulaFields in;
    in.fun1 = tofigure(fun1_->currentText());
    in.fun2 = tofigure(fun2_->currentText());
    in.type = tofigure(type_->currentText());
    for (size_t k = 0; k < 4; ++k) in.f[k] = tofigure(fn_[k]->currentText());
    in.arg = tofigure(arg_->text());
    in.limit = tofigure(limit_->text());
    in.s = tofigure(s_edit_->text());
    in.si = tofigure(si_->text());
    in.convlimit = tofigure(conv_->text());
    in.init = tofigure(init_->text());
    in.bail = tofigure(bail_->text());
    in.formula = tofigure(formula_->toPlainText());
    return in;
}

// The settext calls already redraw the preview through currentTextChanged, sometimes before Type
// is filled in; the final updatepreview draws it from the complete set.
void NewFormulaDialog::setfields(const FormulaFields& in) {
    settext(fun1_, in.fun1);
    settext(fun2_, in.fun2);
    settext(type_, in.type);
    for (size_t k = 0; k < 4; ++k) settext(fn_[k], in.f[k]);
    setfield(arg_, in.arg, kArgLimit);
    setfield(limit_, in.limit, kNumberLimit);
    setfield(s_edit_, in.s, kNumberLimit);
    setfield(si_, in.si, kNumberLimit);
    setfield(conv_, in.convlimit, kConvLimit);
    setfield(init_, in.init, kInitLimit);
    setfield(bail_, in.bail, kInitLimit);
    formula_->setPlainText(fromfigure(in.formula));
    clearmessage();
    updatepreview();
}

// Maps a check's field to the widget that takes the focus; None gives nullptr.
QWidget* NewFormulaDialog::widget(FormulaField field) const {
    switch (field) {
        case FormulaField::Fun1: return fun1_;
        case FormulaField::Fun2: return fun2_;
        case FormulaField::Type: return type_;
        case FormulaField::F1: return fn_[0];
        case FormulaField::F2: return fn_[1];
        case FormulaField::F3: return fn_[2];
        case FormulaField::F4: return fn_[3];
        case FormulaField::Arg: return arg_;
        case FormulaField::Limit: return limit_;
        case FormulaField::S: return s_edit_;
        case FormulaField::Si: return si_;
        case FormulaField::ConvLimit: return conv_;
        case FormulaField::Init: return init_;
        case FormulaField::Bail: return bail_;
        case FormulaField::Formula: return formula_;
        case FormulaField::None: break;
    }
    return nullptr;
}

QString NewFormulaDialog::message() const { return message_->text(); }
QString NewFormulaDialog::preview() const { return previewlabel_->text(); }

QImage NewFormulaDialog::previewimage() const { return previewimage_->pixmap().toImage(); }

// The type and both fun texts go over as shown, unchecked. The message callback goes through ask,
// so a prompter set by setprompter answers it too. The dialog closes with 1 after the call,
// whatever it did.
void NewFormulaDialog::useexample() {
    // The other fields of the dialog are not stored, whatever happens. A formula that does
    // not compile gets the box New Plot would show for it.
    fylex::useexample(s_, tofigure(type_->currentText()), tofigure(fun1_->currentText()),
                      tofigure(fun2_->currentText()), examplethumbnailfile,
                      [this](const std::string& text, const std::string& caption) {
                          ask(text, caption, MsgButtons::Ok, MsgIcon::Information);
                      });
    done(1);
}

void NewFormulaDialog::okay() {
    // The old message goes first, so a passing check leaves none. A failure beeps, names the fault
    // in the red label and focuses the field, leaving the dialog open with nothing stored.
    clearmessage();
    const FormulaFields in = fields();
    if (const FormulaError e = checkformula(in)) {
        beep();
        showmessage(e.message);
        focusfield(widget(e.field));
        return;
    }
    storeformula(in, s_.fig);
    done(1);
}

// Restores the fields from the figure as it was on opening; s_.fig is not touched.
void NewFormulaDialog::reset() { setfields(formulafields(saved_)); }

void NewFormulaDialog::showmessage(const std::string& text) {
    message_->setText(QString::fromStdString(text));
}

void NewFormulaDialog::clearmessage() { message_->clear(); }

void NewFormulaDialog::updatepreview() {
    // A Type text such as "1;  Use fun #2 only" reads as 1, so the preview follows fun #2; any
    // other type previews fun #1.
    const bool fun2only = readint(tofigure(type_->currentText())) == 1;
    showpreview(tofigure((fun2only ? fun2_ : fun1_)->currentText()));
}

// The image is hidden when no thumbnail exists, and the whole frame is hidden when there is no
// label, even if a thumbnail was made.
void NewFormulaDialog::showpreview(const std::string& text) {
    const std::string label = previewlabel(text);
    previewlabel_->setText(fromfigure(label));
    const QImage thumb = examplepreview(text);
    if (thumb.isNull())
        previewimage_->clear();
    else
        previewimage_->setPixmap(QPixmap::fromImage(thumb));
    previewimage_->setVisible(!thumb.isNull());
    previewframe_->setVisible(!label.empty());
}

}  // namespace fylex
