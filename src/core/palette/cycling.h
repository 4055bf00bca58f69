// Palette cycling: the keys that choose a palette and the twelve keys that rotate or
// shuffle the colours of the palette shown.
//
// Cycling changes only the live palette, never the stored blocks, so showing a palette
// again brings back its stored colours. Every entry moves whole, flags included.
#pragma once

#include "palette/palette.h"

namespace fylex {

// The palette keys, independent of any window system's key codes.
enum class PaletteKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Backspace,
    Enter,
    Function,  // F1..F12 (the number says which; F10 is not a palette key)
    Digit      // the digit keys of the main keyboard, 0..9
};

// Rotates or shuffles the entries of the palette shown. Modes 0, 1, 3, 4, 5 rotate a
// range of entries by one place (direction 1 moves the colours one index down, 0 one
// index up): 0 all but the last, 1 all, 3 the first quarter, 4 the other three
// quarters, 5 all but the first and the last. Mode 2 shuffles: direction 1 interleaves
// the quarters of each half, direction 0 swaps pairs of entries nine apart; for a 3D
// view (`threed`) the lower part stays in place. A 16-colour palette is left alone.
// False when the shown palette has no entries to read (the caller beeps).
bool cyclepalette(Palettes& p, int direction, int mode, bool threed);

// Handles one key: returns true when it was a palette key (and raises
// `palettekeyflag`), so that it neither stops a plot nor closes the picture window.
// Digits and function keys show a palette: F1..F9 palettes 0..8, F11 palette 9, F12
// the bitmap palette 10 (only once one exists), digits 1..9 palettes 11..19, 0 palette
// 20; the palette shown before is reset to its stored colours.
// `cyclefailed` is set when a cycling key found nothing to cycle.
bool palettekey(Palettes& p, PaletteKey key, int number, bool threed, bool* cyclefailed = nullptr);

}  // namespace fylex
