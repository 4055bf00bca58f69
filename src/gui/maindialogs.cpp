// The menu commands that open a dialog: New Formula, Parameters, and the small option
// dialogs of the Flags and Color Scaling menus. Each dialog edits the working parameters
// itself; what the command does to the figure after OK is in the option table
// (afterdialog), and the menu takes its check marks and greyed items from the
// parameters afterwards.
#include <QTimer>

#include "commands.h"
#include "dialogs/newformuladialog.h"
#include "dialogs/newtondialog.h"
#include "dialogs/optiondialogs.h"
#include "dialogs/parametersdialog.h"
#include "displayimage.h"
#include "figure/optiontable.h"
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
    Session& s = *session_;
    Figure& f = s.fig;
    // Runs dialog `d`; after OK the option table says what the command does to the
    // figure besides what the dialog stored.
    auto run = [this, &s, id](FylexDialog& d) {
        if (rundialog(d) == 1) afterdialog(s, id);
    };
    switch (id) {
        case cmd::NewFormula: formulacommand(); return true;
        case cmd::Parameters: parameterscommand(); return true;
        case cmd::Level:
        case cmd::ContPotential: {
            ContPotDialog d(f, id == cmd::ContPotential, this);
            run(d);
            return true;
        }
        case cmd::Invert: {
            InvertDialog d(f, this);
            if (rundialog(d) == 1) {
                // The next plot takes the circle from its plane; without a radius,
                // inversion is on only then.
                s.autocoords = d.autocoords();
                afterdialog(s, id);
            }
            return true;
        }
        case cmd::Decomposition: {
            DecompDialog d(f, this);
            run(d);
            return true;
        }
        case cmd::Tesseral: {
            TesseralDialog d(f, this);
            run(d);
            return true;
        }
        case cmd::Biomorph: {
            BioDialog d(f, s.numcolors, this);
            run(d);
            return true;
        }
        case cmd::SplitPalette: {
            // The item's check mark follows `splitflag`.
            SplitDialog d(f, this);
            run(d);
            return true;
        }
        case cmd::NewtonSet: {
            NewtonDialog d(f, this);
            run(d);
            return true;
        }
        case cmd::EpsilonInside:
        case cmd::EpsilonOutside:
        case cmd::EpsilonCross:
        case cmd::TrapGlobe:
        case cmd::TrapRing:
        case cmd::TrapFourCircle:
        case cmd::TrapSquare: {
            ExcludeDialog d(f, this);
            run(d);
            return true;
        }
        default: return false;
    }
}

void MainWindow::formulacommand() {
    Session& s = *session_;
    NewFormulaDialog d(s, this);
    // An edited formula is a change the Exit and Load commands ask about.
    if (rundialog(d) == 1) s.changed = true;
    menusync(s, *menus_);
    // "Use Example" has drawn its thumbnail into the image and shown palette 10.
    updatecolors();
    display_->copyall(s.image);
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
        case kParamsContinue: startplot(false); break;
        default: break;
    }
}

}  // namespace fylex
