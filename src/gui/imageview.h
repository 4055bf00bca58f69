// Shows the session's 8-bit image through a colour table.
#pragma once

#include <QImage>
#include <QVector>
#include <QWidget>

#include "platform/image.h"

namespace fylex {

class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(const Image8* image, QWidget* parent = nullptr);

    // 256 entries; the image bytes index it directly.
    void setcolortable(const QVector<QRgb>& table);
    // The image bytes changed (rows y0..y1-1, columns x0..x1-1): repaint them.
    void refresh(int x0, int x1, int y0, int y1);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Image8* image_;
    QVector<QRgb> table_;
};

}  // namespace fylex
