/*
 * Draws the palette editor's swatch grid, its large swatch and the cursors of an armed operation,
 * converting between the editor's fixed layout in editor units and widget pixels. Both widgets
 * size themselves from unitfor, so a font change calls updateGeometry and the layout asks again
 * for sizeHint. SwatchGrid keeps its own copy of the display table and two indices: the marked
 * swatch and the keyboard cursor. setselected moves both, the arrow keys move only the cursor, and
 * a click, Space or Enter only emits clicked; the grid never moves the marker on its own.
 */
#include "swatchgrid.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <cmath>

namespace fylex {

namespace {

constexpr int kSwatchUnits = 12;  // a swatch is twelve editor units square
constexpr int kLargeUnits = 32;   // the large swatch

// Pixels per editor unit for a widget's font: a swatch a little taller than a line of text.
double unitfor(const QWidget* w) {
    // Height times 1.25, spread over twelve units, makes a swatch 1.25 lines tall; a 16-pixel line
    // gives 20 / 12 ≈ 1.67 pixels per unit. The floor of 1 keeps a tiny font from making swatches
    // smaller than twelve pixels.
    return std::max(1.0, w->fontMetrics().height() * 1.25 / kSwatchUnits);
}

}  // namespace

SwatchGrid::SwatchGrid(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Starts as 256 black entries; paintEvent reads through value(), which gives 0 for an index
    // past a shorter table, and fromRgb ignores alpha, so such an entry paints black.
    colours_.fill(qRgb(0, 0, 0), 256);
}

void SwatchGrid::setcolours(const QVector<QRgb>& table) {
    // An equal table costs no repaint.
    if (table == colours_) return;
    colours_ = table;
    update();
}

void SwatchGrid::setselected(int k) {
    // Returns early only when both indices already equal k, so setting the same selection again
    // still brings back a keyboard cursor that was moved away.
    if (k == selected_ && k == current_) return;
    selected_ = current_ = k;
    update();
}

double SwatchGrid::unit() const { return unitfor(this); }

QSize SwatchGrid::sizeHint() const {
    const double u = unit();
    // Covers exactly kSwatchArea scaled by the unit, rounded up so the outer edge of the last
    // swatch is not cut off.
    return QSize(static_cast<int>(std::ceil((kSwatchArea.x1 - kSwatchArea.x0) * u)),
                 static_cast<int>(std::ceil((kSwatchArea.y1 - kSwatchArea.y0) * u)));
}

QRectF SwatchGrid::swatchrect(int k) const {
    const double u = unit();
    // The editor's rectangle is in editor units; subtracting the area's origin puts the area's
    // top-left corner at the widget's (0, 0).
    const EditorRect r = fylex::swatchrect(k);
    return QRectF((r.x0 - kSwatchArea.x0) * u, (r.y0 - kSwatchArea.y0) * u, (r.x1 - r.x0) * u,
                  (r.y1 - r.y0) * u);
}

QPoint SwatchGrid::swatchcentre(int k) const { return swatchrect(k).center().toPoint(); }

int SwatchGrid::swatchat(QPointF pos) const {
    const double u = unit();
    // The inverse of swatchrect: pixels are divided by the unit and shifted back by the area's
    // origin before the editor's own hit test.
    return fylex::swatchat(pos.x() / u + kSwatchArea.x0, pos.y() / u + kSwatchArea.y0);
}

void SwatchGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // WA_OpaquePaintEvent stops Qt from erasing the background, so the window colour is painted
    // here first.
    p.fillRect(rect(), palette().window());
    const QColor edge = palette().color(QPalette::Dark);
    for (int k = 0; k < kEditorEntries; ++k) {
        // A hairline gap between swatches keeps neighbouring colours apart.
        const QRectF r = swatchrect(k).adjusted(1, 1, -1, -1);
        // Swatch k shows table entry k + kReservedLow; the entries below that offset have no
        // swatch.
        p.fillRect(r, QColor::fromRgb(colours_.value(k + kReservedLow)));
        p.setPen(QPen(edge, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // setselected takes any int, so the marker is drawn only for a valid swatch.
    if (selected_ >= 0 && selected_ < kEditorEntries) {
        // The marker: a dark and a light ring, so it shows on any colour.
        const QRectF r = swatchrect(selected_);
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::white, 1));
        // Inset by 2 so the white ring sits inside the 2-pixel black one.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
    // Drawn only with focus; focusInEvent and focusOutEvent repaint so the cursor appears and
    // disappears.
    if (hasFocus() && current_ >= 0 && current_ < kEditorEntries) {
        // The keyboard cursor, in the focus colour of the style, just outside the swatch.
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        p.drawRect(swatchrect(current_).adjusted(-1, -1, 0, 0));
    }
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
    int k = current_;
    switch (event->key()) {
        case Qt::Key_Left: k -= 1; break;
        case Qt::Key_Right: k += 1; break;
        // A row holds 25 swatches: from swatch 30, Up gives 5, while from 10 it gives -15, which
        // the check below rejects.
        case Qt::Key_Up: k -= 25; break;
        case Qt::Key_Down: k += 25; break;
        case Qt::Key_Home: k = 0; break;
        case Qt::Key_End: k = kEditorEntries - 1; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: emit clicked(current_); return;
        // The base class ignores the event, so it goes on to the parent.
        default: QWidget::keyPressEvent(event); return;
    }
    // Moves off the grid are dropped, not clamped: Right on the last swatch does nothing.
    if (k >= 0 && k < kEditorEntries) {
        current_ = k;
        update();
    }
}

void SwatchGrid::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void SwatchGrid::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void SwatchGrid::changeEvent(QEvent* event) {
    // A new font (or screen) means new sizes: the editor lays itself out again.
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void SwatchGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int k = swatchat(event->position());
    // A point on no swatch gives -1 and emits nothing.
    if (k >= 0) emit clicked(k);
}

LargeSwatch::LargeSwatch(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LargeSwatch::setcolour(QRgb colour, int entry) {
    if (colour == colour_ && entry == entry_) return;
    colour_ = colour;
    entry_ = entry;
    update();
}

// 32 units rounded up; at about 1.67 pixels per unit that is ceil(53.3) = 54 pixels.
int LargeSwatch::side() const { return static_cast<int>(std::ceil(kLargeUnits * unitfor(this))); }

QSize LargeSwatch::sizeHint() const {
    // Wide enough for the swatch and for the longest caption under it.
    const int w = std::max(side(), fontMetrics().horizontalAdvance(tr("Entry %1").arg(235)));
    // The 2 is the gap paintEvent leaves between the square and its caption.
    return QSize(w, side() + fontMetrics().height() + 2);
}

void LargeSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int side = this->side();
    // The square is centred when the caption makes the widget wider than the square.
    const QRect box((width() - side) / 2, 0, side, side);
    p.fillRect(box, QColor::fromRgb(colour_));
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, side + 2, width(), height() - side - 2), Qt::AlignHCenter | Qt::AlignTop,
               tr("Entry %1").arg(entry_));
}

