// The pieces of the palette editor that show colours: the grid of the 236 swatches with
// the marker of the selected one, the large swatch of the selected entry, and the mouse
// cursors of an armed Copy or Spread.
//
// Sizes come from the font, so the editor grows with the screen's text size and DPI: one
// editor unit (a twelfth of a swatch) is a tenth of the font's line height, give or take.
// The arrangement itself is the editor's fixed one (25 swatches a row, see
// palette/editor.h); the grid only maps it to pixels.
#pragma once

#include <QCursor>
#include <QRgb>
#include <QVector>
#include <QWidget>

#include "palette/editor.h"

namespace fylex {

class SwatchGrid : public QWidget {
    Q_OBJECT
  public:
    explicit SwatchGrid(QWidget* parent = nullptr);

    // The colours of the display table (image byte b shows entry b); swatch k shows
    // entry k + 10, as the image does.
    void setcolours(const QVector<QRgb>& table);
    // The swatch with the marker. The keyboard cursor goes there too.
    void setselected(int k);
    int selected() const { return selected_; }
    // The keyboard cursor: the arrow keys move it, Space or Enter clicks its swatch.
    int current() const { return current_; }

    // The swatch under a point of the widget, -1 for none.
    int swatchat(QPointF pos) const;
    // The pixel rectangle and the centre of swatch k.
    QRectF swatchrect(int k) const;
    QPoint swatchcentre(int k) const;
    // Pixels per editor unit.
    double unit() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    // A left click on swatch k.
    void clicked(int k);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QVector<QRgb> colours_;
    int selected_ = 0;
    int current_ = 0;
};

// The large swatch: the selected entry's colour, with its number under it.
class LargeSwatch : public QWidget {
    Q_OBJECT
  public:
    explicit LargeSwatch(QWidget* parent = nullptr);
    void setcolour(QRgb colour, int entry);
    QRgb colour() const { return colour_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int side() const;  // of the square, in pixels

    QRgb colour_ = qRgb(0, 0, 0);
    int entry_ = 0;
};

// The cursor of an armed operation: an arrow with a badge, two overlapping squares for
// Copy, a colour ramp for Spread. EditorArmed::None gives the ordinary arrow.
QCursor editorcursor(EditorArmed armed);

}  // namespace fylex
