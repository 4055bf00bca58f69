// The compiled form of a program: the token program with every decision that does not
// depend on values taken in advance. See README.md ("Compiled form").
//
// Within a statement the interpreter's stacks move the same way at every run: which
// operator applies when, how deep the stacks get and where an error is raised depend only
// on the tokens and their bytes. lowering.cpp therefore runs the stack machine once over
// symbols instead of values and writes down the operations it would perform, in their
// order, as instructions over a small register file. What remains for run time is the
// arithmetic, the values read, the targets written, the jump past the per-pixel part, the
// skip after an if# and the function-number range check.
#pragma once

#include <cstdint>
#include <vector>

#include "complex/complex.h"

namespace fylex {

struct UserFormulas;

inline constexpr int kRegisterCount = 24;  // the 20 stack entries and room for one more

// Where an instruction reads a value.
enum class SrcKind : uint8_t {
    Reg,      // a register
    Const,    // the constant pool: numbers, cc#, "(" placeholders and folded results
    Var,      // vartable entry `index`
    Z,        // the orbit value z
    C,        // the constant c
    Operand,  // predefined operand `index` (the operand table)
};

struct Src {
    SrcKind kind = SrcKind::Const;
    uint16_t index = 0;
};

enum class Op : uint8_t {
    // dst <- a (op) b.
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    Compare,  // arg: the comparison or logic operator byte
    Right,    // an unknown operator byte: the right operand
    // dst <- f(a).
    Neg,
    Function,  // arg: function number
    Word,      // arg: mod, flip, real or imag token
    Move,
    // Effects.
    SetFunctionOperands,  // m.z, m.c from the orbit: what a folded function call leaves
    Step,                 // dst <- the new value of built-in step arg (type index)
    Check,                // target arg met before the loop start: maybe jump
    Fail,                 // arg: FormulaFault
    AssignZ,
    AssignC,
    AssignVar,  // arg: vartable entry
    Assign,     // arg: target code (the others)
    EndIf,      // a statement that assigned if#: skip the next one when it failed
    Verdict,    // bailvalue <- a.re, resultflag
};

struct Instr {
    Op op = Op::Move;
    uint8_t dst = 0;
    uint16_t arg = 0;
    Src a, b;
    int32_t jump = 0;  // instruction index (Check, EndIf)
};

struct CompiledForm {
    bool ready = false;
    std::vector<Instr> code;
    std::vector<Complex> consts;
    // What the form was built against. Folding read the numbers of these stores; and an
    // operator at the very end of a program may look at the first byte of the program
    // compiled after it (index `peekindex`, then `peekvalue`).
    const UserFormulas* owner = nullptr;
    uint32_t generation = 0;
    int peekindex = -1;
    uint8_t peekvalue = 0;
};

}  // namespace fylex
