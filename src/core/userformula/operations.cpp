/*
 * Holds the out-of-line shared steps: reporting a formula fault as a message box that also raises
 * stopflag, and storing a value into a target code. Targets with inline helpers (c, z, variables)
 * return at once. The helpers mark their own flag, so only the other targets are marked at the
 * end.
 */
#include "userformula/operations.h"

#include <cmath>

namespace fylex {

// The box appears only while stopflag is still clear, so a stopping plot shows at most one
// message.
int formulafail(StepContext& p, const char* caption, const char* text) {
    if (!p.stopflag) p.host.messagebox(text, caption, MsgButtons::Ok, MsgIcon::Information);
    p.stopflag = true;
    return 0;
}

int formulafail(StepContext& p, FormulaFault fault) {
    switch (fault) {
        case FormulaFault::MissingOperand:
            return formulafail(p, kCaptionSyntax, kTextMissingOperand);
        case FormulaFault::ExtraClose: return formulafail(p, kCaptionSyntax, kTextExtraClose);
        case FormulaFault::NestedValues: return formulafail(p, kCaptionStack, kTextNestedValues);
        case FormulaFault::NestedOperators:
            return formulafail(p, kCaptionStack, kTextNestedOperators);
    }
    return 0;
}

// Codes from kTargetVar up fall to default; assignvariable ignores entries at or past varcount.
bool assigntarget(StepContext& p, UserFormulas& uf, int code, Complex v, bool& skip) {
    OrbitState& o = p.o;
    switch (code) {
        case kTargetC: assignc(p, uf, v); return true;
        case kTargetZ: assignz(p, uf, v); return true;
        case kTargetX:
            o.zreal = v.re;
            p.m.squaresok = false;
            break;
        case kTargetY:
            o.zimag = v.re;
            p.m.squaresok = false;
            break;
        case kTargetPixel:
            o.pixelreal = v.re;
            o.pixelimag = v.im;
            break;
        case kTargetPi: uf.picell = v; break;
        case kTargetI: uf.icell = v; break;
        case kTargetE: uf.ecell = v; break;
        case kTargetF1:
        case kTargetF1 + 1:
        case kTargetF1 + 2:
        case kTargetF1 + 3: {
            static constexpr const char* kRange[] = {"0<=F1#<=42", "0<=F2#<=42", "0<=F3#<=42",
                                                     "0<=F4#<=42"};
            const int slot = code - kTargetF1;
            // Truncation toward zero: 3.7 stores 3 and -0.5 gives -0, which passes the check; NaN
            // fails it because every comparison with NaN is false.
            const double n = std::trunc(v.re);
            // Only a valid function number is stored.
            if (!(n >= 0.0 && n <= 42.0)) {
                formulafail(p, kCaptionRange, kRange[slot]);
                return false;
            }
            int16_t* fn[] = {&p.f.fn1, &p.f.fn2, &p.f.fn3, &p.f.fn4};
            *fn[slot] = static_cast<int16_t>(n);
            break;
        }
        case kTargetIf:
            // Only the real part counts: (1, 5) runs the next statement, 0.999 skips it.
            if (v.re != 1.0) skip = true;
            break;
        default: assignvariable(uf, code - kTargetVar, v); return true;
    }
    uf.assignedflags[static_cast<std::size_t>(code)] = 1;
    return true;
}

}  // namespace fylex
