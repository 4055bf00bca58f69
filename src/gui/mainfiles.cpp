// The files the main window reads and writes: the start-up files, the quick save and
// load keys (F, S, R, Q), and the Load and Save commands with their dialog.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "commands.h"
#include "dialogs/loadsavedialog.h"
#include "displayimage.h"
#include "figure/codes.h"
#include "figure/figureops.h"
#include "files/fixednames.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "imageview.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"
#include "messagebox.h"
#include "plotrunner.h"
#include "statusline.h"

namespace fylex {

namespace {

// Holds the wait cursor for the time of a file operation.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

QString MainWindow::shippedfolder_;

void MainWindow::setshippedstartup(const QString& folder) { shippedfolder_ = folder; }

void MainWindow::startup(const QString& startfile) {
    Session& s = *session_;
    // The stored palettes of the start-up palette file, when there is one; else those
    // that come with the program.
    if (!loadpalettes(s.palettes, kTitlePaletteFile) && !shippedfolder_.isEmpty())
        loadpalettes(s.palettes, (shippedfolder_ + "/" + kTitlePaletteFile).toStdString());

    // The file named on the command line, else "title.fy", else the built-in figure.
    QString loaded;
    for (const QString& name : {startfile, QString(kTitleFile)}) {
        if (name.isEmpty()) continue;
        if (loadfunction(s, name.toStdString())) {
            loaded = name;
            break;
        }
    }
    if (!loaded.isEmpty()) {
        s.changed = false;
        selectbitmappalette(s.palettes);
        keepbitmappalette(s.palettes);
        filename_ = QFileInfo(loaded).fileName();
        s.title = filename_.toStdString();
        menusync(s, *menus_);
        if (loaded == startfile) addrecent(loaded);
    } else {
        setstartupdefaults(s);
        s.image.fill(0, 0, s.horzx, s.verty, 0);
        s.palettes.curpalette = 0;
        s.changed = false;
        // The start-up figure that comes with the program has no picture: it is
        // plotted as soon as the window runs, so a first start shows a picture.
        if (!shippedfolder_.isEmpty()) {
            FunctionFileOptions o;
            o.paramsonly = true;
            const std::string shipped = (shippedfolder_ + "/" + kTitleFile).toStdString();
            if (loadfunction(s, shipped, o)) {
                // Whatever the screen, the figure fills the image.
                s.fig.rsteps = static_cast<int16_t>(s.horzx);
                s.fig.isteps = static_cast<int16_t>(s.verty);
                s.fig.sector = sectorcode::Whole;
                s.changed = false;
                menusync(s, *menus_);
                QTimer::singleShot(0, this, [this] {
                    if (plotting() || tracker_->active()) return;
                    // Showing the start-up figure is not a change of the user's.
                    startupplot_ = true;
                    runcommand(cmd::NewPlot);
                });
            }
        }
    }
    display_->copyall(s.image);
    updatecolors();
    updatetitle();
}

void MainWindow::fileerror(const FileStatus& st) {
    beep();
    setnextdetail(st.detail);
    if (st.filemissing)
        ask("Can't locate file.", MsgButtons::Ok, MsgIcon::Warning, "I/O Error");
    else if (st.badfile)
        ask("Can't load this file.", MsgButtons::Ok, MsgIcon::Warning, "Not a valid Fylex file");
    else
        ask("Problem with disk read/write.", MsgButtons::Ok, MsgIcon::Warning,
            "I/O Error: " + st.errorcode());
}

void MainWindow::quicksave(bool paramsonly) {
    FunctionFileOptions o;
    o.paramsonly = paramsonly;
    FileStatus st;
    {
        WaitCursor wait;
        st = savefunction(*session_, paramsonly ? kFunctionParamsFile : kTempplotFile, o);
    }
    if (!st) fileerror(st);
}

void MainWindow::quickload(bool paramsonly) {
    Session& s = *session_;
    if (paramsonly) {
        FunctionFileOptions o;
        o.paramsonly = true;
        FileStatus st;
        {
            WaitCursor wait;
            st = loadfunction(s, kFunctionParamsFile, o);
        }
        if (!st) fileerror(st);
        menusync(s, *menus_);
        return;
    }
    // The picture and its palette: palette 10 becomes the one shown.
    if (s.palettes.curpalette == kBitmapPalette) updatecolors();
    FileStatus st;
    {
        WaitCursor wait;
        st = loadfunction(s, kTempplotFile);
    }
    if (st) {
        s.changed = false;
        selectbitmappalette(s.palettes);
        display_->copyall(s.image);
    } else {
        fileerror(st);
    }
    updatecolors();
    menusync(s, *menus_);
}

void MainWindow::loadcommand() {
    Session& s = *session_;
    // Unsaved figures: save them first, go on without, or stop. Declining keeps
    // `changed` until a load has really replaced the figures, so that a cancelled load
    // still warns at exit.
    if (s.changed && s.fig.warnflag && savechanges() == MsgResult::Cancel) return;

    status_->hide();
    LoadSaveDialog d(s, FileMode::Load, this);
    const int result = rundialog(d);
    status_->show();
    status_->setstring(kIdleString);
    if (result == 1) {
        for (ViewHistory& h : histories_) h.clear();
        // Load Palettes and Load BMP Palette leave the figures as they were.
        const bool functionfile = d.lastbutton() == filebutton::Default;
        if (functionfile) s.changed = false;
        if (!d.palettesflag()) {
            // The colours of the loaded bitmap are shown and kept for cycling.
            selectbitmappalette(s.palettes);
            keepbitmappalette(s.palettes);
        }
        if (d.bmppaletteflag()) {
            view_->update();
        } else if (functionfile) {
            filename_ = QString::fromStdString(s.title);
            display_->copyall(s.image);
            addrecent(filename_);
        }
    }
    // A load that failed on its bitmap has already replaced the figures, and a palette
    // may have changed before a failure: colours, menus and title follow in every case.
    updatecolors();
    menusync(s, *menus_);
    updatetitle();
    // A function file, a bitmap's palette or a palette file may have brought new colours.
    if (result == 1) editorreload();
}

bool MainWindow::savecommand() {
    Session& s = *session_;
    status_->hide();
    LoadSaveDialog d(s, FileMode::Save, this);
    const int result = rundialog(d);
    status_->show();
    // After Save Palettes alone the figures are still unsaved.
    if (result != 1 ||
        (d.lastbutton() != filebutton::Default && d.lastbutton() != filebutton::SaveRgb))
        return false;
    filename_ = QString::fromStdString(s.title);
    updatetitle();
    if (d.lastbutton() == filebutton::Default) addrecent(filename_);
    s.changed = false;
    if (s.fig.backupflag) writebackup(s, *runner_);
    return true;
}

}  // namespace fylex
