// fylex-cli render at poster size: the figure in tiles (poster.h), its rows streamed into
// a PNG as each band of tiles is finished.
//
// Nothing is written unless the whole picture is: the PNG is built beside its target and
// put in place only when its last row is in (an interrupted or failed poster leaves no
// partial file behind, and an older file of that name stays as it was).
#include <string>

#include "cli/cli.h"
#include "cli/poster.h"
#include "engine/plot.h"
#include "figure/codes.h"
#include "files/pngstream.h"
#include "palette/palette.h"

namespace fylex::cli {

int runposter(const RenderOptions& o, const Console& console,
              const volatile std::sig_atomic_t* interrupt) {
    Session s;
    if (!preparesession(s, o, console)) return kExitFailure;
    if (s.fig.z.empty() && s.fig.z2.empty() && s.fig.code1 != functiontype::Formula) {
        printerror(console, "the figure has no formula to plot");
        return kExitFailure;
    }
    Console plotconsole = console;
    plotconsole.progress = console.progress && !o.quiet;
    CliHost host(plotconsole, interrupt);
    const std::string refused = posterrefusal(s, host);
    if (!refused.empty()) {
        printerror(console, refused);
        return kExitFailure;
    }

    PosterRequest order;
    order.width = o.width;
    order.height = o.height;
    order.supersample = o.supersample;
    if (o.tilewidth > 0) {
        order.tilewidth = o.tilewidth;
        order.tileheight = o.tileheight;
    }
    PngRowWriter png;
    const auto kind = o.supersample > 1 ? PngRowWriter::Kind::Rgb : PngRowWriter::Kind::Indexed;
    if (!png.open(o.output.path, o.width, o.height, kind, displaytable(s.palettes))) {
        printerror(console, "PNG file '" + o.output.path + "': " + png.error());
        return kExitFailure;
    }
    const PosterOutcome done =
        renderposter(s, order, host, [&](const uint8_t* row, int) { return png.writerow(row); });
    host.endprogress();
    switch (done.end) {
        case PosterEnd::Complete: break;
        case PosterEnd::Interrupted:
            printerror(console, "interrupted; nothing was written");
            return kExitInterrupted;
        case PosterEnd::SinkFailed:
            printerror(console, "PNG file '" + o.output.path + "': " + png.error());
            return kExitFailure;
        case PosterEnd::Failed:
            printerror(console, "the picture could not be completed (row " +
                                    std::to_string(done.rows) + " of " + std::to_string(o.height) +
                                    "); nothing was written");
            return kExitFailure;
    }
    if (!png.finish()) {
        printerror(console, "PNG file '" + o.output.path + "': " + png.error());
        return kExitFailure;
    }
    if (!o.quiet) std::fprintf(console.out, "%s\n", o.output.path.c_str());
    return kExitOk;
}

}  // namespace fylex::cli
