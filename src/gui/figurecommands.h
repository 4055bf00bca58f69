// The menu commands that only change working parameters: the Type, Map, Flags, Color
// Scaling, 3D Scaling and Auto menus, with the options each one switches off in
// passing. No widgets here: the window runs a command, then synchronises the menu
// from the parameters (menusync), which gives every item its check mark and grey state.
#pragma once

#include "figure/session.h"

namespace fylex {

// Runs command `id` on the session. Returns false when `id` is not one of these
// commands (the caller handles it).
bool applyfigurecommand(Session& s, int id);

// The Iteration+ and Iteration* option numbers (1..9) of a Color Scaling item, or 0.
int addoption(int id);
int multoption(int id);

}  // namespace fylex
