// The formula interpreter: runs a program's compiled form (compiledform.h), or walks its
// tokens (reference.cpp) when it has none that fits the stores. See README.md.
#include "userformula/interpreter.h"

#include "formulas/steptable.h"
#include "userformula/operations.h"

namespace fylex {
namespace {

bool fits(const CompiledForm& form, const UserFormulas& uf) {
    return form.ready && form.owner == &uf && form.generation == uf.generation &&
           (form.peekindex < 0 ||
            uf.opcodebuffer[static_cast<std::size_t>(form.peekindex)] == form.peekvalue);
}

int runcompiled(StepContext& p, UserFormulas& uf, const CompiledForm& form) {
    OrbitState& o = p.o;
    // Registers are written before they are read (lowering allocates them so): they need
    // no clearing at every run.
    struct Value {
        double re, im;
        Value& operator=(Complex v) {
            re = v.re;
            im = v.im;
            return *this;
        }
    } reg[kRegisterCount];
    const Complex* consts = form.consts.data();
    const auto get = [&](Src s) __attribute__((always_inline)) -> Complex {
        switch (s.kind) {
            case SrcKind::Reg: return {reg[s.index].re, reg[s.index].im};
            case SrcKind::Const: return consts[s.index];
            case SrcKind::Var: return uf.vartable[s.index].value;
            case SrcKind::Z: return {o.zreal, o.zimag};
            case SrcKind::C: return {o.creal, o.cimag};
            default: return formulaoperand(p, uf, s.index);
        }
    };
    bool skip = false;
    const Instr* code = form.code.data();
    const int n = static_cast<int>(form.code.size());
    for (int pc = 0; pc < n;) {
        const Instr& in = code[pc++];
        switch (in.op) {
            case Op::Add: reg[in.dst] = cadd(get(in.a), get(in.b)); break;
            case Op::Sub: reg[in.dst] = csub(get(in.a), get(in.b)); break;
            case Op::Mul: reg[in.dst] = cmul(get(in.a), get(in.b)); break;
            case Op::Div: reg[in.dst] = cdiv(p.m, get(in.a), get(in.b)); break;
            case Op::Pow: reg[in.dst] = cpowc(p.m, get(in.a), get(in.b)); break;
            case Op::Compare:
                reg[in.dst] =
                    applyoperator(p.m, static_cast<uint8_t>(in.arg), get(in.a), get(in.b));
                break;
            case Op::Right: reg[in.dst] = get(in.b); break;
            case Op::Neg: reg[in.dst] = cneg(get(in.a)); break;
            case Op::Function: reg[in.dst] = applytablefunction(p, in.arg, get(in.a)); break;
            case Op::Word:
                reg[in.dst] = applyplainword(static_cast<int16_t>(in.arg), get(in.a));
                break;
            case Op::Move: reg[in.dst] = get(in.a); break;
            case Op::SetFunctionOperands:
                p.m.z = {o.zreal, o.zimag};
                p.m.c = {o.creal, o.cimag};
                break;
            case Op::Step:
                runstep(p, in.arg + 1);
                reg[in.dst] = Complex{o.newreal, o.newimag};
                break;
            case Op::Check:
                // From the second iteration on, the part before the first colon is passed.
                if (uf.assignedflags[in.arg] && !uf.firstpass && !p.secondarymode) pc = in.jump;
                break;
            case Op::Fail: return formulafail(p, static_cast<FormulaFault>(in.arg));
            case Op::AssignZ: assignz(p, uf, get(in.a)); break;
            case Op::AssignC: assignc(p, uf, get(in.a)); break;
            case Op::AssignVar: assignvariable(uf, in.arg, get(in.a)); break;
            case Op::Assign:
                if (!assigntarget(p, uf, in.arg, get(in.a), skip)) return 0;
                break;
            case Op::EndIf:
                if (skip) {
                    skip = false;
                    pc = in.jump;
                }
                break;
            case Op::Verdict:
                o.bailvalue = get(in.a).re;
                uf.resultflag = true;
                break;
        }
    }
    o.newreal = o.zreal;
    o.newimag = o.zimag;
    return 1;
}

}  // namespace

int formularun(StepContext& p, UserFormulas& uf, const FormulaProgram& prog) {
    if (fits(prog.form, uf)) return runcompiled(p, uf, prog.form);
    return formularunreference(p, uf, prog);
}

bool usescompiledform(const UserFormulas& uf, const FormulaProgram& prog) {
    return fits(prog.form, uf);
}

}  // namespace fylex
