#include "imageview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "displayimage.h"

namespace fylex {

ImageView::ImageView(DisplayImage* image, QWidget* parent) : QWidget(parent), image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(image_, &DisplayImage::changed, this, [this](QRect r) { update(r); });
}

void ImageView::setmarks(const QVector<QLine>& lines) {
    if (lines == marks_) return;
    marks_ = lines;
    update();
}

QSize ImageView::sizeHint() const { return QSize(image_->width(), image_->height()); }

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    image_->paint(painter, event->rect());
    if (!marks_.isEmpty()) {
        // XOR with white inverts every pixel the lines cross.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLines(marks_);
    }
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mousepressed(event->position().toPoint(), event->button());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mousereleased(event->position().toPoint(), event->button());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mousemoved(event->position().toPoint(), event->buttons());
}

}  // namespace fylex
