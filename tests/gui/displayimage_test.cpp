// The image as the window paints it: every pixel in the colour of its byte through the
// colour table, after a change of the bytes (whole or in part, from any thread) and after
// a change of the table, for the whole image and for parts of it.
#include "displayimage.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <thread>

namespace fylex {
namespace {

// Paints `area` of the image into a picture of the image's size (the rest stays grey).
QImage painted(const DisplayImage& d, const QRect& area) {
    QImage out(d.width(), d.height(), QImage::Format_RGB32);
    out.fill(qRgb(1, 2, 3));
    QPainter painter(&out);
    d.paint(painter, area);
    painter.end();
    return out;
}

// The colour of every pixel of `area` is that of its byte in `bytes` through `table`
// (black beyond the table); outside `area` nothing was painted.
void expectshown(const QImage& shown, const Image8& bytes, const QVector<QRgb>& table,
                 const QRect& area) {
    for (int y = 0; y < bytes.height(); ++y)
        for (int x = 0; x < bytes.width(); ++x) {
            const int b = bytes.byte(x, y);
            const QRgb want = !area.contains(x, y) ? qRgb(1, 2, 3)
                              : b < table.size()   ? table[b] | 0xff000000u
                                                   : qRgb(0, 0, 0);
            if (shown.pixel(x, y) != want) {
                ADD_FAILURE() << "pixel " << x << ", " << y << " byte " << b << ": shown "
                              << std::hex << shown.pixel(x, y) << ", want " << want;
                return;
            }
        }
}

QVector<QRgb> ramp(int n, int shift) {
    QVector<QRgb> t;
    for (int k = 0; k < n; ++k)
        t.push_back(qRgb((k * 7 + shift) & 255, (k * 13 + shift) & 255, (k + shift) & 255));
    return t;
}

TEST(DisplayImage, PaintsEachByteThroughTheTable) {
    const int W = 37, H = 23;
    Image8 a(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) a.setbyte(x, y, static_cast<uint8_t>((x * 11 + y * 5) & 255));
    DisplayImage d(W, H);
    const QRect whole(0, 0, W, H), part(5, 3, 17, 9);

    d.copyall(a);
    QVector<QRgb> table = ramp(256, 0);
    d.setcolortable(table);
    expectshown(painted(d, whole), a, table, whole);
    expectshown(painted(d, part), a, table, part);

    // A part of the bytes changed on another thread, as a plot does.
    Image8 b = a;
    for (int y = 4; y < 15; ++y)
        for (int x = 10; x < 30; ++x) b.setbyte(x, y, static_cast<uint8_t>(255 - a.byte(x, y)));
    std::thread([&] { d.copyfrom(b, 10, 30, 4, 15, false); }).join();
    Image8 want = a;
    for (int y = 4; y < 15; ++y)
        for (int x = 10; x < 30; ++x) want.setbyte(x, y, b.byte(x, y));
    expectshown(painted(d, whole), want, table, whole);

    // A new table (palette cycling): the same bytes in the new colours; a short table
    // shows black beyond its end.
    table = ramp(256, 40);
    d.setcolortable(table);
    expectshown(painted(d, whole), want, table, whole);
    table = ramp(100, 9);
    d.setcolortable(table);
    expectshown(painted(d, part), want, table, part);
    EXPECT_EQ(d.snapshot(), want);
}

}  // namespace
}  // namespace fylex
