// Lowering: runs the interpreter's stack machine (reference.cpp) over symbols instead of
// values and writes down, in order, every operation it would perform. A symbol says where
// the value of a stack entry can be read: a register, a constant, a variable, or a
// predefined operand read when it is used. See README.md.
#include "userformula/lowering.h"

#include <cfenv>

#include "userformula/operations.h"

namespace fylex {
namespace {

constexpr int16_t kBarrier = 0;

struct OpEntry {
    int16_t token;
    uint8_t byte;
};

// Where the value of a stack entry is.
enum class SymKind : uint8_t { Reg, Const, Var, Z, C, Pixel, Operand };

struct Sym {
    SymKind kind = SymKind::Const;
    uint16_t index = 0;  // register, constant, vartable entry or operand code
};

// A value read from the orbit or the figure: it may change when a built-in step runs.
bool islive(Sym s) {
    return s.kind == SymKind::Z || s.kind == SymKind::C || s.kind == SymKind::Pixel ||
           s.kind == SymKind::Operand;
}

// The rows of the function table that read nothing of the context but the guard mode.
bool argumentonly(int n) { return n != 8 && n != 9 && n != 23 && n != 38 && n != 40; }

// One operation on constants, evaluated while compiling.
struct Fold {
    enum Kind { Binary, Negate, Word, Function } kind;
    int code;  // operator byte, word token or function number
    Complex l, r;
};

// Kept out of line so that its arithmetic is done between the flag calls around it.
[[gnu::noinline]] void evaluate(MathContext& m, const Fold& f, Complex* out) {
    switch (f.kind) {
        case Fold::Binary: *out = applyoperator(m, static_cast<uint8_t>(f.code), f.l, f.r); break;
        case Fold::Negate: *out = cneg(f.r); break;
        case Fold::Word: *out = applyplainword(static_cast<int16_t>(f.code), f.r); break;
        case Fold::Function: *out = fneval(m, f.r, f.code); break;
    }
}

// True when the operation gives its value and nothing else: no floating-point fault flag
// and no guard (tested in guard mode, where every guard would report). Then the folded
// value is what every run would compute, and no run could have noticed the operation.
bool foldclean(const Fold& f, Complex& out) {
    std::fexcept_t saved;
    std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    MathContext m;
    m.guardmode = true;
    evaluate(m, f, &out);
    const bool faults =
        std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW) != 0;
    std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
    return !faults && m.overflowflag == 0;
}

class Lowerer {
  public:
    Lowerer(const UserFormulas& uf, const FormulaProgram& prog, CompiledForm& out)
        : uf_(uf), prog_(prog), out_(out), tok_(prog.tokens.data()), count_(prog.count()) {}

    bool run() {
        // The read index in opcodebuffer before each token: the bytes go in token order.
        readindex_.resize(static_cast<std::size_t>(count_) + 1);
        int ri = prog_.opstart;
        for (int k = 0; k < count_; ++k) {
            readindex_[static_cast<std::size_t>(k)] = ri;
            if (ownsbyte(tok_[k])) ++ri;
        }
        readindex_[static_cast<std::size_t>(count_)] = ri;
        ownend_ = ri;
        if (prog_.hasloop &&
            (prog_.looptoken < 0 || prog_.looptoken >= count_ || tok_[prog_.looptoken] != kTokEnd ||
             prog_.loopopcode != readindex_[static_cast<std::size_t>(prog_.looptoken) + 1]))
            return false;

        statementpc_.assign(static_cast<std::size_t>(count_) + 1, -1);
        pool_.push_back({});  // constant 0: (0, 0)
        poolslot_.push_back(-1);
        reset(0);
        for (k_ = 0; k_ < count_; ++k_) {
            const int16_t t = tok_[k_];
            if (t == kTokEnd) {
                if (!dead_) statementend();
                reset(k_ + 1);
            } else if (!dead_) {
                token(t);
            }
        }
        statementpc_[static_cast<std::size_t>(count_)] = pc();
        for (const Fixup& x : fixups_) {
            const int target = statementpc_[static_cast<std::size_t>(x.token)];
            if (target < 0) return false;
            out_.code[static_cast<std::size_t>(x.instr)].jump = target;
        }
        return !full_;
    }

  private:
    struct Fixup {
        int instr;
        int token;  // the statement that starts at this token
    };

