// The menu commands that open a dialog: New Formula, Parameters, and the small option
// dialogs of the Flags and Color Scaling menus. Each dialog edits the working parameters
// itself; what the command does to the figure after OK is in dialogfollowups, and the
// menu takes its check marks and greyed items from the parameters afterwards.
#include <QTimer>

#include "commands.h"
#include "dialogs/dialogfollowups.h"
#include "dialogs/newformuladialog.h"
#include "dialogs/newtondialog.h"
#include "dialogs/optiondialogs.h"
#include "dialogs/parametersdialog.h"
#include "imageview.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"

namespace fylex {

int MainWindow::rundialog(FylexDialog& d) {
    d.setprompter(prompter_);
    connect(&d, &FylexDialog::helprequested, this, &MainWindow::showhelp);
    // Modal for the main window only, so that the help window opened from the dialog's
    // Help button can be read and scrolled while the dialog waits.
    d.setWindowModality(Qt::WindowModal);
    if (dialoghook_) QTimer::singleShot(0, &d, [this, &d] { dialoghook_(d); });
    return d.exec();
}

bool MainWindow::dialogcommand(int id) {
    Figure& f = session_->fig;
    switch (id) {
        case cmd::NewFormula:
            formulacommand();
            return true;
        case cmd::Parameters:
            parameterscommand();
            return true;
        case cmd::Level:
        case cmd::ContPotential: {
            ContPotDialog d(f, id == cmd::ContPotential, this);
            if (rundialog(d) == 1) (id == cmd::Level ? afterlevel : aftercontpot)(f);
            return true;
        }
        case cmd::Invert: {
            InvertDialog d(f, this);
            if (rundialog(d) == 1) {
                afterinvert(f, d.autocoords());
                // The next plot takes the circle from its plane.
                session_->autocoords = d.autocoords();
            }
            return true;
        }
        case cmd::Decomposition: {
            const int16_t before = f.preflag;
            DecompDialog d(f, this);
            if (rundialog(d) == 1) afterdecomp(f, before);
            return true;
        }
        case cmd::Tesseral: {
            TesseralDialog d(f, this);
            if (rundialog(d) == 1) aftertesseral(f);
            return true;
        }
        case cmd::Biomorph: {
            BioDialog d(f, session_->numcolors, this);
            if (rundialog(d) == 1) afterbiomorph(f);
            return true;
        }
        case cmd::SplitPalette: {
            // The item's check mark follows `splitflag`.
            SplitDialog d(f, this);
            rundialog(d);
            return true;
        }
        case cmd::NewtonSet: {
            NewtonDialog d(f, this);
            if (rundialog(d) == 1) afternewton(f);
            return true;
        }
        case 190:
        case 192:
        case 120:
        case 262:
        case 263:
        case 212:
        case 264: {
            ExcludeDialog d(f, this);
            if (rundialog(d) == 1) afterorbittrap(f, id);
            return true;
        }
        default:
            return false;
    }
}

void MainWindow::formulacommand() {
    Session& s = *session_;
    NewFormulaDialog d(s, this);
    // An edited formula is a change the Exit and Load commands ask about.
    if (rundialog(d) == 1) s.changed = true;
    menusync(s, *menus_);
    view_->update();
}

void MainWindow::parameterscommand() {
    Session& s = *session_;
    ParametersDialog d(s, this);
    // Every way out but Cancel has stored the fields.
    if (rundialog(d) == 1) s.changed = true;
    menusync(s, *menus_);
    switch (d.paramsresult()) {
        case kParamsPlot:
            // A new plot: clears the plot area unless the figure is 3D or a sphere.
            startplot(true);
            break;
        case kParamsContinue:
            startplot(false);
            break;
        default:
            break;
    }
}

}  // namespace fylex
