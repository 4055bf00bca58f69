// The formula interpreter: runs a program's compiled form (compiledform.h), or walks its
// tokens (reference.cpp) when it has none that fits the stores. See README.md.
#include "userformula/interpreter.h"

#include "formulas/steptable.h"
#include "userformula/operations.h"

namespace fylex {
namespace {

// A compiled form is used only when it was built against this same uf at its current generation.
// If the program's last operator peeked at the next program's first byte, that byte must also
// still hold the recorded value; otherwise formularun falls back to the token walk.
bool fits(const CompiledForm& form, const UserFormulas& uf) {
    return form.ready && form.owner == &uf && form.generation == uf.generation &&
           (form.peekindex < 0 ||
            uf.opcodebuffer[static_cast<std::size_t>(form.peekindex)] == form.peekvalue);
}

// The value slots of one run. Registers are written before they are read (lowering
// allocates them so) and are not cleared between runs.
class Slots {
  public:
    Complex operator[](int k) const { return {v_[k].re, v_[k].im}; }
    // Values are copied field by field into a fixed array of kSlotCount complex slots that lives
    // on the stack during one run.
    void set(int k, Complex c) {
        v_[k].re = c.re;
        v_[k].im = c.im;
    }
    // z, c and the pixel as the orbit holds them now.
    void load(const OrbitState& o) {
        set(kSlotZ, {o.zreal, o.zimag});
        set(kSlotC, {o.creal, o.cimag});
        set(kSlotPixel, {o.pixelreal, o.pixelimag});
    }

  private:
    struct Value {
        double re, im;
    } v_[kSlotCount];
};

int runcompiled(StepContext& p, UserFormulas& uf, const CompiledForm& form) {
    OrbitState& o = p.o;
    Slots s;
    // Orbit values go in first, then the constants, so a run starts with z, c and pixel as the
    // orbit holds them.
    s.load(o);
    for (const ConstSlot& k : form.consts) s.set(k.slot, k.value);
    // Set by assigntarget when an if# statement failed; the next EndIf consumes it and jumps.
    bool skip = false;
    const Instr* code = form.code.data();
    const int n = static_cast<int>(form.code.size());
    for (int pc = 0; pc < n;) {
        const Instr& in = code[pc++];
        switch (in.op) {
            case Op::Add: s.set(in.dst, cadd(s[in.a], s[in.b])); break;
            case Op::Sub: s.set(in.dst, csub(s[in.a], s[in.b])); break;
            case Op::Mul: s.set(in.dst, cmul(s[in.a], s[in.b])); break;
            case Op::Div: s.set(in.dst, cdiv(p.m, s[in.a], s[in.b])); break;
            case Op::Pow: s.set(in.dst, cpowc(p.m, s[in.a], s[in.b])); break;
            case Op::Compare:
                s.set(in.dst, applyoperator(p.m, static_cast<uint8_t>(in.arg), s[in.a], s[in.b]));
                break;
            case Op::MulAdd: s.set(in.dst, cadd(cmul(s[in.a], s[in.b]), s[in.c])); break;
            case Op::AddMul: s.set(in.dst, cadd(s[in.c], cmul(s[in.a], s[in.b]))); break;
            case Op::Right: s.set(in.dst, s[in.b]); break;
            case Op::Neg: s.set(in.dst, cneg(s[in.a])); break;
            case Op::Function: s.set(in.dst, applytablefunction(p, in.arg, s[in.a])); break;
            case Op::Word:
                s.set(in.dst, applyplainword(static_cast<int16_t>(in.arg), s[in.a]));
                break;
            case Op::Copy: s.set(in.dst, s[in.a]); break;
            case Op::LoadVar: s.set(in.dst, uf.vartable[in.arg].value); break;
            case Op::LoadOperand: s.set(in.dst, formulaoperand(p, uf, in.arg)); break;
            case Op::SetFunctionOperands:
                p.m.z = {o.zreal, o.zimag};
                p.m.c = {o.creal, o.cimag};
                break;
            case Op::Step:
                // The instruction holds a type index, and runstep takes it plus one. The step may
                // change the orbit, so all three slots are reloaded before its result is stored.
                runstep(p, in.arg + 1);
                s.load(o);
                s.set(in.dst, {o.newreal, o.newimag});
                break;
            case Op::Check:
                // From the second iteration on, the part before the first colon is passed.
                if (uf.assignedflags[in.arg] && !uf.firstpass && !p.secondarymode) pc = in.jump;
                break;
            case Op::Fail: return formulafail(p, static_cast<FormulaFault>(in.arg));
            case Op::AssignZ: {
                const Complex v = s[in.a];
                assignz(p, uf, v);
                // The z slot is kept equal to the orbit value, so later reads of z see the
                // assignment.
                s.set(kSlotZ, v);
                break;
            }
            case Op::AssignC: {
                const Complex v = s[in.a];
                assignc(p, uf, v);
                s.set(kSlotC, v);
                break;
            }
            case Op::AssignVar: assignvariable(uf, in.arg, s[in.a]); break;
            case Op::Assign:
                // A failed assignment ends the run with 0. Otherwise any target may have changed
                // the orbit, so z, c and pixel are reloaded.
                if (!assigntarget(p, uf, in.arg, s[in.a], skip)) return 0;
                s.load(o);
                break;
            case Op::EndIf:
                if (skip) {
                    skip = false;
                    pc = in.jump;
                }
                break;
            case Op::Verdict:
                o.bailvalue = s[in.a].re;
                uf.resultflag = true;
                break;
        }
    }
    // Whatever z holds at the end becomes the new orbit value.
    o.newreal = o.zreal;
    o.newimag = o.zimag;
    return 1;
}

}  // namespace

int formularun(StepContext& p, UserFormulas& uf, const FormulaProgram& prog) {
    // Chooses the compiled form when it fits, otherwise the reference token walk; usescompiledform
    // applies the same test.
    if (fits(prog.form, uf)) return runcompiled(p, uf, prog.form);
    return formularunreference(p, uf, prog);
}

bool usescompiledform(const UserFormulas& uf, const FormulaProgram& prog) {
    return fits(prog.form, uf);
}

}  // namespace fylex
