/*
 * A top-level picture window that paints the display image over black and repaints only the
 * rectangles the image reports as changed. It deletes itself when a non-palette key or a left
 * click closes it.
 */
#include "picturewindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "displayimage.h"

namespace fylex {

PictureWindow::PictureWindow(DisplayImage* image, std::function<bool(QKeyEvent*)> palettekey)
    : QWidget(nullptr, Qt::Window), image_(image), palettekey_(std::move(palettekey)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle("Fylex");
    setFocusPolicy(Qt::StrongFocus);
    connect(image_, &DisplayImage::changed, this, [this](QRect r) { update(r); });
}

void PictureWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    image_->paint(painter, event->rect());
}

void PictureWindow::keyPressEvent(QKeyEvent* event) {
    // The window stays open for keys that the palette handler takes; without a handler, every key
    // closes it.
    if (palettekey_ && palettekey_(event)) return;
    close();
}

void PictureWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) close();
}

}  // namespace fylex
