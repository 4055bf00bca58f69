// The plain evaluation of a program: one left-to-right sweep over the tokens with a value
// stack and an operator stack (operator precedence without a tree). It is the definition
// of what a program does; the compiled form (lowering.cpp, interpreter.cpp) must do the
// same, and the tests hold the two side by side. See README.md for the rules.
#include "formulas/steptable.h"
#include "userformula/interpreter.h"
#include "userformula/operations.h"

namespace fylex {
namespace {

class Machine {
  public:
    Machine(StepContext& p, UserFormulas& uf, const FormulaProgram& prog)
        : p_(p),
          uf_(uf),
          o_(p.o),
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
            if (const int code = formulatargetcode(t); code >= 0) {
                if (jumps(code)) continue;
                uf_.targets[static_cast<std::size_t>(ntargets_++)] = static_cast<int16_t>(code);
                continue;
            }
            switch (t) {
                case kTokOperand:
                    if (!pushvalue(formulaoperand(p_, uf_, byte()))) return 0;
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
    static constexpr int16_t kBarrier = 0;

    struct OpEntry {
        int16_t token;
        uint8_t byte;
    };

    uint8_t byteat(int index) const {
        return index >= 0 && index < kOpcodeBufferSize
                   ? uf_.opcodebuffer[static_cast<std::size_t>(index)]
                   : 0;
    }
    uint8_t byte() const { return byteat(ri_); }

    bool fail(FormulaFault fault) { return formulafail(p_, fault) != 0; }

    void reset() {
        vi_ = 0;
        vals_[0] = {};
        oi_ = 0;
        ops_[0] = {kBarrier, 0};
        ntargets_ = 0;
    }

    bool pushvalue(Complex v) {
        if (vi_ + 1 >= kStackSize) return fail(FormulaFault::NestedValues);
        vals_[++vi_] = v;
        return true;
    }

    bool pushop(int16_t t, uint8_t b) {
        if (oi_ + 1 >= kStackSize) return fail(FormulaFault::NestedOperators);
        ops_[++oi_] = {t, b};
        return true;
    }

    // Whether a binary operator must wait for a stronger one that follows: L is the
    // byte at the read index, T the next token.
    bool waits(uint8_t op) const {
        const int16_t t = k_ + 1 < count_ ? tok_[k_ + 1] : int16_t{kTokEnd};
        if (t == kTokClose || t == kTokEnd) return false;
        return operatorwaits(op, byte());
    }

    bool applybinary(uint8_t op) {
        // An operator with no value below its right operand: a missing operand.
        if (vi_ < 1) return fail(FormulaFault::MissingOperand);
        vals_[vi_ - 1] = applyoperator(p_.m, op, vals_[vi_ - 1], vals_[vi_]);
        --vi_;
        --oi_;
        return true;
    }

    // Applies what is complete on top of the operator stack. With `force` (at a closing
    // parenthesis) nothing waits.
    bool reduce(bool force = false) {
        while (ops_[oi_].token != kBarrier) {
            const OpEntry e = ops_[oi_];
            if (e.token == kTokFunction) {
                vals_[vi_] = applytablefunction(p_, e.byte, vals_[vi_]);
                --oi_;
                continue;
            }
            if (e.token != kTokOperator) {
                vals_[vi_] = applyplainword(e.token, vals_[vi_]);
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
        if (oi_ < 1 || vi_ < 1) return fail(FormulaFault::ExtraClose);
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

    bool statementend() {
        if (skip_) {
            skip_ = false;
            return true;
        }
        if (vi_ < 0) return fail(FormulaFault::MissingOperand);
        if (ntargets_ == 0) {
            // A bare expression as the last statement is the program's verdict.
            if (k_ == count_ - 1 && vi_ > 0) {
                o_.bailvalue = vals_[vi_].re;
                uf_.resultflag = true;
            }
        } else {
            const Complex v = vals_[vi_];
            for (int j = ntargets_ - 1; j >= 0; --j)
                if (!assigntarget(p_, uf_, uf_.targets[static_cast<std::size_t>(j)], v, skip_))
                    return false;
        }
        reset();
        return true;
    }

    StepContext& p_;
    UserFormulas& uf_;
    OrbitState& o_;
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

int formularunreference(StepContext& p, UserFormulas& uf, const FormulaProgram& prog) {
    if (prog.count() < 1) {
        p.o.newreal = p.o.zreal;
        p.o.newimag = p.o.zimag;
        return 1;
    }
    Machine m(p, uf, prog);
    return m.run();
}

}  // namespace fylex
