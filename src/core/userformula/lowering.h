// Lowering: builds the compiled form (compiledform.h) of a token program.
#pragma once

#include "userformula/compiledform.h"
#include "userformula/program.h"

namespace fylex {

// Fills prog.form from prog's tokens, the bytes and numbers of `uf` (the stores the program
// was compiled into). A program it cannot vouch for keeps no compiled form and runs on the
// token walker.
void lowerprogram(const UserFormulas& uf, FormulaProgram& prog);

}  // namespace fylex