    int pc() const { return static_cast<int>(out_.code.size()); }

    uint8_t byteat(int index) {
        if (index < 0 || index >= kOpcodeBufferSize) return 0;
        const uint8_t b = uf_.opcodebuffer[static_cast<std::size_t>(index)];
        // Past the program's own bytes: the next program's first byte, if any.
        if (index >= ownend_) {
            out_.peekindex = index;
            out_.peekvalue = b;
        }
        return b;
    }

    // The byte of the current token.
    uint8_t byte() { return byteat(readindex_[static_cast<std::size_t>(k_)]); }

    void emit(Op op, int dst = 0, int arg = 0, int a = 0, int b = 0) {
        Instr in;
        in.op = op;
        in.dst = static_cast<uint8_t>(dst);
        in.a = static_cast<uint8_t>(a);
        in.b = static_cast<uint8_t>(b);
        in.arg = static_cast<uint16_t>(arg);
        out_.code.push_back(in);
    }

    Sym constant(Complex v) {
        if (v.re == 0.0 && v.im == 0.0 && !std::signbit(v.re) && !std::signbit(v.im))
            return {SymKind::Const, 0};
        pool_.push_back(v);
        poolslot_.push_back(-1);
        return {SymKind::Const, static_cast<uint16_t>(pool_.size() - 1)};
    }

    static Sym reg(int r) { return {SymKind::Reg, static_cast<uint16_t>(r)}; }

    // The lowest register that no stack entry holds, other than `also`.
    int allocate(int also = -1) const {
        bool used[kRegisterCount] = {};
        for (int j = 0; j <= vi_; ++j)
            if (vals_[j].kind == SymKind::Reg) used[vals_[j].index] = true;
        if (also >= 0) used[also] = true;
        int r = 0;
        while (used[r]) ++r;
        return r;
    }

    // The slot an instruction reads `s` from. A variable or a predefined operand other
    // than z, c and the pixel is read into a fresh register (`temp`, other than `also`)
    // first; it cannot have changed since it was pushed.
    int slot(Sym s, int also, int& temp) {
        switch (s.kind) {
            case SymKind::Reg: return s.index;
            case SymKind::Z: return kSlotZ;
            case SymKind::C: return kSlotC;
            case SymKind::Pixel: return kSlotPixel;
            case SymKind::Const: {
                int& k = poolslot_[s.index];
                if (k < 0) {
                    if (nextconst_ >= kSlotCount) {
                        full_ = true;
                        return 0;
                    }
                    k = nextconst_++;
                    out_.consts.push_back({static_cast<uint8_t>(k), pool_[s.index]});
                }
                return k;
            }
            case SymKind::Var:
            case SymKind::Operand:
                temp = allocate(also);
                emit(s.kind == SymKind::Var ? Op::LoadVar : Op::LoadOperand, temp, s.index);
                return temp;
        }
        return 0;
    }

    int slot(Sym s) {
        int temp = -1;
        return slot(s, -1, temp);
    }

    void reset(int k) {
        product_ = pc();  // a statement's first instruction may be a jump target
        vi_ = 0;
        vals_[0] = constant({});
        oi_ = 0;
        ops_[0] = {kBarrier, 0};
        targets_.clear();
        dead_ = false;
        statementpc_[static_cast<std::size_t>(k)] = pc();
    }

    // An error of the stack machine: the statement ends here at every run.
    void fail(FormulaFault fault) {
        emit(Op::Fail, 0, static_cast<int>(fault));
        dead_ = true;
    }

    bool push(Sym s) {
        if (vi_ + 1 >= kStackSize) {
            fail(FormulaFault::NestedValues);
            return false;
        }
        vals_[++vi_] = s;
        return true;
    }

    bool pushop(int16_t t, uint8_t b) {
        if (oi_ + 1 >= kStackSize) {
            fail(FormulaFault::NestedOperators);
            return false;
        }
        ops_[++oi_] = {t, b};
        return true;
    }

    Sym variable(int n) {
        if (n >= kVarTableSize) return constant({});
        const VarEntry& v = uf_.vartable[static_cast<std::size_t>(n)];
        // A number's entry never changes after it is made.
        if (n < uf_.varcount && v.number) return constant(v.value);
        return {SymKind::Var, static_cast<uint16_t>(n)};
    }

