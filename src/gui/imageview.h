// The main window's view of the image: the display image, and the marks of the mouse
// modes (zoom box, crosshair, rubber band) drawn over it by inverting the pixels under
// them, so they stay visible on any colour.
//
// The view shows the image at its own size (inside a scroll area when the window is
// smaller, centred when it is larger) or scaled to fit the window. Whatever the scale,
// the pointer is reported in image pixels, so the mouse modes work on image
// coordinates only.
#pragma once

#include <QLine>
#include <QScrollArea>
#include <QVector>
#include <QWidget>

namespace fylex {

class DisplayImage;

class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(DisplayImage* image, QWidget* parent = nullptr);

    // The inverted lines drawn over the image (empty: none), in image pixels.
    void setmarks(const QVector<QLine>& lines);
    const QVector<QLine>& marks() const { return marks_; }

    // Fit to Window: the image is scaled to the view's size (keeping its shape).
    void setfit(bool on);
    bool fit() const { return fit_; }
    // The image pixel under a point of the view (may lie outside the image).
    QPoint toimage(QPointF viewpos) const;
    // The view point of the top left corner of image pixel p.
    QPointF toview(QPointF imagepos) const;
    double scale() const;

    QSize sizeHint() const override;

  signals:
    void mousepressed(QPoint pos, Qt::MouseButton button);
    void mousereleased(QPoint pos, Qt::MouseButton button);
    void mousemoved(QPoint pos, Qt::MouseButtons buttons);
    // Whole wheel notches: positive away from the user (zoom in).
    void wheelturned(QPoint pos, int notches);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QPointF offset() const;

    DisplayImage* image_;
    QVector<QLine> marks_;
    bool fit_ = false;
    int wheelrest_ = 0;  // eighths of a degree not yet a whole notch
};

// The scroll area around the view: keys go on to the window (the arrows cycle the
// palette there), and the view is resized to the window in Fit to Window.
class ImageScroller : public QScrollArea {
    Q_OBJECT
  public:
    ImageScroller(ImageView* view, QWidget* parent = nullptr);
    void setfit(bool on);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ImageView* view_;
};

}  // namespace fylex
