// The built-in formula types.
//
// `steptable` is the one registry of the 101 types: number, code, description,
// family, the frame flags, and the step functions. A step advances the orbit of the
// current pixel by one iteration: it reads z, c and zn from the orbit state and writes
// the new value to newreal/newimag. runstep() wraps the step in the frame that every
// type shares (Halley switch, Default Function mode, hypercomplex dispatch,
// Renormalize hook, Newton epilogue).
#pragma once

#include <array>
#include <cstdint>

namespace fylex {

struct StepContext;
struct Complex;

using StepFn = void (*)(StepContext&);
using CountFn = int (*)(const StepContext&);

enum class Family { Fixed, Selectable, Newton, Hyper, Piecewise, Frame };

// Frame flags.
enum StepFlag : uint32_t {
    kHalley = 1u << 0,         // phase 1: an Arg text "?h..." switches Halley's method on
    kNewtonEnd = 1u << 1,      // phase 6: the Newton epilogue
    kDefaultNewton = 1u << 2,  // Default Function mode sets newflag = 2
    kDefaultRenorm = 1u << 3,  // Default Function mode sets qflag = 2
    kNoRenorm = 1u << 4,       // no Renormalize hook in the complex step
    kHRenorm = 1u << 5,        // the hook uses the hypercomplex old value
    kMagnet = 1u << 6,         // p6, s8: the hook runs whatever qflag is, unless Newton is on
    kAlwaysHyper = 1u << 7,    // always the hypercomplex step
    kNoFrame = 1u << 8,        // placeholders and the sphere entry: no frame at all
    kNoHyperRenorm = 1u << 9,  // no Renormalize hook in the hypercomplex step
    kHyperRenormFraction = 1u << 10,  // hypercomplex hook only while Limit is not integral
    // The step rewrites a working parameter as it runs (p7 floors S; s5, s9, t0 and b5
    // normalise Limit; a8 clamps fn1) and the figure keeps the change, so a pixel depends
    // on the pixels before it: such a plot runs on one thread.
    kRewritesFigure = 1u << 11,
    // The step is plain double arithmetic on z and c (no library function, no guard, no
    // state): engine/kernels has a specialised loop for it.
    kPlainArithmetic = 1u << 12,
};

struct StepInfo {
    int number;         // 1..101
    const char* code;   // "p0" .. "f9"; "" for entry 51
    const char* label;  // the description shown in the formula lists; nullptr for f0..f9
    Family family;
    uint32_t flags;
    int attractors;    // attractor count set by the Newton epilogue; 0 leaves it alone
    StepFn step;       // phase 4; nullptr for the types that only iterate hz, and entry 51
    StepFn hyperstep;  // the hypercomplex variant; nullptr when there is none
    // Newton epilogue of a converged orbit: stores the roots or names the root reached;
    // nullptr sets attractor = 1. Only the complex step uses it.
    StepFn identify = nullptr;
    // The attractor count when it depends on the figure (s5, s9); overrides `attractors`.
    CountFn countof = nullptr;
};

inline constexpr int kStepCount = 101;

// The entry of type n (1..101).
const StepInfo& stepinfo(int n);

// True when the type can run: with `hyper` set (or for the types that always iterate hz)
// it needs a hypercomplex variant, except d7 and d8, which have none and run their plain
// step. Entry 51 and numbers outside 1..101 cannot run.
bool stepavailable(int n, bool hyper);

// Runs the step of type n with its frame.
void runstep(StepContext& p, int n);

// The Renormalize tests: against zn (renormtest) or the hypercomplex old value.
void renormtest(StepContext& p);
void hrenormtest(StepContext& p);

}  // namespace fylex
