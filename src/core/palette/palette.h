// The palette model: the 21 stored palettes, the live palettes that the image is shown
// through, which palette is shown, and the palette of the last loaded bitmap (number 10).
//
// Every pixel of the image is a palette index, so showing another palette, cycling or
// editing one recolours the picture without plotting again. Nothing here knows about a
// window system: the program turns `displaytable` into the colour table of its indexed
// image and repaints.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "palette/palettedata.h"

namespace fylex {

struct Palettes {
    // Builds the stored blocks from the built-in data and the live palettes 0..9 and
    // 11..20 from them; palette 10 has no live palette until a bitmap is loaded.
    // `colors` is 236 on a display of 8 or more bits per pixel, 16 otherwise.
    explicit Palettes(int colors = 236);

    int numcolors;
    // The stored colour data, the unit of the palette file. Only the first `numcolors`
    // entries of a block are shown.
    std::array<PaletteBlock, kPaletteCount> palettedata{};
    // What each palette number is shown through; an empty vector means "no live palette".
    std::array<std::vector<PaletteEntry>, kPaletteCount> livepalette{};
    // How many entries showing, cycling and editing touch, per palette.
    std::array<int, kPaletteCount> palettecount{};
    int curpalette = 0;  // the palette shown
    // Raised by showing a palette, so that the key that caused it does not stop a plot;
    // the window that handled the key reads and clears it.
    int16_t palettekeyflag = 0;

    bool haslive(int k) const { return k >= 0 && k < kPaletteCount && !livepalette[k].empty(); }

    bool operator==(const Palettes&) const = default;
};

// Makes a block fit for animation: entries 0..234 that are pure black, pure white or
// equal to another of those entries are moved one unit at a time (at most 1000 steps per
// entry) until they are distinct. Works upwards from entry 0, each entry against the
// current values of all others; entries 235..255 are never changed.
void nudgepalette(PaletteBlock& block);

// Nudges block k and makes live palette k from its first `numcolors` entries, every
// entry animatable. False for a palette number outside 0..20.
bool buildpalette(Palettes& p, int k);

// Shows palette k: its live palette is reset from its block (not for palette 10, whose
// live palette is the bitmap's), and the palette shown before is reset from its own
// block, which undoes any cycling of it. Nothing happens for palette 10 while it has no
// live palette, or for a number outside 0..20. Returns true when the palette shown has
// changed, so that the program realizes the new one.
bool showpalette(Palettes& p, int k);

// The colour table of a bitmap, as read from its file.
struct BitmapColors {
    int bitcount = 0;        // bits per pixel
    int colorcount = 0;      // colours used, or 2, 16, 256 for 1, 4, 8 bits, or 0 for RGB pixels
    std::vector<Rgb> table;  // `colorcount` entries
};

// Makes palette 10 from a bitmap's colours. A 256-colour table is taken as the program
// writes its own bitmaps (palette entry i at table index i+10, the reserved colours
// behind entry 235); a shorter table is taken in order; an RGB bitmap gets an 8 x 8 x 4
// colour cube. False (and palette 10 left without a live palette) when the bitmap gives
// no palette: no colours and fewer than 16 bits per pixel, or a table that does not hold
// `colorcount` entries.
bool bitmappalette(Palettes& p, const BitmapColors& colors);

// Drops live palette 10. If it was the one shown, the image is shown through palette 0
// until another palette 10 is made (`curpalette` keeps its value, as the shown palette
// is chosen again by the caller).
void discardbitmappalette(Palettes& p);

// Copies the first `numcolors` entries of live palette 10 into block 10, so that the
// stored palettes (and a palette file saved later) hold the bitmap's colours.
void keepbitmappalette(Palettes& p);

// Makes palette 10 the one shown, when it has a live palette. Returns whether it did.
bool selectbitmappalette(Palettes& p);

// The live palette the image is shown through: the shown one, or palette 0 while the
// shown number has no live palette.
const std::vector<PaletteEntry>& shownlivepalette(const Palettes& p);

// The colour of every image byte as shown now: bytes 0..9 and 246..255 are the reserved
// colours, byte i+10 is entry i of the shown live palette (within its `palettecount`),
// bytes without a palette entry are black. This is the colour table of the display image,
// of written bitmaps and of exported PNG files.
std::array<Rgb, 256> displaytable(const Palettes& p);

}  // namespace fylex
