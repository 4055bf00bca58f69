/*
 * Tracks the mouse while the main window picks a point, a zoom box or a rotation, and reports the
 * outline to draw through the marks signal. start() resets the state for a mode and starts the 50
 * ms timer for the box modes; mouse moves, presses, releases and keys then go through resize(),
 * place(), turn() and redraw(). A held button keeps changing the box on every tick. finish() ends
 * the mode, clears the marks and emits accepted with the box and angle, or cancelled. Free zoom
 * runs through phases: 0 before the first click, 1 until the second, 2 while the fixed-size
 * rectangle is moved and resized.
 */
#include "mousemodes.h"

#include <algorithm>
#include <cmath>

namespace fylex {

namespace {

// Radians per degree, for turning the box corners.
constexpr double kDegree = 0.01745329;

// Zero counts as positive, so a zero side grows towards positive values.
int sign(int v) { return v < 0 ? -1 : 1; }

// While a button is held the box first changes by one pixel a tick, for fine control;
// after half a second (ten ticks) every tick changes it by a growing share of its size,
// up to a tenth, so that halving or doubling it takes about a second.
double resizeshare(int steps) { return steps < 10 ? 0.0 : std::min(0.1, 0.01 * (steps - 9)); }

// At least one pixel. For a half-size of 200: held step 5 gives 1 pixel, step 14 a share of 0.05,
// 10 pixels, and from step 19 on the share stays 0.1, 20 pixels.
int resizestep(double size, int steps) {
    return std::max(1, static_cast<int>(std::abs(size) * resizeshare(steps)));
}

// A box this far beyond the image only beeps when accepted; growing stops here.
constexpr double kLargestHalfSize = 100000;

}  // namespace

MouseTracker::MouseTracker(QObject* parent) : QObject(parent) {
    // Ten ticks of 50 ms make the half second after which resizeshare() starts to grow.
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &MouseTracker::tick);
}

void MouseTracker::start(Mode mode, QSize image, int rsteps) {
    mode_ = mode;
    image_ = image;
    // No place yet: redraw() draws nothing until the first mouse move or click sets haveposition_.
    box_ = {-1, -1, -1, -1};
    haveposition_ = false;
    held_ = Qt::NoButton;
    angle_ = 0;
    phase_ = 0;
    dx_ = dy_ = 0;
    // A 4:3 box a quarter of the plot wide on each side of its centre.
    r_ = rsteps * 0.25;
    // For example rsteps 400 gives r_ 100 and s_ 75.5; place() truncates the half-sizes when it
    // builds the box.
    s_ = r_ * 3 * 0.25 + 0.5;
    if (mode == Mode::Rotate) {
        // Rotate ignores rsteps: a sixteenth of the image on each side of the centre by integer
        // division, 40 by 30 for 640 by 480.
        r_ = image.width() / 16;
        s_ = image.height() / 16;
    }
    // PickPoint needs no timer, since a held button changes nothing there.
    if (mode == Mode::ZoomBox || mode == Mode::FreeZoom || mode == Mode::Rotate) timer_.start();
    emit marks({});
}

QVector<QLine> MouseTracker::turnedbox(const ZoomBox& b, int angle, QPointF c) {
    // Each corner is turned about c and truncated to whole pixels; with y growing downwards a
    // positive angle turns the box clockwise on screen. The lines run top, right, bottom, left.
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
        case Mode::ZoomBox: {
            const QVector<QLine> lines = turnedbox(box_, angle_, centre_);
            emit marks(lines + beyondmarks(lines, image_));
            break;
        }
        case Mode::Rotate: emit marks(turnedbox(box_, angle_, centre_)); break;
        case Mode::FreeZoom:
            // Before the first click, a cross of two lines through the mouse over the whole image.
            if (phase_ == 0) {
                emit marks({QLine(centre_.x(), 0, centre_.x(), image_.height() - 1),
                            QLine(0, centre_.y(), image_.width() - 1, centre_.y())});
            } else {
                // After the first click the box turns about its own middle, not about the mouse.
                const QPointF mid((box_.left + box_.right) / 2.0, (box_.top + box_.bottom) / 2.0);
                const QVector<QLine> lines = turnedbox(box_, angle_, mid);
                emit marks(lines + beyondmarks(lines, image_));
            }
            break;
        default: emit marks({}); break;
    }
}

