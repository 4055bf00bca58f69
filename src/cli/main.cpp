// fylex-cli: Fylex without a window. Renders figures to PNG and bitmap files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/plot.h"
#include "figure/figureops.h"
#include "files/bitmapfile.h"
#include "files/fractintimport.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "files/pngexport.h"
#include "platform/headlesshost.h"

namespace {

const char* kUsage =
    "Usage: fylex-cli <command> [options]\n"
    "\n"
    "Fylex plots complex-number functions and fractals. This is its headless tool.\n"
    "\n"
    "Commands:\n"
    "  render [FILE.FY] [options]   plot a figure and write it as a PNG\n"
    "      FILE.FY            a function file; its current figure is plotted\n"
    "                         (without one, the start-up figure: the Mandelbrot set)\n"
    "      -o, --output OUT   the PNG to write (default: fylex.png)\n"
    "      --bmp OUT.bmp      also write the picture as a bitmap\n"
    "      --size WxH         image size, at most 1024x768 (default 1024x768)\n"
    "      --figure N         plot figure N (1..4) of the file\n"
    "      --iterations N     override the iteration limit\n"
    "      --palettes FILE.pl read the stored palettes from a palette file\n"
    "      --palette N        show the picture through palette N (0..20)\n"
    "      --continue         continue an interrupted plot instead of starting anew\n"
    "      --threads N        plot on N threads (default: every core; the picture is\n"
    "                         the same on any number)\n"
    "      --quiet            print nothing but errors\n"
    "  import FILE.PAR [ENTRY] [options]\n"
    "                         convert an entry of a Fractint parameter file into a\n"
    "                         function file (without ENTRY: list the file's entries)\n"
    "      -o, --output OUT   the function file to write, with its bitmap beside it\n"
    "                         (default: fylex.fy); plot it with 'render OUT'\n"
    "      --list             list the entries of the file\n"
    "      --size WxH         image size the figure is made for (default 1024x768)\n"
    "      --quiet            print nothing but errors\n"
    "                         A formula file named by the entry is looked for beside\n"
    "                         the parameter file.\n"
    "  --help                 show this text\n"
    "  --version              show the version\n";

// The value after option argv[i]; moves i past it. A missing value ends the program.
const char* optionvalue(int argc, char** argv, int& i, const char* name) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "fylex-cli: %s needs a value\n", name);
        std::exit(2);
    }
    return argv[++i];
}

bool parsesize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

bool parseint(const char* text, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

void reportfile(const char* what, const std::string& name, const fylex::FileStatus& st) {
    if (st.filemissing) std::fprintf(stderr, "fylex-cli: cannot open %s '%s'\n", what, name.c_str());
    else if (st.badfile) std::fprintf(stderr, "fylex-cli: '%s' is not a valid Fylex file\n", name.c_str());
    else
        std::fprintf(stderr, "fylex-cli: I/O Error: %s on %s '%s' (%s)\n", st.errorcode.c_str(),
                     what, name.c_str(), st.detail.c_str());
}

int render(int argc, char** argv) {
    std::string input, output = "fylex.png", bmp, palettefile;
    int w = fylex::kMaxImageWidth, h = fylex::kMaxImageHeight;
    int figure = 0, iterations = -1, palette = -1, threads = 0;
    bool resume = false, quiet = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) { return optionvalue(argc, argv, i, name); };
        if (a == "-o" || a == "--output") output = value("--output");
        else if (a == "--bmp") bmp = value("--bmp");
        else if (a == "--palettes") palettefile = value("--palettes");
        else if (a == "--size") {
            if (!parsesize(value("--size"), w, h)) {
                std::fprintf(stderr, "fylex-cli: --size wants WIDTHxHEIGHT, e.g. 640x480\n");
                return 2;
            }
        } else if (a == "--figure" || a == "--iterations" || a == "--palette" ||
                   a == "--threads") {
            // Whole-number options and their ranges.
            struct Range {
                const char* name;
                int lo, hi;
                int* out;
            } const ranges[] = {{"--figure", 1, 4, &figure},
                                {"--iterations", 0, 32767, &iterations},
                                {"--palette", 0, 20, &palette},
                                {"--threads", 1, 64, &threads}};
            for (const Range& r : ranges) {
                if (a != r.name) continue;
                if (!parseint(value(r.name), r.lo, r.hi, *r.out)) {
                    std::fprintf(stderr, "fylex-cli: %s wants %d..%d\n", r.name, r.lo, r.hi);
                    return 2;
                }
            }
        } else if (a == "--continue") resume = true;
        else if (a == "--quiet") quiet = true;
        else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "fylex-cli: unknown option '%s'\n\n%s", a.c_str(), kUsage);
            return 2;
        } else if (input.empty()) input = a;
        else {
            std::fprintf(stderr, "fylex-cli: more than one input file\n");
            return 2;
        }
    }
    if (w > fylex::kMaxImageWidth || h > fylex::kMaxImageHeight) {
        std::fprintf(stderr, "fylex-cli: the image is at most %dx%d\n", fylex::kMaxImageWidth,
                     fylex::kMaxImageHeight);
        return 2;
    }

    fylex::Session s(w, h);
    fylex::setstartupdefaults(s);
    if (!palettefile.empty()) {
        const fylex::FileStatus st = fylex::loadpalettes(s.palettes, palettefile);
        if (!st) {
            reportfile("palette file", palettefile, st);
            return 1;
        }
    }
    if (!input.empty()) {
        const fylex::FileStatus st = fylex::loadfunction(s, input);
        if (!st && !st.errorcode.empty() && st.errorcode == "31") {
            // The figures were read; only the picture beside them is missing.
            if (!quiet) std::fprintf(stderr, "fylex-cli: no picture beside '%s'\n", input.c_str());
        } else if (!st) {
            reportfile("function file", input, st);
            return 1;
        } else {
            fylex::selectbitmappalette(s.palettes);
        }
        if (figure != 0) fylex::switchfigure(s, figure - 1);
    }
    if (iterations >= 0) s.fig.iterations = static_cast<int16_t>(iterations);
    if (palette >= 0 && !fylex::showpalette(s.palettes, palette) &&
        s.palettes.curpalette != palette) {
        std::fprintf(stderr, "fylex-cli: palette %d cannot be shown\n", palette);
        return 1;
    }

    s.threads = threads;
    fylex::HeadlessHost host;
    host.setecho(true);
    s.fig.alertflag = 0;
    if (!fylex::plotcommand(s, !resume)) {
        std::fprintf(stderr, "fylex-cli: the figure has no formula to plot\n");
        return 1;
    }
    const fylex::PlotOutcome out = fylex::newplot(s, host);
    if (!out.ran) {
        std::fprintf(stderr, "fylex-cli: the figure was not plotted\n");
        return 1;
    }
    fylex::FileStatus st = fylex::writepng(output, s.image, s.palettes);
    if (!st) {
        reportfile("PNG file", output, st);
        return 1;
    }
    if (!bmp.empty()) {
        st = fylex::writebitmap(bmp, s.image, s.palettes, false);
        if (!st) {
            reportfile("bitmap", bmp, st);
            return 1;
        }
    }
    if (!quiet) std::printf("%s\n", output.c_str());
    return 0;
}

