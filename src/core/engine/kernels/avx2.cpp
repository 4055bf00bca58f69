// The AVX2 kernel: 4 doubles a vector, 3 vectors in flight. The only source built with
// -mavx2 (and -mno-fma: a fused multiply-add would round differently); it is called only
// after the CPU check of select.cpp.
#include "engine/kernels/kernel.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include <immintrin.h>

namespace fylex::kernels {
namespace {

struct Vd {
    __m256d v;
    Vd() = default;
    Vd(__m256d a) : v(a) {}
    explicit Vd(double d) : v(_mm256_set1_pd(d)) {}
};
inline Vd operator+(Vd a, Vd b) { return _mm256_add_pd(a.v, b.v); }
inline Vd operator-(Vd a, Vd b) { return _mm256_sub_pd(a.v, b.v); }
inline Vd operator*(Vd a, Vd b) { return _mm256_mul_pd(a.v, b.v); }
// |a|: the sign bit cleared, as fabs does.
inline Vd vabs(Vd a) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v); }

struct Avx2 {
    using T = Vd;
    static constexpr int L = 4;
    static T load(const double* p) { return _mm256_load_pd(p); }
    static void store(double* p, T a) { _mm256_store_pd(p, a.v); }
    static unsigned escmask(T m, T bail) {
        return static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(m.v, bail.v, _CMP_GT_OQ)));
    }
};

}  // namespace
}  // namespace fylex::kernels

#include "engine/kernels/lanes.h"

namespace fylex::kernels {
void runavx2(const Job& job, const Batch& b) { runlanes<Avx2, 3>(job, b); }
}  // namespace fylex::kernels

#else
namespace fylex::kernels {
void runavx2(const Job& job, const Batch& b) { runscalar(job, b); }
}  // namespace fylex::kernels
#endif
