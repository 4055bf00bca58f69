// The files the main window reads and writes itself: the start-up files and the quick
// save and load keys (F, S, R, Q). The Load and Save dialogs come with the dialogs.
#include <QApplication>
#include <QFileInfo>

#include "displayimage.h"
#include "figure/figureops.h"
#include "files/fixednames.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"

namespace fylex {

namespace {

// Holds the wait cursor for the time of a file operation.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void MainWindow::startup(const QString& startfile) {
    Session& s = *session_;
    // The stored palettes of the start-up palette file, when there is one.
    loadpalettes(s.palettes, kTitlePaletteFile);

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
    } else {
        setstartupdefaults(s);
        s.image.fill(0, 0, s.horzx, s.verty, 0);
        s.palettes.curpalette = 0;
        s.changed = false;
    }
    display_->copyall(s.image);
    updatecolors();
    updatetitle();
}

void MainWindow::fileerror(const FileStatus& st) {
    beep();
    if (st.filemissing) ask("Can't locate file.", MsgButtons::Ok, MsgIcon::Warning, "I/O Error");
    else if (st.badfile)
        ask("Can't load this file.", MsgButtons::Ok, MsgIcon::Warning, "Not a valid Fylex file");
    else
        ask("Problem with disk read/write.", MsgButtons::Ok, MsgIcon::Warning,
            "I/O Error: " + st.errorcode);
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

}  // namespace fylex
