// The formula compiler: turns a formula text into a token program over the plot's
// shared stores (see program.h and README.md).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "userformula/program.h"

namespace fylex {

// What the message box of a failed compilation shows.
struct FormulaError {
    std::string caption;
    std::string text;
};

struct CompileResult {
    bool ok = true;
    int count = 0;      // tokens of the program; 0 for a type reference or a failure
    int reference = 0;  // type number (1..101) when the text names a built-in type
    FormulaError error;
};

// Compiles `text` into `out`, appending its bytes to `opcodebuffer` and its numbers and
// new names to `vartable`. `secondarymode` is set for Init, Bail, the Arg text and fun #2
// when fun #1 is a built-in type: then no loop start is recorded and the pi, i and e
// cells keep their values. `fns` are fn1..fn4, compiled into the program as constants.
// A text that names a built-in type yields no program and reports the type. On failure
// `out` holds no program and the result says what to show.
CompileResult formulacompile(UserFormulas& uf, std::string_view text, bool secondarymode,
                             const std::array<int16_t, 4>& fns, FormulaProgram& out);

}  // namespace fylex
