// The stored form of the palettes: 256 entries of red, green, blue and flags per palette,
// the built-in palettes the program starts with, and the display's reserved colours.
#pragma once

#include <array>
#include <cstdint>

namespace fylex {

inline constexpr int kPaletteCount = 21;     // palettes 0..20
inline constexpr int kPaletteEntries = 256;  // entries of one stored block
inline constexpr int kBitmapPalette = 10;    // the palette of the last loaded bitmap
inline constexpr int kLastNudged = 234;      // the nudge touches entries 0..234 only

// Flags byte of an entry whose colour may be changed in place (cycling, editing).
inline constexpr uint8_t kAnimatable = 1;

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct PaletteEntry {
    uint8_t red = 0, green = 0, blue = 0, flags = 0;
    Rgb rgb() const { return {red, green, blue}; }
    bool operator==(const PaletteEntry&) const = default;
};

using PaletteBlock = std::array<PaletteEntry, kPaletteEntries>;

// Built-in block k (0..20): straight-line ramps between the key entries of the palette,
// entries 236..254 white, 255 black, every flags byte 1. Not yet nudged.
PaletteBlock builtinpalette(int k);

// The twenty colours a 256-colour display keeps for itself: table entries 0..9 and
// 246..255 of every 8-bit bitmap the program writes.
inline constexpr int kReservedLow = 10;    // entries 0..9
inline constexpr int kReservedHigh = 246;  // entries 246..255
// clang-format off
inline constexpr std::array<Rgb, 20> kReservedColors{{
    // table entries 0..9
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0xC0, 0xDC, 0xC0}, {0xA6, 0xCA, 0xF0},
    // table entries 246..255
    {0xFF, 0xFB, 0xF0}, {0xA0, 0xA0, 0xA4}, {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00}, {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// The reserved colour of a display-table index in 0..9 or 246..255.
constexpr Rgb reservedcolor(int tableindex) {
    return tableindex < kReservedLow ? kReservedColors[tableindex]
                                     : kReservedColors[tableindex - kReservedHigh + 10];
}

}  // namespace fylex