void LargeSwatch::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

QCursor editorcursor(EditorArmed armed) {
    if (armed == EditorArmed::None) return QCursor(Qt::ArrowCursor);
    // Without an application object the ratio falls back to 1.
    const qreal dpr = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    constexpr int kSide = 32;
    // The pixmap has device pixels while drawing stays in 32 logical units; at a ratio of 2 it is
    // 64 by 64.
    QPixmap pix(static_cast<int>(kSide * dpr), static_cast<int>(kSide * dpr));
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow, tip at (1, 1).
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(10.5, 19);
    arrow.lineTo(7.5, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    // The white outline keeps the black arrow visible on dark backgrounds.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    // Copy gets the two overlapping squares; every other armed value gets the colour ramp.
    if (armed == EditorArmed::Copy) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14.5, 14.5, 10, 10));
        p.drawRect(QRectF(19.5, 19.5, 10, 10));
    } else {
        QLinearGradient ramp(14, 0, 30, 0);
        ramp.setColorAt(0, QColor(230, 40, 40));
        ramp.setColorAt(0.5, QColor(240, 220, 40));
        ramp.setColorAt(1, QColor(40, 80, 230));
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(ramp);
        p.drawRect(QRectF(13.5, 19.5, 17, 9));
    }
    p.end();
    // The hot spot is the arrow's tip at (1, 1).
    return QCursor(pix, 1, 1);
}

}  // namespace fylex
