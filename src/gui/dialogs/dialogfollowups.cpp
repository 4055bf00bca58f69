/*
 * Each function applies one menu command's follow-up to the Figure passed in after its dialog: it
 * sets the option the command stands for and clears the flags that conflict with it.
 */
#include "dialogfollowups.h"

#include <array>
#include <utility>

namespace fylex {

namespace {

void colourscaling(Figure& f, int16_t colorflag) {
    f.colorflag = colorflag;
    f.addflag = 0;
    f.multflag = 0;
    f.angleflag = 0;
}

}  // namespace

void afterlevel(Figure& f) { colourscaling(f, 1); }
void aftercontpot(Figure& f) { colourscaling(f, 3); }

// Inversion is off only when the radius is zero or less and automatic coordinates were not used;
// e.g. radius 0 with autocoords gives 1.
void afterinvert(Figure& f, bool autocoords) { f.invert = f.radius <= 0 && !autocoords ? 0 : 1; }

void afterdecomp(Figure& f, int16_t before) {
    // A prior value of 3, 4 or 5 counts as external: a nonzero angle then gives 4, otherwise 2;
    // with a zero angle, 3 or 4 becomes 5 and anything else, 5 included, becomes 0.
    const bool external = before == 3 || before == 4 || before == 5;
    if (f.decompangle != 0)
        f.preflag = external ? 4 : 2;
    else
        f.preflag = before == 3 || before == 4 ? 5 : 0;
}

void aftertesseral(Figure& f) {
    f.solidflag = f.outline < -1 ? 0 : 2;
    f.continueflag = 0;
}

void afterbiomorph(Figure& f) {
    if (f.biomorph != -1) {
        f.bioflag = 1;
        f.deffnflag = 0;
    } else if (f.bioflag == 1) {
        f.bioflag = 0;
    }
}

bool afterorbittrap(Figure& f, int command) {
    constexpr std::array<std::pair<int, int16_t>, 7> traps = {
        {{120, 1}, {190, 2}, {192, 3}, {212, 4}, {262, 5}, {263, 6}, {264, 7}}};
    for (const auto& [id, trap] : traps) {
        if (id != command) continue;
        f.epflag = trap;
        f.deffnflag = 0;
        return true;
    }
    return false;
}

void afternewton(Figure& f) {
    f.newflag = 1;
    f.deffnflag = 0;
    f.converge = 0;
    f.qflag = 0;
    f.boundflag = 0;
    // A zero convergence limit gets 0.0001; any other limit is kept.
    if (f.convlimit == 0) f.convlimit = 0.0001;
}

}  // namespace fylex
