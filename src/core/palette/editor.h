// The palette editor's operations, without any window: the selected entry, the working
// colours, the colours Reset goes back to, the armed pairwise operation (Copy or Spread),
// and how every change reaches the palette shown.
//
// The editor works on the palette shown. Every change is written at once into that
// palette's live entries (so the picture changes) and into its stored block (so the change
// survives cycling, switching palettes and saving the palette file). The working colours
// are a copy of the live palette; `editpalnum` says whose copy they are. When it differs
// from the palette shown (-1 after a key or a file load), the working colours are read
// again before the next operation, so that stale colours are never written over a palette
// that has changed meanwhile.
#pragma once

#include "palette/palette.h"

namespace fylex {

// Swatches of the editor, and the ring that Spread goes around whatever `numcolors` is.
inline constexpr int kEditorEntries = 236;

enum class EditorArmed { None, Copy, Spread };

enum class Channel { Red = 0, Green = 1, Blue = 2 };

struct PaletteEditor {
    int editindex = 0;           // the selected entry
    PaletteBlock cyclebuffer{};  // the working colours
    PaletteBlock resetcolors{};  // what Reset returns to
    int editpalnum = -1;         // whose colours `cyclebuffer` holds; -1: read again
    EditorArmed armed = EditorArmed::None;
};

// The palette the editor works on: the one shown, or palette 0 while the number shown has
// no live palette (the image is then shown through palette 0).
int editedpalette(const Palettes& p);

// How many entries of the edited palette the picture shows (and edits reach).
int editedcount(const Palettes& p);

// Opens the editor on the palette shown: entry 0 selected, nothing armed, the working
// colours read from the live palette and kept as the colours Reset returns to.
void openeditor(PaletteEditor& ed, const Palettes& p);

// A key in the main window, a function-file load, Load BMP Palette or a palette-file load:
// the working colours are to be read again.
inline void invalidateeditor(PaletteEditor& ed) { ed.editpalnum = -1; }

// Reads the working colours again when they are not those of the palette shown: from its
// live palette, with its stored block as the colours Reset returns to. The selection and
// the armed operation stay. True when it read them.
bool refresheditor(PaletteEditor& ed, const Palettes& p);

// True when the working colours are those of the palette shown as it is now: the same
// palette, and its live entries unchanged since the editor read or wrote them.
bool editorcurrent(const PaletteEditor& ed, const Palettes& p);

// Writes the working colours into the live palette shown.
void animateshown(const PaletteEditor& ed, Palettes& p);

// Writes the working colours into the stored block of the palette shown and into its
// live palette.
void storeedits(const PaletteEditor& ed, Palettes& p);

// The value of one channel of an entry of the working colours.
int channelof(const PaletteEditor& ed, int entry, Channel c);

// Sets one channel of the selected entry (clamped to 0..255) and writes it through. False
// when the value did not change.
bool setchannel(PaletteEditor& ed, Palettes& p, Channel c, int value);

// Arms Copy or Spread. False (the caller beeps, nothing is armed anew) when the other
// operation is armed.
bool armcopy(PaletteEditor& ed);
bool armspread(PaletteEditor& ed);
inline void disarm(PaletteEditor& ed) { ed.armed = EditorArmed::None; }

// Blends the colours from entry s to entry t, each channel on its own: the entries
// strictly between them take s's value plus k steps of (t - s) / n, truncated toward
// zero. When t comes before s the blend goes around the end of the 236-entry ring
// (s+1..235, then 0..t-1). Entries s and t keep their colours; every written entry is
// marked animatable.
void spreadcolors(PaletteBlock& colors, int s, int t);

// A click on swatch t, or a pick of entry t in the image: an armed Copy gives entry t the
// colour of the selected entry, an armed Spread blends from the selected entry to t; the
// operation is then disarmed and t becomes the selected entry. Returns true when colours
// were written (the caller recolours the picture). An entry outside 0..235 changes
// nothing and returns false.
bool selectentry(PaletteEditor& ed, Palettes& p, int t);

// Back to the colours the editor started from (or last read again): they go into the
// live palette, its stored block and the working colours; then the editor opens afresh
// (entry 0 selected, nothing armed).
void reseteditor(PaletteEditor& ed, Palettes& p);

// Okay (also Escape and Close): makes the working colours fit for animation with
// `nudgepalette` and writes them into the live palette and the stored block.
void okayeditor(PaletteEditor& ed, Palettes& p);

// The entry an image byte shows with the palette shown, or -1 for a byte outside the
// palette's range (the reserved colours, entries the palette does not have).
int pickedentry(const Palettes& p, int byte);

// The arrangement of the swatches, in editor units: 25 a row, twelve units apart, the last
// row of 11. Rectangles include both edges.
struct EditorRect {
    int x0, y0, x1, y1;
};
EditorRect swatchrect(int k);
// The part of the editor the swatches take, in editor units (a margin of two round them).
inline constexpr EditorRect kSwatchArea{0, 82, 304, 206};
// The swatch under a point in editor units: the first whose rectangle holds it, so a
// point on a shared edge belongs to the lower entry; -1 when none does.
int swatchat(double x, double y);

}  // namespace fylex
