// The step functions of the formula families (phase 4 of the frame), for the table.
#pragma once

namespace fylex {

struct Plotter;

namespace steps {

// Polynomial, rational and fixed transcendental maps.
void p0(Plotter&);
void p1(Plotter&);
void p2(Plotter&);
void p3(Plotter&);
void p4(Plotter&);
void p5(Plotter&);
void p6(Plotter&);
void p7(Plotter&);
void p8(Plotter&);
void r1(Plotter&);
void r2(Plotter&);
void r6(Plotter&);
void r8(Plotter&);
void r9(Plotter&);
void s1(Plotter&);
void s2(Plotter&);
void s6(Plotter&);
void s8(Plotter&);
void t7(Plotter&);
void t9(Plotter&);
void a0(Plotter&);
void a1(Plotter&);
void c6(Plotter&);
void c8(Plotter&);
void d0(Plotter&);
void d1(Plotter&);
void d4(Plotter&);
void d5(Plotter&);

// Piecewise real maps.
void e4(Plotter&);
void e5(Plotter&);
void s4(Plotter&);
void t6(Plotter&);

// Placeholders f0..f9: the new value is 0.
void placeholder(Plotter&);

}  // namespace steps
}  // namespace fylex
