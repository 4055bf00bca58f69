#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "commands.h"
#include "displayimage.h"
#include "figure/codes.h"
#include "figure/figureops.h"
#include "helpviewer.h"
#include "imageview.h"
#include "menubar.h"
#include "menusync.h"
#include "messagebox.h"
#include "palettekeys.h"
#include "picturewindow.h"
#include "plotrunner.h"
#include "statusline.h"

namespace fylex {

MainWindow::MainWindow(const QString& startfile, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Fylex");
    // The image has the screen's size, at most 1024 x 768.
    QSize screen(kMaxImageWidth, kMaxImageHeight);
    QRect avail(0, 0, kMaxImageWidth, kMaxImageHeight);
    if (QScreen* sc = QGuiApplication::primaryScreen()) {
        screen = sc->size();
        avail = sc->availableGeometry();
    }
    session_ = std::make_unique<Session>(std::min(screen.width(), kMaxImageWidth),
                                         std::min(screen.height(), kMaxImageHeight));
    session_->threads = 0;  // plot on every core
    // A box belongs to the window that has the focus: a dialog's errors stay over the
    // dialog.
    prompter_ = [this](const std::string& text, const std::string& caption, MsgButtons b,
                       MsgIcon i) {
        QWidget* owner = QApplication::activeModalWidget();
        if (owner == nullptr) owner = QApplication::activeWindow();
        return showmessage(owner != nullptr ? owner : this, text, caption, b, i);
    };
    buildwindow();
    // As large as the screen allows, also where no window manager maximises it.
    setGeometry(avail);
    startup(startfile);
}

MainWindow::~MainWindow() {
    // The worker uses the session: end it before the session goes.
    if (runner_->running()) {
        runner_->setquiet(true);
        runner_->requeststop();
        runner_->wait();
    }
    if (picture_) picture_->close();
    delete help_;
}

void MainWindow::buildwindow() {
    display_ = new DisplayImage(session_->horzx, session_->verty, this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view_ = new ImageView(display_);
    // The image scrolls when the window is smaller and is centred when it is larger.
    scroller_ = new ImageScroller(view_, central);
    layout->addWidget(scroller_, 1);
    status_ = new StatusLine(central);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(status_, 1);
    layout->addLayout(bottom);
    setCentralWidget(central);
    view_->setFocus();
    connect(view_, &ImageView::wheelturned, this, &MainWindow::wheelzoom);

    menus_ = new FylexMenus(menuBar(), this);
    connect(menus_, &FylexMenus::command, this, &MainWindow::runcommand);
    connect(menus_, &FylexMenus::status, status_, &StatusLine::setstring);
    connect(menus_, &FylexMenus::helprequested, this, [this](int id) {
        helpmode_ = true;
        runcommand(id);
    });

    // The accelerators work with the menu closed; they are the window's own actions
    // so that they do not depend on the menu bar being shown.
    struct Accel {
        QKeySequence keys;
        int id;
    };
    for (const Accel& a : {Accel{QKeySequence(Qt::SHIFT | Qt::Key_F2), cmd::Load},
                           Accel{QKeySequence(Qt::CTRL | Qt::Key_X), cmd::Exit},
                           Accel{QKeySequence(Qt::SHIFT | Qt::Key_F1), cmd::HelpIndex}}) {
        auto* sc = new QShortcut(a.keys, this);
        const int id = a.id;
        connect(sc, &QShortcut::activated, this, [this, id] {
            if (menus_->enabled(id)) runcommand(id);
        });
    }

    runner_ = new PlotRunner(
        display_,
        [this](const std::string& t, const std::string& c, MsgButtons b, MsgIcon i) {
            return prompter_(t, c, b, i);
        },
        this);
    connect(runner_, &PlotRunner::finished, this, &MainWindow::plotfinished);
    connect(runner_, &PlotRunner::progresschanged, this, [this](int) { updatetitle(); });

    buildplotbar();
    layout->insertWidget(1, plotbar_);
    bottom->addWidget(elapsed_);

    tracker_ = new MouseTracker(this);
    buildviewmenu();
    buildtoolbar();
    buildrecentmenu();
    connect(tracker_, &MouseTracker::marks, view_, &ImageView::setmarks);
    connect(tracker_, &MouseTracker::accepted, this, &MainWindow::modeaccepted);
    connect(tracker_, &MouseTracker::cancelled, this, [this] { modeended(); });
    connect(view_, &ImageView::mousemoved, tracker_, &MouseTracker::mousemoved);
    connect(view_, &ImageView::mousereleased, tracker_, &MouseTracker::mousereleased);
    connect(view_, &ImageView::mousepressed, this, [this](QPoint p, Qt::MouseButton b) {
        if (tracker_->active())
            tracker_->mousepressed(p, b);
        else if (plotting() && b == Qt::LeftButton)
            runner_->requeststop();
        else if (b == Qt::LeftButton)
            editorpick(p);
    });

    autosavetimer_.setInterval(60 * 1000);
    connect(&autosavetimer_, &QTimer::timeout, this, [this] {
        if (!tracker_->active()) runner_->autosavetick();
    });
}

PictureWindow* MainWindow::picture() const { return picture_.data(); }
HelpViewer* MainWindow::help() const { return help_.data(); }

bool MainWindow::plotting() const { return runner_->running(); }

void MainWindow::waitforplot() { runner_->wait(); }

Palettes& MainWindow::palettes() { return plotting() ? plotpalettes_ : session_->palettes; }

void MainWindow::updatetitle() {
    QString t = "Fylex";
    if (!filename_.isEmpty()) t += " - " + filename_;
    if (plotting()) t += QString(" - %1%").arg(runner_->percent());
    setWindowTitle(t);
}

void MainWindow::updatecolors() { display_->setcolortable(colortable(palettes())); }

MsgResult MainWindow::ask(const std::string& text, MsgButtons buttons, MsgIcon icon,
                          const std::string& caption) {
    return prompter_(text, caption.empty() ? session_->title : caption, buttons, icon);
}

void MainWindow::beep() {
    ++beeps_;
    QApplication::beep();
}

void MainWindow::showhelp(int topic) {
    if (!help_) help_ = new HelpViewer(nullptr);
    help_->showtopic(topic);
    help_->show();
    help_->raise();
}

void MainWindow::setmenuvisible(bool on) {
    menuBar()->setVisible(on);
    status_->setVisible(on);
    // The toolbar holds commands too: they are unavailable while the menu is away.
    if (toolbar_ != nullptr) toolbar_->setEnabled(on);
    if (tracker_ != nullptr) updateviewactions();
}

bool MainWindow::palettekeypress(QKeyEvent* event) {
    const auto key = palettekeyof(event->key(), event->modifiers());
    if (!key) return false;
    Palettes& p = palettes();
    p.palettekeyflag = 0;
    bool failed = false;
    const bool threed = (plotting() ? plot3d_ : session_->fig.plot3d) != plot3dmode::Flat;
    palettekey(p, key->first, key->second, threed, &failed);
    const bool used = p.palettekeyflag != 0;
    p.palettekeyflag = 0;
    if (failed) beep();
    if (used) {
        updatecolors();
        editorreload();
    }
    return used;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Every key makes an open palette editor read the palette shown again, once the key
    // has done its work (it may have cycled, switched or loaded a palette).
    struct Reload {
        MainWindow* w;
        ~Reload() { w->editorreload(); }
    } reload{this};
    if (tracker_->active()) {
        // The mode takes its own keys; the palette keys still work meanwhile.
        if (!tracker_->key(event->key(), event->text())) palettekeypress(event);
        return;
    }
    if (palettekeypress(event)) return;
    if (plotting()) {
        // Any other key stops the plot; it can be continued later.
        runner_->requeststop();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1)
        letterkey(text.at(0));
    else
        QMainWindow::keyPressEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // Outside the image (the frame around it): the nearest thing to a click on the
    // window's frame, which ends a mouse mode without a result.
    if (tracker_->active())
        tracker_->cancel();
    else if (plotting() && event->button() == Qt::LeftButton)
        runner_->requeststop();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (plotting()) {
        // Close during a plot only stops it.
        runner_->requeststop();
        event->ignore();
        return;
    }
    if (tracker_->active()) tracker_->cancel();
    if (!exitconfirmed_ && session_->changed && session_->fig.warnflag &&
        savechanges() == MsgResult::Cancel) {
        event->ignore();
        return;
    }
    exitconfirmed_ = false;
    if (picture_) picture_->close();
    if (help_) help_->close();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const bool was = minimised_;
        minimised_ = (windowState() & Qt::WindowMinimized) != 0;
        runner_->setminimised(minimised_);
        if (was && !minimised_) view_->update();
    } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Leaving the window (a click elsewhere) ends a mouse mode like a click on
        // the frame.
        if (tracker_->active()) tracker_->cancel();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace fylex
