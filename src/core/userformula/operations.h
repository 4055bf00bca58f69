// The pieces of evaluation that both ways of running a program share: reading an operand,
// applying an operator or a function-like word, assigning a target and reporting an error.
// The token walker (reference.cpp) and the compiled form (interpreter.cpp) call the same
// functions, so a value comes out of the same arithmetic whichever of them runs.
#pragma once

#include <cstdint>

#include "complex/arithmetic.h"
#include "complex/complex.h"
#include "complex/elementary.h"
#include "complex/functiontable.h"
#include "formulas/stepcontext.h"
#include "userformula/program.h"

namespace fylex {

// The target code of a target token, or -1.
inline int formulatargetcode(int16_t t) {
    if (t >= kTokVarTarget && t < kTokVarTarget + kVarTableSize)
        return kTargetVar + (t - kTokVarTarget);
    switch (t) {
        case kTokIf: return kTargetIf;
        case kTokF1: return kTargetF1;
        case kTokF1 + 1: return kTargetF1 + 1;
        case kTokF1 + 2: return kTargetF1 + 2;
        case kTokF1 + 3: return kTargetF1 + 3;
        case kTokCTarget: return kTargetC;
        case kTokETarget: return kTargetE;
        case kTokITarget: return kTargetI;
        case kTokPixelTarget: return kTargetPixel;
        case kTokPiTarget: return kTargetPi;
        case kTokXTarget: return kTargetX;
        case kTokYTarget: return kTargetY;
        case kTokZTarget: return kTargetZ;
        default: return -1;
    }
}

inline Complex formulaboolean(bool b) { return {b ? 1.0 : 0.0, 0.0}; }

// The value of the predefined operand `code` (the table in README.md), read now.
inline Complex formulaoperand(const StepContext& p, const UserFormulas& uf, int code) {
    const OrbitState& o = p.o;
    const Figure& f = p.f;
    switch (code) {
        case 0: return {f.ci, 0.0};
        case 1: return {f.cr, 0.0};
        case 2: return {f.limit, f.si};
        case 3: return {f.cr, f.ci};
        case 4: return uf.picell;
        case 5: return uf.icell;
        case 6: return uf.ecell;
        case 7: return {f.convlimit, 0.0};
        case 8: return {f.arglimit, 0.0};
        case 9: return {o.zreal, o.zimag};
        case 10: return {o.zimag, 0.0};
        case 11: return {o.zreal, 0.0};
        case 12: return {o.pixelreal, o.pixelimag};
        case 13: return {o.cimag, 0.0};
        case 14: return {o.creal, 0.0};
        case 15: return {o.oldreal, o.oldimag};
        case 16: return {o.creal, o.cimag};
        case 17: return {f.arglimit, f.convlimit};
        case 18: return {p.iterreal, 0.0};
        default: return {};
    }
}

// A binary operator (its opcode byte) applied to a left and a right operand. `m` is
// touched only by the guards of "/" and "^".
inline Complex applyoperator(MathContext& m, uint8_t op, Complex l, Complex r) {
    switch (op) {
        case 'A': return cadd(l, r);
        case 'S': return csub(l, r);
        case 'm': return cmul(l, r);
        case 'd': return cdiv(m, l, r);
        case '^': return cpowc(m, l, r);
        case '=': return formulaboolean(l.re == r.re);
        case '!': return formulaboolean(l.re != r.re);
        case '<': return formulaboolean(l.re < r.re);
        case '#': return formulaboolean(l.re <= r.re);
        case '>': return formulaboolean(l.re > r.re);
        case '$': return formulaboolean(l.re >= r.re);
        case '&': return formulaboolean(l.re != 0.0 && r.re != 0.0);
        case '%': return formulaboolean(l.re != 0.0 || r.re != 0.0);
        default: return r;
    }
}

// Whether the binary operator `op` waits for a stronger one: `l` is the byte of the
// operator or operand that follows (the next token being neither ")" nor a statement end).
inline bool operatorwaits(uint8_t op, uint8_t l) {
    switch (op) {
        case '=':
        case '!':
        case '<':
        case '#':
        case '>':
        case '$': return l > '?';
        case '&':
        case '%': return l != '&' && l != '%';
        case 'A':
        case 'S': return l > 'S';
        case 'm':
        case 'd': return l == '^';
        default: return false;
    }
}

// The function-like words that need no context: modulus, flip, real, imag.
inline Complex applyplainword(int16_t token, Complex v) {
    switch (token) {
        case kTokMod: return {v.re * v.re + v.im * v.im, 0.0};
        case kTokFlip: return {v.im, v.re};
        case kTokReal: return {v.re, 0.0};
        case kTokImag: return {v.im, 0.0};
        default: return v;
    }
}

// A function of the function table. The rows that read z or c see them as they are now.
inline Complex applytablefunction(StepContext& p, int n, Complex v) {
    p.m.z = {p.o.zreal, p.o.zimag};
    p.m.c = {p.o.creal, p.o.cimag};
    return fneval(p.m, v, n);
}

// The error kinds found while running, with their message boxes.
enum class FormulaFault : uint8_t {
    MissingOperand,
    ExtraClose,
    NestedValues,
    NestedOperators,
};

// Shows the box (unless the plot is stopping already), raises stopflag; returns 0.
int formulafail(StepContext& p, const char* caption, const char* text);
int formulafail(StepContext& p, FormulaFault fault);

// Assigns `v` to target `code` and marks it assigned. An if# whose value is not exactly 1
// sets `skip`. Returns false (after formulafail) for a function number out of range.
bool assigntarget(StepContext& p, UserFormulas& uf, int code, Complex v, bool& skip);

// The most frequent targets, inline.
inline void assignz(StepContext& p, UserFormulas& uf, Complex v) {
    p.o.zreal = v.re;
    p.o.zimag = v.im;
    p.m.squaresok = false;
    uf.assignedflags[kTargetZ] = 1;
}

inline void assignc(StepContext& p, UserFormulas& uf, Complex v) {
    p.o.creal = v.re;
    p.o.cimag = v.im;
    uf.assignedflags[kTargetC] = 1;
}

// Every variable token names an existing entry (the compiler makes the entry first).
inline void assignvariable(UserFormulas& uf, int n, Complex v) {
    if (n < 0 || n >= uf.varcount) return;
    uf.vartable[static_cast<std::size_t>(n)].value = v;
    uf.assignedflags[static_cast<std::size_t>(kTargetVar + n)] = 1;
}

}  // namespace fylex
