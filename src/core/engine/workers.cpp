#include "engine/workers.h"

namespace fylex {

std::vector<Worker> makeworkers(Plotter& p, int threads, bool ownimage) {
    std::vector<Worker> workers(threads);
    // The session's image is not read while the plot runs (the plot draws into its own),
    // and is not copied.
    Image8 image;
    std::swap(image, p.s.image);
    for (Worker& w : workers) {
        w.session = std::make_unique<Session>(p.s);
        w.host = std::make_unique<WorkerHost>(p.host);
        w.plotter = std::make_unique<Plotter>(*w.session, *w.host);
        if (ownimage) w.plotter->bits = p.bits;
        preparefigure(*w.plotter);
    }
    std::swap(image, p.s.image);
    return workers;
}

void copycolumn(Image8& to, const Image8& from, int x) {
    if (x < 0 || x >= to.width()) return;
    for (int y = 0; y < to.height(); ++y) to.setbyte(x, y, from.byte(x, y));
}

}  // namespace fylex
