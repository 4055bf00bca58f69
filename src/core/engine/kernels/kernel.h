// The iteration kernels: plain loops over a batch of orbits, one per instruction set.
//
// A kernel runs the orbits of a batch of pixels for one of the built-in steps whose new
// value is plain double arithmetic on z and c, with the plain escape test |z|^2 > bailout.
// It knows nothing of figures, plotters or images: the engine maps the pixels, hands over
// start values, and colours the results (engine/fastpixels.cpp). Every kernel performs,
// lane by lane, the operations of the general step in the same order, so each orbit ends
// with the same count and the same z as on the general path (see README.md).
#pragma once

#include <cstdint>

namespace fylex::kernels {

// The steps that have a kernel (type numbers of the step table in brackets).
enum class Step : uint8_t {
    p0,  // (1)  z^2 + c
    p1,  // (2)  (1 - z) z c
    p3,  // (4)  z^2 c - 1
    p5,  // (6)  z^3 + c
    p8,  // (9)  the piecewise quadratic, scalar only
    a0,  // (52) four times w^2 + c
    d4,  // (86) (|x^2 - y^2 - c.re|, 2xy - c.im)
    d5,  // (87) (|x^2 - y^2| - c.re, 2xy - c.im)
};

// The kernel of a step type number, if it has one.
bool kernelstep(int type, Step& out);

// True when the vector kernels cover the step (the others run on the scalar kernel).
bool vectorstep(Step s);

struct Job {
    Step step = Step::p0;
    int iterations = 1;         // at least 1
    double bailout = 4;         // escape when x^2 + y^2 > bailout
    bool arglimitwhole = true;  // p8: the Limit is a whole number
    bool wantold = false;       // also report z before the last step
};

// Start values in, results out; arrays of n entries, structure of arrays.
struct Batch {
    int n = 0;
    const double* zr = nullptr;  // z at the start
    const double* zi = nullptr;
    const double* cr = nullptr;  // c
    const double* ci = nullptr;
    int* count = nullptr;     // the loop count at which the orbit ended (iterations if never)
    double* outzr = nullptr;  // z after the last step
    double* outzi = nullptr;
    double* oldzr = nullptr;  // z before the last step (only when Job::wantold)
    double* oldzi = nullptr;
};

// The instruction sets. Scalar runs everywhere; the others only after a CPU check.
enum class Isa : uint8_t { scalar, sse2, avx2 };

void runscalar(const Job& job, const Batch& b);
void runsse2(const Job& job, const Batch& b);
void runavx2(const Job& job, const Batch& b);

// The one place that picks: the best set this CPU runs (avx2, else sse2), or the one asked
// for when the CPU has it (a request for avx2 on a CPU without it gets sse2).
Isa bestisa();
bool cpuhasavx2();
using KernelFn = void (*)(const Job&, const Batch&);
KernelFn kernelfor(Isa isa, Step step);

}  // namespace fylex::kernels
