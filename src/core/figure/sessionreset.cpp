#include "figure/sessionreset.h"

#include "figure/figureops.h"

namespace fylex {

void resethorizon(Session& s) {
    for (int x = 0; x < s.horzx; ++x) {
        s.horizon[x] = static_cast<int16_t>(2 * s.verty);
        s.horizoncolor[x] = 0;
    }
}

void resetcurrentfigure(Session& s) { resetfigure(s, s.curfigure); }

void resetallfigures(Session& s) {
    resethorizon(s);
    // Each reset goes through the working parameters, so the current slot comes last
    // and they end up as its own.
    for (int k = 0; k < 4; ++k)
        if (k != s.curfigure) resetfigure(s, k);
    resetfigure(s, s.curfigure);
}

}  // namespace fylex
