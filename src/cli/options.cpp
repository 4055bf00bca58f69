/*
 * Turns the argument list into a ParsedArgs. parseargs reads the first word, answers help and
 * version itself, and gives a cursor placed after the command to that command's parser. Each
 * parser walks the remaining words, fills its options struct and returns it or a usage error.
 * Options may come in any order, because checks that involve several options run after the walk.
 * kUsage is the only help text; commandhelp cuts a command's section out of it, and the format
 * helpers map words and file extensions to ImageFormat.
 */
#include "cli/options.h"

#include <cctype>
#include <filesystem>

#include "cli/argparse.h"
#include "cli/poster.h"
#include "examples/examples.h"

namespace fylex::cli {

namespace {

// commandhelp depends on this layout. Each command starts on a line indented by exactly two
// spaces, everything under it is indented further, and a blank line closes the command list.
const char* const kUsage =
    "Usage: fylex-cli <command> [options]\n"
    "\n"
    "Fylex plots complex-number functions and fractals. This is its headless tool.\n"
    "\n"
    "Commands:\n"
    "  render [FILE.FY]... [options]  plot a figure and write the picture\n"
    "      FILE.FY            a function file; its current figure is plotted\n"
    "                         (without one, the start-up figure: the Mandelbrot set)\n"
    "      -o, --output OUT   the picture to write (default: fylex.png); its extension\n"
    "                         sets the format: .png (PNG), .bmp (bitmap) or .pdf\n"
    "                         (a one-page PDF: the picture as Print Bitmap puts it\n"
    "                         on paper, here an A4 page)\n"
    "      -o DIR/            a folder (made if missing; the name ends in '/'): each\n"
    "                         FILE.FY, one or several, is rendered into it as\n"
    "                         DIR/FILE.png; a file that fails is reported, the others\n"
    "                         are still rendered, and the status is then 1\n"
    "      --format FMT       png (default), bmp or pdf: the format of the pictures\n"
    "                         written into DIR/\n"
    "      --bmp OUT.bmp      also write the picture as a bitmap\n"
    "      --pdf OUT.pdf      also write the picture as a one-page PDF\n"
    "      --size WxH         picture size (default 1024x768), up to 32768x32768;\n"
    "                         larger than 1024x768 it is a poster: see below\n"
    "      --example CODE     plot the example of a formula type instead of a file\n"
    "                         (CODE p0..d9, for example 'p0'), in its own palette\n"
    "      --figure N         plot figure N (1..4) of the file\n"
    "      --iterations N     override the iteration limit (1..32767)\n"
    "      --palettes FILE.pl read the stored palettes from a palette file\n"
    "      --palette N        show the picture through palette N (0..20)\n"
    "      --continue         continue an interrupted plot on the picture saved beside\n"
    "                         FILE.FY instead of starting anew\n"
    "      --over-bitmap      draw over the picture saved beside FILE.FY, as the window\n"
    "                         does after Load (a 3D relief or background over what is\n"
    "                         there); without it the plot starts from a cleared image\n"
    "      --threads N        plot on N threads (default: every core; the picture is\n"
    "                         the same on any number)\n"
    "      --quiet            print nothing but errors (and no progress line)\n"
    "      --supersample K    K x K samples a pixel (K 2..4), averaged through the\n"
    "                         palette shown into a 24-bit PNG (a poster)\n"
    "      --tile WxH         compute a poster in tiles of this size (default and at\n"
    "                         most useful 1024x768; rounded down to multiples of 16x12)\n"
    "                         A poster (larger than 1024x768, --supersample or --tile)\n"
    "                         keeps the figure's plane, spread over the whole picture,\n"
    "                         computed in tiles whose rows go straight into the PNG\n"
    "                         (memory stays small). Tiles give the picture one plot of\n"
    "                         that size gives: solid guessing's 16x12 blocks never\n"
    "                         cross a tile's edge. The tesseral scan's rectangles span\n"
    "                         the whole picture, so a tesseral figure is computed with\n"
    "                         the column scan (every pixel), and symmetry is not used\n"
    "                         (both halves computed). Refused: figures whose pixels\n"
    "                         depend on earlier pixels (typed formulas, Newton or\n"
    "                         Renormalize tests, Default Function mode), 3D reliefs,\n"
    "                         the sphere and the random fractal. PNG only; nothing is\n"
    "                         written unless the whole picture is done.\n"
    "  zoom [FILE.FY] (--to FILE2.FY | --center X,Y --factor F) --frames N\n"
    "       [options] -o FRAMES/%05d.png | -o MOVIE.mp4\n"
    "                         plot N frames zooming from the figure's plane to a target\n"
    "                         plane: the width shrinks by the same factor each frame,\n"
    "                         the centre moves with it and the plane turns evenly; the\n"
    "                         first and last frames are the renders of the two planes\n"
    "      --to FILE2.FY      end on the plane of this file's figure\n"
    "      --center X,Y       end centred on this point ...\n"
    "      --factor F         ... magnified F times (below 1 zooms out)\n"
    "      --frames N         the number of frames (2..100000)\n"
    "      -o, --output OUT   frame files: a name with one %d, numbered from 1 (the\n"
    "                         folder is made); or a movie ending in .mp4, made by ffmpeg\n"
    "                         (it must be installed; frames are piped to it)\n"
    "      --fps R            frames a second of the movie (1..240, default 25)\n"
    "      --cycle STEPS      cycle the palette STEPS places further each frame\n"
    "                         (negative: the other way)\n"
    "      --size, --example, --figure, --iterations, --palettes, --palette, --threads,\n"
    "      --quiet            as for render (frames larger than 1024x768 are posters)\n"
    "                         Frames are plotted side by side when one alone does not\n"
    "                         use every core.\n"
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
    "  resave FILE.FY -o OUT.FY\n"
    "                         load a function file with its picture and save both again\n"
    "                         as Save does (brings an older file to the current form)\n"
    "      --quiet            print nothing but errors\n"
    "  listing FILE.FY [options]\n"
    "                         print the parameter listing of the file's figures (as\n"
    "                         Print Function Data prints it) on standard output\n"
    "      --figure N         the listing of figure N (1..4) alone\n"
    "      --lines-per-page N pages of N+1 rows, each with its header, parted by\n"
    "                         form feeds (default: one page)\n"
    "  --help                 show this text\n"
    "  --version              show the version\n"
    "\n"
    "Exit status:\n"
    "  0    done: the complete picture (or file) was written\n"
    "  1    failed: a file could not be read or written, a formula is wrong, or the\n"
    "       figure cannot be plotted; nothing is written for a figure that was not\n"
    "       plotted at all, and a plot stopped by a formula error leaves its\n"
    "       incomplete picture\n"
    "  2    the command line is wrong; nothing was done\n"
    "  130  interrupted (Ctrl+C); nothing was written\n"
    "\n"
    "While a picture is plotted, a progress line is shown on stderr when it is a\n"
    "terminal and --quiet is not given.\n";

// The defaults are the window's image limits. render passes the poster side instead, so the
// message quotes the range that was actually checked.
std::string sizeerror(int maxw = kMaxImageWidth, int maxh = kMaxImageHeight) {
    return "--size wants WIDTHxHEIGHT up to " + std::to_string(maxw) + "x" + std::to_string(maxh) +
           ", e.g. 640x480";
}

// What is wrong with rendering `inputs` into a folder, or nothing.
std::string batcherror(const RenderOptions& o, const std::vector<std::string>& inputs) {
    // The checks run in this order and the first problem is returned. The pair check compares
    // stems only, so X.FY and X.fy in two folders clash, since both would become DIR/X with the
    // format's extension.
    if (inputs.empty())
        return "-o DIR/ names each picture after its function file: give one or more files";
    if (!o.bmp.empty() || !o.pdf.empty())
        return "with -o DIR/ the pictures' format is chosen by --format png|bmp|pdf; --bmp "
               "and --pdf name single files";
    // Two inputs of one name (a/X.FY and b/X.FY) would write the same picture.
    for (size_t i = 0; i < inputs.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (std::filesystem::path(inputs[i]).stem() == std::filesystem::path(inputs[j]).stem())
                return "'" + inputs[j] + "' and '" + inputs[i] +
                       "' would both be written to the same picture in " + o.outputdir;
    // Empty means the batch may go ahead.
    return {};
}

// What a poster render (larger than the window's image, supersampled or tiled) cannot do.
std::string postererror(const RenderOptions& o) {
    // Any bitmap or PDF output is refused, whether it comes from -o, --bmp or --pdf.
    if (o.output.format != ImageFormat::Png || !o.bmp.empty() || !o.pdf.empty())
        return "a picture larger than " + std::to_string(kMaxImageWidth) + "x" +
               std::to_string(kMaxImageHeight) +
               ", supersampled or tiled is written as PNG only (-o NAME.png)";
    // Both options start from a picture saved beside the file, which a poster never uses.
    if (o.resume || o.overbitmap)
        return "--continue and --over-bitmap work on the window's image; a picture larger "
               "than " +
               std::to_string(kMaxImageWidth) + "x" + std::to_string(kMaxImageHeight) +
               ", supersampled or tiled is always plotted afresh";
    return {};
}

}  // namespace

// Walks every argument once. Named options are handled in the if chain, whole-number options
// through kRanges, and any other word is an input; a lone "-" is not an option, so it is an input
// too. Combinations are checked after the walk, so only a repeated option depends on order: the
// later one wins.
ParsedArgs parserender(ArgCursor& c) {
    RenderOptions o;
    ParsedArgs p;
    // Whole-number options and their ranges.
    struct Range {
        const char* name;
        int lo, hi;
        // A pointer to member, so one lookup loop can parse any of these fields straight into o.
        int RenderOptions::*field;
    };
    // A new whole-number option with a range needs only a row here. The lookup below handles its
    // value and its error text.
    static constexpr Range kRanges[] = {
        {"--figure", 1, 4, &RenderOptions::figure},
        {"--iterations", 1, 32767, &RenderOptions::iterations},
        {"--palette", 0, 20, &RenderOptions::palette},
        {"--threads", 1, 64, &RenderOptions::threads},
        {"--supersample", 2, kMaxSupersample, &RenderOptions::supersample}};
    std::string error, v;
    std::vector<std::string> inputs;
    // Kept apart from o.output.format until the walk ends, because --format may come before or
    // after -o DIR/.
    ImageFormat dirformat = ImageFormat::Png;
    // Used only to refuse --format when no folder was named.
    bool formatgiven = false;
    while (!c.done()) {
        const std::string a = c.next();
        // Help ends the walk at once, so any arguments after it are never checked, even wrong
        // ones.
        if (a == "--help" || a == "-h") {
            p.command = ShowHelp{"render"};
            return p;
        } else if (a == "-o" || a == "--output") {
            if (!c.value("--output", v, error)) return usageerror(error);
            // A trailing slash marks a folder for batch output. The pictures' format then comes
            // from --format, not from a name.
            if (!v.empty() && v.back() == '/') {
                o.outputdir = v;
            } else if (!formatfromname(v, o.output.format)) {
                return usageerror("cannot tell the format of '" + v +
                                  "': the picture is written as PNG (.png), bitmap (.bmp) or "
                                  "PDF (.pdf); a folder for pictures ends in '/'");
            } else {
                o.output.path = v;
                // A later -o FILE cancels an earlier -o DIR/. In the opposite order, the batch
                // branch below replaces o.output with the folder.
                o.outputdir.clear();
            }
        } else if (a == "--format") {
            if (!c.value(a, v, error)) return usageerror(error);
            if (!formatfromword(v, dirformat))
                return usageerror("--format wants png, bmp or pdf, not '" + v + "'");
            formatgiven = true;
        } else if (a == "--bmp") {
            ImageFormat f = ImageFormat::Png;
            if (!c.value(a, v, error)) return usageerror(error);
            // f only receives the format the name implies, so a name ending in .png or .pdf is
            // refused here.
            if (!formatfromname(v, f) || f != ImageFormat::Bitmap)
                return usageerror("--bmp wants a file name ending in .bmp, not '" + v + "'");
            o.bmp = v;
        } else if (a == "--pdf") {
            ImageFormat f = ImageFormat::Png;
            if (!c.value(a, v, error)) return usageerror(error);
            if (!formatfromname(v, f) || f != ImageFormat::Pdf)
                return usageerror("--pdf wants a file name ending in .pdf, not '" + v + "'");
            o.pdf = v;
        } else if (a == "--palettes") {
            if (!c.value(a, o.palettefile, error)) return usageerror(error);
        } else if (a == "--size") {
            if (!c.value(a, v, error)) return usageerror(error);
            // The limit is the poster side rather than the window's image size, because larger
            // pictures are rendered as posters.
            if (!parsesize(v, o.width, o.height, kMaxPosterSide, kMaxPosterSide))
                return usageerror(sizeerror(kMaxPosterSide, kMaxPosterSide));
        } else if (a == "--tile") {
            if (!c.value(a, v, error)) return usageerror(error);
            if (!parsesize(v, o.tilewidth, o.tileheight, kMaxTileSide, kMaxTileSide))
                return usageerror("--tile wants WIDTHxHEIGHT up to " +
                                  std::to_string(kMaxTileSide) + "x" +
                                  std::to_string(kMaxTileSide) + ", e.g. 512x384");
        } else if (a == "--example") {
            if (!c.value(a, v, error)) return usageerror(error);
            o.example = exampletype(v);
            // The code is accepted only when haspreset finds an example for the type exampletype
            // gives for it.
            if (!haspreset(o.example))
                return usageerror(
                    "--example wants the code of a formula type with an example "
                    "(p0..d9), not '" +
                    v + "'");
        } else if (a == "--continue") {
            o.resume = true;
        } else if (a == "--over-bitmap") {
            o.overbitmap = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (isoption(a)) {
            const Range* r = nullptr;
            for (const Range& k : kRanges)
                if (a == k.name) r = &k;
            // An unknown option also shows the usage text; a known option with a bad value only
            // names its range.
            if (r == nullptr) return usageerror("unknown option '" + a + "'", true);
            if (!c.value(a, v, error)) return usageerror(error);
            // For example, --iterations 40000 is outside 1..32767 and gives "--iterations wants
            // 1..32767".
            if (!parseint(v, r->lo, r->hi, o.*(r->field)))
                return usageerror(a + " wants " + std::to_string(r->lo) + ".." +
                                  std::to_string(r->hi));
        } else {
            // How many inputs are allowed is decided after the walk, when it is known whether a
            // folder was named.
            inputs.push_back(a);
        }
    }
    // With a folder, every input goes into o.batch and o.output holds the folder with the --format
    // format. o.input is still set to the first input below.
    if (!o.outputdir.empty()) {
        const std::string why = batcherror(o, inputs);
        if (!why.empty()) return usageerror(why);
        o.batch = inputs;
        o.output = {o.outputdir, dirformat};
    } else if (formatgiven) {
        return usageerror(
            "--format names the format of pictures written into a folder (-o DIR/); a "
            "file's own extension gives its format");
    } else if (inputs.size() > 1) {
        return usageerror("more than one input file: name a folder for the pictures, -o DIR/");
    }
    if (!inputs.empty()) o.input = inputs[0];
    // --example and an input file exclude each other, whichever order they came in.
    if (o.example != 0 && !o.input.empty())
        return usageerror("--example plots a type's example; it takes no function file");
    // o.figure is nonzero only when --figure was given, since its range starts at 1.
    if (o.figure != 0 && o.input.empty())
        return usageerror("--figure needs a function file: the start-up figure has only one");
    // Checked last, once the output formats, --continue and --over-bitmap are all known.
    if (o.poster()) {
        const std::string why = postererror(o);
        if (!why.empty()) return usageerror(why);
    }
    p.command = std::move(o);
    return p;
}

namespace {

// The first non-option word is the parameter file and the second the entry; a third is refused.
// Without an entry, runimport lists the file's entries instead of converting one.
ParsedArgs parseimport(ArgCursor& c) {
    ImportOptions o;
    std::string error, v;
    while (!c.done()) {
        const std::string a = c.next();
        if (a == "--help" || a == "-h") {
            ParsedArgs p;
            p.command = ShowHelp{"import"};
            return p;
        } else if (a == "-o" || a == "--output") {
            if (!c.value("--output", o.output, error)) return usageerror(error);
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--size") {
            if (!c.value(a, v, error)) return usageerror(error);
            // Uses the default limits, so import sizes stop at the window's image size, unlike
            // render's --size.
            if (!parsesize(v, o.width, o.height)) return usageerror(sizeerror());
        } else if (isoption(a)) {
            return usageerror("unknown option '" + a + "'", true);
        } else if (o.parfile.empty()) {
            o.parfile = a;
        } else if (o.entry.empty()) {
            o.entry = a;
        } else {
            return usageerror("import takes a file and one entry name");
        }
    }
    if (o.parfile.empty()) return usageerror("import needs a parameter file", true);
    ParsedArgs p;
    p.command = std::move(o);
    return p;
}

// Needs exactly one input and an -o. Unlike render, -o has no default here.
ParsedArgs parseresave(ArgCursor& c) {
    ResaveOptions o;
    std::string error;
    while (!c.done()) {
        const std::string a = c.next();
        if (a == "--help" || a == "-h") {
            ParsedArgs p;
            p.command = ShowHelp{"resave"};
            return p;
        } else if (a == "-o" || a == "--output") {
            if (!c.value("--output", o.output, error)) return usageerror(error);
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (isoption(a)) {
            return usageerror("unknown option '" + a + "'", true);
        } else if (o.input.empty()) {
            o.input = a;
        } else {
            return usageerror("more than one input file");
        }
    }
    if (o.input.empty()) return usageerror("resave needs a function file", true);
    if (o.output.empty()) return usageerror("resave needs -o OUT.FY", true);
    ParsedArgs p;
    p.command = std::move(o);
    return p;
}

// --help and -h are not among the words handled here, so after listing they fall to the
// unknown-option error.
ParsedArgs parselisting(ArgCursor& c) {
    ListingOptions o;
    std::string error, v;
    while (!c.done()) {
        const std::string a = c.next();
        if (a == "--figure") {
            if (!c.value(a, v, error)) return usageerror(error);
            if (!parseint(v, 1, 4, o.figure)) return usageerror("--figure wants 1..4");
        } else if (a == "--lines-per-page") {
            if (!c.value(a, v, error)) return usageerror(error);
            // Zero is not accepted. Without the option, runlisting makes a single page long enough
            // for every row.
            if (!parseint(v, 1, 32767, o.linesperpage))
                return usageerror("--lines-per-page wants 1..32767");
        } else if (isoption(a)) {
            return usageerror("unknown option '" + a + "'", true);
        } else if (o.input.empty()) {
            o.input = a;
        } else {
            return usageerror("more than one input file");
        }
    }
    if (o.input.empty()) return usageerror("listing needs a function file", true);
    ParsedArgs p;
    p.command = std::move(o);
    return p;
}

}  // namespace

// Case does not matter: "PNG", "Png" and "png" all give ImageFormat::Png. On failure, format is
// left as it was.
bool formatfromword(std::string_view word, ImageFormat& format) {
    std::string w(word);
    for (char& ch : w) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (w == "png")
        format = ImageFormat::Png;
    else if (w == "bmp")
        format = ImageFormat::Bitmap;
    else if (w == "pdf")
        format = ImageFormat::Pdf;
    else
        return false;
    return true;
}

// Png falls out of the switch to the common return, so any value not listed also gets ".png".
const char* formatextension(ImageFormat format) {
    switch (format) {
        case ImageFormat::Bitmap: return ".bmp";
        case ImageFormat::Pdf: return ".pdf";
        case ImageFormat::Png: break;
    }
    return ".png";
}

// Uses the text after the last dot, but only when that dot comes after the last slash or
// backslash. For example, "out.d/pic" is refused because its dot is in the folder part, "pic.PNG"
// gives Png, and "pic." asks about an empty word and fails.
bool formatfromname(std::string_view path, ImageFormat& format) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return false;
    return formatfromword(path.substr(dot + 1), format);
}

// The main output always comes first, then the optional bitmap and PDF copies, so the list is
// never empty.
std::vector<ImageOutput> RenderOptions::outputs() const {
    std::vector<ImageOutput> all{output};
    if (!bmp.empty()) all.push_back({bmp, ImageFormat::Bitmap});
    if (!pdf.empty()) all.push_back({pdf, ImageFormat::Pdf});
    return all;
}

// Help and version are recognised only as the first word. Every other first word must name a
// command, and that command's parser sees only the words after it.
ParsedArgs parseargs(const std::vector<std::string>& args) {
    ParsedArgs p;
    if (args.empty()) return usageerror("a command is needed", true);
    const std::string& cmd = args[0];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        p.command = ShowHelp{};
        return p;
    }
    if (cmd == "--version" || cmd == "-V") {
        p.command = ShowVersion{};
        return p;
    }
    ArgCursor c(args, 1);
    if (cmd == "render") return parserender(c);
    if (cmd == "zoom") return parsezoom(c);
    if (cmd == "import") return parseimport(c);
    if (cmd == "resave") return parseresave(c);
    if (cmd == "listing") return parselisting(c);
    return usageerror("unknown command '" + cmd + "'", true);
}

const char* usagetext() { return kUsage; }

std::string commandhelp(const std::string& command) {
    // A command's part of the whole text: from its line under "Commands:" up to the
    // next command's line (indented by two) or the end of the list.
    const std::string all = kUsage;
    // Searching for a newline, two spaces, the name and a space matches only a command's own line,
    // never a word inside an option's text.
    const std::string start = "\n  " + command + " ";
    const size_t from = all.find(start);
    if (command.empty() || from == std::string::npos) return all;
    // Starts one past the newline that opens the section, then visits each following newline.
    size_t to = from + 1;
    for (;;) {
        to = all.find('\n', to);
        // The size check keeps the three look-ahead reads below inside the text.
        if (to == std::string::npos || to + 3 >= all.size()) break;
        // A line with exactly two spaces of indent and a letter or "--" starts the next
        // entry; the blank line ends the list.
        if (all[to + 1] == '\n' || (all[to + 1] == ' ' && all[to + 2] == ' ' && all[to + 3] != ' '))
            break;
        ++to;
    }
    // from + 3 skips the newline and the two-space indent, and the length runs up to and including
    // the newline at to. For example, listing's section ends with the newline before "  --help",
    // and the appended text adds another, leaving a blank line before the exit status.
    return "Usage: fylex-cli " + all.substr(from + 3, to - from - 2) +
           "\nExit status: 0 done, 1 failed, 2 wrong command line, 130 interrupted.\n"
           "'fylex-cli --help' shows every command.\n";
}

}  // namespace fylex::cli