    static Sym operand(int code) {
        if (code == 9) return {SymKind::Z, 0};
        if (code == 16) return {SymKind::C, 0};
        if (code == 12) return {SymKind::Pixel, 0};
        return {SymKind::Operand, static_cast<uint16_t>(code)};
    }

    // A live value read into a register now.
    Sym keep(Sym s) {
        const int r = allocate();
        if (s.kind == SymKind::Operand)
            emit(Op::LoadOperand, r, s.index);
        else
            emit(Op::Copy, r, 0, slot(s));
        return reg(r);
    }

    // Live values on the stack are read before a built-in step may change what they read.
    void materialize() {
        for (int j = 0; j <= vi_; ++j)
            if (islive(vals_[j])) vals_[j] = keep(vals_[j]);
    }

    void token(int16_t t) {
        if (t >= kTokVarRead) {
            if (push(variable(t - kTokVarRead))) reduce(false);
            return;
        }
        if (const int code = formulatargetcode(t); code >= 0) {
            if (prog_.hasloop && k_ < prog_.looptoken) {
                emit(Op::Check, 0, code);
                fixups_.push_back({pc() - 1, prog_.looptoken + 1});
            }
            targets_.push_back(code);
            return;
        }
        switch (t) {
            case kTokOperand:
                if (push(operand(byte()))) reduce(false);
                break;
            case kTokStep: {
                materialize();
                const int r = allocate();
                emit(Op::Step, r, byte());
                if (push(reg(r))) reduce(false);
                break;
            }
            case kTokCc:
                if (push(constant({}))) reduce(false);
                break;
            case kTokOperator:
            case kTokFunction:
            case kTokMod:
            case kTokFlip:
            case kTokReal:
            case kTokImag: pushop(t, byte()); break;
            case kTokOpen:
                if (push(constant({}))) pushop(kBarrier, 0);
                break;
            case kTokClose: close(); break;
            default: break;
        }
    }

    bool waits(uint8_t op) {
        const int16_t t = k_ + 1 < count_ ? tok_[k_ + 1] : int16_t{kTokEnd};
        if (t == kTokClose || t == kTokEnd) return false;
        return operatorwaits(op, byteat(readindex_[static_cast<std::size_t>(k_) + 1]));
    }

    // A function-like word or the unary minus on the top entry.
    void unary(Fold::Kind kind, int code) {
        const Sym s = vals_[vi_];
        if (s.kind == SymKind::Const && (kind != Fold::Function || argumentonly(code))) {
            Complex v;
            if (foldclean({kind, code, {}, pool_[s.index]}, v)) {
                // The call still leaves z and c in the context, as it would at run time.
                if (kind == Fold::Function) emit(Op::SetFunctionOperands);
                vals_[vi_] = constant(v);
                return;
            }
        }
        int temp = -1;
        const int a = slot(s, -1, temp);
        const int dst = s.kind == SymKind::Reg ? s.index : temp >= 0 ? temp : allocate();
        const Op op = kind == Fold::Negate ? Op::Neg : kind == Fold::Word ? Op::Word : Op::Function;
        emit(op, dst, code, a);
        vals_[vi_] = reg(dst);
    }

    static Op binaryop(uint8_t byte) {
        switch (byte) {
            case 'A': return Op::Add;
            case 'S': return Op::Sub;
            case 'm': return Op::Mul;
            case 'd': return Op::Div;
            case '^': return Op::Pow;
            case '=':
            case '!':
            case '<':
            case '#':
            case '>':
            case '$':
            case '&':
            case '%': return Op::Compare;
            default: return Op::Right;
        }
    }

