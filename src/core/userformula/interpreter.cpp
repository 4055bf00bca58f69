// The formula interpreter: one left-to-right sweep over the tokens with a value stack and
// an operator stack (operator precedence without a tree). See README.md for the rules.
#include "userformula/interpreter.h"

#include <cmath>

#include "complex/arithmetic.h"
#include "complex/elementary.h"
#include "complex/functiontable.h"
#include "formulas/stepcontext.h"
#include "formulas/steptable.h"

namespace fylex {
namespace {

constexpr int16_t kBarrier = 0;

struct OpEntry {
    int16_t token;
    uint8_t byte;
};

// The target code of a target token, or -1.
int targetcode(int16_t t) {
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

Complex boolean(bool b) { return {b ? 1.0 : 0.0, 0.0}; }

class Machine {
  public:
    Machine(StepContext& p, UserFormulas& uf, const FormulaProgram& prog)
        : p_(p),
          uf_(uf),
          o_(p.o),
          f_(p.f),
          prog_(prog),
          tok_(prog.tokens.data()),
          count_(prog.count()),
          ri_(prog.opstart) {}

    int run() {
        reset();
        for (k_ = 0; k_ < count_; ++k_) {
            const int16_t t = tok_[k_];
            if (skip_ && t != kTokEnd) {
                if (ownsbyte(t)) ++ri_;
                continue;
            }
            if (t >= kTokVarRead) {
                const int n = t - kTokVarRead;
                if (!pushvalue(n < uf_.varcount ? uf_.vartable[n].value : Complex{})) return 0;
                if (!reduce()) return 0;
                continue;
            }
            if (const int code = targetcode(t); code >= 0) {
                if (jumps(code)) continue;
                uf_.targets[static_cast<std::size_t>(ntargets_++)] = static_cast<int16_t>(code);
                continue;
            }
            switch (t) {
                case kTokOperand:
                    if (!pushvalue(operand(byte()))) return 0;
                    ++ri_;
                    if (!reduce()) return 0;
                    break;
                case kTokStep: {
                    // A built-in step: it reads z and c as they are now.
                    runstep(p_, byte() + 1);
                    if (!pushvalue({o_.newreal, o_.newimag})) return 0;
                    ++ri_;
                    if (!reduce()) return 0;
                    break;
                }
                case kTokCc:
                    if (!pushvalue({})) return 0;
                    if (!reduce()) return 0;
                    break;
                case kTokOperator:
                case kTokFunction:
                case kTokMod:
                case kTokFlip:
                case kTokReal:
                case kTokImag:
                    if (!pushop(t, byte())) return 0;
                    ++ri_;
                    break;
                case kTokOpen:
                    if (!pushvalue({})) return 0;
                    if (!pushop(kBarrier, 0)) return 0;
                    break;
                case kTokClose:
                    if (!close()) return 0;
                    break;
                case kTokEnd:
                    if (!statementend()) return 0;
                    break;
                default: break;  // no other token is made
            }
        }
        o_.newreal = o_.zreal;
        o_.newimag = o_.zimag;
        return 1;
    }

  private:
    uint8_t byteat(int index) const {
        return index >= 0 && index < kOpcodeBufferSize
                   ? uf_.opcodebuffer[static_cast<std::size_t>(index)]
                   : 0;
    }
    uint8_t byte() const { return byteat(ri_); }

    int fail(const char* caption, const char* text) {
        if (!p_.stopflag) p_.host.messagebox(text, caption, MsgButtons::Ok, MsgIcon::Information);
        p_.stopflag = true;
        return 0;
    }

    void reset() {
        vi_ = 0;
        vals_[0] = {};
        oi_ = 0;
        ops_[0] = {kBarrier, 0};
        ntargets_ = 0;
    }

    bool pushvalue(Complex v) {
        if (vi_ + 1 >= kStackSize) return fail(kCaptionStack, kTextNestedValues);
        vals_[++vi_] = v;
        return true;
    }

    bool pushop(int16_t t, uint8_t b) {
        if (oi_ + 1 >= kStackSize) return fail(kCaptionStack, kTextNestedOperators);
        ops_[++oi_] = {t, b};
        return true;
    }

    Complex operand(int code) const {
        const Complex z{o_.zreal, o_.zimag};
        const Complex c{o_.creal, o_.cimag};
        switch (code) {
            case 0: return {f_.ci, 0.0};
            case 1: return {f_.cr, 0.0};
            case 2: return {f_.limit, f_.si};
            case 3: return {f_.cr, f_.ci};
            case 4: return uf_.picell;
            case 5: return uf_.icell;
            case 6: return uf_.ecell;
            case 7: return {f_.convlimit, 0.0};
            case 8: return {f_.arglimit, 0.0};
            case 9: return z;
            case 10: return {z.im, 0.0};
            case 11: return {z.re, 0.0};
            case 12: return {o_.pixelreal, o_.pixelimag};
            case 13: return {c.im, 0.0};
            case 14: return {c.re, 0.0};
            case 15: return {o_.oldreal, o_.oldimag};
            case 16: return c;
            case 17: return {f_.arglimit, f_.convlimit};
            case 18: return {p_.iterreal, 0.0};
            default: return {};
        }
    }

    // The function-like tokens, applied to the top value.
    void applyfunction(const OpEntry& e) {
        Complex& v = vals_[vi_];
        switch (e.token) {
            case kTokFunction:
                // The table's rows that read z or c see them as they are now.
                p_.m.z = {o_.zreal, o_.zimag};
                p_.m.c = {o_.creal, o_.cimag};
                v = fneval(p_.m, v, e.byte);
                break;
            case kTokMod: v = {v.re * v.re + v.im * v.im, 0.0}; break;
            case kTokFlip: v = {v.im, v.re}; break;
            case kTokReal: v = {v.re, 0.0}; break;
            case kTokImag: v = {v.im, 0.0}; break;
            default: break;
        }
    }

    // Whether a binary operator must wait for a stronger one that follows: L is the
    // byte at the read index, T the next token.
    bool waits(uint8_t op) const {
        const int16_t t = k_ + 1 < count_ ? tok_[k_ + 1] : int16_t{kTokEnd};
        if (t == kTokClose || t == kTokEnd) return false;
        const uint8_t l = byte();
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

    bool applybinary(uint8_t op) {
        // An operator with no value below its right operand: a missing operand.
        if (vi_ < 1) return fail(kCaptionSyntax, kTextMissingOperand);
        const Complex l = vals_[vi_ - 1];
        const Complex r = vals_[vi_];
        Complex v;
        switch (op) {
            case 'A': v = cadd(l, r); break;
            case 'S': v = csub(l, r); break;
            case 'm': v = cmul(l, r); break;
            case 'd': v = cdiv(p_.m, l, r); break;
            case '^': v = cpowc(p_.m, l, r); break;
            case '=': v = boolean(l.re == r.re); break;
            case '!': v = boolean(l.re != r.re); break;
            case '<': v = boolean(l.re < r.re); break;
            case '#': v = boolean(l.re <= r.re); break;
            case '>': v = boolean(l.re > r.re); break;
            case '$': v = boolean(l.re >= r.re); break;
            case '&': v = boolean(l.re != 0.0 && r.re != 0.0); break;
            case '%': v = boolean(l.re != 0.0 || r.re != 0.0); break;
            default: v = r; break;
        }
        vals_[--vi_] = v;
        --oi_;
        return true;
    }

    // Applies what is complete on top of the operator stack. With `force` (at a closing
    // parenthesis) nothing waits.
    bool reduce(bool force = false) {
        while (ops_[oi_].token != kBarrier) {
            const OpEntry e = ops_[oi_];
            if (e.token != kTokOperator) {
                applyfunction(e);
                --oi_;
                continue;
            }
            if (e.byte == '~') {
                vals_[vi_] = cneg(vals_[vi_]);
                --oi_;
                continue;
            }
            if (e.byte != '^' && !force && waits(e.byte)) break;
            if (!applybinary(e.byte)) return false;
        }
        return true;
    }

    bool close() {
        if (!reduce(true)) return false;
        if (oi_ < 1 || vi_ < 1) return fail(kCaptionSyntax, kTextExtraClose);
        --oi_;  // the barrier
        // The value of the parentheses replaces their (0, 0) placeholder.
        vals_[vi_ - 1] = vals_[vi_];
        --vi_;
        return reduce();
    }

    // From the second iteration on, the first target met before the loop start of a
    // primary program jumps past the part that runs once per pixel.
    bool jumps(int code) {
        if (!uf_.assignedflags[static_cast<std::size_t>(code)] || uf_.firstpass ||
            p_.secondarymode || !prog_.hasloop || k_ >= prog_.looptoken)
            return false;
        k_ = prog_.looptoken;
        ri_ = prog_.loopopcode;
        reset();
        return true;
    }

    bool assign(int code, Complex v) {
        switch (code) {
            case kTargetC:
                o_.creal = v.re;
                o_.cimag = v.im;
                break;
            case kTargetZ:
                o_.zreal = v.re;
                o_.zimag = v.im;
                p_.m.squaresok = false;
                break;
            case kTargetX:
                o_.zreal = v.re;
                p_.m.squaresok = false;
                break;
            case kTargetY:
                o_.zimag = v.re;
                p_.m.squaresok = false;
                break;
            case kTargetPixel:
                o_.pixelreal = v.re;
                o_.pixelimag = v.im;
                break;
            case kTargetPi: uf_.picell = v; break;
            case kTargetI: uf_.icell = v; break;
            case kTargetE: uf_.ecell = v; break;
            case kTargetF1:
            case kTargetF1 + 1:
            case kTargetF1 + 2:
            case kTargetF1 + 3: {
                static constexpr const char* kRange[] = {"0<=F1#<=42", "0<=F2#<=42", "0<=F3#<=42",
                                                         "0<=F4#<=42"};
                const int slot = code - kTargetF1;
                const double n = std::trunc(v.re);
                // Only a valid function number is stored.
                if (!(n >= 0.0 && n <= 42.0)) return fail(kCaptionRange, kRange[slot]);
                int16_t* fn[] = {&f_.fn1, &f_.fn2, &f_.fn3, &f_.fn4};
                *fn[slot] = static_cast<int16_t>(n);
                break;
            }
            case kTargetIf:
                if (v.re != 1.0) skip_ = true;
                break;
            default: {
                const int n = code - kTargetVar;
                if (n >= 0 && n < uf_.varcount) uf_.vartable[n].value = v;
                break;
            }
        }
        uf_.assignedflags[static_cast<std::size_t>(code)] = 1;
        return true;
    }

    bool statementend() {
        if (skip_) {
            skip_ = false;
            return true;
        }
        if (vi_ < 0) return fail(kCaptionSyntax, kTextMissingOperand);
        if (ntargets_ == 0) {
            // A bare expression as the last statement is the program's verdict.
            if (k_ == count_ - 1 && vi_ > 0) {
                o_.bailvalue = vals_[vi_].re;
                uf_.resultflag = true;
            }
        } else {
            const Complex v = vals_[vi_];
            for (int j = ntargets_ - 1; j >= 0; --j)
                if (!assign(uf_.targets[static_cast<std::size_t>(j)], v)) return false;
        }
        reset();
        return true;
    }

    StepContext& p_;
    UserFormulas& uf_;
    OrbitState& o_;
    Figure& f_;
    const FormulaProgram& prog_;
    const int16_t* tok_;
    const int count_;
    int k_ = 0;   // token index
    int ri_ = 0;  // read index in opcodebuffer
    Complex vals_[kStackSize];
    OpEntry ops_[kStackSize];
    int vi_ = 0;
    int oi_ = 0;
    int ntargets_ = 0;
    bool skip_ = false;
};

}  // namespace

int formularun(StepContext& p, UserFormulas& uf, const FormulaProgram& prog) {
    if (prog.count() < 1) {
        p.o.newreal = p.o.zreal;
        p.o.newimag = p.o.zimag;
        return 1;
    }
    Machine m(p, uf, prog);
    return m.run();
}

}  // namespace fylex
