// Menu synchronisation: every stateful menu item takes its check mark, grey state and
// text from the working parameters. Runs after anything that changes several
// parameters at once (switching or resetting figures, loading, most menu commands).
#pragma once

#include "figure/session.h"

namespace fylex {

class FylexMenus;

// Does nothing while the menu bar is removed (during a plot or a mouse mode).
void menusync(const Session& s, FylexMenus& menus);

}  // namespace fylex
