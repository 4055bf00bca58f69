// The vector kernel, written once over a vector type V (SSE2: 2 doubles, AVX2: 4) and
// included by one source per instruction set.
//
// U vectors are kept in flight so that the latency of the z recurrence is hidden: K = L*U
// lanes, each working on one pixel. All lanes step together; the inner loop runs until a
// lane escapes or until the lane nearest to the iteration limit reaches it (the budget),
// so it carries no count per lane and tests nothing but the escape. A lane whose orbit
// ended hands over its result and takes the next pixel of the batch at once (lane
// refill), so long orbits never hold short ones back. Lanes left without a pixel at the
// end of a batch run z = c = 0, which stays 0 and raises no floating-point flag.
//
// Per lane, the operations are those of the scalar kernel in the same order: the squares
// are recomputed from z when a lane is (re)loaded exactly as the loop computes them.
//
// V provides: type T (with + - * and a constructor from double), L, load, store, and
// escmask(T m, T bail) -> bit k set where lane k has m > bail (false for NaN).
// No standard-library templates here: their copies have external linkage, and one built
// for AVX2 must not stand in for the baseline copy.
#pragma once

#include "engine/kernels/stepmath.h"

namespace fylex::kernels {
namespace {

template <class V, class S, int U, bool Old>
void lanes(const Job& job, const Batch& b) {
    using T = typename V::T;
    constexpr int L = V::L;
    constexpr int K = L * U;
    alignas(64) double zr[K], zi[K], cr[K], ci[K], ozr[K], ozi[K];
    int cnt[K], idx[K];
    const int N = job.iterations;

    int next = 0;
    unsigned active = 0;  // bit k: lane k works on pixel idx[k]
    auto load = [&](int k) {
        cnt[k] = 0;
        if (next < b.n) {
            idx[k] = next;
            zr[k] = b.zr[next];
            zi[k] = b.zi[next];
            cr[k] = b.cr[next];
            ci[k] = b.ci[next];
            ++next;
            active |= 1u << k;
        } else {
            idx[k] = -1;
            zr[k] = zi[k] = cr[k] = ci[k] = 0.0;
            active &= ~(1u << k);
        }
    };
    for (int k = 0; k < K; ++k) load(k);

    const T bail(job.bailout);
    while (active != 0) {
        int budget = N;
        for (int k = 0; k < K; ++k)
            if ((active >> k & 1) && N - cnt[k] < budget) budget = N - cnt[k];

        T x[U], y[U], x2[U], y2[U], vcr[U], vci[U];
#pragma GCC unroll 4
        for (int u = 0; u < U; ++u) {
            x[u] = V::load(zr + u * L);
            y[u] = V::load(zi + u * L);
            x2[u] = x[u] * x[u];
            y2[u] = y[u] * y[u];
            vcr[u] = V::load(cr + u * L);
            vci[u] = V::load(ci + u * L);
        }
        unsigned esc = 0;
        int j = 0;
        do {
#pragma GCC unroll 4
            for (int u = 0; u < U; ++u) {
                if constexpr (Old) {
                    V::store(ozr + u * L, x[u]);
                    V::store(ozi + u * L, y[u]);
                }
                S::step(x[u], y[u], x2[u], y2[u], vcr[u], vci[u], true);
                x2[u] = x[u] * x[u];
                y2[u] = y[u] * y[u];
                esc |= V::escmask(x2[u] + y2[u], bail) << (u * L);
            }
            ++j;
        } while ((esc & active) == 0 && j < budget);
#pragma GCC unroll 4
        for (int u = 0; u < U; ++u) {
            V::store(zr + u * L, x[u]);
            V::store(zi + u * L, y[u]);
        }

        for (unsigned live = active; live != 0; live &= live - 1) {
            const int k = __builtin_ctz(live);
            int count;
            if (esc >> k & 1) {
                count = cnt[k] + j - 1;  // escaped in the last round of the loop
            } else {
                cnt[k] += j;
                if (cnt[k] < N) continue;
                count = N;
            }
            const int i = idx[k];
            b.count[i] = count;
            b.outzr[i] = zr[k];
            b.outzi[i] = zi[k];
            if constexpr (Old) {
                b.oldzr[i] = ozr[k];
                b.oldzi[i] = ozi[k];
            }
            load(k);
        }
    }
}

// Runs the batch on the lanes of V with the step of the job.
template <class V, int U>
void runlanes(const Job& job, const Batch& b) {
    withstep<true>(job.step, [&]<class S>() {
        if (job.wantold)
            lanes<V, S, U, true>(job, b);
        else
            lanes<V, S, U, false>(job, b);
    });
}

}  // namespace
}  // namespace fylex::kernels
