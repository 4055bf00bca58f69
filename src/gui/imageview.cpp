#include "imageview.h"

#include <QPainter>
#include <QPaintEvent>

namespace fylex {

ImageView::ImageView(const Image8* image, QWidget* parent) : QWidget(parent), image_(image) {
    table_.resize(256);
    for (int i = 0; i < 256; ++i) table_[i] = qRgb(0, 0, 0);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setcolortable(const QVector<QRgb>& table) {
    table_ = table;
    update();
}

void ImageView::refresh(int x0, int x1, int y0, int y1) {
    update(QRect(x0, y0, x1 - x0, y1 - y0));
}

QSize ImageView::sizeHint() const { return QSize(image_->width(), image_->height()); }

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    // Wrap the image bytes without copying; the colour table does the rest.
    QImage img(image_->bytes().data(), image_->width(), image_->height(), image_->width(),
               QImage::Format_Indexed8);
    img.setColorTable(table_);
    const QRect r = event->rect() & QRect(0, 0, image_->width(), image_->height());
    if (!r.isEmpty()) painter.drawImage(r.topLeft(), img, r);
}

}  // namespace fylex
