#include "mousemodes.h"

#include <cmath>

namespace fylex {

namespace {

constexpr double kDegree = 0.01745329;

int sign(int v) { return v < 0 ? -1 : 1; }

}  // namespace

MouseTracker::MouseTracker(QObject* parent) : QObject(parent) {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &MouseTracker::tick);
}

void MouseTracker::start(Mode mode, QSize image, int rsteps) {
    mode_ = mode;
    image_ = image;
    box_ = {-1, -1, -1, -1};
    haveposition_ = false;
    held_ = Qt::NoButton;
    angle_ = 0;
    phase_ = 0;
    dx_ = dy_ = 0;
    // A 4:3 box a quarter of the plot wide on each side of its centre.
    r_ = rsteps * 0.25;
    s_ = r_ * 3 * 0.25 + 0.5;
    if (mode == Mode::Rotate) {
        r_ = image.width() / 16;
        s_ = image.height() / 16;
    }
    if (mode == Mode::ZoomBox || mode == Mode::FreeZoom || mode == Mode::Rotate) timer_.start();
    emit marks({});
}

QVector<QLine> MouseTracker::turnedbox(const ZoomBox& b, int angle, QPointF c) {
    const double a = angle * kDegree;
    const double ca = std::cos(a), sa = std::sin(a);
    const QPointF corners[4] = {QPointF(b.left, b.top), QPointF(b.right, b.top),
                                QPointF(b.right, b.bottom), QPointF(b.left, b.bottom)};
    QPoint t[4];
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i].x(), y = corners[i].y();
        t[i] = QPoint(static_cast<int>(c.x() + (x - c.x()) * ca - (y - c.y()) * sa),
                      static_cast<int>(c.y() + (y - c.y()) * ca + (x - c.x()) * sa));
    }
    return {QLine(t[0], t[1]), QLine(t[1], t[2]), QLine(t[2], t[3]), QLine(t[3], t[0])};
}

void MouseTracker::redraw() {
    if (!haveposition_) {
        emit marks({});
        return;
    }
    switch (mode_) {
    case Mode::ZoomBox:
    case Mode::Rotate: emit marks(turnedbox(box_, angle_, centre_)); break;
    case Mode::FreeZoom:
        if (phase_ == 0) {
            emit marks({QLine(centre_.x(), 0, centre_.x(), image_.height() - 1),
                         QLine(0, centre_.y(), image_.width() - 1, centre_.y())});
        } else {
            const QPointF mid((box_.left + box_.right) / 2.0, (box_.top + box_.bottom) / 2.0);
            emit marks(turnedbox(box_, angle_, mid));
        }
        break;
    default: emit marks({}); break;
    }
}

void MouseTracker::resize() {
    if (held_ == Qt::NoButton) return;
    if (mode_ == Mode::ZoomBox) {
        if (held_ == Qt::LeftButton) {
            if (r_ > 1 && s_ > 1) {
                r_ = r_ - 1;
                s_ = r_ * 0.75 + 0.5;
            }
        } else if (held_ == Qt::RightButton) {
            r_ = r_ + 1;
            s_ = r_ * 0.75 + 0.5;
        }
    } else if (mode_ == Mode::FreeZoom && phase_ == 2) {
        if (held_ == Qt::LeftButton) {
            if (std::abs(dx_) > 1) dx_ -= sign(dx_);
            if (std::abs(dy_) > 1) dy_ -= sign(dy_);
        } else if (held_ == Qt::RightButton) {
            dx_ += sign(dx_);
            dy_ += sign(dy_);
        }
    } else if (mode_ == Mode::Rotate) {
        turn(held_ == Qt::RightButton ? 1 : held_ == Qt::LeftButton ? -1 : 0);
    }
}

void MouseTracker::place(QPoint c) {
    centre_ = c;
    haveposition_ = true;
    switch (mode_) {
    case Mode::ZoomBox:
    case Mode::Rotate:
        box_ = {static_cast<int>(c.x() - r_), static_cast<int>(c.y() - s_),
                static_cast<int>(c.x() + r_), static_cast<int>(c.y() + s_)};
        break;
    case Mode::FreeZoom:
        if (phase_ == 1) {
            box_ = {std::min(first_.x(), c.x()), std::min(first_.y(), c.y()),
                    std::max(first_.x(), c.x()), std::max(first_.y(), c.y())};
        } else if (phase_ == 2) {
            // The corner of the second click follows the mouse; the rectangle keeps
            // its size towards the first click's side (not normalised: a first click
            // right of the second mirrors the new plane).
            box_ = {c.x() + dx_, c.y() + dy_, c.x(), c.y()};
        }
        break;
    case Mode::PickPoint: box_ = {c.x(), c.y(), c.x(), c.y()}; break;
    case Mode::None: break;
    }
}

void MouseTracker::turn(int degrees) {
    if (degrees == 0) return;
    angle_ += degrees;
    if (angle_ >= 360 || angle_ <= -360) angle_ = 0;
}

void MouseTracker::tick() {
    if (!active() || held_ == Qt::NoButton || !haveposition_) return;
    resize();
    place(centre_);
    redraw();
}

void MouseTracker::mousemoved(QPoint p, Qt::MouseButtons) {
    if (!active()) return;
    resize();
    place(p);
    redraw();
}

void MouseTracker::mousepressed(QPoint p, Qt::MouseButton button) {
    if (!active()) return;
    switch (mode_) {
    case Mode::PickPoint:
        if (button == Qt::LeftButton) {
            place(p);
            finish(true);
        }
        return;
    case Mode::FreeZoom:
        if (button == Qt::LeftButton && phase_ < 2) {
            if (phase_ == 0) {
                first_ = p;
                phase_ = 1;
            } else {
                dx_ = first_.x() - p.x();
                dy_ = first_.y() - p.y();
                phase_ = 2;
            }
            place(p);
            redraw();
            return;
        }
        if (phase_ == 2) held_ = button;
        return;
    default: held_ = button; return;
    }
}

void MouseTracker::mousereleased(QPoint, Qt::MouseButton button) {
    if (button == held_) held_ = Qt::NoButton;
}

bool MouseTracker::key(int qtkey, const QString& text) {
    if (!active()) return false;
    if (mode_ == Mode::Rotate) {
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        finish(true);
        return true;
    }
    const bool adjusting = mode_ == Mode::ZoomBox || (mode_ == Mode::FreeZoom && phase_ == 2);
    if (!adjusting) return false;
    switch (qtkey) {
    case Qt::Key_Left: turn(-1); redraw(); return true;
    case Qt::Key_Right: turn(1); redraw(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Before the mouse has given the box a place there is nothing to accept.
        if (haveposition_) finish(true);
        return true;
    default: return false;
    }
}

void MouseTracker::cancel() {
    if (active()) finish(false);
}

void MouseTracker::finish(bool accept) {
    const Mode m = mode_;
    mode_ = Mode::None;
    timer_.stop();
    held_ = Qt::NoButton;
    emit marks({});
    if (accept) emit accepted(m, box_, angle_);
    else emit cancelled(m);
}

}  // namespace fylex
