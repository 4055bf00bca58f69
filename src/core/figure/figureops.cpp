// Packing and unpacking figures.
//
// Both walk the field table of recordlayout.h. After the plain copy, unpacking applies
// the range repairs and the version rules below: records written by older versions of
// the program (version below 324, or an unknown version above it) are brought up to the
// current meaning of every field. The order of the rules in `unpackfigure` matters:
// later rules read values set by earlier ones.
#include "figure/figureops.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "figure/codes.h"
#include "figure/recordlayout.h"

namespace fylex {
namespace {

// The version a record was written by. A record newer than this program is treated like
// one older than any given version: its fields cannot be trusted to mean what ours do.
struct RecordVersion {
    int16_t version;
    bool since(int first) const { return first <= version && version <= kCurrentVersion; }
};

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void packfield(const RecordField& e, const Figure& f, FigureRecord& r) {
    std::visit(Overloaded{
                   [&](double Figure::*m) { r.setf64(e.offset, f.*m); },
                   [&](int16_t Figure::*m) { r.seti16(e.offset, f.*m); },
                   [&](int32_t Figure::*m) { r.seti32(e.offset, f.*m); },
                   [&](std::string Figure::*m) { r.settext(e.offset, e.textwidth, f.*m); },
                   [&](Attractors Figure::*m) {
                       for (int i = 0; i < 6; ++i) {
                           r.setf64(e.offset + 8 * i, (f.*m)[i].re);
                           r.setf64(e.offset + 48 + 8 * i, (f.*m)[i].im);
                       }
                   },
               },
               e.member);
}

void unpackfield(const RecordField& e, const FigureRecord& r, Figure& f) {
    std::visit(Overloaded{
                   [&](double Figure::*m) { f.*m = r.f64(e.offset); },
                   [&](int16_t Figure::*m) {
                       const int16_t v = r.i16(e.offset);
                       const bool unknown = e.highest != 0 && (v < 0 || v > e.highest);
                       f.*m = unknown ? int16_t{0} : v;
                   },
                   [&](int32_t Figure::*m) { f.*m = r.i32(e.offset); },
                   [&](std::string Figure::*m) { f.*m = r.text(e.offset, e.textwidth); },
                   [&](Attractors Figure::*m) {
                       for (int i = 0; i < 6; ++i) {
                           (f.*m)[i].re = r.f64(e.offset + 8 * i);
                           (f.*m)[i].im = r.f64(e.offset + 48 + 8 * i);
                       }
                   },
               },
               e.member);
}

// Copies every field of one kind of transfer from the record.
void unpackfields(const FigureRecord& r, Figure& f, Transfer t) {
    for (const RecordField& e : kRecordFields)
        if (e.transfer == t) unpackfield(e, r, f);
}

int16_t saturate16(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 32767.0) return 32767;
    if (d <= -32768.0) return -32768;
    return static_cast<int16_t>(d);
}

// Leading decimal number of a text, as atoi reads it.
long leadingnumber(const std::string& t) { return std::strtol(t.c_str(), nullptr, 10); }

// --- Range repairs that hold for records of every version ---

// A rotation of a full turn or more keeps its remainder, with the sign of the dividend
// (725 gives 5, -370 gives -10).
void wraprotation(Figure& f) { f.rotation = static_cast<int16_t>(f.rotation % 360); }

void raisesmallepsilon(Figure& f) {
    if (f.epsilon < 0.001) f.epsilon = 0.001;
}

// Functions 41 and 42 never were valid for fn1 and fn2.
void dropunknownfunctions(Figure& f) {
    if (f.fn1 > 40) f.fn1 = 0;
    if (f.fn2 > 40) f.fn2 = 0;
}

void zerotinyarglimit(Figure& f) {
    if (std::fabs(f.arglimit) < 1e-7) f.arglimit = 0;
}

// The biomorph colour is a colour of the palette, or -1 for none.
void clampbiomorph(Figure& f, int numcolors) {
    if (f.biomorph > numcolors - 1) f.biomorph = static_cast<int16_t>(numcolors - 1);
    if (f.biomorph < -1) f.biomorph = -1;
}

// A plain plot fits the image (and a wide one takes the whole image); a 3D plot or a
// sphere may be wider. The height follows from the width and the image's shape.
void fitplotsize(Figure& f, int horzx, int verty) {
    if (f.sector > sectorcode::BottomRight) f.sector = sectorcode::Whole;
    int32_t steps = f.rsteps;
    const bool free = f.plot3d == plot3dmode::Plot3d || issphere(f);
    if (!free) {
        if (horzx < steps) steps = horzx;
        if (horzx / 2 < steps) f.sector = sectorcode::Whole;
    }
    f.rsteps = static_cast<int16_t>(steps);
    const int32_t isteps = static_cast<int32_t>(verty) * steps / horzx;
    f.isteps = saturate16(isteps);
    if (isteps > verty && !free) f.isteps = static_cast<int16_t>(verty);
}

// Newton sets and Renormalize do their own convergence test.
void newtontestsitsownconvergence(Figure& f) {
    if (f.newflag != 0 || f.qflag != 0) f.converge = f.boundflag = 0;
}

// --- Version rules, named by what the older records lacked ---

// Before 312 the orbit traps had no epsilon or exclude of their own: epsilon came from
// the escape radius (and the record is corrected too).
void trapsfromescaperadius(Figure& f, FigureRecord& r) {
    f.exclude = -1;
    f.epsilon = f.zlimit * 0.001;
    writefield<&Figure::epsilon>(r, f.epsilon);
}

// Before 315 the top-right corner was always the unrotated one.
void unrotatedtopright(Figure& f, FigureRecord& r) {
    f.itl = f.imax;
    f.rtl = f.rmax;
    writefield<&Figure::itl>(r, f.itl);
    writefield<&Figure::rtl>(r, f.rtl);
}

// Before 318 there was no Period Check (2).
void dropperiodcheck(Figure& f) {
    if (f.converge != convergence::Off && f.converge != convergence::Convergence)
        f.converge = convergence::Off;
}

// The formula text moved: version 321 kept a 512-byte formula further on in the record
// and had no Init or Bail lines; older records had no formula at all.
void formulaofoldlayouts(Figure& f, const FigureRecord& r, RecordVersion v) {
    if (v.since(322)) return;
    f.formula = v.since(321) ? r.text(kFormula321Offset, kFormula321Width) : std::string();
    f.bail.clear();
    f.init.clear();
}

// Before 319: no convergence limit, no slice, outline or colouring factor of their own
// (the factors came from the iteration count), and a Renormalize Arg text without the
// "n" that now marks its kind. Continuous potential (3) is marked 10 for the colour rule
// of records before 320, which always follows.
void colouringfactorsfromiterations(Figure& f, FigureRecord& r) {
    f.convlimit = 0.0001;
    f.qfactor = std::min<int16_t>(f.iterations, 500);
    f.decompangle = std::min<int16_t>(f.iterations, 256);
    if (f.colorflag == colorscaling::ContinuousPotential)
        f.colorflag = colorscaling::ContinuousPotentialBefore319;
    writefield<&Figure::qfactor>(r, f.qfactor);
    f.si = 0;
    writefield<&Figure::si>(r, 0.0);
    f.sliceflag = 1;
    writefield<&Figure::sliceflag>(r, 1);
    f.outline = -1;
    writefield<&Figure::outline>(r, -1);
    if (f.qflag != 0) {
        std::string& a = f.z3;
        if (a.empty()) {
            a = "0n";
        } else if (a.size() == 1) {
            a += 'n';
        } else if (a.size() <= 3 && leadingnumber(a) < 10 && a[1] != 'h') {
            a[1] = 'n';
        }
    }
}

// Before 320 the colour scaling and the graded palette shared one number (2 graded
// escape, 4 graded level), and there were no fn3, fn4 or symmetry.
void splitcolourscaling(Figure& f, bool helditerationoptions) {
    f.fn3 = f.fn4 = f.symmetry = f.gradflag = 0;
    int16_t k = f.colorflag == colorscaling::ContinuousPotentialBefore319
                    ? int16_t{colorscaling::ContinuousPotential}
                    : f.colorflag;
    if (k == colorscaling::GradedEscapeBefore320) {
        f.gradflag = 1;
        k = colorscaling::Escape;
    }
    if (k == colorscaling::GradedLevelBefore320) {
        k = colorscaling::Level;
        f.gradflag = 1;
    }
    if (f.angleflag != anglemode::Off || helditerationoptions) f.gradflag = 1;
    f.colorflag = k;
    if (k == colorscaling::Level && f.gradflag == 0) {
        const double it = f.iterations;
        const double q = std::trunc(it / std::log(it * it) + 0.5);
        // One iteration gives ln 1 = 0: keep the factor rather than divide by zero.
        if (std::isfinite(q)) f.qfactor = saturate16(q);
    }
}

// Before 323: no rotation, and the Auto options were not stored, so they get their
// start values (unless a record already supplied them) and stay locked from now on.
void defaultsbeforeautooptions(Session& s, FigureRecord& r) {
    Figure& f = s.fig;
    f.rotation = 0;
    writefield<&Figure::rotation>(r, 0);
    if (s.sharedlock == 0) {
        f.backupflag = f.autosaveflag = 0;
        f.alertflag = f.warnflag = 1;
    }
    f.aspectflag = 1;
    for (int16_t* fn : {&f.fn1, &f.fn2, &f.fn3, &f.fn4})
        if (*fn > 40) *fn = 0;
    f.biomorph = static_cast<int16_t>(s.numcolors - 1);
    s.sharedlock = s.sharedloaded = 1;
}

// Before 318 Iteration+ and Iteration* were on/off; they now carry a Map code plus one.
void iterationoptionsfromonoff(Figure& f) {
    if (f.addflag != 0 && f.addflag != 1) f.addflag = 0;
    if (f.multflag != 0 && f.multflag != 1) f.multflag = 0;
    if (f.addflag != 0) f.addflag = mapoption(f.limitflag);
    if (f.multflag != 0) f.multflag = mapoption(f.limitflag);
}

}  // namespace

