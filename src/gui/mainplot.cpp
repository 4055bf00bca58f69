// Running a plot from the main window: New Plot and Continue Draw.
#include <QMenuBar>

#include "commands.h"
#include "displayimage.h"
#include "figure/codes.h"
#include "imageview.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"
#include "plotrunner.h"
#include "statusline.h"

namespace fylex {

void MainWindow::startplot(bool fresh) {
    Session& s = *session_;
    if (plotting()) return;
    // The random fractal always continues: it keeps its landscape.
    if (!fresh && !s.fig.continueflag && !israndom(s.fig)) return;
    if (fresh) {
        if (s.fig.z.empty() && s.fig.z2.empty() && s.fig.code1 != functiontype::Formula) {
            // Nothing to plot (after Reset, say): tell why instead of doing nothing.
            ask("There is nothing to plot: fun #1 and fun #2 are empty.\n"
                "Choose a formula with Edit > Formula/Type.",
                MsgButtons::Ok, MsgIcon::Information);
            return;
        }
        // The formulas are compiled before the plot area is cleared: a typo keeps the
        // picture that is there.
        if (!checkformulas(s, *runner_)) return;
    }
    // New Plot clears the plot area.
    if (!plotcommand(s, fresh)) return;
    display_->copyall(s.image);

    // From here until the worker ends the session belongs to the engine: the window
    // keeps its own copy of the palettes for the palette keys.
    plotpalettes_ = s.palettes;
    plot3d_ = s.fig.plot3d;
    setmenuvisible(false);
    view_->setCursor(Qt::BusyCursor);
    if (s.fig.autosaveflag) autosavetimer_.start();
    showplotprogress(true);
    runner_->start(s);
    updatetitle();
}

void MainWindow::plotfinished(PlotOutcome) {
    Session& s = *session_;
    autosavetimer_.stop();
    if (s.fig.autosaveflag) s.fig.autosaveflag = 1;  // the minute counter starts again
    s.palettes = plotpalettes_;
    if (startupplot_) s.changed = false;
    startupplot_ = false;
    display_->copyall(s.image);
    view_->unsetCursor();
    setmenuvisible(true);
    showplotprogress(false);
    menusync(s, *menus_);
    status_->setstring(kIdleString);
    updatetitle();
}

}  // namespace fylex
