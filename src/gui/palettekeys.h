// The keyboard side of palette cycling: which Qt keys are palette keys, and the colour
// table of the palette shown.
#pragma once

#include <QKeyEvent>
#include <QRgb>
#include <QVector>
#include <optional>
#include <utility>

#include "palette/cycling.h"

namespace fylex {

// The palette key of a key press, with its number (F1..F12, digits 0..9), or nothing.
// The number-pad digits and F10 are not palette keys.
std::optional<std::pair<PaletteKey, int>> palettekeyof(int qtkey, Qt::KeyboardModifiers mods);

// The 256-entry colour table of the palette shown: image byte b shows entry b.
QVector<QRgb> colortable(const Palettes& p);

}  // namespace fylex
