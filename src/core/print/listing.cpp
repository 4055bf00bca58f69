// The rows of one figure in the parameter listing.
//
// Numbers are written as the C formats %d, %1.4f, %1.7f and %1.10f would write them in
// the "C" locale, whatever locale the program runs in: std::to_chars gives the same
// correctly rounded digits and never a decimal comma.
#include "print/listing.h"

#include <charconv>
#include <initializer_list>

#include "figure/figure.h"
#include "figure/figureops.h"
#include "print/formulatext.h"

namespace fylex {
namespace {

std::string fixed(double d, int decimals) {
    char buf[400];  // the widest double in fixed notation with ten decimals fits
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}
std::string f4(double d) { return fixed(d, 4); }
std::string f7(double d) { return fixed(d, 7); }
std::string f10(double d) { return fixed(d, 10); }
std::string num(long v) { return std::to_string(v); }

// The text of `k` in a table whose first entry belongs to value `first`; empty for a
// value outside the table.
std::string pick(int k, int first, std::initializer_list<const char*> texts) {
    const int i = k - first;
    if (i < 0 || i >= static_cast<int>(texts.size())) return {};
    return texts.begin()[i];
}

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
    if (limitflag < 0 || limitflag > 8) return {};
    return kMapTexts[limitflag];
}

// The Iteration+ option; 9 is the sum of the absolute parts.
std::string addtext(int addflag) {
    if (addflag == 9) return "+Abs(Z-Real)+Abs(Z-Imag)";
    return pick(addflag, 1,
                {"+Z-Real+Z-Imag", "+>Abs(Z-Real) or Abs(Z-Imag)", "+Abs(Z)", "+Z-Real", "+Z-Imag",
                 "+<Abs(Z-Real) or Abs(Z-Imag)", "+Abs(Z-real)", "+Abs(Z-imag)"});
}

// The Iteration* option.
std::string multtext(int multflag) {
    if (multflag == 9) return "*(Abs(Z-Real)+Abs(Z-Imag))/Abs(Z-Imag)";
    return pick(multflag, 1,
                {"*(Z-Real+Z-Imag)/Abs(Z-Imag)", "*>(Abs(Z-Real) or Abs(Z-Imag))/Abs(Z-Imag)",
                 "*(Abs(Z)/Abs(Z-Imag)", "*Z-Real/Z-Imag", "*Z-Imag/Abs(Z-Real)",
                 "*<(Abs(Z-Real) or Abs(Z-Imag))/Abs(Z-Imag)", "*Abs(Z-Real)/Abs(Z-Imag)",
                 "*Abs(Z-Imag)/Abs(Z-Real)"});
}

void funrows(const FigureRecord& r, std::vector<std::string>& rows) {
    const std::string z = r.text(rec::z, kTextZ);
    const std::string z2 = r.text(rec::z2, kTextZ);
    if (z.size() + z2.size() >= 64) {
        if (!z.empty()) rows.push_back("    fn #1: " + z);
        if (!z2.empty()) rows.push_back("    fn #2: " + z2);
        return;
    }
    std::string row;
    if (!z.empty()) row = "    fn #1: " + z;
    if (!z2.empty()) row += "  fn #2: " + z2;
    rows.push_back(row);
}

std::string firstoptions(const FigureRecord& r) {
    std::string o;
    if (r.i16(rec::bioflag) != 0) o += "  Biomorph";
    if (r.i16(rec::boundflag) > 0) o += "  Boundary Scan";
    o += pick(
        r.i16(rec::epflag), 1,
        {"  Epsilon Cross", "  Epsilon Inside", "  Epsilon Outside", "  Orbit Trap: Four Circle",
         "  Orbit Trap: Globe", "  Orbit Trap: Ring", "  Orbit Trap: Square"});
    o += pick(r.i16(rec::levelflag), 1,
              {"  Log Map #1", "  Small Log #2", "  Indexed Log #3", "  Linear Map #4",
               "  Linear Map #5", "  Indexed Linear #6"});
    if (r.i16(rec::setflag) != 0) o += "  Set Only";
    if (r.i16(rec::newflag) != 0) o += "  Newton";
    if (r.i16(rec::qflag) != 0) o += "  Renormalize";
    return o;
}

std::string secondoptions(const FigureRecord& r) {
    std::string o;
    const int pre = r.i16(rec::preflag);
    if (pre >= 1 && pre <= 4) {
        o += (pre == 1 || pre == 3) ? "  Binary Decomposition--" : "  Iterative Decomposition--";
        o += pre >= 3 ? "Internal" : "External";
    }
    if (r.i16(rec::phflag) != 0) o += "  Phoenix";
    if (r.i16(rec::invert) == 1) o += "  Invert";
    if (r.i16(rec::switchflag) == 1) o += "  Switch";
    if (r.i16(rec::spinflag) == 1) o += "  Spin";
    if (r.i16(rec::converge) == 1) o += "  Convergence";
    o += pick(r.i16(rec::solidflag), 1, {"  Solid Guessing", "  Tesseral"});
    if (const int split = r.i16(rec::splitflag); split > 0)
        o += "  Split Palette: " + num(split + 1);
    if (r.i16(rec::sliceflag) != 0) o += "  Hyper Slice";
    return o;
}

std::string colorscaling(const FigureRecord& r) {
    std::string row = "    Color Scaling: ";
    switch (r.i16(rec::colorflag)) {
        case 0:
            switch (r.i16(rec::angleflag)) {
                case 1:
                    row += "Escape -- Angle-Iterations";
                    break;
                case 2:
                    row += "Escape -- Angle";
                    break;
                default:
                    row += "Escape -- Iterations" + addtext(r.i16(rec::addflag)) +
                           multtext(r.i16(rec::multflag));
                    break;
            }
            break;
        case 1:
            row += "Level";
            break;
        case 3:
            row += "Continuous Potential";
            break;
        case 5:
            row += "Background";
            break;
        case 6:
            row += "Use Level Curve";
            break;
        default:
            break;
    }
    if (r.i16(rec::gradflag) != 0) row += "  /Graded Palette";
    return row;
}

}  // namespace

