// The one place that picks a kernel: which step types have one, and which instruction set
// runs it on this CPU. Built with the baseline flags only.
#include "engine/kernels/kernel.h"

namespace fylex::kernels {

bool kernelstep(int type, Step& out) {
    switch (type) {
        case 1: out = Step::p0; return true;
        case 2: out = Step::p1; return true;
        case 4: out = Step::p3; return true;
        case 6: out = Step::p5; return true;
        case 9: out = Step::p8; return true;
        case 52: out = Step::a0; return true;
        case 86: out = Step::d4; return true;
        case 87: out = Step::d5; return true;
        default: return false;
    }
}

bool vectorstep(Step s) { return s != Step::p8; }

bool cpuhasavx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

Isa bestisa() {
#if defined(__x86_64__)
    return cpuhasavx2() ? Isa::avx2 : Isa::sse2;
#else
    return Isa::scalar;
#endif
}

KernelFn kernelfor(Isa isa, Step step) {
    if (!vectorstep(step)) return runscalar;
    switch (isa) {
        case Isa::avx2: return cpuhasavx2() ? runavx2 : runsse2;
        case Isa::sse2: return runsse2;
        default: return runscalar;
    }
}

}  // namespace fylex::kernels
