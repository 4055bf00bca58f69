// A figure whose fields hold values that no preset uses, so that what a preset
// assigns shows as a changed field.
#pragma once

#include "figure/figure.h"

namespace fylex {

// Each of these three markers fills every field of its type listed below, so a field still holding
// one after a call was not assigned by that call.
inline constexpr double kUnsetReal = 987654.25;
inline constexpr int16_t kUnsetInt = -3210;
inline const char* const kUnsetText = "<unset>";

inline Figure unsetfigure() {
    Figure f;
    // Only the double fields named in this list get the marker; a double field of Figure left out
    // of it keeps the value Figure's constructor gives it.
    for (double* v :
         {&f.cr,    &f.ci,       &f.cj,   &f.ck,   &f.cx,     &f.cy,      &f.cz,    &f.cw,
          &f.hj,    &f.hk,       &f.rmin, &f.imax, &f.rtl,    &f.itl,     &f.rmax,  &f.imin,
          &f.limit, &f.arglimit, &f.Ox,   &f.Oy,   &f.radius, &f.epsilon, &f.cutoff})
        *v = kUnsetReal;
    // The initializer list holds int16_t pointers only, so each field named here must be an
    // int16_t.
    for (int16_t* v :
         {&f.iterations, &f.zlimit,    &f.julia,      &f.limitflag, &f.solidflag,   &f.splitflag,
          &f.exclude,    &f.fn1,       &f.fn2,        &f.fn3,       &f.fn4,         &f.epflag,
          &f.levelflag,  &f.colorflag, &f.switchflag, &f.converge,  &f.addflag,     &f.multflag,
          &f.symmetry,   &f.bioflag,   &f.biomorph,   &f.preflag,   &f.decompangle, &f.qflag,
          &f.qfactor,    &f.newflag,   &f.gradflag,   &f.angleflag, &f.boundflag,   &f.invert,
          &f.setflag,    &f.phflag})
        *v = kUnsetInt;
    // code1 is set on its own, outside the int16_t pointer list above, and gets the same integer
    // marker.
    f.code1 = kUnsetInt;
    // Only these three texts get the text marker; other text fields, such as formula, bail and
    // init, keep their defaults.
    f.z = f.z2 = f.z3 = kUnsetText;
    return f;
}

}  // namespace fylex
