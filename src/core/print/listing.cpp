// The rows of one figure in the parameter listing.
//
// Numbers are written as the C formats %d, %1.4f, %1.7f and %1.10f would write them in
// the "C" locale, whatever locale the program runs in: std::to_chars gives the same
// correctly rounded digits and never a decimal comma.
#include "print/listing.h"

#include <charconv>
#include <initializer_list>

#include "figure/codes.h"
#include "figure/figure.h"
#include "figure/figureops.h"
#include "figure/recordlayout.h"
#include "print/formulatext.h"

namespace fylex {
namespace {

// Writes `d` with exactly `decimals` digits after the point, correctly rounded: fixed(0.5, 4)
// gives "0.5000" and fixed(-2.25, 7) gives "-2.2500000". The text ends where to_chars stopped
// writing.
std::string fixed(double d, int decimals) {
    char buf[400];  // the widest double in fixed notation with ten decimals fits
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}
std::string f4(double d) { return fixed(d, 4); }
std::string f7(double d) { return fixed(d, 7); }
std::string f10(double d) { return fixed(d, 10); }
// Plain decimal digits, with a leading minus when negative, as %d would give them.
std::string num(long v) { return std::to_string(v); }

// The text of `k` in a table whose first entry belongs to value `first`; empty for a
// value outside the table.
std::string pick(int k, int first, std::initializer_list<const char*> texts) {
    // The entry's place in the list: pick(3, 1, {"a", "b", "c"}) reads index 2 and gives "c",
    // while pick(0, 1, ...) and pick(4, 1, ...) fall outside.
    const int i = k - first;
    if (i < 0 || i >= static_cast<int>(texts.size())) return {};
    return texts.begin()[i];
}

// Map texts in the order of the Map codes; maptext() indexes this array with the code itself,
// after checking that it lies between RealPlusImag and AbsSum.
const char* const kMapTexts[] = {"Z-Real+Z-Imag",
                                 ">Abs(Z-Real) or Abs(Z-Imag)",
                                 "Abs(Z)",
                                 "Z-Real",
                                 "Z-Imag",
                                 "<Abs(Z-Real) or Abs(Z-Imag)",
                                 "Abs(Z-Real)",
                                 "Abs(Z-Imag)",
                                 "Abs(Z-Real)+Abs(Z-Imag)"};

std::string maptext(int limitflag) {
    if (limitflag < mapcode::RealPlusImag || limitflag > mapcode::AbsSum) return {};
    return kMapTexts[limitflag];
}

// The Iteration+ option: a Map code plus one.
std::string addtext(int addflag) {
    // The AbsSum option is answered before the table, which lists the eight texts starting at the
    // option of RealPlusImag. Any other value gives no text, so nothing is added to the Escape
    // row.
    if (addflag == mapoption(mapcode::AbsSum)) return "+Abs(Z-Real)+Abs(Z-Imag)";
    return pick(addflag, mapoption(mapcode::RealPlusImag),
                {"+Z-Real+Z-Imag", "+>Abs(Z-Real) or Abs(Z-Imag)", "+Abs(Z)", "+Z-Real", "+Z-Imag",
                 "+<Abs(Z-Real) or Abs(Z-Imag)", "+Abs(Z-real)", "+Abs(Z-imag)"});
}

// The Iteration* option.
std::string multtext(int multflag) {
    // As in addtext(), the AbsSum option has its own text, and the eight others are read from the
    // table by their distance from the option of RealPlusImag.
    if (multflag == mapoption(mapcode::AbsSum)) return "*(Abs(Z-Real)+Abs(Z-Imag))/Abs(Z-Imag)";
    return pick(multflag, mapoption(mapcode::RealPlusImag),
                {"*(Z-Real+Z-Imag)/Abs(Z-Imag)", "*>(Abs(Z-Real) or Abs(Z-Imag))/Abs(Z-Imag)",
                 "*(Abs(Z)/Abs(Z-Imag)", "*Z-Real/Z-Imag", "*Z-Imag/Abs(Z-Real)",
                 "*<(Abs(Z-Real) or Abs(Z-Imag))/Abs(Z-Imag)", "*Abs(Z-Real)/Abs(Z-Imag)",
                 "*Abs(Z-Imag)/Abs(Z-Real)"});
}

void funrows(const FigureRecord& r, std::vector<std::string>& rows) {
    const std::string z = readfield<&Figure::z>(r);
    const std::string z2 = readfield<&Figure::z2>(r);
    // Both formula texts share one row only while they are together shorter than 64 characters.
    // With 30 and 40 characters (70), each gets its own row, and an empty one is left out.
    if (z.size() + z2.size() >= 64) {
        if (!z.empty()) rows.push_back("    fn #1: " + z);
        if (!z2.empty()) rows.push_back("    fn #2: " + z2);
        return;
    }
    // When both texts are empty, the short branch still pushes an empty row; this happens for a
    // record listed only because of its typed formula.
    std::string row;
    if (!z.empty()) row = "    fn #1: " + z;
    // With fun #1 empty, the row begins with the two blanks of this text instead of the four-blank
    // indent of the other rows.
    if (!z2.empty()) row += "  fn #2: " + z2;
    rows.push_back(row);
}

// Each option text carries its own two leading blanks, and figurelisting() adds two more, so an
// option row starts four blanks in like the other rows. Epsilon and Orbit Trap names are picked by
// their distance from EpsilonCross, and the Log and Linear maps by their distance from LogMap;
// values outside either table add nothing.
std::string firstoptions(const FigureRecord& r) {
    std::string o;
    if (readfield<&Figure::bioflag>(r) != 0) o += "  Biomorph";
    // Only positive boundary flags count; zero and negative values add no text.
    if (readfield<&Figure::boundflag>(r) > 0) o += "  Boundary Scan";
    o += pick(
        readfield<&Figure::epflag>(r), orbittrap::EpsilonCross,
        {"  Epsilon Cross", "  Epsilon Inside", "  Epsilon Outside", "  Orbit Trap: Four Circle",
         "  Orbit Trap: Globe", "  Orbit Trap: Ring", "  Orbit Trap: Square"});
    o += pick(readfield<&Figure::levelflag>(r), levelmap::LogMap,
              {"  Log Map #1", "  Small Log #2", "  Indexed Log #3", "  Linear Map #4",
               "  Linear Map #5", "  Indexed Linear #6"});
    if (readfield<&Figure::setflag>(r) != 0) o += "  Set Only";
    if (readfield<&Figure::newflag>(r) != 0) o += "  Newton";
    if (readfield<&Figure::qflag>(r) != 0) o += "  Renormalize";
    return o;
}

std::string secondoptions(const FigureRecord& r) {
    std::string o;
    const int pre = readfield<&Figure::preflag>(r);
    // Only the codes from BinaryExternal to ContinuousInternal name a decomposition. The two
    // Binary codes give "Binary Decomposition--" and the others in the range give "Iterative
    // Decomposition--". Every code from BinaryInternal on ends in "Internal".
    if (pre >= decomposition::BinaryExternal && pre <= decomposition::ContinuousInternal) {
        o += (pre == decomposition::BinaryExternal || pre == decomposition::BinaryInternal)
                 ? "  Binary Decomposition--"
                 : "  Iterative Decomposition--";
        o += pre >= decomposition::BinaryInternal ? "Internal" : "External";
    }
    if (readfield<&Figure::phflag>(r) != 0) o += "  Phoenix";
    // invert and spinflag count only when exactly 1, while phflag and the flags above count for
    // any nonzero value.
    if (readfield<&Figure::invert>(r) == 1) o += "  Invert";
    if (readfield<&Figure::switchflag>(r) == switchmode::RealForImag) o += "  Switch";
    if (readfield<&Figure::spinflag>(r) == 1) o += "  Spin";
    if (readfield<&Figure::converge>(r) == convergence::Convergence) o += "  Convergence";
    o += pick(readfield<&Figure::solidflag>(r), scanmode::SolidGuessing,
              {"  Solid Guessing", "  Tesseral"});
    // The printed number is one more than the stored flag: a splitflag of 1 prints "Split Palette:
    // 2". Zero or negative flags print nothing.
    if (const int split = readfield<&Figure::splitflag>(r); split > 0)
        o += "  Split Palette: " + num(split + 1);
    if (readfield<&Figure::sliceflag>(r) != 0) o += "  Hyper Slice";
    return o;
}

// Escape is the one scaling with sub-cases. The two angle modes name themselves; any other angle
// flag prints the iteration scaling followed by its Iteration+ and Iteration* texts, either of
// which may be empty.
std::string colorscalingrow(const FigureRecord& r) {
    std::string row = "    Color Scaling: ";
    switch (readfield<&Figure::colorflag>(r)) {
        case colorscaling::Escape:
            switch (readfield<&Figure::angleflag>(r)) {
                case anglemode::AngleIteration: row += "Escape -- Angle-Iterations"; break;
                case anglemode::Angle: row += "Escape -- Angle"; break;
                default:
                    row += "Escape -- Iterations" + addtext(readfield<&Figure::addflag>(r)) +
                           multtext(readfield<&Figure::multflag>(r));
                    break;
            }
            break;
        case colorscaling::Level: row += "Level"; break;
        case colorscaling::ContinuousPotential: row += "Continuous Potential"; break;
        case colorscaling::Background: row += "Background"; break;
        case colorscaling::LevelCurve: row += "Use Level Curve"; break;
        // An unknown colour scaling leaves the row as "    Color Scaling: ", followed only by the
        // graded palette note if that flag is set.
        default: break;
    }
    if (readfield<&Figure::gradflag>(r) != 0) row += "  /Graded Palette";
    return row;
}

}  // namespace

// Fun #1, fun #2 and the formula text are the only fields tested, so a record with none of them is
// left out of the listing even when its other fields are set.
bool haslisting(const FigureRecord& r) {
    return !readfield<&Figure::z>(r).empty() || !readfield<&Figure::z2>(r).empty() ||
           !readfield<&Figure::formula>(r).empty();
}

std::vector<std::string> figurelisting(const FigureRecord& r, double yoffset3d) {
    std::vector<std::string> rows;
    const int code1 = readfield<&Figure::code1>(r);
    const int julia = readfield<&Figure::julia>(r);
    const int plot3d = readfield<&Figure::plot3d>(r);

    // A row holding one blank separates this figure from the rows printed before it.
    rows.push_back(" ");
    funrows(r, rows);
    // Init and Bail rows appear only when their texts are non-empty. The Type row always appears,
    // with its Arg copied from z3 as text.
    if (std::string t = readfield<&Figure::init>(r); !t.empty()) rows.push_back("    Init: " + t);
    if (std::string t = readfield<&Figure::bail>(r); !t.empty()) rows.push_back("    Bail: " + t);
    rows.push_back("    Type: " + num(code1) + " Arg: " + readfield<&Figure::z3>(r) +
                   " Arg Limit: " + f7(readfield<&Figure::arglimit>(r)));

    std::string fns = "    f1: " + num(readfield<&Figure::fn1>(r)) +
                      "  f2: " + num(readfield<&Figure::fn2>(r)) +
                      "  S: " + f7(readfield<&Figure::limit>(r));
    // With spin on, cx joins the f1/f2 row. A Julia Tower also prints cx on the next row, so both
    // rows can carry it.
    if (readfield<&Figure::spinflag>(r) == 1) fns += "   cx: " + f10(readfield<&Figure::cx>(r));
    rows.push_back(fns);
    if (julia == plottype::JuliaTower)
        rows.push_back("    cx: " + f10(readfield<&Figure::cx>(r)) + "  cy: " +
                       f10(readfield<&Figure::cy>(r)) + "  cz: " + f10(readfield<&Figure::cz>(r)) +
                       "  cw: " + f10(readfield<&Figure::cw>(r)));
    rows.push_back(
        "    cr: " + f10(readfield<&Figure::cr>(r)) + "  ci: " + f10(readfield<&Figure::ci>(r)) +
        "  cj: " + f10(readfield<&Figure::cj>(r)) + "  ck: " + f10(readfield<&Figure::ck>(r)));
    rows.push_back("    zr/hr Top Left: " + f10(readfield<&Figure::rmin>(r)) +
                   "  zi/hi Top Left: " + f10(readfield<&Figure::imax>(r)));
    rows.push_back("    zr/hr Top Right: " + f10(readfield<&Figure::rtl>(r)) +
                   "  zi/hi Top Right: " + f10(readfield<&Figure::itl>(r)));
    rows.push_back("    zr/hr Bottom Right: " + f10(readfield<&Figure::rmax>(r)) +
                   "  zi/hi Bottom Right: " + f10(readfield<&Figure::imin>(r)));
    // The hj/hk row is printed only when at least one of them is nonzero.
    if (readfield<&Figure::hj>(r) != 0 || readfield<&Figure::hk>(r) != 0)
        rows.push_back("    hj: " + f10(readfield<&Figure::hj>(r)) +
                       "  hk: " + f10(readfield<&Figure::hk>(r)));
    rows.push_back("    Size: " + num(readfield<&Figure::rsteps>(r)) +
                   "  Sector: " + num(readfield<&Figure::sector>(r)) +
                   "  Iterations: " + num(readfield<&Figure::iterations>(r)) +
                   "  Z Limit: " + num(readfield<&Figure::zlimit>(r)));

    std::string third;
    // The 3D values are printed for a 3D plot and for the Sphere and Random function types.
    // Y-Offset comes from the per-slot value passed in, not from the record. Otherwise the row
    // holds only the cutoff.
    if (plot3d == plot3dmode::Plot3d || code1 == functiontype::Sphere ||
        code1 == functiontype::Random)
        third = "    3D Magnify: " + f4(readfield<&Figure::magnify>(r)) +
                "  Y-Offset: " + f4(yoffset3d) + "  3D Rise: " + num(readfield<&Figure::rise>(r)) +
                "  Cutoff: " + f4(readfield<&Figure::cutoff>(r));
    else
        third = "    Cutoff: " + f4(readfield<&Figure::cutoff>(r));
    // Rotation is appended to whichever of the two rows was built, and only when nonzero.
    if (const int rot = readfield<&Figure::rotation>(r); rot != 0) third += "  Rotate: " + num(rot);
    rows.push_back(third);
    // A 3D background gets its own row, while 3D Scaling further down is printed only for Plot3d.
    if (plot3d == plot3dmode::Back3d) rows.push_back("    3D Background");

    // The plot-type name is picked by its distance from Mandelbrot0; an unknown type or Map code
    // leaves that part of the row empty.
    rows.push_back(
        "    Type: " +
        pick(julia, plottype::Mandelbrot0, {"Mandelbrot0", "Julia", "MandelbrotP", "Julia Tower"}) +
        "  Map: " + maptext(readfield<&Figure::limitflag>(r)));
    // An option row is added only when at least one of its options applied.
    if (std::string o = firstoptions(r); !o.empty()) rows.push_back("  " + o);
    if (std::string o = secondoptions(r); !o.empty()) rows.push_back("  " + o);
    rows.push_back(colorscalingrow(r));
    if (plot3d == plot3dmode::Plot3d)
        rows.push_back(
            "    3D Scaling: " +
            pick(readfield<&Figure::scale3d>(r), scale3dmode::PotentialLow,
                 {"Continuous Potential Low", "Continuous Potential High", "Log High", "Log Low"}));

    const std::string formula = readfield<&Figure::formula>(r);
    if (!formula.empty()) {
        rows.push_back("    Formula:");
        // Formula rows already carry their four-blank indent from formularows() and are moved into
        // the listing, not copied.
        for (std::string& row : formularows(formula)) rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> listingrows(Session& s, int onlyslot) {
    // Packing first makes the current slot's record hold the figure's present values, so that slot
    // is listed as it now stands rather than as its record held it before.
    packfigure(s, s.figures[s.curfigure]);
    std::vector<std::string> rows;
    for (int k = 0; k < 4; ++k) {
        // A negative onlyslot lists every slot. A value of 4 or more matches no slot and gives an
        // empty listing.
        if (onlyslot >= 0 && k != onlyslot) continue;
        if (!haslisting(s.figures[k])) continue;
        for (std::string& row : figurelisting(s.figures[k], s.yoffset3d[k]))
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace fylex
