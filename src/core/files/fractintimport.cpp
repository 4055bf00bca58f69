// Converting a parsed Fractint entry into the current figure.
#include "files/fractintimport.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "figure/figureops.h"
#include "files/fractintcolors.h"
#include "files/fractinttypes.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

// Upper bounds applied when an entry's values are narrowed into the figure's 16-bit fields.
constexpr int kMaxZlimit = 9999;
constexpr int kMaxIterations = 32767;
constexpr int kMaxDecomp = 256;

// The status of a failed step: a message box caption and text, plus a detail line. Only the
// success paths in this file set ok.
ParStatus failure(const char* caption, const char* text, std::string detail) {
    ParStatus st;
    st.caption = caption;
    st.text = text;
    st.detail = std::move(detail);
    return st;
}

ParStatus unsupported(std::string detail) {
    return failure(kParUnsupportedCaption, kParUnsupportedText, std::move(detail));
}

// Clamps into lo..hi before narrowing. For example, to16(40000) gives 32767 and to16(0, 1, 9999)
// gives 1.
int16_t to16(long long v, long long lo = -32768, long long hi = 32767) {
    return static_cast<int16_t>(std::clamp(v, lo, hi));
}

// A non-finite value gives 0. Clamping to ±1e9 first keeps the conversion to long long in range;
// the result is then truncated toward zero and clamped to int16. For example, 123.9 gives 123 and
// -1e12 gives -32768.
int16_t trunc16(double d) {
    if (!std::isfinite(d)) return 0;
    return to16(static_cast<long long>(std::clamp(d, -1e9, 1e9)));
}

// Opens a parameter file and moves to the entry `title`, parsed into `e`.
ParStatus readentry(const fs::path& file, std::string_view title, ParEntry& e) {
    std::string bytes;
    std::string why;
    const ParFileResult r = readparfile(file, bytes, &why);
    // Every result other than ok, whether missing or unreadable, gets the same "missing" text
    // here; listparfile keeps the two apart.
    if (r != ParFileResult::ok)
        return failure(kParIoCaption, kParMissingText, "cannot open " + file.string() + ": " + why);
    ParText t(bytes);
    if (!findparentry(t, title))
        return unsupported("no entry named '" + std::string(title) + "' in " + file.string());
    // Whether the entry has a type tells which of the two parse failures happened.
    if (!parseparentry(t, e)) {
        return unsupported(e.type.empty()
                               ? "the entry '" + std::string(title) + "' names no type"
                               : "the entry '" + std::string(title) + "' is not closed by \"}\"");
    }
    ParStatus st;
    st.ok = true;
    return st;
}

// What the colour map of an entry does, for the notes of an import.
void notecolors(const ParEntry& e, ParStatus& st) {
    if (!e.hascolors) return;
    // A leading '@' names a map file. Otherwise the map is decoded here only to note whether it
    // can be; the colours are applied elsewhere.
    if (!e.colors.empty() && e.colors[0] == '@')
        st.notes.push_back("the colours are in the map file '" + e.colors.substr(1) +
                           "', which is not read");
    else if (!decodecolormap(e.colors))
        st.notes.push_back("the colour map cannot be decoded and was ignored");
}

