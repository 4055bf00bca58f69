// The session: everything the program owns about its document.
//
// The working parameters of the current figure, the four figure slots and the scratch
// record, the current slot, the per-slot 3D offsets, the shared-option locks, the image
// and the 3D horizon. Nothing in the core keeps state outside a Session, so several
// sessions (and tests) can live side by side.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "figure/figure.h"
#include "figure/figurerecord.h"
#include "palette/palette.h"
#include "platform/image.h"

namespace fylex {

// A plot that is one tile of a larger picture: the plane is spread over `width` x `height`
// pixels and the plot's pixel (0, 0) is the picture's pixel (`left`, `top`). The pixel
// steps and every mapped point are then those of the whole picture, so tiles put side
// by side give the picture a single plot of that size would give. Off (width 0): the
// plane is spread over the plot itself.
struct PlaneWindow {
    int left = 0, top = 0;
    int width = 0, height = 0;
    bool on() const { return width > 0 && height > 0; }
};

// automatic: the vector kernel the CPU has best; general: the general iteration loop for
// every figure; the others force one kernel (avx2 falls back to sse2 on a CPU without it).
enum class PlotKernel : int8_t { automatic, general, scalar, sse2, avx2 };

struct Session {
    // width x height is the image size, capped at 1024 x 768.
    explicit Session(int width = kMaxImageWidth, int height = kMaxImageHeight, int colors = 236);

    Figure fig;  // the working parameters: always the figure of slot `curfigure`
    std::array<FigureRecord, 4> figures{};
    FigureRecord scratchfigure{};
    int curfigure = 0;
    std::array<double, 4> yoffset3d{};

    // Shared options (Alert, Save, Backup, Warn) are taken from a record only while
    // `sharedlock` is clear; `sharedloaded` records that a record has supplied them.
    int16_t sharedlock = 0;
    int16_t sharedloaded = 0;

    int horzx;      // image width
    int verty;      // image height
    int numcolors;  // 236 on a 256-colour display, 16 otherwise

    // The stored and live palettes and the palette shown (built for `numcolors`).
    Palettes palettes{numcolors};

    Image8 image;
    std::array<int16_t, kMaxImageWidth> horizon{};
    std::array<int16_t, kMaxImageWidth> horizoncolor{};

    // Set by poster renders for each tile; off for every ordinary plot.
    PlaneWindow window;

    bool exhandle = true;  // floating-point faults end the pixel
    // Set by the Inversion dialog's Auto Coords: the next plot derives the inversion
    // circle from its plane at its first pixel (a one-shot request).
    bool autocoords = false;
    // Threads a plot may use: 1 plots on the calling thread only, 0 uses every core.
    // Pictures are the same whatever the count.
    int threads = 1;
    // Which iteration loop plots the figures that have a fast kernel: the best this CPU
    // runs, or one forced (tests and benchmarks compare them). Pictures are the same
    // whichever runs.
    PlotKernel kernel = PlotKernel::automatic;
    bool changed = false;  // the figures differ from the last saved file
    std::string title = "New Plot";
};

}  // namespace fylex
