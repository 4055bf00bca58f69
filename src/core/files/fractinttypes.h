// The Fractint fractal types that the import converts, and what each becomes: a plot
// type, a built-in formula (fun #1, sometimes fun #2 and an Arg text) or a typed formula,
// the constants taken from the entry's params (P0..P5), and the selectable functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "figure/codes.h"
#include "figure/figure.h"
#include "files/parfile.h"

namespace fylex {

// The state of one conversion: the working parameters being filled, a working copy of
// the parsed entry (some items change its bailout), the bailout that applies when the
// entry gives none (0: no such default), and for the type "formula" the formula text
// already read from its file.
struct ParConversion {
    Figure& f;
    ParEntry& e;
    int defaultbailout = 0;
    std::string formula;
};

using ParTypeSetter = void (*)(ParConversion&);

struct ParType {
    const char* name;  // the Fractint type name
    int16_t julia;     // a plottype:: code
    ParTypeSetter set;
};

// The item for a type name (compared without regard to case), or nullptr when the type
// is not converted.
const ParType* findpartype(std::string_view type);

// The function number of a Fractint function name (compared without regard to case).
// An empty name (a function the entry did not give) is 0. Any other unknown name is 0
// too, and while `z2` is shorter than 70 characters a note "fn<position>=<name>  " is
// added to it, so that the user can see which function was not recognised. When `z2`
// already holds a formula, the note goes behind a ";", where the compiler sees a comment.
int16_t mapparfunction(std::string_view name, int position, std::string& z2);

}  // namespace fylex
