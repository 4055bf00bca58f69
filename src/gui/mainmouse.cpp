// The mouse modes of the main window and the letter keys.
#include <QMenuBar>
#include <algorithm>

#include "commands.h"
#include "displayimage.h"
#include "figure/codes.h"
#include "imageview.h"
#include "mainwindow.h"
#include "menubar.h"
#include "menusync.h"
#include "statusline.h"

namespace fylex {

namespace {

// Drives the main window's mouse modes and letter keys. startmode hides the menu, sets the cursor
// and starts the tracker. An accepted result reaches modeaccepted, and both the accepted and the
// cancelled paths pass through modeended to bring the menu and idle status back. Zoom boxes change
// the figure through applyzoombox and record the old figure in the view history, a picked point
// sets the figure's cr and ci, and a rotation sets its rotation. plotarea gives the zoom code the
// image rectangle the figure fills: plotleft and plottop, with a size of rsteps by isteps.
PlotArea plotarea(const Session& s) {
    return {plotleft(s), plottop(s), s.fig.rsteps, s.fig.isteps};
}

}  // namespace

void MainWindow::startmode(MouseTracker::Mode mode, bool plotafter) {
    if (plotting() || tracker_->active()) return;
    // Remembered for modeaccepted, which starts New Plot after an applied zoom only when this is
    // set.
    zoomplot_ = plotafter;
    setmenuvisible(false);
    view_->setCursor(mode == MouseTracker::Mode::PickPoint ? Qt::CrossCursor : Qt::ArrowCursor);
    view_->setFocus();
    // The tracker gets the image size and the figure's rsteps for the marks it draws.
    tracker_->start(mode, QSize(display_->width(), display_->height()), session_->fig.rsteps);
}

void MainWindow::modeended() {
    view_->unsetCursor();
    setmenuvisible(true);
    status_->setstring(kIdleString);
}

void MainWindow::modeaccepted(MouseTracker::Mode mode, ZoomBox box, int angle) {
    modeended();
    Session& s = *session_;
    Figure& f = s.fig;
    switch (mode) {
        case MouseTracker::Mode::ZoomBox:
        case MouseTracker::Mode::FreeZoom: {
            // Copied before the rotation is changed, so the history holds the figure exactly as it
            // was.
            const Figure before = f;
            f.rotation = static_cast<int16_t>(angle);
            const ZoomResult r = applyzoombox(f, plotarea(s), box);
            // OutOfRange only beeps, TowerOutOfRange beeps and is still recorded, and Applied is
            // recorded silently.
            if (r == ZoomResult::OutOfRange || r == ZoomResult::TowerOutOfRange) beep();
            if (r == ZoomResult::Applied || r == ZoomResult::TowerOutOfRange)
                history().record(before);
            updateviewactions();
            menusync(s, *menus_);
            if (r == ZoomResult::Applied && zoomplot_) runcommand(cmd::NewPlot);
            break;
        }
        case MouseTracker::Mode::PickPoint: {
            Complex c;
            // The top-left corner of the box is the clicked point; a point outside the plane beeps
            // and leaves cr and ci as they were.
            if (pickplanepoint(f, plotarea(s), box.left, box.top, c)) {
                f.cr = c.re;
                f.ci = c.im;
            } else {
                beep();
            }
            break;
        }
        case MouseTracker::Mode::Rotate: f.rotation = static_cast<int16_t>(angle); break;
        case MouseTracker::Mode::None: break;
    }
}

void MainWindow::letterkey(QChar c) {
    // Upper-case letters only, and never while a plot or a mouse mode runs.
    if (plotting() || tracker_->active()) return;
    switch (c.unicode()) {
        case 'B': backgroundframe(); break;
        case 'C': clearsector(); break;
        case 'F': quicksave(true); break;
        case 'S': quicksave(false); break;
        case 'R': quickload(true); break;
        case 'Q': quickload(false); break;
        case 'O': startmode(MouseTracker::Mode::Rotate, false); break;
        case 'P': startmode(MouseTracker::Mode::PickPoint, false); break;
        case 'Z':
            // Z does nothing for a 3D figure; aspectflag chooses the zoom box over free zoom.
            if (!is3d(session_->fig)) {
                startmode(session_->fig.aspectflag ? MouseTracker::Mode::ZoomBox
                                                   : MouseTracker::Mode::FreeZoom,
                          false);
            }
            break;
        default: break;
    }
}

void MainWindow::clearsector() {
    Session& s = *session_;
    const Rect r = sectorarea(s);
    s.image.fill(r.x0, r.y0, r.x1, r.y1, 0);
    display_->copyall(s.image);
}

void MainWindow::backgroundframe() {
    // The frame of a 3D background: clear the area above the highest point drawn so
    // far and outline it, with a line down to the horizon in every column.
    Session& s = *session_;
    Image8& img = s.image;
    const Rect r = sectorarea(s);
    // An empty sector stops here, before horizon[r.x0] is read.
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
    int h0 = s.horizon[r.x0];
    // The smallest horizon value is the highest point drawn, since y grows downward: horizons 120,
    // 80 and 100 give h0 80.
    for (int x = r.x0; x < r.x1; ++x) h0 = std::min<int>(h0, s.horizon[x]);
    img.fill(r.x0, r.y0, r.x1, std::min(h0, r.y1), 0);
    // The outline is drawn in black, the display's first reserved colour.
    constexpr uint8_t kBlack = 0;
    auto vline = [&](int x, int ya, int yb) {
        // Clamped to rows y0 to y1-1, so a range with ya above yb draws nothing.
        for (int y = std::max(ya, r.y0); y <= std::min(yb, r.y1 - 1); ++y)
            if (img.contains(x, y)) img.setbyte(x, y, kBlack);
    };
    for (int x = r.x0; x < r.x1; ++x)
        if (img.contains(x, r.y0)) img.setbyte(x, r.y0, kBlack);
    vline(r.x0, r.y0, h0 - 1);
    vline(r.x1 - 1, r.y0, h0 - 1);
    // Each column gets a line from h0-1 down to its own horizon; the lowest column gets one pixel.
    for (int x = r.x0; x < r.x1; ++x) vline(x, h0 - 1, s.horizon[x] - 1);
    display_->copyall(img);
}

}  // namespace fylex
