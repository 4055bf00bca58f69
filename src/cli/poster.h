// Poster renders: a figure's plane drawn over more pixels than the window's image holds,
// up to 32768 x 32768, computed in tiles and handed on row by row so that memory stays
// bounded (one band of tiles at a time).
//
// Each tile is an ordinary plot of the figure (same scans, colourings, kernels and
// threads) whose pixels are mapped as the pixels of the whole picture (PlaneWindow), so
// the tiles put together give the picture one plot of the whole size would give, byte
// for byte. See README.md beside this file for which scans and figures allow that.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "figure/session.h"
#include "platform/host.h"

namespace fylex::cli {

inline constexpr int kMaxPosterSide = 32768;
inline constexpr int kMaxSupersample = 4;
// Tiles start on the edges of solid guessing's blocks.
inline constexpr int kTileUnitX = 16;
inline constexpr int kTileUnitY = 12;
// The largest tile a plot can hold (its size is a 16-bit count).
inline constexpr int kMaxTileSide = 32767;

struct PosterRequest {
    int width = 0, height = 0;  // the picture, in pixels
    int supersample = 1;        // K: K x K samples a pixel, averaged (1: one sample)
    // Tile size in samples; rounded down to whole blocks (16 x 12).
    int tilewidth = 1024, tileheight = 768;
};

// The size of the tiles that `order` gets: its tile size rounded down to whole blocks, at
// least one block, at most the sampled picture rounded up to whole blocks.
void postertiles(const PosterRequest& order, int& tilewidth, int& tileheight);

// Empty when the session's current figure can be drawn in tiles; otherwise the reason it
// cannot. A formula that does not compile is shown through `host` first.
std::string posterrefusal(const Session& prepared, PlotHost& host);

// Takes each finished row of the picture, top first: `width` colour bytes of the image
// (K = 1) or `width` x 3 bytes red, green, blue (K > 1, the samples averaged through the
// palette shown). Returns false to stop the render.
using PosterRowSink = std::function<bool(const uint8_t* row, int y)>;

enum class PosterEnd {
    Complete,     // every row was handed on
    Interrupted,  // the host asked to stop
    Failed,       // a tile's plot stopped on a formula error or could not run
    SinkFailed,   // the sink refused a row
};

struct PosterOutcome {
    PosterEnd end = PosterEnd::Failed;
    int rows = 0;  // rows handed on
};

// Renders the current figure of `prepared` (palettes, figure, threads set up as for an
// ordinary render) as `order` asks. Progress over the whole picture goes to host.progress.
PosterOutcome renderposter(const Session& prepared, const PosterRequest& order, PlotHost& host,
                           const PosterRowSink& sink);

}  // namespace fylex::cli
