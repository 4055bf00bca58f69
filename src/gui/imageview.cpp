/*
 * Shows the display image at its own size or scaled to fit, draws inverted mark lines over it, and
 * turns mouse and wheel input into signals in image pixels. scale and offset define the mapping,
 * and toimage and toview are its two directions, used for pointer positions and for repainting
 * changed regions. ImageScroller keeps the view at its size hint unless fit is on, when the scroll
 * area resizes it to the viewport.
 */
#include "imageview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "displayimage.h"

namespace fylex {

ImageView::ImageView(DisplayImage* image, QWidget* parent) : QWidget(parent), image_(image) {
    // paintEvent covers every pixel itself, with background or image; mouse tracking makes moves
    // without a button emit mousemoved.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(image_, &DisplayImage::changed, this, [this](QRect r) {
        if (!fit_) {
            update(r);
            return;
        }
        // QRect's bottomRight is its last pixel, hence the +1; the one-pixel margin covers
        // rounding and smoothing at the scaled edges.
        const QPointF a = toview(r.topLeft()), b = toview(r.bottomRight() + QPoint(1, 1));
        update(QRectF(a, b).toAlignedRect().adjusted(-1, -1, 1, 1));
    });
}

void ImageView::setmarks(const QVector<QLine>& lines) {
    if (lines == marks_) return;
    marks_ = lines;
    update();
}

void ImageView::setfit(bool on) {
    if (fit_ == on) return;
    fit_ = on;
    updateGeometry();
    update();
}

QSize ImageView::sizeHint() const { return QSize(image_->width(), image_->height()); }

double ImageView::scale() const {
    // An empty image gives 1, avoiding division by zero. An 800x600 image in a 400x400 view gives
    // min(0.5, 0.667) = 0.5.
    if (!fit_ || image_->width() <= 0 || image_->height() <= 0) return 1.0;
    return std::min(static_cast<double>(width()) / image_->width(),
                    static_cast<double>(height()) / image_->height());
}

QPointF ImageView::offset() const {
    if (!fit_) return {0, 0};
    const double k = scale();
    // Continuing that example: ((400 - 400) / 2, (400 - 300) / 2) = (0, 50), centring the image
    // vertically.
    return {(width() - image_->width() * k) / 2, (height() - image_->height() * k) / 2};
}

QPoint ImageView::toimage(QPointF viewpos) const {
    const double k = scale();
    const QPointF p = (viewpos - offset()) / k;
    // floor rather than truncation, so -0.5 becomes pixel -1 and points left of or above the image
    // stay outside it.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QPointF ImageView::toview(QPointF imagepos) const { return imagepos * scale() + offset(); }

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The background only where the image does not cover it.
    const QRectF shown(toview(QPointF(0, 0)), toview(QPointF(image_->width(), image_->height())));
    // Filling only the uncovered region avoids painting the background under the image.
    for (const QRect& r : QRegion(event->rect()) - QRegion(shown.toAlignedRect()))
        painter.fillRect(r, palette().color(QPalette::Dark));
    if (!fit_) {
        image_->paint(painter, event->rect());
    } else {
        const double k = scale();
        // Smooth when shrinking (every pixel counts a little), sharp pixels when
        // enlarging.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, k < 1.0);
        painter.translate(offset());
        painter.scale(k, k);
        image_->paint(painter, QRect(0, 0, image_->width(), image_->height()));
    }
    if (!marks_.isEmpty()) {
        // XOR with white inverts every pixel the lines cross.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 1);
        // Cosmetic keeps the pen one view pixel wide under the fit scale, while the lines
        // themselves stay in image pixels.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLines(marks_);
    }
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mousepressed(toimage(event->position()), event->button());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mousereleased(toimage(event->position()), event->button());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mousemoved(toimage(event->position()), event->buttons());
}

void ImageView::wheelEvent(QWheelEvent* event) {
    // A notch is 120 eighths of a degree; fine-grained wheels add up to whole notches.
    wheelrest_ += event->angleDelta().y();
    // Division truncates toward zero, so deltas of 40, 40 and 40 make one notch on the third
    // event, and -130 makes -1 notch with -10 kept.
    const int notches = wheelrest_ / 120;
    wheelrest_ -= notches * 120;
    if (notches != 0) emit wheelturned(toimage(event->position()), notches);
    event->accept();
}

ImageScroller::ImageScroller(ImageView* view, QWidget* parent) : QScrollArea(parent), view_(view) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Dark);
    setWidget(view);
    // Off, the view keeps its image size and scrolls; AlignCenter centres it when the window is
    // larger.
    setWidgetResizable(false);
    view->resize(view->sizeHint());
}

void ImageScroller::setfit(bool on) {
    view_->setfit(on);
    setWidgetResizable(on);
    if (!on) view_->resize(view_->sizeHint());
}

// Ignoring passes the key to the parent instead of scrolling the area.
void ImageScroller::keyPressEvent(QKeyEvent* event) { event->ignore(); }

}  // namespace fylex