void resetworking(Figure& f) {
    const Figure kept = f;
    f = Figure{};
    f.si = kept.si;
    f.Ox = kept.Ox;
    f.Oy = kept.Oy;
    f.radius = kept.radius;
    f.attractors = kept.attractors;
    f.epsilon = kept.epsilon;
    f.exclude = kept.exclude;
    f.decompangle = kept.decompangle;
    f.rsteps = kept.rsteps;
    f.isteps = kept.isteps;
    f.resumecr = kept.resumecr;
    f.resumeci = kept.resumeci;
    f.resumecol = kept.resumecol;
    f.resumex = kept.resumex;
    f.guessleft = kept.guessleft;
    f.guessright = kept.guessright;
    f.guesstop = kept.guesstop;
    f.guessbottom = kept.guessbottom;
    f.seed = kept.seed;
    f.alertflag = kept.alertflag;
    f.autosaveflag = kept.autosaveflag;
    f.backupflag = kept.backupflag;
    f.warnflag = kept.warnflag;
    f.aspectflag = kept.aspectflag;
    f.version = kCurrentVersion;
}

void packfigure(Session& s, FigureRecord& r) {
    const Figure& f = s.fig;
    for (const RecordField& e : kRecordFields) {
        switch (e.transfer) {
            case Transfer::Both:
            case Transfer::PackOnly: packfield(e, f, r); break;
            case Transfer::Inversion:
                if (f.invert != 0) packfield(e, f, r);
                break;
            case Transfer::Version: r.seti16(e.offset, kCurrentVersion); break;
            case Transfer::Shared:
                // The options of the whole run: every slot carries the same values.
                packfield(e, f, r);
                for (FigureRecord& slot : s.figures) packfield(e, f, slot);
                break;
        }
    }
}

