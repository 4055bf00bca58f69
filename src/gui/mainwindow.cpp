#include "mainwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include "figure/figureops.h"
#include "imageview.h"

namespace fylex {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Fylex");
    // The image has the screen's size, at most 1024 x 768.
    QSize screen(kMaxImageWidth, kMaxImageHeight);
    if (QScreen* sc = QGuiApplication::primaryScreen()) screen = sc->size();
    session_ = std::make_unique<Session>(std::min(screen.width(), kMaxImageWidth),
                                         std::min(screen.height(), kMaxImageHeight));
    setstartupdefaults(*session_);

    view_ = new ImageView(&session_->image, this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(view_);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setBackgroundRole(QPalette::Dark);
    view_->resize(view_->sizeHint());
    setCentralWidget(scroll);
}

MainWindow::~MainWindow() = default;

}  // namespace fylex
