// The convergence tests that compare the new orbit value z' with z by the metric of the
// Arg number.
#pragma once

namespace fylex {

struct StepContext;

// The test of the Newton epilogue. Marks the orbit as self-converging; returns 0 when z'
// is within the Convergence Limit of z (the orbit has reached a root), else 1. On the
// metrics that cannot name a root it sets attractor 1 itself and returns 1.
int steptest(StepContext& p);

// The attractor test of the loop: true when the loop should stop testing (the orbit has
// not converged, or converged on a metric that names no root).
bool attractortest(StepContext& p);

}  // namespace fylex
