// A plotter for running single steps of the formula types at chosen z, c and zn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../engine/enginetestutil.h"
#include "engine/typecode.h"
#include "figure/codes.h"
#include "formulas/steptable.h"

namespace fylex::testing {

struct StepFixture : ::testing::Test {
    Session s{32, 24};
    HeadlessHost host;
    Plotter p{s, host};
    Figure& f = s.fig;

    // Takes the figure's parameters into the math context and the Arg number, as the plot
    // driver does when a plot starts. Call after changing limit, si, arglimit or z3.
    void configure() {
        configuremath(p.m, f.code1 == functiontype::NoOverflow, f.limit, f.si, f.arglimit, f.z3);
        p.argnumber = leadinginteger(f.z3);
    }

    // Sets the Arg text and configures.
    void setarg(std::string text) {
        f.z3 = std::move(text);
        configure();
    }

    // Runs type n once at z with constant c and old value zn; returns z'.
    Complex step(int n, Complex z, Complex c, Complex zn = {}) {
        p.o.zreal = z.re;
        p.o.zimag = z.im;
        p.o.creal = c.re;
        p.o.cimag = c.im;
        p.o.oldreal = zn.re;
        p.o.oldimag = zn.im;
        runstep(p, n);
        return {p.o.newreal, p.o.newimag};
    }
    Complex step(const char* code, Complex z, Complex c, Complex zn = {}) {
        return step(builtintype(code), z, c, zn);
    }

    // Starts a new pixel as the scan does (the per-pixel part of the reset).
    void newpixel() {
        p.o.attractor = 0;
        p.o.selfconv = false;
        p.o.countbonus = 0;
        p.o.hzready = false;
        p.m.halleyflag = 0;
        p.m.squaresok = false;
        p.firststep = true;
    }

    // Iterates type `code` from z0 as the loop does (zn is z before the latest step) for
    // at most `steps` steps or until the step marks an attractor; returns the last z'.
    Complex orbit(const char* code, Complex z0, Complex c, int steps) {
        newpixel();
        Complex z = z0, zn{};
        for (int i = 0; i < steps && p.o.attractor == 0; ++i) {
            const Complex w = step(code, z, c, zn);
            zn = z;
            z = w;
        }
        return z;
    }
};

}  // namespace fylex::testing
