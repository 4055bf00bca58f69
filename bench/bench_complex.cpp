// Hot operations of the complex library, and the cost of passing the per-thread
// MathContext compared with a thread-local flag and with an unguarded division.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "complex/arithmetic.h"
#include "complex/elementary.h"
#include "complex/functiontable.h"
#include "complex/hyper.h"
#include "complex/hypertable.h"
#include "complex/newton.h"

namespace fylex {
namespace {

constexpr std::size_t kCount = 1024;

// Deterministic, moderately sized operands (no zero divisors, no guards firing).
std::vector<Complex> operands(double seed) {
    std::vector<Complex> v(kCount);
    double a = seed;
    for (std::size_t i = 0; i < kCount; ++i) {
        a = a * 3.7 - static_cast<int>(a * 3.7);
        v[i] = {a * 2.0 - 1.0, (1.0 - a) * 1.5 - 0.4};
    }
    return v;
}

std::vector<HyperComplex> hoperands() {
    const std::vector<Complex> a = operands(0.31);
    const std::vector<Complex> b = operands(0.77);
    std::vector<HyperComplex> v(kCount);
    for (std::size_t i = 0; i < kCount; ++i) v[i] = {a[i].re, a[i].im, b[i].re, b[i].im};
    return v;
}

MathContext benchcontext() {
    MathContext ctx;
    configuremath(ctx, true, 2.5, 0.3, 1.5, "1n");
    ctx.c = {0.3, 0.5};
    ctx.z = {0.8, -0.1};
    ctx.c4 = {0.3, 0.5, 0.1, -0.2};
    ctx.hz = {0.8, -0.1, 0.2, 0.05};
    return ctx;
}

template <class Op>
void runbinary(benchmark::State& state, Op op) {
    const std::vector<Complex> a = operands(0.31);
    const std::vector<Complex> b = operands(0.77);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(op(a[i], b[i]));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

template <class Op>
void rununary(benchmark::State& state, Op op) {
    const std::vector<Complex> a = operands(0.31);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(op(a[i]));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_csqr(benchmark::State& state) {
    rununary(state, [](Complex z) { return csqr(z); });
}
BENCHMARK(BM_csqr);

void BM_cmul(benchmark::State& state) {
    runbinary(state, [](Complex a, Complex b) { return cmul(a, b); });
}
BENCHMARK(BM_cmul);

// --- Division: the cost of the guard and of where its flag lives. ---

// The plain formula with no guard at all: the floor for any guarded version.
Complex cdivraw(Complex a, Complex b) {
    const double d = b.re * b.re + b.im * b.im;
    return cmul(a, {b.re / d, -b.im / d});
}

// The same guard with its state in thread-local variables instead of a context.
thread_local int16_t tlsoverflowflag = 0;
thread_local bool tlsguardmode = true;

// Same code as cdiv, only the flag and the guard mode live elsewhere.
inline Complex cdivtls(Complex a, Complex b) {
    const double d = b.re * b.re + b.im * b.im;
    Complex r;
    if (detail::isnormalpositive(d)) [[likely]] {
        r = {b.re / d, -b.im / d};
    } else if (b.re == 0.0 && b.im == 0.0) {
        if (tlsguardmode) tlsoverflowflag = 1;
        return {b.re * kBig, -b.im * kBig};
    } else {
        r = detail::scaledreciprocal(b, d);
    }
    if (a.re == 1.0 && a.im == 0.0) return r;
    return cmul(a, r);
}

void BM_cdiv_raw(benchmark::State& state) { runbinary(state, cdivraw); }
BENCHMARK(BM_cdiv_raw);

void BM_cdiv_threadlocal(benchmark::State& state) {
    runbinary(state, cdivtls);
    benchmark::DoNotOptimize(tlsoverflowflag);
}
BENCHMARK(BM_cdiv_threadlocal);

void BM_cdiv_context(benchmark::State& state) {
    MathContext ctx = benchcontext();
    runbinary(state, [&ctx](Complex a, Complex b) { return cdiv(ctx, a, b); });
    benchmark::DoNotOptimize(ctx.overflowflag);
}
BENCHMARK(BM_cdiv_context);

// A Mandelbrot-like inner loop z = z^2 + c through the squares cache, with the context
// held by reference as the iteration loop holds it.
void BM_orbit_csqrz(benchmark::State& state) {
    MathContext ctx = benchcontext();
    const std::vector<Complex> cs = operands(0.53);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            Complex z{0.0, 0.0};
            ctx.squaresok = false;
            for (int n = 0; n < 16; ++n) {
                z = cadd(csqrz(ctx, z), cscale(0.25, cs[i]));
                setsquares(ctx, z.re * z.re, z.im * z.im);
            }
            benchmark::DoNotOptimize(z);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount * 16);
}
BENCHMARK(BM_orbit_csqrz);

// --- Elementary functions. ---

void BM_cexp(benchmark::State& state) {
    MathContext ctx = benchcontext();
    rununary(state, [&ctx](Complex z) { return cexp(ctx, z); });
}
BENCHMARK(BM_cexp);

void BM_clog(benchmark::State& state) {
    MathContext ctx = benchcontext();
    rununary(state, [&ctx](Complex z) { return clog(ctx, z); });
}
BENCHMARK(BM_clog);

void BM_cpowc(benchmark::State& state) {
    MathContext ctx = benchcontext();
    rununary(state, [&ctx](Complex z) { return cpowc(ctx, z, {2.5, 0.3}); });
}
BENCHMARK(BM_cpowc);

void BM_cpowc_integral(benchmark::State& state) {
    MathContext ctx = benchcontext();
    rununary(state, [&ctx](Complex z) { return cpowc(ctx, z, {5.0, 0.0}); });
}
BENCHMARK(BM_cpowc_integral);

// --- Function table. ---

void BM_fneval(benchmark::State& state) {
    MathContext ctx = benchcontext();
    const int n = static_cast<int>(state.range(0));
    rununary(state, [&ctx, n](Complex z) { return fneval(ctx, z, n); });
}
// sin, exp, w^2, sqrt, tan, gamma.
BENCHMARK(BM_fneval)->Arg(0)->Arg(6)->Arg(11)->Arg(14)->Arg(4)->Arg(36);

void BM_fnderiv2(benchmark::State& state) {
    MathContext ctx = benchcontext();
    const int n = static_cast<int>(state.range(0));
    rununary(state, [&ctx, n](Complex z) { return fnderiv2(ctx, z, n); });
}
BENCHMARK(BM_fnderiv2)->Arg(0)->Arg(25);

void BM_newtonstep_halley(benchmark::State& state) {
    MathContext ctx = benchcontext();
    ctx.halleyflag = 1;
    runbinary(state, [&ctx](Complex f, Complex f1) { return newtonstep(ctx, f, f1, f); });
}
BENCHMARK(BM_newtonstep_halley);

// --- Hypercomplex. ---

void BM_hmul(benchmark::State& state) {
    const std::vector<HyperComplex> h = hoperands();
    for (auto _ : state) {
        for (std::size_t i = 0; i + 1 < kCount; ++i) benchmark::DoNotOptimize(hmul(h[i], h[i + 1]));
    }
    state.SetItemsProcessed(state.iterations() * (kCount - 1));
}
BENCHMARK(BM_hmul);

void BM_hsin(benchmark::State& state) {
    MathContext ctx = benchcontext();
    const std::vector<HyperComplex> h = hoperands();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(hsin(ctx, h[i]));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_hsin);

void BM_hfneval(benchmark::State& state) {
    MathContext ctx = benchcontext();
    const int n = static_cast<int>(state.range(0));
    const std::vector<HyperComplex> h = hoperands();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(hfneval(ctx, h[i], n));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
// lifted exp, hpowc with c4, lifted gamma.
BENCHMARK(BM_hfneval)->Arg(6)->Arg(8)->Arg(36);

}  // namespace
}  // namespace fylex
