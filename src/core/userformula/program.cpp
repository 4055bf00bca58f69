#include "userformula/program.h"

#include <algorithm>

namespace fylex {

UserFormulas::UserFormulas() : vartable(kVarTableSize), saved(kVarTableSize) {}

void resetformulas(UserFormulas& uf) {
    ++uf.generation;
    uf.opcodebuffer.fill(0);
    uf.opcodecount = 0;
    std::fill(uf.vartable.begin(), uf.vartable.end(), VarEntry{});
    uf.varcount = 0;
    uf.picell = {kPi, 0.0};
    uf.icell = {0.0, 1.0};
    uf.ecell = {2.718282, 0.0};
    uf.targets.clear();
    uf.assignedflags.fill(0);
    startpixel(uf);
}

void startpixel(UserFormulas& uf) {
    // Only the predefined targets and the entries in use can have been marked: a variable
    // is marked only when it exists, and the table is emptied with all its marks.
    std::fill_n(uf.assignedflags.begin(), kTargetVar + uf.varcount, uint8_t{0});
    uf.firstpass = true;
    uf.resultflag = false;
}

void saveformulavalues(UserFormulas& uf) {
    for (int k = 0; k < uf.varcount; ++k) uf.saved[k] = uf.vartable[k].value;
    uf.savedcells[0] = uf.picell;
    uf.savedcells[1] = uf.icell;
    uf.savedcells[2] = uf.ecell;
}

void restoreformulavalues(UserFormulas& uf) {
    for (int k = 0; k < uf.varcount; ++k) uf.vartable[k].value = uf.saved[k];
    uf.picell = uf.savedcells[0];
    uf.icell = uf.savedcells[1];
    uf.ecell = uf.savedcells[2];
}

}  // namespace fylex
