// Plotting the thumbnails of the formula examples.
//
// A thumbnail is the 96 x 72 plot of a preset, made from a fresh session with the
// palette the preset names, kept as the bitmap file the program writes: RLE8, a
// 256-entry colour table whose entries 10..245 are the palette's entries 0..235, and
// pixel values that are palette indexes plus 10.
#pragma once

#include <cstdint>
#include <vector>

#include "figure/session.h"

namespace fylex {

// Plots the preset of type n at thumbnail size into a fresh session. False when the
// type has no preset or the plot did not complete.
bool plotexample(Session& s, int n);

// The bitmap file of type n's thumbnail; empty when the type has no preset or the plot
// did not complete.
std::vector<uint8_t> plotthumbnail(int n);

}  // namespace fylex
