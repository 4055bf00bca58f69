// The parts of the main window around the picture: the View menu (Back, Forward, Fit
// to Window, Toolbar), the toolbar with its palette chooser, the mouse wheel zoom and
// the bar that shows a plot's progress.
#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenuBar>
#include <cmath>

#include "commands.h"
#include "displayimage.h"
#include "engine/zoomrect.h"
#include "figure/codes.h"
#include "imageview.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"
#include "palettekeys.h"
#include "plotrunner.h"
#include "statusline.h"

namespace fylex {

namespace {

// Builds the View menu, the toolbar and the plot progress bar, and handles wheel zoom and the Back
// and Forward history. The view actions are kept in viewactions_ by name, so the toolbar,
// viewaction and updateviewactions all reach the same Back, Forward, Fit and Toolbar actions, and
// buildviewmenu has to run before buildtoolbar. Wheel zoom and history steps change the figure,
// mark it changed, run New Plot and then refresh Back and Forward. showplotprogress pairs with a
// plot's start and end: it resets the bar and clock, and afterwards shows the time taken.
// plotareaof gives the rectangle the figure fills, as the zoom code takes it.
PlotArea plotareaof(const Session& s) {
    return {plotleft(s), plottop(s), s.fig.rsteps, s.fig.isteps};
}

// F1..F9, F11 and F12 and the digits 1..9 and 0 show palettes 0..20; the chooser uses
// the same keys so it behaves exactly as typing them does.
std::pair<PaletteKey, int> keyofpalette(int n) {
    // Palettes 0 to 8 map to F1 to F9, 9 and 10 to F11 and F12, 11 to 19 to digits 1 to 9, and 20
    // to digit 0; for example, 13 gives digit 3.
    if (n <= 8) return {PaletteKey::Function, n + 1};
    if (n == 9) return {PaletteKey::Function, 11};
    if (n == 10) return {PaletteKey::Function, 12};
    return {PaletteKey::Digit, n == 20 ? 0 : n - 10};
}

QString palettename(int n) {
    static const char* keys[] = {"F1", "F2", "F3", "F4",  "F5", "F6",
                                 "F7", "F8", "F9", "F11", "F12"};
    // Handled first because palette 10 is the bitmap's own palette.
    if (n == 10) return QStringLiteral("Palette 10 (bitmap, F12)");
    // For a palette above 10 the label is its digit: 15 shows "5", and 20 shows "0".
    const QString key = n <= 10 ? QString(keys[n]) : QString::number(n == 20 ? 0 : n - 10);
    return QStringLiteral("Palette %1 (%2)").arg(n).arg(key);
}

}  // namespace

void MainWindow::buildviewmenu() {
    // Each action is stored in viewactions_ under its object name, which is how later code finds
    // it.
    auto add = [this](const QString& name, const QString& label, const QString& tip) {
        auto* a = new QAction(label, this);
        a->setStatusTip(tip);
        a->setObjectName(name);
        viewactions_[name] = a;
        connect(a, &QAction::hovered, this, [this, tip] { status_->setText(tip); });
        return a;
    };
    QAction* back = add("back", "&Back", "Back to the view before the last zoom");
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back->setIcon(QIcon::fromTheme("go-previous"));
    QAction* forward = add("forward", "&Forward", "Forward to the view left with Back");
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward->setIcon(QIcon::fromTheme("go-next"));
    QAction* fit = add("fit", "Fit to &Window", "Show the whole image scaled to the window");
    fit->setCheckable(true);
    fit->setIcon(QIcon::fromTheme("zoom-fit-best"));
    QAction* bar = add("toolbar", "&Toolbar", "Show or hide the toolbar");
    bar->setCheckable(true);
    bar->setChecked(true);
    // The actions are also added to the window itself, so their shortcuts do not depend on the
    // menu bar being shown.
    for (QAction* a : {back, forward}) a->setShortcutContext(Qt::WindowShortcut);
    addAction(back);
    addAction(forward);
    connect(back, &QAction::triggered, this, [this] { historystep(true); });
    connect(forward, &QAction::triggered, this, [this] { historystep(false); });
    connect(fit, &QAction::toggled, this, &MainWindow::setfittowindow);

    auto* menu = new QMenu("&View", this);
    menu->addAction(back);
    menu->addAction(forward);
    menu->addSeparator();
    menu->addAction(fit);
    menu->addAction(bar);
    // Before Help, the last menu.
    QList<QAction*> top = menuBar()->actions();
    // With an empty bar, a null position appends the menu.
    menuBar()->insertMenu(top.isEmpty() ? nullptr : top.back(), menu);
    connect(menu, &QMenu::aboutToHide, this, [this] { status_->setstring(kIdleString); });
    // Sets the first grey state of Back and Forward from the history.
    updateviewactions();
}

void MainWindow::buildtoolbar() {
    toolbar_ = addToolBar("Toolbar");
    toolbar_->setObjectName("toolbar");
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    struct Item {
        int id;
        const char* text;
        const char* icon;
    };
    auto command = [this](const Item& it) {
        auto* a = new QAction(QIcon::fromTheme(it.icon), it.text, this);
        const int id = it.id;
        a->setToolTip(QString::fromStdString(statustext(id)));
        connect(a, &QAction::triggered, this, [this, id] {
            // The menu's enabled state is checked again when the button is pressed, not only when
            // it was built.
            if (menus_->enabled(id)) runcommand(id);
        });
        // The button follows its menu item's grey state.
        if (QAction* item = menus_->action(id)) {
            a->setEnabled(item->isEnabled());
            connect(item, &QAction::changed, a, [a, item] { a->setEnabled(item->isEnabled()); });
        }
        toolbar_->addAction(a);
    };
    command({cmd::NewPlot, "New Plot", "view-refresh"});
    command({cmd::Continue, "Continue", "media-playback-start"});
    command({cmd::Zoom, "Zoom", "zoom-in"});
    toolbar_->addAction(viewactions_["back"]);
    toolbar_->addAction(viewactions_["forward"]);
    toolbar_->addSeparator();
    command({cmd::NewFormula, "Formula", "accessories-text-editor"});
    command({cmd::Parameters, "Parameters", "document-properties"});
    command({cmd::Palette, "Palette", "preferences-desktop-color"});
    palettechooser_ = new QComboBox(toolbar_);
    palettechooser_->setObjectName("palettechooser");
    palettechooser_->setToolTip("Show a stored palette (the same as its key)");
    // Each item carries its palette number as data, which is what the activated handler reads.
    for (int n = 0; n < kPaletteCount; ++n) palettechooser_->addItem(palettename(n), n);
    palettechooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    toolbar_->addWidget(palettechooser_);
    connect(palettechooser_, &QComboBox::activated, this, [this](int index) {
        const auto key = keyofpalette(palettechooser_->itemData(index).toInt());
        Palettes& p = palettes();
        // The flag is cleared before and after, as palettekeypress does, so the choice leaves no
        // flag behind.
        p.palettekeyflag = 0;
        // During a plot the session belongs to the engine, so the 3D mode is taken from the copy
        // made when the plot started.
        const bool threed = (plotting() ? plot3d_ : session_->fig.plot3d) != plot3dmode::Flat;
        palettekey(p, key.first, key.second, threed);
        p.palettekeyflag = 0;
        updatecolors();
        editorreload();
        view_->setFocus();
    });
    QAction* toggle = viewactions_["toolbar"];
    connect(toggle, &QAction::toggled, toolbar_, &QToolBar::setVisible);
    connect(toolbar_, &QToolBar::visibilityChanged, toggle, [this, toggle](bool on) {
        // Hidden with the menu bar during a plot is not hidden by the user.
        if (!plotting() && !tracker_->active()) toggle->setChecked(on);
    });
}

void MainWindow::buildplotbar() {
    plotbar_ = new QWidget(this);
    plotbar_->setObjectName("plotbar");
    auto* row = new QHBoxLayout(plotbar_);
    row->setContentsMargins(4, 2, 4, 2);
    progress_ = new QProgressBar(plotbar_);
    progress_->setRange(0, 100);
    progress_->setMaximumWidth(320);
    auto* hint = new QLabel("Any key or click stops the plot", plotbar_);
    hint->setObjectName("stophint");
    row->addWidget(progress_);
    row->addWidget(hint, 1);
    plotbar_->hide();
    elapsed_ = new QLabel(this);
    elapsed_->setObjectName("elapsed");
    connect(runner_, &PlotRunner::progresschanged, progress_, &QProgressBar::setValue);
}

void MainWindow::showplotprogress(bool on) {
    if (on) {
        progress_->setValue(0);
        plotclock_.start();
        elapsed_->clear();
    } else if (plotclock_.isValid()) {
        elapsed_->setText(
            QStringLiteral("Plot time %1 s").arg(plotclock_.elapsed() / 1000.0, 0, 'f', 1));
    }
    plotbar_->setVisible(on);
    // The toolbar is locked while the bar shows, as the session is busy.
    if (toolbar_ != nullptr) toolbar_->setEnabled(!on);
}

QString MainWindow::elapsedtext() const { return elapsed_->text(); }

QAction* MainWindow::viewaction(const QString& name) const {
    auto it = viewactions_.find(name);
    // Unknown names give null; updateviewactions relies on back and forward existing.
    return it == viewactions_.end() ? nullptr : it->second;
}

void MainWindow::updateviewactions() {
    const bool idle = !plotting() && !tracker_->active();
    viewaction("back")->setEnabled(idle && history().canback());
    viewaction("forward")->setEnabled(idle && history().canforward());
}

void MainWindow::setfittowindow(bool on) {
    scroller_->setfit(on);
    // The check is set only when it differs, so a call from the action's own toggled signal does
    // not set it again.
    if (QAction* a = viewaction("fit"); a != nullptr && a->isChecked() != on) a->setChecked(on);
}

void MainWindow::wheelzoom(QPoint pos, int notches) {
    // The wheel zooms where the Zoom command could: not during a plot or a mouse mode,
    // and not in the modes that grey Zoom.
    if (plotting() || tracker_->active() || notches == 0 || !menus_->enabled(cmd::Zoom)) return;
    Session& s = *session_;
    // Copied before the zoom, so Back can restore it.
    const Figure before = s.fig;
    const PlotArea area = plotareaof(s);
    // Each notch doubles the factor: one notch gives 2, minus one gives 0.5.
    const ZoomFrame frame = wheelframe(area, pos.x(), pos.y(), std::pow(2.0, notches));
    const ZoomResult r = applyzoomframe(s.fig, area, frame);
    if (r == ZoomResult::OutOfRange || r == ZoomResult::TowerOutOfRange) beep();
    // Only an applied zoom is recorded and plotted.
    if (r != ZoomResult::Applied) return;
    history().record(before);
    s.changed = true;
    menusync(s, *menus_);
    runcommand(cmd::NewPlot);
    updateviewactions();
}

void MainWindow::historystep(bool back) {
    if (plotting() || tracker_->active()) return;
    Session& s = *session_;
    // Back or Forward at the end of the history returns false and changes nothing.
    if (!(back ? history().back(s.fig) : history().forward(s.fig))) return;
    // A figure restored from the history counts as an unsaved change and is plotted again.
    s.changed = true;
    menusync(s, *menus_);
    runcommand(cmd::NewPlot);
    updateviewactions();
}

}  // namespace fylex
