#include "cli/poster.h"

#include <algorithm>
#include <vector>

#include "cli/forwardhost.h"
#include "engine/fastpixels.h"
#include "engine/parallel.h"
#include "engine/plot.h"
#include "engine/plotter.h"
#include "figure/codes.h"
#include "palette/palette.h"

namespace fylex::cli {

namespace {

// The session of the tile whose top-left sample is (left, top) of a picture of
// fullw x fullh samples. The tile is the whole plot of an image of its own size.
Session tilesession(const Session& base, int left, int top, int w, int h, int fullw, int fullh) {
    Session t = base;
    t.horzx = w;
    t.verty = h;
    t.image = Image8(w, h);
    t.window = {left, top, fullw, fullh};
    t.autocoords = false;
    Figure& f = t.fig;
    f.rsteps = static_cast<int16_t>(w);
    f.isteps = static_cast<int16_t>(h);
    f.sector = sectorcode::Whole;
    // A mirror line belongs to the whole picture, not to a tile: every sample is computed.
    f.symmetry = symmetrymode::None;
    // The tesseral scan's rectangles depend on the size of the whole plot; the column
    // scan computes every sample, which is the picture the tesseral scan approximates.
    if (f.solidflag == scanmode::Tesseral) f.solidflag = scanmode::Columns;
    f.continueflag = 0;
    f.autosaveflag = 0;
    f.backupflag = 0;
    f.alertflag = 0;
    return t;
}

int rounddown(int v, int unit) { return std::max(unit, v / unit * unit); }
int roundup(int v, int unit) { return (v + unit - 1) / unit * unit; }

}  // namespace

void postertiles(const PosterRequest& order, int& tilewidth, int& tileheight) {
    const int k = std::max(1, order.supersample);
    const int maxw = rounddown(kMaxTileSide, kTileUnitX);
    const int maxh = rounddown(kMaxTileSide, kTileUnitY);
    tilewidth = std::min(
        {rounddown(order.tilewidth, kTileUnitX), maxw, roundup(order.width * k, kTileUnitX)});
    tileheight = std::min(
        {rounddown(order.tileheight, kTileUnitY), maxh, roundup(order.height * k, kTileUnitY)});
    // A band of tiles holds whole rows of the picture: K sample rows each. K is at most
    // 4 and 12 is a multiple of 2, 3 and 4, so whole blocks are whole rows.
}

std::string posterrefusal(const Session& prepared, PlotHost& host) {
    const Figure& f = prepared.fig;
    if (is3d(f))
        return "a 3D relief or 3D background is drawn against a horizon across the whole "
               "image; it can be rendered at most " +
               std::to_string(kMaxImageWidth) + "x" + std::to_string(kMaxImageHeight);
    if (issphere(f) || israndom(f))
        return "the sphere and the random fractal are drawn at the image's own size; they can "
               "be rendered at most " +
               std::to_string(kMaxImageWidth) + "x" + std::to_string(kMaxImageHeight);
    Session t = tilesession(prepared, 0, 0, kTileUnitX, kTileUnitY, kTileUnitX, kTileUnitY);
    Plotter p(t, host);
    if (!prepareplot(p)) return "the figure cannot be plotted";
    if (!planfast(p).on && !parallelsafe(p))
        return "this figure carries values from one pixel to the next (a typed formula, "
               "Newton or Renormalize tests, Default Function mode or a type that rewrites "
               "its parameters), so its picture depends on the order of one plot over the "
               "whole image and cannot be computed in tiles; it can be rendered at most " +
               std::to_string(kMaxImageWidth) + "x" + std::to_string(kMaxImageHeight);
    return {};
}

PosterOutcome renderposter(const Session& prepared, const PosterRequest& order, PlotHost& host,
                           const PosterRowSink& sink) {
    PosterOutcome out;
    const int k = std::clamp(order.supersample, 1, kMaxSupersample);
    const int fullw = order.width * k, fullh = order.height * k;
    int tw = 0, th = 0;
    postertiles(order, tw, th);
    const int across = (fullw + tw - 1) / tw;
    const int down = (fullh + th - 1) / th;
    const double share = 1.0 / (static_cast<double>(across) * down);
    const std::array<Rgb, 256> table = displaytable(prepared.palettes);

    // One band of tiles at a time: th sample rows across the whole picture.
    std::vector<uint8_t> band(static_cast<size_t>(fullw) * th);
    std::vector<uint8_t> rgb(k > 1 ? static_cast<size_t>(order.width) * 3 : 0);
    std::vector<unsigned> sums(k > 1 ? static_cast<size_t>(order.width) * 3 : 0);
    int tile = 0;
    for (int by = 0; by < down; ++by) {
        const int top = by * th;
        const int bh = std::min(th, fullh - top);
        for (int bx = 0; bx < across; ++bx, ++tile) {
            const int left = bx * tw;
            const int w = std::min(tw, fullw - left);
            Session t = tilesession(prepared, left, top, w, bh, fullw, fullh);
            // Each tile's progress is its share of the whole picture's.
            ForwardHost tilehost(host, tile * share, share);
            if (!plotcommand(t, true)) return out;  // no formula: nothing to plot
            const PlotOutcome plotted = newplot(t, tilehost);
            if (host.stoprequested()) {
                out.end = PosterEnd::Interrupted;
                return out;
            }
            if (!plotted.ran || !plotted.complete) return out;
            for (int y = 0; y < bh; ++y)
                std::copy_n(t.image.row(y), w, band.data() + static_cast<size_t>(y) * fullw + left);
        }
        if (k == 1) {
            for (int y = 0; y < bh; ++y, ++out.rows)
                if (!sink(band.data() + static_cast<size_t>(y) * fullw, out.rows)) {
                    out.end = PosterEnd::SinkFailed;
                    return out;
                }
            continue;
        }
        // K x K samples a pixel, averaged through the palette shown, rounded to nearest.
        const unsigned n = static_cast<unsigned>(k * k);
        for (int y = 0; y + k <= bh; y += k, ++out.rows) {
            std::fill(sums.begin(), sums.end(), 0u);
            for (int sy = 0; sy < k; ++sy) {
                const uint8_t* row = band.data() + static_cast<size_t>(y + sy) * fullw;
                for (int x = 0; x < order.width; ++x)
                    for (int sx = 0; sx < k; ++sx) {
                        const Rgb& c = table[row[x * k + sx]];
                        sums[3 * x] += c.red;
                        sums[3 * x + 1] += c.green;
                        sums[3 * x + 2] += c.blue;
                    }
            }
            for (size_t i = 0; i < sums.size(); ++i)
                rgb[i] = static_cast<uint8_t>((sums[i] + n / 2) / n);
            if (!sink(rgb.data(), out.rows)) {
                out.end = PosterEnd::SinkFailed;
                return out;
            }
        }
    }
    out.end = PosterEnd::Complete;
    return out;
}

}  // namespace fylex::cli
