// Set-up and projection of the hypercomplex orbit value.
//
// When the figure has a non-zero j or k component in its constant or its starting plane,
// every step iterates a four-component value hz instead of z. The iteration loop still
// sees a complex value: after each hypercomplex step, hyperfinish projects hz onto
// (newreal, newimag), so the escape tests and the colouring work unchanged.
#pragma once

namespace fylex {

struct StepContext;

// Sets up hz from the current z for a new pixel: (x, y, hj, hk), or (x, hj, y, hk) in a
// slice (sliceflag); hzold = 0; hzready = 1.
void hypersetup(StepContext& p);

// Projects hz onto the new value: newreal = h0, newimag = |(h1, h2, h3)|. With a switch
// option on ("Zreal for Zimag", "Z for C") hz first becomes (h1, h0, -h3, -h2).
void hyperfinish(StepContext& p);

}  // namespace fylex