// The file name at the end of a path written in either slash style (or after a drive).
std::string_view lastcomponent(std::string_view name) {
    // Cuts after the last '/', '\' or ':'. For example, "C:\FRACTINT\MY.FRM" gives "MY.FRM", and
    // "dir/" gives "", which findformulafile refuses.
    const size_t cut = name.find_last_of("/\\:");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

bool regularfile(const fs::path& p) {
    // The error_code overload makes a missing or inaccessible path give false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

fs::path findformulafile(const fs::path& basedir, std::string_view name) {
    const std::string_view base = lastcomponent(name);
    // An empty name, "." or ".." would name a directory rather than a file.
    if (base.empty() || base == "." || base == "..") return {};
    const fs::path dir = basedir.empty() ? fs::path(".") : basedir;
    const fs::path exact = dir / fs::path(std::string(base));
    if (regularfile(exact)) return exact;
    // Fractint ran where names are not case-sensitive: FRACTINT.FRM is fractint.frm.
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    // Any error opening or advancing the directory ends the search quietly. The first entry that
    // sameword matches and that is a regular file wins.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string found = it->path().filename().string();
        if (sameword(found, base) && regularfile(it->path())) return it->path();
    }
    return {};
}

std::optional<std::string> loadformulaentry(const ParEntry& e, const fs::path& basedir,
                                            std::string& why) {
    if (e.formulafile.empty()) {
        why = "the entry names no formula file";
        return std::nullopt;
    }
    const fs::path file = findformulafile(basedir, e.formulafile);
    std::string bytes;
    // Used when findformulafile finds nothing, because readparfile is then never called and cannot
    // fill in a cause.
    std::string cause = "No such file or directory";
    if (file.empty() || readparfile(file, bytes, &cause) != ParFileResult::ok) {
        why = "cannot open the formula file '" + e.formulafile + "': " + cause;
        return std::nullopt;
    }
    ParText t(bytes);
    if (e.formulaname.empty() || !findparentry(t, e.formulaname)) {
        why = "no formula named '" + e.formulaname + "' in " + file.string();
        return std::nullopt;
    }
    std::string reason;
    std::optional<std::string> body = readformulabody(t, &reason);
    // `why` is set only on failure; the body is passed on as read.
    if (!body) why = "formula '" + e.formulaname + "': " + reason;
    return body;
}

void applyparcorners(Figure& f, const ParEntry& e) {
    // With no corners, the plane that resetfigure gave stays.
    if (e.cornercount == 0) return;
    const std::array<double, 6>& v = e.corners;
    double rmin, rmax, imin, imax, rtl, itl;
    int16_t rotation = f.rotation;
    // Centre and magnification. For example, x=0, y=0, mag=1 and factor=1 give h=4/3, so the real
    // range is -1.333..1.333 and the imaginary range -1..1. A zero mag or factor counts as 1.
    if (e.centermag) {
        const double x = v[0], y = v[1];
        const double mag = v[2] == 0 ? 1.0 : v[2];
        const double factor = v[3] == 0 ? 1.0 : v[3];
        // Degrees, reduced as a figure record's rotation is when it is read.
        rotation = trunc16(std::fmod(-v[4], 360.0));
        const double h = 4 / (3 * mag * factor);
        rmin = x - h;
        rmax = x + h;
        imax = y + 1 / mag;
        imin = y - 1 / mag;
        rtl = rmax;
        itl = imax;
    } else {
        rmin = v[0];
        rmax = v[1];
        imin = v[2];
        imax = v[3];
        if (e.cornercount == 6) {
            // Fractint's third corner is the bottom-left one; ours is the top-right.
            rtl = rmin - v[4] + rmax;
            itl = imax - v[5] + imin;
        } else {
            rtl = rmax;
            itl = imax;
        }
    }
    // A magnification so small (or values so large) that the plane leaves the doubles
    // gives no plane at all: the reset plane stays.
    for (double d : {rmin, rmax, imin, imax, rtl, itl})
        if (!std::isfinite(d)) return;
    // Assigned only after every value passed the finiteness check, so a bad plane changes nothing.
    f.rmin = rmin;
    f.rmax = rmax;
    f.imin = imin;
    f.imax = imax;
    f.rtl = rtl;
    f.itl = itl;
    f.rotation = rotation;
}

void applyparoptions(Session& s, ParEntry& e) {
    Figure& f = s.fig;
    // 1-3: escape radius and Map.
    long long zlimit = e.bailout != 0 ? std::max(e.bailout, 1) : (e.biomorph >= 0 ? 10 : 2);
    const std::string& test = e.bailoutest;
    // Some tests are compared with sameword, while "or", "manh" and "manr" must match exactly. An
    // unknown test leaves the map that resetfigure set.
    if (sameword(test, "mod"))
        f.limitflag = mapcode::AbsZ;
    else if (sameword(test, "real"))
        f.limitflag = mapcode::AbsReal;
    else if (sameword(test, "imag"))
        f.limitflag = mapcode::AbsImag;
    else if (sameword(test, "and"))
        f.limitflag = mapcode::SmallerPart;
    else if (test == "or")
        f.limitflag = mapcode::LargerPart;
    else if (test == "manh")
        f.limitflag = mapcode::AbsSum;
    else if (test == "manr")
        f.limitflag = mapcode::RealPlusImag;
    f.zlimit = to16(zlimit, 1, kMaxZlimit);

    // 4: inside.
    const std::string& in = e.inside;
    // A numeric inside value ("0" included, through the leading-zero check) is stored back into
    // the entry. decodeparcolors later uses it for entry 235, which is why the entry is not const.
    if (in == "zmag")
        f.levelflag = levelmap::LogMap;
    else if (in == "bof60")
        f.levelflag = levelmap::LinearMap5;
    else if (in == "bof61")
        f.levelflag = levelmap::IndexedLinear;
    else if (sameword(in, "epsiloncross") || in == "-100") {
        f.epsilon = 0.01;
        f.epflag = orbittrap::EpsilonCross;
    } else if (parseparint(in) > 0 || (!in.empty() && in[0] == '0')) {
        e.insidecolor = parseparint(in);
    }

    // 5: outside.
    const std::string& out = e.outside;
    // An unknown outside value changes nothing.
    if (sameword(out, "real")) {
        f.gradflag = 1;
        f.addflag = mapoption(mapcode::Real);
    } else if (sameword(out, "imag")) {
        f.gradflag = 1;
        f.addflag = mapoption(mapcode::Imag);
    } else if (sameword(out, "mult")) {
        f.multflag = mapoption(mapcode::Real);
        f.gradflag = 1;
    } else if (sameword(out, "summ")) {
        f.addflag = mapoption(mapcode::RealPlusImag);
        f.gradflag = 1;
    } else if (sameword(out, "atan")) {
        f.angleflag = anglemode::Angle;
    }

    // 6: continuous potential.
    if (e.haspotential) {
        f.colorflag = colorscaling::ContinuousPotential;
        f.gradflag = 1;
        const double bail = e.potential[2];
        if (bail > 0) {
            // Capping at 1e18 keeps the root at or below 1e9 before clamping.
            const double r = std::sqrt(std::min(bail, 1e18)) + 0.75;
            f.zlimit = to16(static_cast<long long>(r), 1, kMaxZlimit);
        }
        f.qfactor = trunc16(e.potential[1]);
        e.biomorph = -1;
        f.addflag = f.multflag = 0;
        e.decomp = 0;
    }

    // 7: inversion. A radius of 0 or less describes no circle: inversion stays off.
    if (e.hasinvert) {
        double r = e.invert[0];
        // Values just below 1 count as 1; for example, 0.97 gives radius 1, and 4 gives radius 2.
        if (r > 0.95 && r < 1) r = 1;
        if (r > 0) {
            f.invert = 1;
            f.radius = std::sqrt(r);
            f.Ox = e.invert[1];
            f.Oy = e.invert[2];
        }
    }

    // 8-10: biomorph, period check, iterations.
    if (e.biomorph >= 0) {
        f.bioflag = biomode::Biomorph;
        // The biomorph colour is capped at the last colour the session has.
        f.biomorph = to16(std::min(e.biomorph, s.numcolors - 1));
    }
    // The period check is applied only when the inside step chose no level map.
    if (e.periodicity > 0 && f.levelflag == levelmap::Off) f.converge = convergence::PeriodCheck;
    if (e.maxiter > 0) f.iterations = to16(e.maxiter, 1, kMaxIterations);

    // 11: the scan.
    if (e.passes == '1' || e.passes == '2') {
        f.solidflag = scanmode::Columns;
    } else if (e.passes == 't') {
        f.solidflag = scanmode::Tesseral;
        // The fill colour is kept within -1..numcolors-1.
        if (e.hasfill) f.outline = to16(std::clamp(e.fillcolor, -1, s.numcolors - 1));
    } else {
        f.solidflag = scanmode::SolidGuessing;
    }

    // 12: continuous decomposition, with the angle count the Decomposition dialog allows.
    if (e.decomp > 0) {
        // Decomposition undoes any biomorph that step 8 set.
        f.preflag = decomposition::ContinuousExternal;
        f.decompangle = to16(std::min(e.decomp, kMaxDecomp));
        f.biomorph = -1;
        f.bioflag = biomode::Off;
        f.angleonly = 1;
    }

    // 13: colours.
    if (e.hascolors) decodeparcolors(s.palettes, e.colors, e.insidecolor);
}

ParStatus convertpar(Session& s, const ParEntry& parsed, const fs::path& basedir) {
    const ParType* item = findpartype(parsed.type);
    // An unknown type is refused before anything is changed.
    if (item == nullptr) return unsupported("the type '" + parsed.type + "' is not supported");

    // The formula is read before the figure is reset, so that a missing formula file
    // leaves the figure as it was.
    std::string formula;
    if (sameword(parsed.type, "formula")) {
        std::string why;
        std::optional<std::string> body = loadformulaentry(parsed, basedir, why);
        if (!body) return unsupported(why);
        formula = std::move(*body);
    }

    resetfigure(s, s.curfigure);
    Figure& f = s.fig;
    // A copy, because item->set and applyparoptions modify it; the parsed entry is kept unchanged
    // for notecolors.
    ParEntry e = parsed;
    f.julia = item->julia;
    ParConversion cv{f, e, 0, std::move(formula)};
    // The type's setter runs first. The corners come next, then the type's default bailout, but
    // only when the entry gave none, then the options. packfigure finally stores the figure in its
    // slot.
    item->set(cv);
    applyparcorners(f, e);
    if (cv.defaultbailout != 0 && e.bailout == 0) e.bailout = cv.defaultbailout;
    applyparoptions(s, e);
    packfigure(s, s.figures[s.curfigure]);

    ParStatus st;
    st.ok = true;
    notecolors(parsed, st);
    return st;
}

ParStatus listparfile(const fs::path& file, std::vector<std::string>& titles) {
    // Cleared first, so that a failure leaves no titles.
    titles.clear();
    std::string bytes;
    std::string why;
    const ParFileResult r = readparfile(file, bytes, &why);
    if (r == ParFileResult::missing)
        return failure(kParIoCaption, kParMissingText, "cannot open " + file.string() + ": " + why);
    if (r == ParFileResult::unreadable)
        return failure(kParIoCaption, kParDiskText, "cannot read " + file.string() + ": " + why);
    ParText t(bytes);
    titles = listparentries(t);
    ParStatus st;
    st.ok = true;
    return st;
}

ParStatus importparentry(Session& s, const fs::path& file, std::string_view title) {
    ParEntry e;
    ParStatus st = readentry(file, title, e);
    if (!st) return st;
    // Formula files are looked up beside the parameter file.
    return convertpar(s, e, file.parent_path());
}

ParStatus loadparpalette(Session& s, const fs::path& file, std::string_view title) {
    ParEntry e;
    ParStatus st = readentry(file, title, e);
    if (!st) return st;
    // An entry without colours is reported as information rather than as a warning.
    if (!e.hascolors) {
        st.ok = false;
        st.information = true;
        st.caption = kParNoPaletteCaption;
        st.text = kParNoPaletteText;
        st.detail = "the entry '" + std::string(title) + "' has no colours";
        return st;
    }
    notecolors(e, st);
    // st.ok is still true from readentry; an undecodable map leaves the palettes as they were and
    // appears only in the notes.
    decodeparcolors(s.palettes, e.colors, e.insidecolor);
    return st;
}

void showparstatus(PlotHost& host, const ParStatus& st) {
    // A status without text, as the success paths here build it, shows no box.
    if (st.text.empty()) return;
    host.messagebox(st.text, st.caption, MsgButtons::Ok,
                    st.information ? MsgIcon::Information : MsgIcon::Warning);
}

}  // namespace fylex
