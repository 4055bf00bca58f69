/*
 * Keeps the 8-bit image and its 32-bit rendering in step under one mutex, so worker threads can
 * write while the GUI thread paints. copyfrom stores the bytes and converts changed rows through
 * opaque_; setcolortable rebuilds opaque_ and converts everything; paint only copies from rgb_.
 * Changes from other threads are merged into dirty_ and announced by flush on the GUI thread, with
 * at most one queued call waiting at a time.
 */
#include "displayimage.h"

#include <QPainter>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace fylex {

namespace {
// The shortest time between two announcements of a plot's progress (40 a second).
constexpr qint64 kFrameMs = 25;
}  // namespace

DisplayImage::DisplayImage(int width, int height, QObject* parent)
    : QObject(parent),
      width_(width),
      height_(height),
      bytes_(width, height),
      rgb_(width, height, QImage::Format_RGB32) {
    // settable fills opaque_, so the first conversion already has an entry for every byte.
    settable(QVector<QRgb>(256, qRgb(0, 0, 0)));
    rgb_.fill(qRgb(0, 0, 0));
}

void DisplayImage::settable(const QVector<QRgb>& table) {
    table_ = table;
    // Every byte has an entry (black beyond the table), opaque.
    opaque_.fill(0xff000000u);
    // Entries past 256 are ignored and missing ones stay black: with a 16-entry table bytes 16 to
    // 255 show opaque black.
    for (int k = 0; k < std::min<int>(256, static_cast<int>(table_.size())); ++k)
        opaque_[k] = table_[k] | 0xff000000u;
}

void DisplayImage::torgb(int x0, int x1, int y0, int y1) {
    const QRgb* table = opaque_.data();
    // Rows may be padded, so the stride is counted in pixels from bytesPerLine, not from the
    // width.
    const int stride = rgb_.bytesPerLine() / static_cast<int>(sizeof(QRgb));
    QRgb* rows = reinterpret_cast<QRgb*>(rgb_.bits());
    for (int y = y0; y < y1; ++y) {
        const uint8_t* from = bytes_.row(y);
        QRgb* to = rows + static_cast<ptrdiff_t>(y) * stride;
        for (int x = x0; x < x1; ++x) to[x] = table[from[x]];
    }
}

void DisplayImage::copyfrom(const Image8& src, int x0, int x1, int y0, int y1, bool announce) {
    // Clipped to both images; x1 = 1000 on an 800-wide image stops at 800, and an empty range
    // returns without announcing.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min({x1, width_, src.width()});
    y1 = std::min({y1, height_, src.height()});
    if (x1 <= x0 || y1 <= y0) return;
    const QRect r(x0, y0, x1 - x0, y1 - y0);
    const bool here = QThread::currentThread() == thread();
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(mu_);
        // Only rows that differ are converted (at the end of a plot the window copies in
        // the whole image it has already been shown piece by piece).
        const size_t n = static_cast<size_t>(x1 - x0);
        for (int y = y0; y < y1; ++y) {
            if (std::memcmp(bytes_.row(y) + x0, src.row(y) + x0, n) == 0) continue;
            std::memcpy(bytes_.row(y) + x0, src.row(y) + x0, n);
            torgb(x0, x1, y, y + 1);
        }
        if (announce && !here) {
            dirty_ = dirty_.united(r);
            // Only the first change since the last flush queues a call; later ones only grow
            // dirty_ until flush clears flushpending_.
            post = !flushpending_;
            flushpending_ = true;
        }
    }
    if (!announce) return;
    // On the GUI thread the area is emitted at once, not gathered.
    if (here) {
        emit changed(r);
        return;
    }
    if (!post) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Ten milliseconds after the last flush the call waits the other 15; before the first
            // flush the timer is invalid and it flushes at once.
            const qint64 wait = kFrameMs - sinceflush_.elapsed();
            if (sinceflush_.isValid() && wait > 0)
                QTimer::singleShot(static_cast<int>(wait), this, [this] { flush(); });
            else
                flush();
        },
        Qt::QueuedConnection);
}

void DisplayImage::flush() {
    QRect r;
    {
        std::lock_guard<std::mutex> lock(mu_);
        // The area is taken and cleared under the lock but emitted after it, since a slot that
        // calls paint locks mu_, which is not recursive.
        r = dirty_;
        dirty_ = QRect();
        flushpending_ = false;
    }
    sinceflush_.start();
    if (!r.isEmpty()) emit changed(r);
}

void DisplayImage::copyall(const Image8& src) { copyfrom(src, 0, width_, 0, height_); }

Image8 DisplayImage::snapshot() const {
    std::lock_guard<std::mutex> lock(mu_);
    // Copied under the lock, so no row a worker is writing is read half done.
    return bytes_;
}

void DisplayImage::setcolortable(const QVector<QRgb>& table) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        settable(table);
        torgb(0, width_, 0, height_);
    }
    // Emitted after unlocking, for the same reason as in flush.
    emit changed(QRect(0, 0, width_, height_));
}

void DisplayImage::paint(QPainter& painter, const QRect& r) const {
    // Clipped to the image; the part is drawn at its own place.
    const QRect area = r & QRect(0, 0, width_, height_);
    if (area.isEmpty()) return;
    std::lock_guard<std::mutex> lock(mu_);
    painter.drawImage(area.topLeft(), rgb_, area);
}

}  // namespace fylex
