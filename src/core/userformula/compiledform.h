// The compiled form of a program: the token program with every decision that does not
// depend on values taken in advance. See README.md ("Compiled form").
//
// Within a statement the interpreter's stacks move the same way at every run: which
// operator applies when, how deep the stacks get and where an error is raised depend only
// on the tokens and their bytes. lowering.cpp therefore runs the stack machine once over
// symbols instead of values and writes down the operations it would perform, in their
// order, as instructions over a small file of value slots. What remains for run time is
// the arithmetic, the values read, the targets written, the jump past the per-pixel part,
// the skip after an if# and the function-number range check.
#pragma once

#include <cstdint>
#include <vector>

#include "complex/complex.h"

namespace fylex {

struct UserFormulas;

// The value slots of a run: registers for intermediate values, then z, c and the pixel
// (kept equal to the orbit's own values during the run), then the constants that
// instructions read.
inline constexpr int kRegisterCount = 24;  // the 20 stack entries and room for one more
inline constexpr int kSlotZ = kRegisterCount;
inline constexpr int kSlotC = kRegisterCount + 1;
inline constexpr int kSlotPixel = kRegisterCount + 2;
inline constexpr int kFirstConstSlot = kRegisterCount + 3;
inline constexpr int kSlotCount = 256;

enum class Op : uint8_t {
    // slot[dst] <- slot[a] (op) slot[b].
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    Compare,  // arg: the comparison or logic operator byte
    Right,    // an operator byte the language does not have: the right operand
    // A product that feeds an addition at once (z*z+c), as the two instructions would do.
    MulAdd,  // slot[dst] <- slot[a] * slot[b] + slot[c]
    AddMul,  // slot[dst] <- slot[c] + slot[a] * slot[b]
    // slot[dst] <- f(slot[a]).
    Neg,
    Function,  // arg: function number
    Word,      // arg: mod, flip, real or imag token
    // slot[dst] <- a value read now.
    Copy,         // slot[a]
    LoadVar,      // vartable entry arg
    LoadOperand,  // predefined operand arg
    // Effects.
    SetFunctionOperands,  // m.z, m.c from the orbit: what a folded function call leaves
    Step,                 // slot[dst] <- the new value of built-in step arg (type index)
    Check,                // target arg met before the loop start: maybe jump
    Fail,                 // arg: FormulaFault
    AssignZ,              // slot[a] to the target
    AssignC,
    AssignVar,  // arg: vartable entry
    Assign,     // arg: target code (the others)
    EndIf,      // a statement that assigned if#: skip the next one when it failed
    Verdict,    // bailvalue <- slot[a].re, resultflag
};

struct Instr {
    Op op = Op::Copy;
    uint8_t dst = 0;
    uint8_t a = 0;
    uint8_t b = 0;
    uint8_t c = 0;
    uint16_t arg = 0;
    int32_t jump = 0;  // instruction index (Check, EndIf)
};

struct ConstSlot {
    uint8_t slot;
    Complex value;
};

struct CompiledForm {
    bool ready = false;
    std::vector<Instr> code;
    std::vector<ConstSlot> consts;  // put into their slots at the start of a run
    // What the form was built against. Folding read the numbers of these stores; and an
    // operator at the very end of a program may look at the first byte of the program
    // compiled after it (index `peekindex`, then `peekvalue`).
    const UserFormulas* owner = nullptr;
    uint32_t generation = 0;
    int peekindex = -1;
    uint8_t peekvalue = 0;
};

}  // namespace fylex
