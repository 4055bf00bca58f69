// Packing and unpacking figures.
//
// unpackfigure runs a fixed sequence of steps: records written by older versions of
// the program (version below 324, or an unknown version above it) are brought up to
// the current meaning of every field, and values outside their ranges are repaired.
// The order of the steps matters: later steps read values set by earlier ones.
#include "figure/figureops.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace fylex {
namespace {

int16_t only(int16_t v, std::initializer_list<int16_t> allowed) {
    for (int16_t a : allowed)
        if (v == a) return v;
    return 0;
}

int16_t saturate16(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 32767.0) return 32767;
    if (d <= -32768.0) return -32768;
    return static_cast<int16_t>(d);
}

// Leading decimal number of a text, as atoi reads it.
long leadingnumber(const std::string& t) { return std::strtol(t.c_str(), nullptr, 10); }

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

int packfigure(Session& s, FigureRecord& r) {
    const Figure& f = s.fig;
    r.setf64(rec::cr, f.cr);
    r.setf64(rec::ci, f.ci);
    r.setf64(rec::rmax, f.rmax);
    r.setf64(rec::rmin, f.rmin);
    r.setf64(rec::imax, f.imax);
    r.setf64(rec::imin, f.imin);
    r.setf64(rec::resumecr, f.resumecr);
    r.setf64(rec::resumeci, f.resumeci);
    r.setf64(rec::resumecol, f.resumecol);
    r.setf64(rec::convlimit, f.convlimit);
    for (int i = 0; i < 6; ++i) {
        r.setf64(rec::attractors_re + 8 * i, f.attractors[i].re);
        r.setf64(rec::attractors_im + 8 * i, f.attractors[i].im);
    }
    r.setf64(rec::limit, f.limit);
    r.setf64(rec::cutoff, f.cutoff);
    r.setf64(rec::magnify, f.magnify);
    r.seti32(rec::code1, f.code1);
    r.setf64(rec::cy, f.cy);
    r.setf64(rec::cz, f.cz);
    r.setf64(rec::cw, f.cw);
    r.seti16(rec::evenonly, f.evenonly);
    r.seti16(rec::exclude, f.exclude);
    r.seti16(rec::angleflag, f.angleflag);
    r.seti16(rec::solidflag, f.solidflag);
    r.setf64(rec::rtl, f.rtl);
    r.setf64(rec::itl, f.itl);
    r.seti16(rec::biomorph, f.biomorph);
    r.seti16(rec::alertflag, f.alertflag);
    r.seti16(rec::angleonly, f.angleonly);
    r.seti16(rec::autosaveflag, f.autosaveflag);
    r.seti16(rec::backupflag, f.backupflag);
    r.seti16(rec::aspectflag, f.aspectflag);
    r.seti16(rec::warnflag, f.warnflag);
    r.settext(rec::bail, kTextBail, f.bail);
    r.settext(rec::init, kTextInit, f.init);
    r.settext(rec::formula, kTextFormula, f.formula);
    r.seti16(rec::gradflag, f.gradflag);
    r.seti16(rec::fn3, f.fn3);
    r.seti16(rec::fn4, f.fn4);
    r.seti16(rec::symmetry, f.symmetry);
    r.seti16(rec::qfactor, f.qfactor);
    r.seti16(rec::decompangle, f.decompangle);
    r.seti16(rec::sliceflag, f.sliceflag);
    r.seti16(rec::outline, f.outline);
    r.setf64(rec::si, f.si);
    r.seti16(rec::guessleft, f.guessleft);
    r.seti16(rec::guessright, f.guessright);
    r.seti16(rec::guesstop, f.guesstop);
    r.seti16(rec::guessbottom, f.guessbottom);
    r.setf64(rec::epsilon, f.epsilon);
    r.seti16(rec::spinflag, f.spinflag);
    r.seti16(rec::splitflag, f.splitflag);
    r.seti16(rec::rotation, f.rotation);
    r.seti16(rec::version, kCurrentVersion);
    r.seti16(rec::seed, f.seed);
    r.seti16(rec::deffnflag, f.deffnflag);
    r.seti16(rec::fn1, f.fn1);
    r.seti16(rec::fn2, f.fn2);
    r.seti16(rec::switchflag, f.switchflag);
    r.seti16(rec::converge, f.converge);
    r.seti16(rec::addflag, f.addflag);
    r.seti16(rec::multflag, f.multflag);
    r.setf64(rec::arglimit, f.arglimit);
    r.setf64(rec::cx, f.cx);
    r.setf64(rec::hj, f.hj);
    r.setf64(rec::hk, f.hk);
    r.setf64(rec::cj, f.cj);
    r.setf64(rec::ck, f.ck);
    if (f.invert != 0) {
        r.setf64(rec::Ox, f.Ox);
        r.setf64(rec::Oy, f.Oy);
        r.setf64(rec::radius, f.radius);
    }
    r.seti16(rec::boundflag, f.boundflag);
    r.seti16(rec::zlimit, f.zlimit);
    r.seti16(rec::iterations, f.iterations);
    r.seti16(rec::sector, f.sector);
    r.seti16(rec::rsteps, f.rsteps);
    r.seti16(rec::resumex, f.resumex);
    r.seti16(rec::invert, f.invert);
    r.seti16(rec::attractorcount, f.attractorcount);
    r.seti16(rec::julia, f.julia);
    r.seti16(rec::continueflag, f.continueflag);
    r.seti16(rec::rise, f.rise);
    r.seti16(rec::limitflag, f.limitflag);
    r.seti16(rec::epflag, f.epflag);
    r.seti16(rec::levelflag, f.levelflag);
    r.seti16(rec::setflag, f.setflag);
    r.seti16(rec::bioflag, f.bioflag);
    r.seti16(rec::newflag, f.newflag);
    r.seti16(rec::qflag, f.qflag);
    r.seti16(rec::preflag, f.preflag);
    r.seti16(rec::phflag, f.phflag);
    r.seti16(rec::plot3d, f.plot3d);
    r.seti16(rec::scale3d, f.scale3d);
    r.seti16(rec::colorflag, f.colorflag);
    r.settext(rec::z, kTextZ, f.z);
    r.settext(rec::z2, kTextZ, f.z2);
    r.settext(rec::z3, kTextZ3, f.z3);
    // The shared options belong to the whole run: every slot carries the same values.
    for (FigureRecord& slot : s.figures) {
        slot.seti16(rec::alertflag, f.alertflag);
        slot.seti16(rec::autosaveflag, f.autosaveflag);
        slot.seti16(rec::backupflag, f.backupflag);
        slot.seti16(rec::warnflag, f.warnflag);
    }
    return 1;
}

