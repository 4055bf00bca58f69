// The SSE2 kernel: 2 doubles a vector, 4 vectors in flight. SSE2 is part of every x86-64
// CPU, so this source needs no extra flags.
#include "engine/kernels/kernel.h"

#if defined(__x86_64__)
#include <emmintrin.h>

namespace fylex::kernels {
namespace {

struct Vd {
    __m128d v;
    Vd() = default;
    Vd(__m128d a) : v(a) {}
    explicit Vd(double d) : v(_mm_set1_pd(d)) {}
};
inline Vd operator+(Vd a, Vd b) { return _mm_add_pd(a.v, b.v); }
inline Vd operator-(Vd a, Vd b) { return _mm_sub_pd(a.v, b.v); }
inline Vd operator*(Vd a, Vd b) { return _mm_mul_pd(a.v, b.v); }
// |a|: the sign bit cleared, as fabs does.
inline Vd vabs(Vd a) { return _mm_andnot_pd(_mm_set1_pd(-0.0), a.v); }

struct Sse2 {
    using T = Vd;
    static constexpr int L = 2;
    static T load(const double* p) { return _mm_load_pd(p); }
    static void store(double* p, T a) { _mm_store_pd(p, a.v); }
    static unsigned escmask(T m, T bail) {
        return static_cast<unsigned>(_mm_movemask_pd(_mm_cmpgt_pd(m.v, bail.v)));
    }
};

}  // namespace
}  // namespace fylex::kernels

#include "engine/kernels/lanes.h"

namespace fylex::kernels {
void runsse2(const Job& job, const Batch& b) { runlanes<Sse2, 4>(job, b); }
}  // namespace fylex::kernels

#else
namespace fylex::kernels {
void runsse2(const Job& job, const Batch& b) { runscalar(job, b); }
}  // namespace fylex::kernels
#endif