void MouseTracker::resize() {
    if (held_ == Qt::NoButton) return;
    if (mode_ == Mode::ZoomBox) {
        // The step follows the half-width; s_ is recomputed from r_ so the box stays 4:3.
        // Shrinking stops at 1, growing at kLargestHalfSize.
        const int step = resizestep(r_, heldsteps_);
        if (held_ == Qt::LeftButton) {
            if (r_ > 1 && s_ > 1) {
                r_ = std::max(1.0, r_ - step);
                s_ = r_ * 0.75 + 0.5;
            }
        } else if (held_ == Qt::RightButton && r_ < kLargestHalfSize) {
            r_ = r_ + step;
            s_ = r_ * 0.75 + 0.5;
        }
    } else if (mode_ == Mode::FreeZoom && phase_ == 2) {
        // Both sides change by the same share, so the rectangle keeps its shape.
        const int sx = resizestep(dx_, heldsteps_), sy = resizestep(dy_, heldsteps_);
        if (held_ == Qt::LeftButton) {
            // Shrinking never goes below a magnitude of 1 and keeps the sign, so the rectangle
            // cannot flip; for example dx_ -50 with a step of 1 becomes -49.
            if (std::abs(dx_) > 1) dx_ -= sign(dx_) * std::min(sx, std::abs(dx_) - 1);
            if (std::abs(dy_) > 1) dy_ -= sign(dy_) * std::min(sy, std::abs(dy_) - 1);
        } else if (held_ == Qt::RightButton && std::abs(dx_) < kLargestHalfSize &&
                   std::abs(dy_) < kLargestHalfSize) {
            dx_ += sign(dx_) * sx;
            dy_ += sign(dy_) * sy;
        }
    } else if (mode_ == Mode::Rotate) {
        // One degree per tick or move: right button clockwise, left anticlockwise, others not at
        // all.
        turn(held_ == Qt::RightButton ? 1 : held_ == Qt::LeftButton ? -1 : 0);
    }
    // Counted on every call, mouse moves included, so moving with a button held also speeds up the
    // resizing.
    ++heldsteps_;
}

QVector<QLine> MouseTracker::beyondmarks(const QVector<QLine>& box, QSize image) {
    // The sides of the image that the box reaches beyond get an inverted line along
    // the edge and an arrow pointing out in its middle.
    if (box.isEmpty() || image.isEmpty()) return {};
    // The bounding rectangle of all line ends decides which sides are crossed.
    int l = box[0].x1(), r = l, t = box[0].y1(), b = t;
    for (const QLine& line : box) {
        for (const QPoint p : {line.p1(), line.p2()}) {
            l = std::min(l, p.x());
            r = std::max(r, p.x());
            t = std::min(t, p.y());
            b = std::max(b, p.y());
        }
    }
    // w and h are the last pixel coordinates; the top and bottom edge lines stop one pixel short
    // of the corners.
    const int w = image.width() - 1, h = image.height() - 1;
    const int mx = w / 2, my = h / 2;
    constexpr int a = 8;  // arrow size
    QVector<QLine> out;
    if (l < 0)
        out << QLine(0, 0, 0, h) << QLine(2, my, 2 + a, my - a)
            << QLine(2, my + 1, 2 + a, my + 1 + a);
    if (r > w)
        out << QLine(w, 0, w, h) << QLine(w - 2, my, w - 2 - a, my - a)
            << QLine(w - 2, my + 1, w - 2 - a, my + 1 + a);
    if (t < 0)
        out << QLine(1, 0, w - 1, 0) << QLine(mx, 2, mx - a, 2 + a)
            << QLine(mx + 1, 2, mx + 1 + a, 2 + a);
    if (b > h)
        out << QLine(1, h, w - 1, h) << QLine(mx, h - 2, mx - a, h - 2 - a)
            << QLine(mx + 1, h - 2, mx + 1 + a, h - 2 - a);
    return out;
}

