// fylex-cli zoom: the frames of a zoom from the figure's plane to a target plane, written
// as numbered PNG files or piped to ffmpeg for a movie.
//
// Every frame is a full plot of the figure, as render would plot it at that plane: the
// first and last frames are the renders of the two planes. A frame that uses every core
// is plotted alone; a figure that plots on one thread (its pixels depend on the ones
// before) has as many frames plotted side by side as there are cores. Frames are
// encoded and written in order, each through the palette shown, cycled --cycle steps
// further than the frame before.
#include "cli/zoom.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "cli/cli.h"
#include "cli/forwardhost.h"
#include "cli/moviepipe.h"
#include "cli/poster.h"
#include "engine/fastpixels.h"
#include "engine/parallel.h"
#include "engine/plot.h"
#include "figure/figureops.h"
#include "files/functionfile.h"
#include "files/pngexport.h"
#include "palette/cycling.h"
#include "palette/palette.h"

namespace fylex::cli {

namespace {

namespace fs = std::filesystem;

// Plots frame i of n into `image`; false when the plot did not complete.
bool plotframe(const Session& base, const Figure& to, const ZoomOptions& z, int i, int threads,
               PlotHost& host, Image8& image) {
    Session s = base;
    s.threads = threads;
    s.fig.autosaveflag = 0;
    s.fig.backupflag = 0;
    zoomframe(s.fig, base.fig, to, i, z.frames);
    // The command shows progress by whole frames; a frame keeps its own to itself.
    ForwardHost framehost(host);
    if (z.render.poster()) {
        const int w = z.render.width, h = z.render.height;
        image = Image8(w, h);
        const PosterOutcome done =
            renderposter(s, PosterRequest{w, h, 1, kMaxImageWidth, kMaxImageHeight}, framehost,
                         [&](const uint8_t* row, int y) {
                             std::copy_n(row, w, image.row(y));
                             return true;
                         });
        return done.end == PosterEnd::Complete;
    }
    if (!plotcommand(s, true)) return false;
    const PlotOutcome plotted = newplot(s, framehost);
    image = std::move(s.image);
    return plotted.ran && plotted.complete;
}

// True when one plot of this figure keeps every core busy.
bool framesusecores(const Session& base, PlotHost& host) {
    Session s = base;
    Plotter p(s, host);
    return prepareplot(p) && (planfast(p).on || parallelsafe(p));
}

}  // namespace

int runzoom(const ZoomOptions& z, const Console& console,
            const volatile std::sig_atomic_t* interrupt) {
    const RenderOptions& o = z.render;
    Session base(o.width, o.height);
    if (!preparesession(base, o, console)) return kExitFailure;
    if (!plotcommand(base, true)) {
        printerror(console, "the figure has no formula to plot");
        return kExitFailure;
    }
    Figure to = base.fig;
    if (z.centred) {
        to = zoomtarget(base.fig, z.centrex, z.centrey, z.factor);
    } else {
        Session t;
        const FileStatus st = loadfunction(t, z.target);
        if (!st && !st.figuresonly()) {
            printerror(console, filemessage("function file", z.target, st));
            return kExitFailure;
        }
        if (o.figure != 0) switchfigure(t, o.figure - 1);
        to = base.fig;
        to.rmin = t.fig.rmin, to.imax = t.fig.imax, to.rtl = t.fig.rtl, to.itl = t.fig.itl;
        to.rmax = t.fig.rmax, to.imin = t.fig.imin, to.rotation = t.fig.rotation;
    }

    Console plotconsole = console;
    plotconsole.progress = console.progress && !o.quiet;
    CliHost host(plotconsole, interrupt);
    if (o.poster()) {
        const std::string refused = posterrefusal(base, host);
        if (!refused.empty()) {
            printerror(console, refused);
            return kExitFailure;
        }
    }
    MoviePipe movie;
    if (z.movie) {
        const std::string ffmpeg = findonpath("ffmpeg", std::getenv("PATH"));
        if (ffmpeg.empty()) {
            printerror(console,
                       "ffmpeg is not installed (no 'ffmpeg' on PATH): a movie needs it. Install "
                       "it (Debian: apt-get install ffmpeg) or write the frames with -o "
                       "DIR/%05d.png; nothing was written");
            return kExitFailure;
        }
        std::string why;
        if (!movie.start(ffmpeg, z.output, z.fps, why)) {
            printerror(console, why);
            return kExitFailure;
        }
    } else {
        const fs::path folder = fs::path(framename(z.output, 1)).parent_path();
        std::error_code ec;
        if (!folder.empty()) fs::create_directories(folder, ec);
    }

    // Frames side by side only when one frame leaves cores idle.
    const int cores = plotthreads(base);
    const bool together = cores > 1 && !framesusecores(base, host);
    const int batch = together ? cores : 1;
    Palettes shown = base.palettes;
    for (int first = 0; first < z.frames; first += batch) {
        const int count = std::min(batch, z.frames - first);
        std::vector<Image8> images(count);
        std::vector<char> ok(count, 0);
        if (count == 1) {
            ok[0] = plotframe(base, to, z, first, base.threads, host, images[0]);
        } else {
            std::vector<std::thread> workers;
            for (int k = 0; k < count; ++k)
                workers.emplace_back(
                    [&, k] { ok[k] = plotframe(base, to, z, first + k, 1, host, images[k]); });
            for (std::thread& w : workers) w.join();
        }
        for (int k = 0; k < count; ++k) {
            const int number = first + k + 1;
            if (host.interrupted()) {
                host.endprogress();
                movie.abort();
                if (z.movie) {
                    std::error_code ec;
                    fs::remove(z.output, ec);
                }
                printerror(console, z.movie ? "interrupted; no movie was written"
                                            : "interrupted; frames 1.." +
                                                  std::to_string(number - 1) + " were written");
                return kExitInterrupted;
            }
            if (!ok[k]) {
                host.endprogress();
                movie.abort();
                printerror(console, "frame " + std::to_string(number) + " could not be plotted");
                return kExitFailure;
            }
            if (number > 1)
                for (int step = 0; step < std::abs(z.cycle); ++step)
                    cyclepalette(shown, z.cycle > 0 ? 0 : 1, 0, false);
            const std::vector<uint8_t> png = encodepng(images[k], displaytable(shown));
            if (z.movie) {
                if (!movie.writeframe(png)) {
                    host.endprogress();
                    std::string why;
                    movie.finish(why);
                    printerror(console, "ffmpeg stopped taking frames: " + why);
                    return kExitFailure;
                }
            } else {
                const std::string name = framename(z.output, number);
                const FileStatus st = writepng(name, images[k], shown);
                if (!st) {
                    host.endprogress();
                    printerror(console, filemessage("PNG file", name, st));
                    return kExitFailure;
                }
            }
            host.progress(static_cast<double>(number) / z.frames);
        }
    }
    host.endprogress();
    if (z.movie) {
        std::string why;
        if (!movie.finish(why)) {
            printerror(console, why + "; '" + z.output + "' may be incomplete");
            return kExitFailure;
        }
    }
    if (!o.quiet)
        std::fprintf(console.out, "%s\n",
                     z.movie ? z.output.c_str() : framename(z.output, z.frames).c_str());
    return kExitOk;
}

}  // namespace fylex::cli
