// The image as the window shows it, and the colour table it is shown through.
//
// During a plot the engine works on its own copy of the image; finished columns are
// copied in here (from the worker thread, under the lock) and the views repaint from
// here on the GUI thread. Outside a plot the whole session image is copied in after
// every change. The colour table is the live palette: cycling only swaps the table
// and repaints, the bytes stay as they are. Beside the bytes the image is kept in the
// screen's 32-bit form, brought up to date with every change of the bytes or the table,
// so that a repaint copies pixels and never converts the whole image (a painter converts
// all of an 8-bit image it is given, on threads of its own that a plot would share its
// cores with).
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QVector>
#include <array>
#include <mutex>

#include "platform/image.h"

namespace fylex {

class DisplayImage : public QObject {
    Q_OBJECT
  public:
    DisplayImage(int width, int height, QObject* parent = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }

    // Copies columns x0..x1-1, rows y0..y1-1 of `src` (any thread); announces the
    // change on the GUI thread unless `announce` is false (a minimised window). Changes
    // made by other threads are gathered and announced as one area at most once a frame
    // (a plot on every core finishes pieces far faster than a screen shows them, and
    // each announcement costs the GUI thread a repaint that the plot would wait for).
    void copyfrom(const Image8& src, int x0, int x1, int y0, int y1, bool announce = true);
    void copyall(const Image8& src);
    // A copy of the bytes shown now.
    Image8 snapshot() const;

    // The 256-entry colour table (GUI thread).
    void setcolortable(const QVector<QRgb>& table);
    const QVector<QRgb>& colortable() const { return table_; }

    // Draws the part `r` of the image at r's place (GUI thread).
    void paint(class QPainter& painter, const QRect& r) const;

  signals:
    void changed(QRect area);

  private:
    void flush();  // GUI thread: announces the gathered area
    // Takes a new colour table (under mu_).
    void settable(const QVector<QRgb>& table);
    // Brings the 32-bit form of columns x0..x1-1, rows y0..y1-1 up to date (under mu_).
    void torgb(int x0, int x1, int y0, int y1);

    int width_, height_;
    mutable std::mutex mu_;
    Image8 bytes_;
    QVector<QRgb> table_;             // written under mu_, read on the GUI thread
    std::array<QRgb, 256> opaque_{};  // the table for every byte, opaque (under mu_)
    QImage rgb_;                      // the bytes through the table (under mu_)
    QRect dirty_;                     // changed by other threads, not yet announced (under mu_)
    bool flushpending_ = false;       // a flush is on its way (under mu_)
    QElapsedTimer sinceflush_;        // GUI thread
};

}  // namespace fylex