void unpackfigure(Session& s, FigureRecord& r) {
    Figure& f = s.fig;
    const RecordVersion v{readfield<&Figure::version>(r)};
    // The colour rule of records before 320 looks at Iteration+ and Iteration* as the
    // working parameters held them before this unpack.
    const bool helditerationoptions = f.addflag != 0 || f.multflag != 0;

    unpackfields(r, f, Transfer::Both);
    // The centre and radius only mean something while inversion is on; otherwise the
    // working values stay.
    if (f.invert != 0) unpackfields(r, f, Transfer::Inversion);

    wraprotation(f);
    if (!v.since(312)) trapsfromescaperadius(f, r);
    raisesmallepsilon(f);
    if (!v.since(312)) f.splitflag = 0;  // no split palette yet
    if (!v.since(317)) f.evenonly = 0;   // nor Display Even Only
    if (!v.since(315)) unrotatedtopright(f, r);
    dropunknownfunctions(f);
    zerotinyarglimit(f);
    if (!v.since(318)) dropperiodcheck(f);
    formulaofoldlayouts(f, r, v);
    if (!v.since(319)) colouringfactorsfromiterations(f, r);
    if (!v.since(320)) splitcolourscaling(f, helditerationoptions);
    clampbiomorph(f, s.numcolors);
    if (!v.since(323)) defaultsbeforeautooptions(s, r);
    if (v.version != kCurrentVersion) f.angleonly = 0;  // only a current record keeps it

    if (s.sharedlock == 0) {
        unpackfields(r, f, Transfer::Shared);
        s.sharedloaded = 1;
    }
    fitplotsize(f, s.horzx, s.verty);
    if (!v.since(318)) iterationoptionsfromonoff(f);
    f.version = kCurrentVersion;
    newtontestsitsownconvergence(f);
}

