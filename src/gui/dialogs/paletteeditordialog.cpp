/*
 * A modeless palette editor over palette state that it fetches through the palettes_ callback each
 * time it needs it. The constructor lays out the buttons, three channel scroll bars with read-only
 * value boxes, the large swatch and the swatch grid, and then opens the editor state ed_ under a
 * wait cursor. Button presses, bar moves and swatch clicks call editor functions on ed_ and the
 * current palettes; when a call reports a change, colorschanged is emitted, and showstate then
 * redraws the bars, swatches, status text and cursor from ed_. Every way of closing goes through
 * okay(), which keeps the edits exactly once.
 */
#include "paletteeditordialog.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "palettekeys.h"
#include "swatchgrid.h"

namespace fylex {

namespace {

// The order matches rows 0 to 2 of bars_ and values_, so index i maps to its channel.
constexpr Channel kChannels[3] = {Channel::Red, Channel::Green, Channel::Blue};

// Holds the wait cursor while the editor reads its colours.
struct WaitCursor {
    // The cursor is set here and restored in the destructor, so it comes back even if the guarded
    // call throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

PaletteEditorDialog::PaletteEditorDialog(PaletteSource palettes, QWidget* parent)
    : FylexDialog(parent), palettes_(std::move(palettes)) {
    setObjectName("PaletteBox");
    setWindowTitle("Fylex Palette Editor");
    // Beside the main window, which goes on taking keys, clicks and plots.
    setModal(false);
    // The widgets must exist before showstate, which writes into bars_, values_, grid_, large_ and
    // status_.
    build();
    {
        // Scoped so that the wait cursor ends as soon as the editor is opened, before the first
        // redraw.
        WaitCursor wait;
        openeditor(ed_, palettes_());
    }
    showstate();
}

void PaletteEditorDialog::build() {
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(6);
    buttons->setVerticalSpacing(6);
    okay_ = new QPushButton(tr("&Okay"), this);
    reset_ = new QPushButton(tr("&Reset"), this);
    spread_ = new QPushButton(tr("&Spread"), this);
    copy_ = new QPushButton(tr("&Copy"), this);
    cancel_ = new QPushButton(tr("C&ancel"), this);
    okay_->setDefault(true);
    okay_->setToolTip(tr("Keep the edited colours and close the editor"));
    reset_->setToolTip(tr("Go back to the colours the editor started from"));
    spread_->setToolTip(tr("Blend from the selected entry to the next entry clicked"));
    copy_->setToolTip(tr("Give the next entry clicked the colour of the selected entry"));
    cancel_->setToolTip(tr("Disarm Copy or Spread"));
    buttons->addWidget(okay_, 0, 0);
    buttons->addWidget(reset_, 0, 1);
    buttons->addWidget(spread_, 1, 0);
    buttons->addWidget(copy_, 1, 1);
    buttons->addWidget(cancel_, 1, 2);
    buttons->setRowStretch(2, 1);
    // Maps each button to its editorcontrol id, so every click goes through press().
    const std::pair<QPushButton*, int> ids[] = {{okay_, editorcontrol::Okay},
                                                {reset_, editorcontrol::Reset},
                                                {spread_, editorcontrol::Spread},
                                                {copy_, editorcontrol::Copy},
                                                {cancel_, editorcontrol::Cancel}};
    for (const auto& [b, id] : ids) {
        const int which = id;
        // autoDefault is cleared on every button and then set again only on Okay, so focus on
        // another button never makes it take Enter.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, which] { press(which); });
    }
    okay_->setAutoDefault(true);

    auto* channels = new QGridLayout;
    channels->setHorizontalSpacing(6);
    const char* names[3] = {"R:", "G:", "B:"};
    const char* tips[3] = {"Red", "Green", "Blue"};
    const int digits = fontMetrics().horizontalAdvance("0000");
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(names[i], this);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        // Object names are built from the editorcontrol ids, Red + i for the bars and RedValue + i
        // for the value boxes.
        bar->setObjectName(QString("bar%1").arg(editorcontrol::Red + i));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(4);
        bar->setTracking(true);
        // Right arrow and wheel up raise the value, as on any value slider.
        bar->setInvertedControls(false);
        bar->setToolTip(tr(tips[i]));
        bar->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
        bar->setFocusPolicy(Qt::StrongFocus);
        auto* value = new QLineEdit(this);
        value->setObjectName(QString("value%1").arg(editorcontrol::RedValue + i));
        value->setReadOnly(true);
        // The value boxes take no focus, so Tab skips them.
        value->setFocusPolicy(Qt::NoFocus);
        value->setAlignment(Qt::AlignRight);
        value->setFixedWidth(digits + 2 * fontMetrics().averageCharWidth());
        label->setBuddy(bar);
        channels->addWidget(label, i, 0);
        channels->addWidget(bar, i, 1);
        channels->addWidget(value, i, 2);
        bars_[i] = bar;
        values_[i] = value;
        const Channel c = kChannels[i];
        // The channel is captured by value, so each bar's lambda reports its own channel.
        connect(bar, &QScrollBar::valueChanged, this, [this, c](int v) { scrolled(c, v); });
    }
    channels->setRowStretch(3, 1);

    large_ = new LargeSwatch(this);

    auto* top = new QHBoxLayout;
    top->addLayout(buttons);
    top->addSpacing(fontMetrics().averageCharWidth() * 2);
    top->addLayout(channels, 1);
    top->addSpacing(fontMetrics().averageCharWidth());
    top->addWidget(large_, 0, Qt::AlignTop);