    void binary(uint8_t byte) {
        const Sym l = vals_[vi_ - 1];
        const Sym r = vals_[vi_];
        Complex v;
        if (l.kind == SymKind::Const && r.kind == SymKind::Const &&
            foldclean({Fold::Binary, byte, pool_[l.index], pool_[r.index]}, v)) {
            vals_[vi_ - 1] = constant(v);
            return;
        }
        int ta = -1, tb = -1;
        const int a = slot(l, -1, ta);
        const int b = slot(r, ta, tb);
        int dst = l.kind == SymKind::Reg ? l.index : r.kind == SymKind::Reg ? r.index : ta;
        if (dst < 0) dst = tb >= 0 ? tb : allocate();
        vals_[vi_ - 1] = reg(dst);
        // A sum whose operand is the product just computed takes it over: the product's
        // register is read by nothing else (each register belongs to one stack entry).
        if (byte == 'A' && pc() > product_) {
            Instr& last = out_.code.back();
            if (last.op == Op::Mul && (last.dst == a || last.dst == b)) {
                last.op = last.dst == a ? Op::MulAdd : Op::AddMul;
                last.c = static_cast<uint8_t>(last.dst == a ? b : a);
                last.dst = static_cast<uint8_t>(dst);
                return;
            }
        }
        emit(binaryop(byte), dst, byte, a, b);
    }

    void reduce(bool force) {
        while (!dead_ && ops_[oi_].token != kBarrier) {
            const OpEntry e = ops_[oi_];
            if (e.token == kTokFunction) {
                unary(Fold::Function, e.byte);
            } else if (e.token != kTokOperator) {
                unary(Fold::Word, e.token);
            } else if (e.byte == '~') {
                unary(Fold::Negate, 0);
            } else {
                if (e.byte != '^' && !force && waits(e.byte)) break;
                if (vi_ < 1) {
                    fail(FormulaFault::MissingOperand);
                    return;
                }
                binary(e.byte);
                --vi_;
            }
            --oi_;
        }
    }

    void close() {
        reduce(true);
        if (dead_) return;
        if (oi_ < 1 || vi_ < 1) {
            fail(FormulaFault::ExtraClose);
            return;
        }
        --oi_;  // the barrier
        // The value of the parentheses replaces their placeholder: only the symbol moves.
        vals_[vi_ - 1] = vals_[vi_];
        --vi_;
        reduce(false);
    }

    void statementend() {
        if (targets_.empty()) {
            if (k_ == count_ - 1 && vi_ > 0) emit(Op::Verdict, 0, 0, slot(vals_[vi_]));
            return;
        }
        Sym v = vals_[vi_];
        // An assignment may change what a live value reads: the later targets get the
        // value as it was.
        if (targets_.size() > 1 && islive(v)) v = keep(v);
        const int a = slot(v);
        bool condition = false;
        for (std::size_t j = targets_.size(); j-- > 0;) {
            const int code = targets_[j];
            if (code == kTargetZ)
                emit(Op::AssignZ, 0, 0, a);
            else if (code == kTargetC)
                emit(Op::AssignC, 0, 0, a);
            else if (code >= kTargetVar)
                emit(Op::AssignVar, 0, code - kTargetVar, a);
            else
                emit(Op::Assign, 0, code, a);
            if (code == kTargetIf) condition = true;
        }
        if (!condition) return;
        // When the condition fails the next statement is passed over: go on after it.
        int next = k_ + 1;
        while (next < count_ && tok_[next] != kTokEnd) ++next;
        emit(Op::EndIf);
        fixups_.push_back({pc() - 1, next < count_ ? next + 1 : count_});
    }

    const UserFormulas& uf_;
    const FormulaProgram& prog_;
    CompiledForm& out_;
    const int16_t* tok_;
    const int count_;
    std::vector<int> readindex_;
    int ownend_ = 0;
    std::vector<int> statementpc_;
    std::vector<Fixup> fixups_;
    std::vector<Complex> pool_;  // constants met while lowering, folded ones included
    std::vector<int> poolslot_;  // the slot of each, once an instruction reads it
    int nextconst_ = kFirstConstSlot;
    bool full_ = false;  // more constants read than slots: the form is not used
    int k_ = 0;
    Sym vals_[kStackSize];
    OpEntry ops_[kStackSize];
    int vi_ = 0;
    int oi_ = 0;
    std::vector<int> targets_;
    bool dead_ = false;
    int product_ = 0;  // instructions before this index are not fused with
};

}  // namespace

void lowerprogram(const UserFormulas& uf, FormulaProgram& prog) {
    prog.form = CompiledForm{};
    if (prog.count() < 1) return;
    CompiledForm form;
    Lowerer l(uf, prog, form);
    if (!l.run()) return;
    form.ready = true;
    form.owner = &uf;
    form.generation = uf.generation;
    prog.form = std::move(form);
}

}  // namespace fylex
