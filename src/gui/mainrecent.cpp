// The list of recently used function files in the Project menu.
//
// The list belongs to the desktop, not to a figure, so it is kept with QSettings (the
// options of a figure still travel in its record). Opening a file from the list reads it
// by its full path and leaves the current folder, where the files with fixed names are
// written, as it is.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "commands.h"
#include "displayimage.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"
#include "statusline.h"

namespace fylex {

namespace {

constexpr int kRecentCount = 8;
const char* const kRecentKey = "recentfiles";

}  // namespace

QStringList MainWindow::recentfiles() const { return QSettings().value(kRecentKey).toStringList(); }

void MainWindow::buildrecentmenu() {
    recentmenu_ = new QMenu("Recent &Files", this);
    recentmenu_->setObjectName("recentfiles");
    if (QMenu* project = menus_->popup(147)) {
        // Beside the other ways to load a function file.
        QAction* before = menus_->action(cmd::LoadPar);
        project->insertMenu(before, recentmenu_);
    }
    connect(recentmenu_, &QMenu::aboutToShow, this, &MainWindow::fillrecentmenu);
    connect(recentmenu_->menuAction(), &QAction::hovered, this,
            [this] { status_->setText("Open a function file used recently"); });
    fillrecentmenu();
}

void MainWindow::fillrecentmenu() {
    recentmenu_->clear();
    const QStringList files = recentfiles();
    int n = 0;
    for (const QString& path : files) {
        ++n;
        QAction* a =
            recentmenu_->addAction(QStringLiteral("&%1 %2").arg(n).arg(QFileInfo(path).fileName()));
        a->setData(path);
        a->setToolTip(path);
        a->setStatusTip(path);
        connect(a, &QAction::hovered, this, [this, path] { status_->setText(path); });
        connect(a, &QAction::triggered, this, [this, path] { openrecent(path); });
    }
    recentmenu_->menuAction()->setEnabled(!files.isEmpty());
}

void MainWindow::addrecent(const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList files = recentfiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCount) files.removeLast();
    QSettings().setValue(kRecentKey, files);
    fillrecentmenu();
}

void MainWindow::openrecent(const QString& path) {
    if (plotting() || tracker_->active()) return;
    Session& s = *session_;
    if (s.changed && s.fig.warnflag && savechanges() == MsgResult::Cancel) return;
    FileStatus st;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        st = loadfunction(s, path.toStdString());
        QApplication::restoreOverrideCursor();
    }
    if (st) {
        s.changed = false;
        s.title = QFileInfo(path).fileName().toStdString();
        filename_ = QString::fromStdString(s.title);
        selectbitmappalette(s.palettes);
        keepbitmappalette(s.palettes);
        display_->copyall(s.image);
        for (ViewHistory& h : histories_) h.clear();
        addrecent(path);
    } else {
        fileerror(st);
        if (st.filemissing) {
            // A file that is gone leaves the list.
            QStringList files = recentfiles();
            files.removeAll(path);
            QSettings().setValue(kRecentKey, files);
            fillrecentmenu();
        }
    }
    updatecolors();
    menusync(s, *menus_);
    updatetitle();
    status_->setstring(kIdleString);
    editorreload();
}

}  // namespace fylex
