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

struct Plotter;
struct Complex;

using StepFn = void (*)(Plotter&);

enum class Family { Fixed, Selectable, Newton, Hyper, Piecewise, Frame };

// Frame flags.
enum StepFlag : uint32_t {
    kHalley = 1u << 0,         // phase 1: an Arg text "?h..." switches Halley's method on
    kNewtonEnd = 1u << 1,      // phase 6: the Newton epilogue
    kDefaultNewton = 1u << 2,  // Default Function mode sets newflag = 2
    kDefaultRenorm = 1u << 3,  // Default Function mode sets qflag = 2
    kNoRenorm = 1u << 4,       // no Renormalize hook
    kHRenorm = 1u << 5,        // the hook uses the hypercomplex old value
    kMagnet = 1u << 6,         // p6, s8: the hook runs whatever qflag is, unless Newton is on
    kAlwaysHyper = 1u << 7,    // always the hypercomplex step
    kNoFrame = 1u << 8,        // placeholders and the sphere entry: no frame at all
};

struct StepInfo {
    int number;          // 1..101
    const char* code;    // "p0" .. "f9"; "" for entry 51
    const char* label;   // the description shown in the formula lists; nullptr for f0..f9
    Family family;
    uint32_t flags;
    int attractors;      // attractor count set by the Newton epilogue; 0 leaves it alone
    StepFn step;         // phase 4; nullptr while the type is not built
    StepFn hyperstep;    // the hypercomplex variant; nullptr when there is none (yet)
};

inline constexpr int kStepCount = 101;

// The entry of type n (1..101).
const StepInfo& stepinfo(int n);

// True when the type can run: built, and when `hyper` is set, with a hypercomplex
// variant (or none is needed).
bool stepavailable(int n, bool hyper);

// Runs the step of type n with its frame.
void runstep(Plotter& p, int n);

// The Renormalize tests: against zn (renormtest) or the hypercomplex old value.
void renormtest(Plotter& p);
void hrenormtest(Plotter& p);

}  // namespace fylex
