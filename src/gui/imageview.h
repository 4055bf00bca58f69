// The main window's view of the image: the display image drawn at (0, 0), and the
// marks of the mouse modes (zoom box, crosshair, rubber band) drawn over it by
// inverting the pixels under them, so they stay visible on any colour.
#pragma once

#include <QLine>
#include <QVector>
#include <QWidget>

namespace fylex {

class DisplayImage;

class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(DisplayImage* image, QWidget* parent = nullptr);

    // The inverted lines drawn over the image (empty: none).
    void setmarks(const QVector<QLine>& lines);
    const QVector<QLine>& marks() const { return marks_; }

    QSize sizeHint() const override;

signals:
    void mousepressed(QPoint pos, Qt::MouseButton button);
    void mousereleased(QPoint pos, Qt::MouseButton button);
    void mousemoved(QPoint pos, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    DisplayImage* image_;
    QVector<QLine> marks_;
};

}  // namespace fylex
