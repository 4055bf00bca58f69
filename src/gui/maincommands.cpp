// The menu commands of the main window.
#include <QMenuBar>
#include <QScreen>

#include "aboutbox.h"
#include "commands.h"
#include "displayimage.h"
#include "figure/optiontable.h"
#include "figure/sessionreset.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"
#include "palettekeys.h"
#include "picturewindow.h"
#include "plotrunner.h"
#include "statusline.h"

namespace fylex {

void MainWindow::runcommand(int id) {
    // No command runs while a plot or a mouse mode has the window.
    if (plotting() || tracker_->active()) return;
    if (helpmode_) {
        helpmode_ = false;
        const Command* c = findcommand(id);
        showhelp(c != nullptr ? c->helptopic : 0);
        menusync(*session_, *menus_);  // undo Qt's own toggle of a check-mark item
        return;
    }
    // Back and Forward follow the figure, its history and whether a plot now runs.
    struct ViewActions {
        MainWindow* w;
        ~ViewActions() { w->updateviewactions(); }
    } views{this};
    Session& s = *session_;
    switch (id) {
        case cmd::NewPlot: startplot(true); return;
        case cmd::Continue:
            if (s.fig.continueflag) startplot(false);
            return;
        case cmd::ResetFigure: resetcommand(false); break;
        case cmd::ResetAll: resetcommand(true); break;
        case cmd::Zoom:
            startmode(s.fig.aspectflag ? MouseTracker::Mode::ZoomBox : MouseTracker::Mode::FreeZoom,
                      true);
            return;
        case cmd::ShowPicture: showpicture(); return;
        case cmd::Palette: openpaletteeditor(); return;
        case cmd::Load: loadcommand(); return;
        case cmd::Save: savecommand(); return;
        case cmd::LoadPar:
            parfilecommand();
            editorfollow();  // the entry's colours may have gone into the palette shown
            return;
        case cmd::PrintBitmap:
        case cmd::PrintData: printcommand(id); return;
        case cmd::Exit: exitcommand(); return;
        case cmd::About: about(); return;
        case cmd::HelpIndex: showhelp(0); return;
        case cmd::GettingStarted:
        case cmd::QuickReference:
        case cmd::Bibliography: showhelp(findcommand(id)->helptopic); return;
        default:
            // The option commands (the figure switch among them) come from the option
            // table. Qt has already flipped the item's own mark; menusync below sets every
            // mark from the parameters again.
            if (!dialogcommand(id)) applyoption(s, id);
            break;
    }
    menusync(s, *menus_);
    editorfollow();
}

MsgResult MainWindow::savechanges() {
    const MsgResult r = ask(statustext(175), MsgButtons::YesNoCancel, MsgIcon::Information);
    if (r != MsgResult::Yes) return r;
    // Yes goes on only once the figures are in a function file: a cancelled or failed
    // save (or one of the palettes alone) keeps the program where it was.
    return savecommand() ? MsgResult::Yes : MsgResult::Cancel;
}

void MainWindow::resetcommand(bool all) {
    Session& s = *session_;
    if (s.fig.warnflag) {
        const char* q = all ? "Okay to reset all figures?" : "Okay to reset this figure?";
        if (ask(q, MsgButtons::OkCancel, MsgIcon::Information) != MsgResult::Ok) return;
    }
    if (all)
        resetallfigures(s);
    else
        resetcurrentfigure(s);
}

void MainWindow::showpicture() {
    if (picture_) return;
    picture_ = new PictureWindow(display_, [this](QKeyEvent* e) { return palettekeypress(e); });
    // Full screen, also where no window manager places it.
    if (QScreen* sc = screen()) picture_->setGeometry(sc->geometry());
    picture_->showFullScreen();
    picture_->activateWindow();
    picture_->setFocus();
}

void MainWindow::exitcommand() {
    Session& s = *session_;
    if (s.changed && s.fig.warnflag) {
        if (savechanges() == MsgResult::Cancel) return;
    }
    exitconfirmed_ = true;
    close();
}

void MainWindow::about() {
    AboutBox box(this);
    box.exec();
}

}  // namespace fylex
