// Pixels on the iteration kernels (engine/kernels): which figures may take them, and the
// computing of a batch of pixels into colours, with the same colours as plotpoint gives.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/kernels/kernel.h"
#include "engine/plotter.h"

namespace fylex {

// What a prepared plot needs to run on a kernel, decided once per plot.
struct FastPlan {
    bool on = false;
    kernels::Job job;
    kernels::KernelFn run = nullptr;
    // When the colour depends on the count alone, the colour (p.color) and the colour
    // index of every count 0..iterations, computed by the engine's own colouring.
    bool bycount = false;
    std::vector<int> colourof;
    std::vector<int> indexof;
};

// Decides whether the prepared plot takes a kernel and fills the plan. Call after
// prepareplot (and after solid guessing has fixed the plot's size).
FastPlan planfast(Plotter& p);

// One batch of pixels: the caller fills column and row, computepixels the rest. Each
// thread has its own, on cache lines of its own.
struct alignas(64) PixelBatch {
    std::vector<int> column, row;
    std::vector<int> colour, index;  // p.color and the colour index of each pixel
    // Kernel operands and results.
    std::vector<double> zr, zi, cr, ci, outzr, outzi, oldzr, oldzi;
    std::vector<int> count;

    int size() const { return static_cast<int>(column.size()); }
    void clear() {
        column.clear();
        row.clear();
    }
    void add(int x, int y) {
        column.push_back(x);
        row.push_back(y);
    }
};

// Stores colour index c of plot pixel (column, row) at image position (x, y) of the plot's
// image, as storepixelat does; inline for the plain case without symmetry.
inline void storefast(Plotter& p, int x, int y, int column, int row, int c) {
    if (p.symon) {
        storepixelat(p, p.bits, x, y, column, row, c);
    } else if (p.bits.contains(x, y)) {
        p.bits.setbyte(x, y, static_cast<uint8_t>(c + kColorOffset));
    }
}

// Computes every pixel of the batch with the worker's plotter. A batch during which the
// kernel raised a floating-point fault (with fault handling on) is computed again pixel
// by pixel on the general path. Returns false when the plot was stopped (the batch is then
// incomplete).
bool computepixels(Plotter& wp, const FastPlan& plan, PixelBatch& b);

}  // namespace fylex
