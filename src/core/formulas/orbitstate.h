// The state of one pixel's orbit, reset at the start of every pixel.
#pragma once

#include <cstdint>

#include "complex/complex.h"

namespace fylex {

struct OrbitState {
    double zreal = 0, zimag = 0;                        // z
    double creal = 0, cimag = 0, cjval = 0, ckval = 0;  // c
    double newreal = 0, newimag = 0;                    // z' of the latest step
    double oldreal = 0, oldimag = 0;                    // zn: z before the latest step
    double pixelreal = 0, pixelimag = 0;                // the pixel's plane value
    double mapvalue = 0;                                // z under the Map option
    double levelvalue = 0;
    double levelmin = 100;
    int leveliter = 0;
    double levelmin2 = 100;
    double bailvalue = 1;  // Bail formula: 0 = escaped
    bool trapped = false;
    int trapiter = 0;
    bool interior = false;
    bool converged = false;
    int attractor = 0;
    int evenflag = 0;
    int countbonus = 0;
    bool selfconv = false;
    HyperComplex hz, hzold;  // hypercomplex steps
    bool hzready = false;
};

}  // namespace fylex
