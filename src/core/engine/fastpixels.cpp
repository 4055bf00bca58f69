#include "engine/fastpixels.h"

#include <cmath>

#include "engine/fpflags.h"
#include "figure/codes.h"
#include "formulas/steptable.h"
#include "userformula/program.h"

namespace fylex {
namespace {

// The colour depends on the count alone: no option reads the final z, the orbit's
// history or its traps. (The potential of Continuous Potential without Gradient is a
// function of the count.)
bool colourbycount(const Figure& f) {
    if (f.newflag || f.qflag || f.bioflag || f.epflag || f.preflag || f.levelflag || f.converge ||
        f.boundflag)
        return false;
    if (f.colorflag == colorscaling::Escape)
        return f.addflag == 0 && f.multflag == 0 && !isanglescaling(f);
    return f.colorflag == colorscaling::Level && !f.gradflag;
}

kernels::Isa isaof(PlotKernel k) {
    switch (k) {
        case PlotKernel::scalar: return kernels::Isa::scalar;
        case PlotKernel::sse2: return kernels::Isa::sse2;
        case PlotKernel::avx2: return kernels::Isa::avx2;
        default: return kernels::bestisa();
    }
}

// The orbit state that the general loop leaves behind for the colouring: the pixel as
// mapped, one step's frame, the final z with its squares and Map value.
void finishorbit(Plotter& p, const PixelBatch& b, int k) {
    OrbitState& o = p.o;
    const Figure& f = p.f;
    resetpixel(p);
    setrowconstant(p, b.row[k]);
    const bool mandel = !isjulia(f);
    o.creal = b.cr[k];
    o.cimag = b.ci[k];
    o.pixelreal = mandel ? b.cr[k] : b.zr[k];
    o.pixelimag = mandel ? b.ci[k] : b.zi[k];
    o.bailvalue = 1;
    startpixel(p.uf);
    p.firststep = true;
    p.iterreal = b.count[k] < f.iterations ? b.count[k] : f.iterations - 1;
    o.oldreal = b.oldzr[k];
    o.oldimag = b.oldzi[k];
    p.m.z = {o.oldreal, o.oldimag};
    p.m.c = {o.creal, o.cimag};
    o.newreal = o.zreal = b.outzr[k];
    o.newimag = o.zimag = b.outzi[k];
    setsquares(p.m, o.zreal * o.zreal, o.zimag * o.zimag);
    o.mapvalue = p.m.zreal2 + p.m.zimag2;
}

}  // namespace

FastPlan planfast(Plotter& p) {
    FastPlan plan;
    const Figure& f = p.f;
    const Session& s = p.s;
    if (s.kernel == PlotKernel::general) return plan;
    if (!p.fastpath || (f.code1 != functiontype::FunOne && f.code1 != functiontype::NoOverflow))
        return plan;
    if (is3d(f) || p.initon || p.bailon || p.hyperflag || p.autocoords || f.spinflag || f.converge)
        return plan;
    if (f.iterations < 1 || (s.exhandle && p.alwayscheck)) return plan;
    const int type = p.fun1slot.step;
    if (type == 0 || !(stepinfo(type).flags & kPlainArithmetic) ||
        !kernels::kernelstep(type, plan.job.step))
        return plan;
    plan.on = true;
    plan.job.iterations = f.iterations;
    plan.job.bailout = p.bailout;
    plan.job.arglimitwhole = isintegral(f.arglimit);
    plan.bycount = colourbycount(f);
    plan.job.wantold = !plan.bycount;
    plan.run = kernels::kernelfor(isaof(s.kernel), plan.job.step);
    if (plan.bycount) {
        // The colouring of every possible count, by the colouring code itself.
        plan.colourof.resize(f.iterations + 1);
        plan.indexof.resize(f.iterations + 1);
        for (int n = 0; n <= f.iterations; ++n) {
            resetpixel(p);
            plan.indexof[n] = colourpixel(p, n);
            plan.colourof[n] = p.color;
        }
        resetpixel(p);
    }
    return plan;
}

bool computepixels(Plotter& wp, const FastPlan& plan, PixelBatch& b) {
    const int n = b.size();
    for (auto* v : {&b.zr, &b.zi, &b.cr, &b.ci, &b.outzr, &b.outzi, &b.oldzr, &b.oldzi})
        v->resize(n);
    b.count.resize(n);
    b.colour.resize(n);
    b.index.resize(n);
    if (n == 0) return true;

    OrbitState& o = wp.o;
    const Figure& f = wp.f;
    // The plain mapping inline, with the operations of mappixel in its order: a plane that
    // is neither inverted nor exchanged, with no rotation pending (the scans apply it
    // before they start), and c the same on every row.
    const bool inlinemap = !f.invert && !f.phflag && f.rotation == 0 && !isjuliatower(f);
    const bool julia = f.julia == plottype::Julia, zfromc = f.julia == plottype::MandelbrotP;
    for (int k = 0; k < n; ++k) {
        // A stop request is honoured every 64 pixels.
        if (k % 64 == 0 && wp.host.stoprequested()) wp.stopflag = true;
        if (wp.stopflag) return false;
        if (inlinemap) {
            const double x = b.column[k] + wp.s.window.left, y = b.row[k] + wp.s.window.top;
            const double re = f.rmin + x * wp.colstepr + y * wp.rowstepr;
            const double im = f.imax - (x * wp.colstepi + y * wp.rowstepi);
            if (julia) {
                b.zr[k] = re;
                b.zi[k] = im;
                b.cr[k] = f.cr;
                b.ci[k] = f.ci;
            } else {
                b.cr[k] = re;
                b.ci[k] = im;
                b.zr[k] = zfromc ? re + f.cr : f.cr;
                b.zi[k] = zfromc ? im + f.ci : f.ci;
            }
            continue;
        }
        setrowconstant(wp, b.row[k]);
        mappixel(wp, b.column[k], b.row[k]);
        b.zr[k] = o.zreal;
        b.zi[k] = o.zimag;
        b.cr[k] = o.creal;
        b.ci[k] = o.cimag;
    }
    const kernels::Batch kb{n,
                            b.zr.data(),
                            b.zi.data(),
                            b.cr.data(),
                            b.ci.data(),
                            b.count.data(),
                            b.outzr.data(),
                            b.outzi.data(),
                            b.oldzr.data(),
                            b.oldzi.data()};
    const bool checked = wp.s.exhandle;
    if (checked) clearfpfaults();
    plan.run(plan.job, kb);
    if (checked && fpfaults()) {
        // A fault somewhere in the batch: the general path decides how each pixel ends.
        clearfpfaults();
        for (int k = 0; k < n; ++k) {
            if (!computepixel(wp, b.column[k], b.row[k], b.index[k])) return false;
            b.colour[k] = wp.color;
        }
        return true;
    }
    if (plan.bycount) {
        for (int k = 0; k < n; ++k) {
            b.colour[k] = plan.colourof[b.count[k]];
            b.index[k] = plan.indexof[b.count[k]];
        }
        return true;
    }
    for (int k = 0; k < n; ++k) {
        finishorbit(wp, b, k);
        b.index[k] = colourpixel(wp, b.count[k]);
        b.colour[k] = wp.color;
    }
    return true;
}

}  // namespace fylex
