// The mouse-tracking modes of the main window: the zoom box (4:3, resized with held
// buttons), the free zoom (crosshair, rubber band, then a movable rectangle), the point
// pick of the P key and the rotation box of the O key.
//
// A mode is a small state machine fed with the view's mouse events, keys and a 50 ms
// timer; it publishes the marks to draw (inverted lines) and ends with accepted() or
// cancelled(). The window removes its menu bar and status line while a mode runs.
#pragma once

#include <QLine>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QVector>

#include "engine/zoomrect.h"

namespace fylex {

class MouseTracker : public QObject {
    Q_OBJECT
  public:
    enum class Mode { None, ZoomBox, FreeZoom, PickPoint, Rotate };

    explicit MouseTracker(QObject* parent = nullptr);

    // Starts a mode over an image of size `image`; `rsteps` sizes the zoom box.
    void start(Mode mode, QSize image, int rsteps);
    Mode mode() const { return mode_; }
    bool active() const { return mode_ != Mode::None; }

    void mousemoved(QPoint p, Qt::MouseButtons buttons);
    void mousepressed(QPoint p, Qt::MouseButton button);
    void mousereleased(QPoint p, Qt::MouseButton button);
    // A key press: true when the mode used it (arrows turn the box, Enter or Space
    // accept, any character ends the rotation mode).
    bool key(int qtkey, const QString& text);
    // The non-client click: erase the marks and end without a result.
    void cancel();
    // One tick of the 50 ms timer (public so the tests can step it).
    void tick();

    int boxangle() const { return angle_; }
    ZoomBox box() const { return box_; }
    // The turned outline of a rectangle about a centre, as four lines.
    static QVector<QLine> turnedbox(const ZoomBox& b, int angle, QPointF centre);
    // The marker that a box reaches beyond the image: for each side it crosses, a line
    // along that edge of the image and an arrow pointing out (empty when inside).
    static QVector<QLine> beyondmarks(const QVector<QLine>& box, QSize image);

  signals:
    void marks(QVector<QLine> lines);
    // ZoomBox/FreeZoom: the rectangle and the turn; PickPoint: the point in the box's
    // left and top; Rotate: the turn.
    void accepted(fylex::MouseTracker::Mode mode, fylex::ZoomBox box, int angle);
    void cancelled(fylex::MouseTracker::Mode mode);

  private:
    void finish(bool accept);
    void resize();  // shrink or grow with the held button
    void place(QPoint centre);
    void turn(int degrees);
    void redraw();

    Mode mode_ = Mode::None;
    QSize image_;
    QTimer timer_;
    ZoomBox box_{-1, -1, -1, -1};
    bool haveposition_ = false;
    QPoint centre_;
    Qt::MouseButton held_ = Qt::NoButton;
    int heldsteps_ = 0;  // resizing steps since the button went down
    int angle_ = 0;
    double r_ = 0, s_ = 0;  // zoom box half width and half height
    // Free zoom: phase 0 crosshair, 1 rubber band, 2 adjusting; the first corner and
    // the offset of the first corner from the second.
    int phase_ = 0;
    QPoint first_;
    int dx_ = 0, dy_ = 0;
};

}  // namespace fylex