int unpackfigure(Session& s, FigureRecord& r) {
    Figure& f = s.fig;
    const int16_t v = r.i16(rec::version);
    auto modern = [v](int a, int b) { return a <= v && v <= b; };

    // 1. Small option values.
    f.angleflag = only(r.i16(rec::angleflag), {0, 1, 2});
    f.solidflag = only(r.i16(rec::solidflag), {0, 1, 2});
    f.spinflag = only(r.i16(rec::spinflag), {0, 1});

    // 2. Constants.
    f.cr = r.f64(rec::cr);
    f.ci = r.f64(rec::ci);
    f.cj = r.f64(rec::cj);
    f.ck = r.f64(rec::ck);
    f.hj = r.f64(rec::hj);
    f.hk = r.f64(rec::hk);

    // 3. Version, split palette, exclude, rotation (modulo 360, sign of the dividend).
    f.version = v;
    f.splitflag = r.i16(rec::splitflag);
    f.exclude = r.i16(rec::exclude);
    f.rotation = static_cast<int16_t>(r.i16(rec::rotation) % 360);
    f.zlimit = r.i16(rec::zlimit);

    // 4-5. Orbit-trap epsilon: older records derive it from the escape radius.
    if (modern(312, 324)) {
        f.epsilon = r.f64(rec::epsilon);
    } else {
        f.exclude = -1;
        f.epsilon = f.zlimit * 0.001;
        r.setf64(rec::epsilon, f.epsilon);
    }
    if (f.epsilon < 0.001) f.epsilon = 0.001;

    // 6.
    f.evenonly = only(r.i16(rec::evenonly), {0, 1});
    if (!modern(312, 324)) f.splitflag = 0;
    if (!modern(317, 324)) f.evenonly = 0;

    // 7. The plane; before 315 the top-right corner was always the unrotated one.
    f.rmax = r.f64(rec::rmax);
    f.rmin = r.f64(rec::rmin);
    f.imax = r.f64(rec::imax);
    f.imin = r.f64(rec::imin);
    f.guessleft = r.i16(rec::guessleft);
    f.guessright = r.i16(rec::guessright);
    f.guesstop = r.i16(rec::guesstop);
    f.guessbottom = r.i16(rec::guessbottom);
    f.itl = r.f64(rec::itl);
    f.rtl = r.f64(rec::rtl);
    if (!modern(315, 324)) {
        f.itl = f.imax;
        f.rtl = f.rmax;
        r.setf64(rec::itl, f.itl);
        r.setf64(rec::rtl, f.rtl);
    }

    // 8. Functions 41 and 42 never were valid for fn1 and fn2.
    f.fn1 = r.i16(rec::fn1);
    f.fn2 = r.i16(rec::fn2);
    if (f.fn1 > 40) f.fn1 = 0;
    if (f.fn2 > 40) f.fn2 = 0;

    // 9-10.
    f.resumecr = r.f64(rec::resumecr);
    f.resumeci = r.f64(rec::resumeci);
    f.resumecol = r.f64(rec::resumecol);
    f.seed = r.i16(rec::seed);
    f.arglimit = r.f64(rec::arglimit);
    if (std::fabs(f.arglimit) < 1e-7) f.arglimit = 0;

    // 11.
    for (int i = 0; i < 6; ++i) f.attractors[i].im = r.f64(rec::attractors_im + 8 * i);
    for (int i = 0; i < 6; ++i) f.attractors[i].re = r.f64(rec::attractors_re + 8 * i);
    f.limit = r.f64(rec::limit);
    f.cutoff = r.f64(rec::cutoff);
    f.magnify = r.f64(rec::magnify);
    f.code1 = r.i32(rec::code1);

    // 12. Inversion; the centre and radius only mean something while it is on.
    f.invert = only(r.i16(rec::invert), {0, 1});
    f.switchflag = r.i16(rec::switchflag);
    if (f.switchflag > 2 || f.switchflag < 0) f.switchflag = 0;
    if (f.invert != 0) {
        f.Ox = r.f64(rec::Ox);
        f.Oy = r.f64(rec::Oy);
        f.radius = r.f64(rec::radius);
    }

    // 13. Only modern records know Period Check (2).
    f.boundflag = only(r.i16(rec::boundflag), {0, 1});
    f.converge = r.i16(rec::converge);
    if (f.converge != 0 && f.converge != 1 && !modern(318, 324)) f.converge = 0;

    // 14.
    f.qfactor = r.i16(rec::qfactor);
    f.decompangle = r.i16(rec::decompangle);
    f.sliceflag = r.i16(rec::sliceflag);
    f.si = r.f64(rec::si);
    f.outline = r.i16(rec::outline);
    f.iterations = r.i16(rec::iterations);
    f.qflag = r.i16(rec::qflag);
    f.z3 = r.text(rec::z3, kTextZ3);
    f.bail = r.text(rec::bail, kTextBail);
    f.init = r.text(rec::init, kTextInit);
    f.colorflag = r.i16(rec::colorflag);
    f.gradflag = r.i16(rec::gradflag);
    f.fn3 = r.i16(rec::fn3);
    f.fn4 = r.i16(rec::fn4);

    // 15. Version 321 kept a shorter formula further on in the record.
    if (modern(322, 324)) {
        f.formula = r.text(rec::formula, kTextFormula);
    } else {
        f.formula = r.text(rec::formula321, rec::formula321width);
        f.bail.clear();
        f.init.clear();
    }

    // 16.
    f.symmetry = r.i16(rec::symmetry);

    // 17. Before 319: no convergence limit, and the colouring factors came from the
    // iteration count.
    if (modern(319, 324)) {
        f.convlimit = r.f64(rec::convlimit);
    } else {
        f.convlimit = 0.0001;
        f.qfactor = std::min<int16_t>(f.iterations, 500);
        f.decompangle = std::min<int16_t>(f.iterations, 256);
        if (f.colorflag == 3) f.colorflag = 10;
        r.seti16(rec::qfactor, f.qfactor);
        f.si = 0;
        r.setf64(rec::si, 0.0);
        f.sliceflag = 1;
        r.seti16(rec::sliceflag, 1);
        f.outline = -1;
        r.seti16(rec::outline, -1);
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

    // 18. Before 320 the colour scaling and the graded palette shared one number.
    if (!modern(320, 324)) {
        f.fn3 = f.fn4 = f.symmetry = f.gradflag = 0;
        int16_t k = f.colorflag == 10 ? 3 : f.colorflag;
        if (k == 2) {
            f.gradflag = 1;
            k = 0;
        }
        if (k == 4) {
            k = 1;
            f.gradflag = 1;
        }
        // addflag and multflag still hold the values from before this unpack.
        if (f.angleflag != 0 || f.addflag != 0 || f.multflag != 0) f.gradflag = 1;
        f.colorflag = k;
        if (k == 1 && f.gradflag == 0) {
            const double it = f.iterations;
            const double q = std::trunc(it / std::log(it * it) + 0.5);
            // One iteration gives ln 1 = 0: keep the factor rather than divide by zero.
            if (std::isfinite(q)) f.qfactor = saturate16(q);
        }
    }

    // 19.
    if (!modern(321, 324)) f.formula.clear();

    // 20.
    f.aspectflag = r.i16(rec::aspectflag);
    f.biomorph = r.i16(rec::biomorph);
    if (f.biomorph > s.numcolors - 1) f.biomorph = static_cast<int16_t>(s.numcolors - 1);
    if (f.biomorph < -1) f.biomorph = -1;

    // 21. Before 323: no rotation, and the Auto options were not stored.
    if (!modern(323, 324)) {
        f.rotation = 0;
        r.seti16(rec::rotation, 0);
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

    // 22. Angle Only is never read from a record.
    if (v != 324) f.angleonly = 0;

    // 23. The shared options, unless locked.
    if (s.sharedlock == 0) {
        f.alertflag = r.i16(rec::alertflag);
        f.warnflag = r.i16(rec::warnflag);
        f.backupflag = r.i16(rec::backupflag);
        f.autosaveflag = r.i16(rec::autosaveflag);
        s.sharedloaded = 1;
    }

    // 24. Plot size: a plain plot fits the image; a 3D plot or a sphere may be wider.
    f.sector = r.i16(rec::sector);
    if (f.sector > 4) f.sector = 0;
    int32_t steps = r.i16(rec::rsteps);
    const int16_t p = r.i16(rec::plot3d);
    const bool free = p == 1 || f.code1 == 4;
    if (!free) {
        if (s.horzx < steps) steps = s.horzx;
        if (s.horzx / 2 < steps) f.sector = 0;
    }
    f.plot3d = p;
    f.rsteps = static_cast<int16_t>(steps);
    const int32_t isteps = static_cast<int32_t>(s.verty) * steps / s.horzx;
    f.isteps = saturate16(isteps);
    if (isteps > s.verty && !free) f.isteps = static_cast<int16_t>(s.verty);
    f.resumex = r.i16(rec::resumex);
    f.attractorcount = r.i16(rec::attractorcount);
    f.julia = r.i16(rec::julia);
    f.continueflag = r.i16(rec::continueflag);
    f.rise = r.i16(rec::rise);

    // 25. Before 318 Iteration+ and Iteration* were on/off; they now carry a Map code.
    f.deffnflag = only(r.i16(rec::deffnflag), {0, 1});
    f.limitflag = r.i16(rec::limitflag);
    f.addflag = r.i16(rec::addflag);
    f.multflag = r.i16(rec::multflag);
    if (!modern(318, 324)) {
        if (f.addflag != 0 && f.addflag != 1) f.addflag = 0;
        if (f.multflag != 0 && f.multflag != 1) f.multflag = 0;
        if (f.addflag != 0) f.addflag = static_cast<int16_t>(f.limitflag + 1);
        if (f.multflag != 0) f.multflag = static_cast<int16_t>(f.limitflag + 1);
    }

    // 26.
    f.version = kCurrentVersion;

    // 27.
    f.epflag = r.i16(rec::epflag);
    f.levelflag = r.i16(rec::levelflag);
    f.setflag = r.i16(rec::setflag);
    f.bioflag = r.i16(rec::bioflag);
    f.newflag = r.i16(rec::newflag);
    f.cx = r.f64(rec::cx);
    f.cy = r.f64(rec::cy);
    f.cz = r.f64(rec::cz);
    f.cw = r.f64(rec::cw);
    f.preflag = r.i16(rec::preflag);
    f.phflag = r.i16(rec::phflag);
    f.scale3d = r.i16(rec::scale3d);
    f.z = r.text(rec::z, kTextZ);
    f.z2 = r.text(rec::z2, kTextZ);

    // 28. Newton sets and Renormalize do their own convergence test.
    if (f.newflag != 0 || f.qflag != 0) f.converge = f.boundflag = 0;
    return 1;
}

int resetfigure(Session& s, int slot) {
    resetworking(s.fig);
    s.yoffset3d[slot] = 0;
    packfigure(s, s.figures[slot]);
    unpackfigure(s, s.figures[slot]);
    return 1;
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
    f.code1 = 0;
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
    f.colorflag = 0;
    f.attractorcount = 1;
    f.angleonly = 0;
    f.limitflag = 2;
    f.zlimit = 2;
    s.exhandle = true;
    f.fn1 = f.fn2 = f.fn3 = f.fn4 = 0;
    f.julia = 10;
    f.invert = 0;
    f.gradflag = 0;
    f.phflag = 0;
    f.solidflag = 0;
    f.levelflag = 0;
    f.newflag = 0;
    f.qflag = 0;
    f.bioflag = 0;
    f.epflag = 0;
    f.exclude = -1;
    f.symmetry = 0;
    f.biomorph = -1;
    f.setflag = 0;
    f.deffnflag = 0;
    f.preflag = 0;
    f.continueflag = 0;
    for (FigureRecord& r : s.figures) packfigure(s, r);
}

}  // namespace fylex