void resetfigure(Session& s, int slot) {
    resetworking(s.fig);
    s.yoffset3d[slot] = 0;
    packfigure(s, s.figures[slot]);
    unpackfigure(s, s.figures[slot]);
}

bool switchfigure(Session& s, int slot) {
    if (slot == s.curfigure) return false;
    packfigure(s, s.figures[s.curfigure]);
    s.curfigure = slot;
    unpackfigure(s, s.figures[slot]);
    s.fig.continueflag = 0;
    return true;
}

void roundconstants(Figure& f) {
    // Ten decimals, independent of the C locale.
    auto round10 = [](double d) {
        char buf[400];
        auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 10);
        if (res.ec != std::errc{}) return d;
        double back = d;
        std::from_chars(buf, res.ptr, back);
        return back;
    };
    f.cj = round10(f.cj);
    f.ck = round10(f.ck);
    f.hj = round10(f.hj);
    f.hk = round10(f.hk);
}

void setstartupdefaults(Session& s) {
    Figure& f = s.fig;
    f.cr = f.ci = 0;
    f.iterations = 100;
    f.rsteps = static_cast<int16_t>(s.horzx);
    f.isteps = static_cast<int16_t>(s.verty);
    f.code1 = functiontype::FunOne;
    f.limit = 0;
    f.z = "P0";
    f.z2.clear();
    f.z3.clear();
    f.formula.clear();
    f.bail.clear();
    f.init.clear();
    f.rmax = 2.0;
    f.rmin = -2.0;
    f.imax = 1.5;
    f.imin = -1.5;
    f.rtl = 2.0;
    f.itl = 1.5;
    f.convlimit = 0.0001;
    f.colorflag = colorscaling::Escape;
    f.attractorcount = 1;
    f.angleonly = 0;
    f.limitflag = mapcode::AbsZ;
    f.zlimit = 2;
    s.exhandle = true;
    f.fn1 = f.fn2 = f.fn3 = f.fn4 = 0;
    f.julia = plottype::Mandelbrot0;
    f.invert = 0;
    f.gradflag = 0;
    f.phflag = 0;
    f.solidflag = scanmode::Columns;
    f.levelflag = levelmap::Off;
    f.newflag = 0;
    f.qflag = 0;
    f.bioflag = biomode::Off;
    f.epflag = orbittrap::Off;
    f.exclude = -1;
    f.symmetry = symmetrymode::None;
    f.biomorph = -1;
    f.setflag = 0;
    f.deffnflag = 0;
    f.preflag = decomposition::Off;
    f.continueflag = 0;
    for (FigureRecord& r : s.figures) packfigure(s, r);
}

}  // namespace fylex
