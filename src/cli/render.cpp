// fylex-cli render: plots a figure and writes its picture.
//
// The exit status tells whether the picture is complete. A figure that cannot be plotted
// at all (a bad file, a formula that does not compile, a type with no step to plot it)
// writes nothing. A plot stopped by a formula error writes what it plotted, so that one
// can see where it stopped, and fails. An interrupted plot writes nothing.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/cli.h"
#include "engine/plot.h"
#include "examples/examples.h"
#include "figure/figureops.h"
#include "files/bitmapfile.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "files/pngexport.h"
#include "print/pdfpicture.h"

namespace fylex::cli {

bool preparesession(Session& s, const RenderOptions& o, const Console& console) {
    setstartupdefaults(s);
    if (!o.palettefile.empty()) {
        const FileStatus st = loadpalettes(s.palettes, o.palettefile);
        if (!st) {
            printerror(console, filemessage("palette file", o.palettefile, st));
            return false;
        }
    }
    if (!o.input.empty()) {
        const FileStatus st = loadfunction(s, o.input);
        if (st.figuresonly()) {
            // The figures were read; only the picture beside them is missing. A new
            // plot does not need it, but continuing or drawing over it does: without
            // it the result would be a part of the picture over black.
            if (o.resume || o.overbitmap) {
                printerror(console, std::string(o.resume ? "cannot continue" : "cannot draw over") +
                                        ": " + nopicturemessage(o.input, st));
                return false;
            }
            if (!o.quiet) printerror(console, nopicturemessage(o.input, st));
        } else if (!st) {
            printerror(console, filemessage("function file", o.input, st));
            return false;
        } else {
            selectbitmappalette(s.palettes);
        }
        if (o.figure != 0) switchfigure(s, o.figure - 1);
        // Continuing keeps what was plotted, and the window draws over the loaded
        // picture; by default the plot starts afresh.
        if (!o.overbitmap && !o.resume) s.image.fill(0, 0, s.horzx, s.verty, 0);
    }
    if (o.example != 0) {
        runpreset(s, o.example);
        showpalette(s.palettes, examplepreset(o.example).palette);
    }
    if (o.iterations >= 0) s.fig.iterations = static_cast<int16_t>(o.iterations);
    if (o.palette >= 0 && !showpalette(s.palettes, o.palette) &&
        s.palettes.curpalette != o.palette) {
        printerror(console, "palette " + std::to_string(o.palette) + " cannot be shown");
        return false;
    }
    s.threads = o.threads;
    // FYLEX_KERNEL=general|scalar|sse2|avx2 forces an iteration loop (for comparisons).
    if (const char* k = std::getenv("FYLEX_KERNEL")) {
        const std::string name = k;
        if (name == "general")
            s.kernel = PlotKernel::general;
        else if (name == "scalar")
            s.kernel = PlotKernel::scalar;
        else if (name == "sse2")
            s.kernel = PlotKernel::sse2;
        else if (name == "avx2")
            s.kernel = PlotKernel::avx2;
    }
    s.fig.alertflag = 0;
    return true;
}

namespace {

FileStatus writeimage(const ImageOutput& out, const Session& s) {
    switch (out.format) {
        case ImageFormat::Bitmap: return writebitmap(out.path, s.image, s.palettes, false);
        case ImageFormat::Pdf: {
            std::string why;
            if (writepicturepdf(out.path, s.image, displaytable(s.palettes), &why))
                return FileStatus::success();
            return FileStatus::failure(FileError::BitmapCreate, why);  // as for a bitmap
        }
        case ImageFormat::Png: break;
    }
    return writepng(out.path, s.image, s.palettes);
}

const char* formatname(ImageFormat f) {
    switch (f) {
        case ImageFormat::Bitmap: return "bitmap";
        case ImageFormat::Pdf: return "PDF file";
        case ImageFormat::Png: break;
    }
    return "PNG file";
}

}  // namespace

int runrender(const RenderOptions& o, const Console& console,
              const volatile std::sig_atomic_t* interrupt) {
    if (!o.outputdir.empty()) return runbatch(o, console, interrupt);
    if (o.poster()) return runposter(o, console, interrupt);
    Session s(o.width, o.height);
    if (!preparesession(s, o, console)) return kExitFailure;

    Console plotconsole = console;
    plotconsole.progress = console.progress && !o.quiet;
    CliHost host(plotconsole, interrupt);
    if (!plotcommand(s, !o.resume)) {
        printerror(console, "the figure has no formula to plot");
        return kExitFailure;
    }
    const PlotOutcome plotted = newplot(s, host);
    host.endprogress();
    if (host.interrupted()) {
        printerror(console, "interrupted; nothing was written");
        return kExitInterrupted;
    }
    if (!plotted.ran) {
        // The engine has said why (a formula that does not compile, a type that is not
        // available).
        printerror(console, "the figure was not plotted; nothing was written");
        return kExitFailure;
    }

    const std::vector<ImageOutput> outputs = o.outputs();
    for (const ImageOutput& out : outputs) {
        const FileStatus st = writeimage(out, s);
        if (!st) {
            printerror(console, filemessage(formatname(out.format), out.path, st));
            return kExitFailure;
        }
    }
    if (!plotted.complete) {
        // A formula error stopped the plot (its message came first).
        printerror(console, "the plot stopped at column " + std::to_string(plotted.column) +
                                " of " + std::to_string(s.fig.rsteps) + "; '" + o.output.path +
                                "' holds the incomplete picture");
        return kExitFailure;
    }
    if (!o.quiet) std::fprintf(console.out, "%s\n", o.output.path.c_str());
    return kExitOk;
}

// fylex-cli render FILE... -o DIR/: a gallery in one command. Each function file is
// rendered as render would render it alone, into DIR with its own name and the
// extension of --format (default png). A file that fails is reported and the others
// are still rendered; the status is then 1. Ctrl+C stops the whole run.
int runbatch(const RenderOptions& o, const Console& console,
             const volatile std::sig_atomic_t* interrupt) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Made if missing: several runs at once (GNU parallel) may all try; that is fine.
    fs::create_directories(o.outputdir, ec);
    if (!fs::is_directory(o.outputdir)) {
        printerror(console, "cannot make the folder '" + o.outputdir + "'" +
                                (ec ? ": " + ec.message() : std::string()));
        return kExitFailure;
    }
    int failed = 0;
    for (const std::string& input : o.batch) {
        RenderOptions one = o;
        one.batch.clear();
        one.outputdir.clear();
        one.input = input;
        one.output.path = (fs::path(o.outputdir) / fs::path(input).stem()).string() +
                          formatextension(o.output.format);
        const int status = runrender(one, console, interrupt);
        if (status == kExitInterrupted) return status;
        if (status != kExitOk) {
            ++failed;
            if (o.batch.size() > 1) printerror(console, "'" + input + "' was not rendered");
        }
    }
    if (failed > 0 && o.batch.size() > 1)
        printerror(console, std::to_string(failed) + " of " + std::to_string(o.batch.size()) +
                                " files were not rendered");
    return failed > 0 ? kExitFailure : kExitOk;
}

}  // namespace fylex::cli
