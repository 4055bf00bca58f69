// The colour map of a Fractint parameter entry ("colors=...").
//
// A map is a sequence of colours of three characters each (red, green, blue), every
// character a 6-bit value: "0".."9" are 0..9, "A".."Z" 10..35, "_".."z" 36..63; the value
// times 4 is the component. "<n>" between two colours stands for n colours shaded evenly
// between them. Maps that refer to a map file ("@name.map") or do not follow this form
// are not decoded.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "palette/palette.h"

namespace fylex {

inline constexpr Rgb kParMissingColor{160, 160, 160};  // colours the map does not give

// The 256 colours of a map, or nothing when the map cannot be decoded: a map-file
// reference, a character outside the code, "<" before the first colour, a shading
// count below 2, "<" without ">", a shading without a colour after it, an incomplete
// last colour, more than 256 colours, or an empty map.
std::optional<std::array<Rgb, 256>> decodecolormap(std::string_view map);

// Makes the decoded colours the colours of the palette shown: its first `palettecount`
// entries are resampled from the 256 colours (entry i takes colour
// trunc(0.5 + i * 256 / 236)), entry 235 takes the colour at `insidecolor` (colour 255
// when that is outside 0..255). Palette 10, when it exists, becomes the palette shown
// first. The result is nudged, shown and stored as the palette's data block. Returns
// false, changing nothing, when the map cannot be decoded.
bool decodeparcolors(Palettes& p, std::string_view map, int insidecolor);

}  // namespace fylex