bool haslisting(const FigureRecord& r) {
    return !r.text(rec::z, kTextZ).empty() || !r.text(rec::z2, kTextZ).empty() ||
           !r.text(rec::formula, kTextFormula).empty();
}

std::vector<std::string> figurelisting(const FigureRecord& r, double yoffset3d) {
    std::vector<std::string> rows;
    const int code1 = r.i32(rec::code1);
    const int julia = r.i16(rec::julia);
    const int plot3d = r.i16(rec::plot3d);

    rows.push_back(" ");
    funrows(r, rows);
    if (std::string t = r.text(rec::init, kTextInit); !t.empty()) rows.push_back("    Init: " + t);
    if (std::string t = r.text(rec::bail, kTextBail); !t.empty()) rows.push_back("    Bail: " + t);
    rows.push_back("    Type: " + num(code1) + " Arg: " + r.text(rec::z3, kTextZ3) +
                   " Arg Limit: " + f7(r.f64(rec::arglimit)));

    std::string fns = "    f1: " + num(r.i16(rec::fn1)) + "  f2: " + num(r.i16(rec::fn2)) +
                      "  S: " + f7(r.f64(rec::limit));
    if (r.i16(rec::spinflag) == 1) fns += "   cx: " + f10(r.f64(rec::cx));
    rows.push_back(fns);
    if (julia == 13)
        rows.push_back("    cx: " + f10(r.f64(rec::cx)) + "  cy: " + f10(r.f64(rec::cy)) +
                       "  cz: " + f10(r.f64(rec::cz)) + "  cw: " + f10(r.f64(rec::cw)));
    rows.push_back("    cr: " + f10(r.f64(rec::cr)) + "  ci: " + f10(r.f64(rec::ci)) +
                   "  cj: " + f10(r.f64(rec::cj)) + "  ck: " + f10(r.f64(rec::ck)));
    rows.push_back("    zr/hr Top Left: " + f10(r.f64(rec::rmin)) +
                   "  zi/hi Top Left: " + f10(r.f64(rec::imax)));
    rows.push_back("    zr/hr Top Right: " + f10(r.f64(rec::rtl)) +
                   "  zi/hi Top Right: " + f10(r.f64(rec::itl)));
    rows.push_back("    zr/hr Bottom Right: " + f10(r.f64(rec::rmax)) +
                   "  zi/hi Bottom Right: " + f10(r.f64(rec::imin)));
    if (r.f64(rec::hj) != 0 || r.f64(rec::hk) != 0)
        rows.push_back("    hj: " + f10(r.f64(rec::hj)) + "  hk: " + f10(r.f64(rec::hk)));
    rows.push_back("    Size: " + num(r.i16(rec::rsteps)) + "  Sector: " + num(r.i16(rec::sector)) +
                   "  Iterations: " + num(r.i16(rec::iterations)) +
                   "  Z Limit: " + num(r.i16(rec::zlimit)));

    std::string third;
    if (plot3d == 1 || code1 == 4 || code1 == 5)
        third = "    3D Magnify: " + f4(r.f64(rec::magnify)) + "  Y-Offset: " + f4(yoffset3d) +
                "  3D Rise: " + num(r.i16(rec::rise)) + "  Cutoff: " + f4(r.f64(rec::cutoff));
    else
        third = "    Cutoff: " + f4(r.f64(rec::cutoff));
    if (const int rot = r.i16(rec::rotation); rot != 0) third += "  Rotate: " + num(rot);
    rows.push_back(third);
    if (plot3d == 2) rows.push_back("    3D Background");

    rows.push_back(
        "    Type: " + pick(julia, 10, {"Mandelbrot0", "Julia", "MandelbrotP", "Julia Tower"}) +
        "  Map: " + maptext(r.i16(rec::limitflag)));
    if (std::string o = firstoptions(r); !o.empty()) rows.push_back("  " + o);
    if (std::string o = secondoptions(r); !o.empty()) rows.push_back("  " + o);
    rows.push_back(colorscaling(r));
    if (plot3d == 1)
        rows.push_back(
            "    3D Scaling: " +
            pick(r.i16(rec::scale3d), 0,
                 {"Continuous Potential Low", "Continuous Potential High", "Log High", "Log Low"}));

    const std::string formula = r.text(rec::formula, kTextFormula);
    if (!formula.empty()) {
        rows.push_back("    Formula:");
        for (std::string& row : formularows(formula)) rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> listingrows(Session& s, int onlyslot) {
    packfigure(s, s.figures[s.curfigure]);
    std::vector<std::string> rows;
    for (int k = 0; k < 4; ++k) {
        if (onlyslot >= 0 && k != onlyslot) continue;
        if (!haslisting(s.figures[k])) continue;
        for (std::string& row : figurelisting(s.figures[k], s.yoffset3d[k]))
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace fylex