// What an imported figure is, in one line per topic.
void describe(const fylex::Figure& f) {
    if (f.code1 == 9) {
        std::string text = f.formula;
        for (char& c : text)
            if (c == '\r' || c == '\n') c = ' ';
        std::printf("  formula: %s\n", text.c_str());
    } else {
        std::printf("  fun #1: %s   fun #2: %s   Arg: %s   Type %d\n", f.z.c_str(), f.z2.c_str(),
                    f.z3.c_str(), static_cast<int>(f.code1));
    }
    std::printf("  plot type %d, c = (%.17g, %.17g), fn %d/%d/%d/%d\n", f.julia, f.cr, f.ci, f.fn1,
                f.fn2, f.fn3, f.fn4);
    std::printf("  plane: top left (%.17g, %.17g), top right (%.17g, %.17g), "
                "bottom right (%.17g, %.17g), rotation %d\n",
                f.rmin, f.imax, f.rtl, f.itl, f.rmax, f.imin, f.rotation);
    std::printf("  iterations %d, escape radius %d, map %d\n", f.iterations, f.zlimit, f.limitflag);
}

int import(int argc, char** argv) {
    std::string parfile, entry, output = "fylex.fy";
    int w = fylex::kMaxImageWidth, h = fylex::kMaxImageHeight;
    bool list = false, quiet = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) { return optionvalue(argc, argv, i, name); };
        if (a == "-o" || a == "--output") output = value("--output");
        else if (a == "--list") list = true;
        else if (a == "--quiet") quiet = true;
        else if (a == "--size") {
            if (!parsesize(value("--size"), w, h) || w > fylex::kMaxImageWidth ||
                h > fylex::kMaxImageHeight) {
                std::fprintf(stderr, "fylex-cli: --size wants WIDTHxHEIGHT up to %dx%d\n",
                             fylex::kMaxImageWidth, fylex::kMaxImageHeight);
                return 2;
            }
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            std::fprintf(stderr, "fylex-cli: unknown option '%s'\n\n%s", a.c_str(), kUsage);
            return 2;
        } else if (parfile.empty()) parfile = a;
        else if (entry.empty()) entry = a;
        else {
            std::fprintf(stderr, "fylex-cli: import takes a file and one entry name\n");
            return 2;
        }
    }
    if (parfile.empty()) {
        std::fprintf(stderr, "fylex-cli: import needs a parameter file\n\n%s", kUsage);
        return 2;
    }

    if (list || entry.empty()) {
        std::vector<std::string> titles;
        const fylex::ParStatus st = fylex::listparfile(parfile, titles);
        if (!st) {
            std::fprintf(stderr, "fylex-cli: %s: %s (%s)\n", st.caption.c_str(), st.text.c_str(),
                         st.detail.c_str());
            return 1;
        }
        for (const std::string& t : titles) std::printf("%s\n", t.c_str());
        return 0;
    }

    fylex::Session s(w, h);
    fylex::setstartupdefaults(s);
    const fylex::ParStatus st = fylex::importparentry(s, parfile, entry);
    if (!st) {
        std::fprintf(stderr, "fylex-cli: %s: %s (%s)\n", st.caption.c_str(), st.text.c_str(),
                     st.detail.c_str());
        return 1;
    }
    for (const std::string& n : st.notes) std::fprintf(stderr, "fylex-cli: note: %s\n", n.c_str());
    const fylex::FileStatus saved = fylex::savefunction(s, output);
    if (!saved) {
        reportfile("function file", output, saved);
        return 1;
    }
    if (!quiet) {
        std::printf("%s\n", output.c_str());
        describe(s.fig);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd == "--version" || cmd == "-V") {
        std::printf("fylex-cli %s\n", FYLEX_VERSION);
        return 0;
    }
    if (cmd == "render") return render(argc - 2, argv + 2);
    if (cmd == "import") return import(argc - 2, argv + 2);
    std::fprintf(stderr, "fylex-cli: unknown command '%s'\n\n%s", cmd.c_str(), kUsage);
    return 2;
}
