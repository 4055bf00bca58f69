// The scalar kernel: one orbit after the other, one specialised loop per step (the
// escape test and the count limit are the only tests inside the loop).
#include "engine/kernels/stepmath.h"

namespace fylex::kernels {
namespace {

template <class S, bool Old>
void orbits(const Job& job, const Batch& b) {
    const int N = job.iterations;
    const double bail = job.bailout;
    const bool whole = job.arglimitwhole;
    for (int i = 0; i < b.n; ++i) {
        double x = b.zr[i], y = b.zi[i];
        const double cr = b.cr[i], ci = b.ci[i];
        double x2 = x * x, y2 = y * y;
        double ox = 0, oy = 0;
        int count = 0;
        for (;;) {
            if constexpr (Old) {
                ox = x;
                oy = y;
            }
            S::step(x, y, x2, y2, cr, ci, whole);
            x2 = x * x;
            y2 = y * y;
            if (x2 + y2 > bail) break;
            if (++count >= N) break;
        }
        b.count[i] = count;
        b.outzr[i] = x;
        b.outzi[i] = y;
        if constexpr (Old) {
            b.oldzr[i] = ox;
            b.oldzi[i] = oy;
        }
    }
}

}  // namespace

void runscalar(const Job& job, const Batch& b) {
    withstep<false>(job.step, [&]<class S>() {
        if (job.wantold)
            orbits<S, true>(job, b);
        else
            orbits<S, false>(job, b);
    });
}

}  // namespace fylex::kernels
