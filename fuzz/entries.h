// The entry points of the fuzz targets: each takes one input of arbitrary bytes through a
// reader of the program and what follows it (a tiny plot, a re-encode). The libFuzzer
// targets and the corpus replay test call the same functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fylex::fuzz {

// A function file: the figures loaded (also in "function.fy" mode), then each of the four
// figures plotted on a tiny image, and the current one stopped and continued.
void functionfile(const uint8_t* data, size_t size);

// A typed formula: the input split at NUL bytes into the formula, Init, Bail and Arg
// texts, compiled and run over a tiny plot.
void formula(const uint8_t* data, size_t size);

// A Fractint parameter file: the entries listed, the first few converted and plotted.
void parfile(const uint8_t* data, size_t size);

// A bitmap file: decoded into palette 10 and a picture, re-encoded both ways and decoded
// again.
void bitmap(const uint8_t* data, size_t size);

// A palette file read into the stored palettes of a 256- or (for an input of odd size) a
// 16-colour display.
void palette(const uint8_t* data, size_t size);

using Entry = void (*)(const uint8_t*, size_t);

// The entry of a target by its name ("functionfile", "formula", ...); null for another.
Entry entrybyname(std::string_view name);

}  // namespace fylex::fuzz
