/*
 * Applies a menu item, given by its number, to the session's figure: radio groups set one
 * parameter from a table, toggles flip flags, and several choices also clear flags that cannot be
 * on with them. applyfigurecommand tries the tables first, then flagcommand, colorcommand and
 * autocommand in that order, and returns false only when none knows the number. addoption and
 * multoption give the value of an item in the add or mult table, 0 when it is not there.
 */
#include "figurecommands.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fylex {

namespace {

// Item number -> value of the parameter that a radio group sets.
using Radio = std::pair<int, int>;
constexpr std::array<Radio, 4> kTypes{{{109, 10}, {110, 12}, {111, 11}, {113, 13}}};
constexpr std::array<Radio, 9> kMaps{
    {{116, 0}, {117, 1}, {118, 2}, {114, 3}, {115, 4}, {207, 5}, {215, 6}, {216, 7}, {253, 8}}};
constexpr std::array<Radio, 7> kLevels{
    {{121, 1}, {140, 2}, {193, 3}, {208, 4}, {251, 5}, {252, 6}, {139, 0}}};
constexpr std::array<Radio, 9> kAdds{
    {{225, 1}, {226, 2}, {228, 3}, {221, 4}, {222, 5}, {227, 6}, {223, 7}, {224, 8}, {255, 9}}};
constexpr std::array<Radio, 9> kMults{
    {{233, 1}, {234, 2}, {235, 3}, {229, 4}, {230, 5}, {236, 6}, {231, 7}, {232, 8}, {254, 9}}};
constexpr std::array<Radio, 4> kScale3d{{{136, 0}, {135, 1}, {137, 2}, {138, 3}}};

// A linear search giving -1 for an absent number; callers test >= 0, or > 0 for kAdds and kMults,
// whose values are all at least 1.
template <size_t N>
int lookup(const std::array<Radio, N>& table, int id) {
    for (const Radio& r : table)
        if (r.first == id) return r.second;
    return -1;
}

// Any nonzero value counts as on and becomes 0.
int16_t flip(int16_t v) { return v ? 0 : 1; }

// Bioconvergence needs Newton, Convergence, Period Check or Renormalize: once none of
// them is on it ends too.
void endbioconvergence(Figure& f) {
    // Clears bioconvergence only when it is on (2).
    if (f.newflag == 0 && f.converge == 0 && f.qflag == 0 && f.bioflag == 2) f.bioflag = 0;
}

void fixconvlimit(Figure& f) {
    // Only a zero limit is replaced; any other value stays.
    if (f.convlimit == 0) f.convlimit = 0.0001;
}

// Convergence (1) and Period Check (2): choosing the one in force switches it off.
void convergence(Figure& f, int16_t kind) {
    // The same kind twice turns it off; item 181 while Period Check is on switches straight to
    // Convergence.
    if (f.converge == kind) {
        f.converge = 0;
        endbioconvergence(f);
        return;
    }
    f.converge = kind;
    f.deffnflag = 0;
    f.qflag = 0;
    f.newflag = 0;
    // Only Convergence clears Boundary Scan, matching item 112, which clears converge only when it
    // is 1.
    if (kind == 1) f.boundflag = 0;
    fixconvlimit(f);
}

// A Color Scaling choice: the escape-time options, angle or another colouring.
void colorscaling(Figure& f, int16_t colorflag, int16_t add, int16_t mult, int16_t angle) {
    // Every choice sets all four fields, so no earlier add, mult or angle choice stays in force.
    f.colorflag = colorflag;
    f.addflag = add;
    f.multflag = mult;
    f.angleflag = angle;
}

bool flagcommand(Figure& f, int id) {
    switch (id) {
    case 112:  // Boundary Scan
        f.boundflag = flip(f.boundflag);
        if (f.boundflag) {
            f.qflag = 0;
            f.newflag = 0;
            if (f.converge == 1) f.converge = 0;
            f.deffnflag = 0;
            endbioconvergence(f);
        }
        return true;
    case 191:  // Orbit Traps Off
        f.epflag = 0;
        f.exclude = -1;
        return true;
    case 211: f.evenonly = flip(f.evenonly); return true;
    case 122: f.setflag = flip(f.setflag); return true;
    case 134:  // Newton Off
        f.newflag = 0;
        endbioconvergence(f);
        return true;
    case 123:  // Renormalize
        f.qflag = flip(f.qflag);
        if (f.qflag) {
            f.deffnflag = 0;
            f.converge = 0;
            f.newflag = 0;
            f.boundflag = 0;
            f.attractorcount = 2;
            fixconvlimit(f);
        } else {
            endbioconvergence(f);
        }
        return true;
    case 181: convergence(f, 1); return true;
    case 237: convergence(f, 2); return true;
    case 243:  // Bioconvergence: only offered while something converges
        // With nothing converging the item counts as handled but changes nothing.
        if (f.newflag == 0 && f.converge == 0 && f.qflag == 0) return true;
        if (f.bioflag == 2) {
            f.bioflag = 0;
        } else {
            f.bioflag = 2;
            f.deffnflag = 0;
        }
        return true;
    case 124:  // Binary decomposition
        // 0 and 1 swap, as do 3 and 5; 2 goes to 1 and 4 to 3.
        if (f.preflag == 1 || f.preflag == 3)
            f.preflag = f.preflag == 3 ? 5 : 0;
        else
            f.preflag = (f.preflag == 4 || f.preflag == 5) ? 3 : 1;
        return true;
    case 205:  // External / Internal decomposition
        // A pairwise swap: 1 and 3, 2 and 4, 0 and 5.
        if (f.preflag > 2)
            f.preflag = f.preflag == 5 ? 0 : static_cast<int16_t>(f.preflag - 2);
        else
            f.preflag = f.preflag == 0 ? 5 : static_cast<int16_t>(f.preflag + 2);
        return true;
    case 259: f.angleonly = flip(f.angleonly); return true;
    // The two switch choices exclude each other: the one in force turns off, the other replaces
    // it.
    case 180: f.switchflag = f.switchflag == 1 ? 0 : 1; return true;
    case 200: f.switchflag = f.switchflag == 2 ? 0 : 2; return true;
    case 199:  // Spin: not for the Julia tower
        if (f.julia != 13) f.spinflag = flip(f.spinflag);
        return true;
    case 125: f.phflag = flip(f.phflag); return true;
    case 246: f.symmetry = f.symmetry == 1 ? 0 : 1; return true;
    case 247: f.symmetry = f.symmetry == 2 ? 0 : 2; return true;
    case 217:  // Solid Guessing: a different scan cannot continue the old one
        // Uses == 1 rather than flip, so any other value turns it on.
        f.solidflag = f.solidflag == 1 ? 0 : 1;
        f.continueflag = 0;
        return true;
    case 240: f.sliceflag = flip(f.sliceflag); return true;
    case 198:  // Default Function
        f.deffnflag = flip(f.deffnflag);
        // Turning it on clears the modes listed below; turning it off brings none of them back.
        if (f.deffnflag) {
            f.boundflag = 0;
            f.bioflag = 0;
            f.epflag = 0;
            f.converge = 0;
            f.qflag = 0;
            f.newflag = 0;
        }
        return true;
    default: return false;
    }
}

bool colorcommand(Figure& f, int id) {
    // The add and mult groups are table-driven, so they are tested before the switch; a miss gives
    // -1, which fails the > 0 test.
    if (int k = lookup(kAdds, id); k > 0) {
        colorscaling(f, 0, static_cast<int16_t>(k), 0, 0);
        return true;
    }
    if (int k = lookup(kMults, id); k > 0) {
        colorscaling(f, 0, 0, static_cast<int16_t>(k), 0);
        return true;
    }
    switch (id) {
    case 128: colorscaling(f, 0, 0, 0, 0); return true;
    case 250: colorscaling(f, 0, 0, 0, 2); return true;
    case 214: colorscaling(f, 0, 0, 0, 1); return true;
    case 204: colorscaling(f, 5, 0, 0, 0); return true;
    case 210: colorscaling(f, 6, 0, 0, 0); return true;
    case 245: f.gradflag = flip(f.gradflag); return true;
    default: return false;
    }
}

bool autocommand(Session& s, int id) {
    Figure& f = s.fig;
    switch (id) {
    case 143: f.aspectflag = flip(f.aspectflag); return true;
    case 141: f.autosaveflag = flip(f.autosaveflag); return true;
    case 142: f.backupflag = flip(f.backupflag); return true;
    case 144: f.warnflag = flip(f.warnflag); return true;
    case 219: f.alertflag = flip(f.alertflag); return true;
    // exhandle is a bool of the session, not a figure flag, so it is negated rather than flipped.
    case 260: s.exhandle = !s.exhandle; return true;
    default: return false;
    }
}

}  // namespace

// A number outside the table gives -1 from lookup, clamped to 0.
int addoption(int id) { return std::max(lookup(kAdds, id), 0); }
int multoption(int id) { return std::max(lookup(kMults, id), 0); }

bool applyfigurecommand(Session& s, int id) {
    Figure& f = s.fig;
    if (int v = lookup(kTypes, id); v >= 0) {
        // Choosing the current type again returns without touching spinflag.
        if (f.julia == v) return true;
        f.julia = static_cast<int16_t>(v);
        // Type 13 cannot spin (item 199 refuses it), so switching to it turns spin off.
        if (v == 13) f.spinflag = 0;
        return true;
    }
    if (int v = lookup(kMaps, id); v >= 0) {
        f.limitflag = static_cast<int16_t>(v);
        return true;
    }
    if (int v = lookup(kLevels, id); v >= 0) {
        f.levelflag = static_cast<int16_t>(v);
        return true;
    }
    if (int v = lookup(kScale3d, id); v >= 0) {
        f.scale3d = static_cast<int16_t>(v);
        return true;
    }
    // Short-circuits: the first group that knows the number applies it and the rest are not asked.
    return flagcommand(f, id) || colorcommand(f, id) || autocommand(s, id);
}

}  // namespace fylex