void MouseTracker::place(QPoint c) {
    centre_ = c;
    haveposition_ = true;
    switch (mode_) {
        case Mode::ZoomBox:
        case Mode::Rotate:
            // Centred on the mouse with half-sizes r_ and s_.
            box_ = {static_cast<int>(c.x() - r_), static_cast<int>(c.y() - s_),
                    static_cast<int>(c.x() + r_), static_cast<int>(c.y() + s_)};
            break;
        case Mode::FreeZoom:
            if (phase_ == 1) {
                // From the first click to the mouse, normalised so left is at most right and top
                // at most bottom.
                box_ = {std::min(first_.x(), c.x()), std::min(first_.y(), c.y()),
                        std::max(first_.x(), c.x()), std::max(first_.y(), c.y())};
            } else if (phase_ == 2) {
                // The corner of the second click follows the mouse; the rectangle keeps
                // its size towards the first click's side (not normalised: a first click
                // right of the second mirrors the new plane).
                box_ = {c.x() + dx_, c.y() + dy_, c.x(), c.y()};
            }
            break;
        // A box of a single point.
        case Mode::PickPoint: box_ = {c.x(), c.y(), c.x(), c.y()}; break;
        case Mode::None: break;
    }
}

void MouseTracker::turn(int degrees) {
    if (degrees == 0) return;
    angle_ += degrees;
    // A full turn either way resets to 0, so the angle stays within -359 to 359.
    if (angle_ >= 360 || angle_ <= -360) angle_ = 0;
}

void MouseTracker::tick() {
    // Ticks only act while a button is held and the box has a place.
    if (!active() || held_ == Qt::NoButton || !haveposition_) return;
    resize();
    // Placing again at the same centre applies the changed size.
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
            // The first left click fixes one corner; the second stores the offset back to it. For
            // example first (100,80) and second (300,230) give dx_ -200 and dy_ -150, so place()
            // then spans from the mouse plus that offset to the mouse.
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
            // In phase 2 any button held resizes; before it only left clicks count.
            if (phase_ == 2) {
                held_ = button;
                heldsteps_ = 0;
            }
            return;
        default:
            // ZoomBox and Rotate: any button held resizes or turns.
            held_ = button;
            heldsteps_ = 0;
            return;
    }
}

void MouseTracker::mousereleased(QPoint, Qt::MouseButton button) {
    // Only releasing the held button stops the change; releasing another is ignored.
    if (button == held_) held_ = Qt::NoButton;
}

bool MouseTracker::key(int qtkey, const QString& text) {
    if (!active()) return false;
    if (mode_ == Mode::Rotate) {
        // Any printable key accepts the rotation; other keys return false and are left to the
        // window.
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        finish(true);
        return true;
    }
    // Arrow keys turn the box one degree while its size can be adjusted.
    const bool adjusting = mode_ == Mode::ZoomBox || (mode_ == Mode::FreeZoom && phase_ == 2);
    if (!adjusting) return false;
    switch (qtkey) {
        case Qt::Key_Left:
            turn(-1);
            redraw();
            return true;
        case Qt::Key_Right:
            turn(1);
            redraw();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Before the mouse has given the box a place there is nothing to accept.
            if (haveposition_) finish(true);
            return true;
        // Unhandled keys return false so the window can act on them.
        default: return false;
    }
}

void MouseTracker::cancel() {
    // Does nothing when no mode is active, so no signal is emitted twice.
    if (active()) finish(false);
}

void MouseTracker::finish(bool accept) {
    // The mode is kept for the signal, and mode_ is cleared first so that handlers of accepted or
    // cancelled already see no active mode.
    const Mode m = mode_;
    mode_ = Mode::None;
    timer_.stop();
    held_ = Qt::NoButton;
    emit marks({});
    if (accept)
        emit accepted(m, box_, angle_);
    else
        emit cancelled(m);
}

}  // namespace fylex
