// The preset functions, one file per group of type letters. Each group hands its presets
// to the table with their codes and the palette their thumbnails are plotted with.
#pragma once

#include <functional>
#include <string>

#include "examples/examples.h"

namespace fylex {

// Sets a text field of a preset. Kept out of line: assigning short literals inline draws
// a false -Wrestrict warning from GCC 12.
void settext(std::string& field, const char* text);

using PresetSink = std::function<void(const char* code, PresetFn apply, int palette)>;

void addpresetspr(const PresetSink& add);  // p0..p9, r0..r9
void addpresetses(const PresetSink& add);  // e0..e9, s0..s9
void addpresetsta(const PresetSink& add);  // t0..t9, a0..a9
void addpresetsbc(const PresetSink& add);  // b0..b9, c0..c9
void addpresetsd(const PresetSink& add);   // d0..d9

}  // namespace fylex
