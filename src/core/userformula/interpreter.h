// The formula interpreter: runs one compiled program once.
#pragma once

#include "userformula/program.h"

namespace fylex {

struct StepContext;

// Runs `prog` on the step context's orbit state, with the stores `uf` that the plot's
// programs were compiled into: reads the operands at the moment they are met, writes the
// assignment targets at each statement end, and leaves z as the new orbit value
// (newreal, newimag). A last statement that is a bare expression stores its real part in
// bailvalue and raises uf.resultflag. Reads p.secondarymode and the first-pass and
// assigned flags of uf for the jump past the per-pixel part. Returns 1, or 0 after an
// error, which is shown (unless the plot is already stopping) and raises p.stopflag.
int formularun(StepContext& p, UserFormulas& uf, const FormulaProgram& prog);

// The same run as a walk over the tokens with the two stacks: the plain evaluation that
// defines what a program does. formularun takes it for a program whose compiled form does
// not fit `uf`; the tests hold the two side by side.
int formularunreference(StepContext& p, UserFormulas& uf, const FormulaProgram& prog);

// Whether formularun runs the compiled form of `prog` with the stores `uf`.
bool usescompiledform(const UserFormulas& uf, const FormulaProgram& prog);

}  // namespace fylex
