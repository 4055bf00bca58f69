// The Load Par File command: a Fractint parameter entry becomes the current figure, or
// its colour map the colours shown.
#include "dialogs/parfiledialog.h"
#include "imageview.h"
#include "mainwindow.h"
#include "menusync.h"
#include "statusline.h"

namespace fylex {

void MainWindow::parfilecommand() {
    Session& s = *session_;
    // The entry replaces the current figure: unsaved figures are saved first, or not.
    if (s.changed && s.fig.warnflag && savechanges() == MsgResult::Cancel) return;

    status_->hide();
    ParFileDialog d(s, this);
    const int result = rundialog(d);
    status_->show();
    if (result == 1 && d.outcome() == ParFileDialog::Outcome::Figure) {
        // A figure that is in no function file yet, with nothing to continue: the next
        // New Plot draws it from the start.
        s.changed = true;
        s.fig.continueflag = 0;
    }
    // The colours may have changed with the figure or alone; the check marks and
    // greyed items follow the converted figure.
    updatecolors();
    menusync(s, *menus_);
    view_->update();
}

}  // namespace fylex