    grid_ = new SwatchGrid(this);
    connect(grid_, &SwatchGrid::clicked, this, &PaletteEditorDialog::swatchclicked);

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setMinimumHeight(fontMetrics().lineSpacing() * 2);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addSpacing(fontMetrics().height() / 2);
    outer->addWidget(grid_, 0, Qt::AlignHCenter);
    outer->addWidget(status_);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* PaletteEditorDialog::button(int id) const {
    switch (id) {
        case editorcontrol::Okay: return okay_;
        case editorcontrol::Reset: return reset_;
        case editorcontrol::Spread: return spread_;
        case editorcontrol::Copy: return copy_;
        case editorcontrol::Cancel: return cancel_;
        default: return nullptr;
    }
}

QString PaletteEditorDialog::statustext() const { return status_->text(); }

void PaletteEditorDialog::press(int id) {
    switch (id) {
        case editorcontrol::Copy:
            // The editor can refuse to arm; the refusal is signalled with a beep, and the status
            // is redrawn either way.
            if (!armcopy(ed_)) beep();
            break;
        case editorcontrol::Spread:
            if (!armspread(ed_)) beep();
            break;
        case editorcontrol::Cancel: disarm(ed_); break;
        case editorcontrol::Reset:
            // Reset reloads from the current palettes and emits colorschanged whether or not
            // anything differed.
            reseteditor(ed_, palettes_());
            emit colorschanged();
            break;
        // Returns before showstate, because okay() has already closed the dialog.
        case editorcontrol::Okay: okay(); return;
        default: return;
    }
    showstate();
}

// Both accept and reject commit through okay(), so Escape or the window's Close keeps the edits
// just as Okay does.
void PaletteEditorDialog::accept() { okay(); }
void PaletteEditorDialog::reject() { okay(); }

void PaletteEditorDialog::okay() {
    // Closing runs once, however it was asked for (Okay, Escape, Close).
    if (closing_) return;
    // The flag is set before any call that could lead back here, such as a colorschanged slot
    // closing the dialog.
    closing_ = true;
    okayeditor(ed_, palettes_());
    emit colorschanged();
    // Drops the Copy or Spread cursor that showstate may have set.
    unsetCursor();
    // Calls the base done() directly, so the overridden accept and reject are not entered again.
    FylexDialog::done(QDialog::Accepted);
}

// Selects an entry by the same path as a click in the swatch grid.
void PaletteEditorDialog::pick(int k) { swatchclicked(k); }

void PaletteEditorDialog::swatchclicked(int k) {
    // colorschanged is emitted only when selectentry reports a change; showstate runs either way
    // so that the selection and status move.
    if (selectentry(ed_, palettes_(), k)) emit colorschanged();
    showstate();
}

void PaletteEditorDialog::scrolled(Channel c, int value) {
    Palettes& p = palettes_();
    // The colours may have been changed behind the editor's back: take them first, and
    // show the value the bar now stands for on top of them.
    if (!editorcurrent(ed_, p)) {
        // The editor's view is marked stale and rebuilt from the palettes, so the new channel
        // value applies to the current colours.
        invalidateeditor(ed_);
        refresheditor(ed_, p);
    }
    if (setchannel(ed_, p, c, value)) emit colorschanged();
    showstate();
}

void PaletteEditorDialog::invalidate() {
    invalidateeditor(ed_);
    refresheditor(ed_, palettes_());
    showstate();
}

void PaletteEditorDialog::follow() {
    // A cheap check first: when the editor is already current, nothing is rebuilt.
    if (editorcurrent(ed_, palettes_())) return;
    invalidate();
}

void PaletteEditorDialog::enterEvent(QEnterEvent* event) {
    // The mouse over the editor: it shows the colours of the palette shown now.
    follow();
    FylexDialog::enterEvent(event);
}

void PaletteEditorDialog::showstate() {
    for (int i = 0; i < 3; ++i) {
        const int v = channelof(ed_, ed_.editindex, kChannels[i]);
        // Blocks valueChanged while the bar is set, which would otherwise run scrolled() and write
        // the shown value back as an edit.
        const QSignalBlocker quiet(bars_[i]);
        bars_[i]->setValue(v);
        values_[i]->setText(QString::number(v));
    }
    const QVector<QRgb> table = colortable(palettes_());
    grid_->setcolours(table);
    grid_->setselected(ed_.editindex);
    // Colour table positions are editor indexes offset by kReservedLow; QVector::value returns 0
    // for an index outside the table.
    large_->setcolour(table.value(ed_.editindex + kReservedLow), ed_.editindex);

    const int s = ed_.editindex;
    switch (ed_.armed) {
        case EditorArmed::Copy:
            status_->setText(tr("Copy: click the entry that is to take the colour of entry %1 "
                                "(a swatch or a pixel of the picture). Cancel disarms.")
                                 .arg(s));
            break;
        case EditorArmed::Spread:
            status_->setText(tr("Spread: click the entry to blend to from entry %1 (a swatch or "
                                "a pixel of the picture). Cancel disarms.")
                                 .arg(s));
            break;
        case EditorArmed::None:
            status_->setText(tr("Entry %1 selected. Click a swatch, or a pixel of the picture, "
                                "to select another entry.")
                                 .arg(s));
            break;
    }
    // The cursor shows the armed state: the editor's cursor for Copy or Spread, and the normal
    // cursor otherwise.
    if (ed_.armed == EditorArmed::None)
        unsetCursor();
    else
        setCursor(editorcursor(ed_.armed));
}

}  // namespace fylex
