// The command line of fylex-cli, parsed into plain option structs before anything runs.
//
// Parsing never prints and never ends the program: it returns the options of one
// command or the message of a usage error. Each command has its own options struct and
// its own run function (cli.h); a new command adds one alternative to `CliCommand`.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/image.h"

namespace fylex::cli {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;             // everything asked for was done completely
inline constexpr int kExitFailure = 1;        // a file, a formula or a plot failed
inline constexpr int kExitUsage = 2;          // the command line is wrong; nothing was done
inline constexpr int kExitInterrupted = 130;  // stopped by a signal, as a shell reports Ctrl+C

// What a picture file is written as; chosen by the file name's extension.
enum class ImageFormat { Png, Bitmap, Pdf };

struct ImageOutput {
    std::string path;
    ImageFormat format = ImageFormat::Png;
};

// The format a name ("png", "bmp" or "pdf", in any case) stands for, or nothing.
bool formatfromword(std::string_view word, ImageFormat& format);
// The extension of a format's files, with its dot (".png").
const char* formatextension(ImageFormat format);

// The format that the extension of `path` names (".png", ".bmp" or ".pdf", in any case),
// or nothing for any other name.
bool formatfromname(std::string_view path, ImageFormat& format);

struct RenderOptions {
    std::string input;  // a function file; empty: the start-up figure
    ImageOutput output{"fylex.png", ImageFormat::Png};
    std::string bmp;  // --bmp: a bitmap written as well
    std::string pdf;  // --pdf: the picture as printed, a one-page PDF, written as well
    std::string palettefile;
    int width = kMaxImageWidth;
    int height = kMaxImageHeight;
    int example = 0;          // a type number: plot its example preset; 0: none
    int figure = 0;           // 1..4; 0: the file's current figure
    int iterations = -1;      // -1: the figure's own limit
    int palette = -1;         // -1: the palette the file brings
    int threads = 0;          // 0: every core
    bool resume = false;      // Continue Draw instead of New Plot
    bool overbitmap = false;  // draw over the file's picture instead of a cleared image
    bool quiet = false;
    // Poster renders (poster.h): samples a pixel per side, and a tile size forced by
    // --tile (0: the window's image size).
    int supersample = 1;
    int tilewidth = 0, tileheight = 0;
    // -o DIR/: each of `batch` (one or more function files) is rendered into the folder,
    // its picture named after it with the extension of `output.format` (--format).
    std::string outputdir;
    std::vector<std::string> batch;

    // The picture files to write, in order: the output, the --bmp bitmap, the --pdf PDF.
    std::vector<ImageOutput> outputs() const;
    // True when the picture is larger than the window's image or asks for supersampling
    // or tiles: it is then rendered in tiles and streamed into a PNG.
    bool poster() const {
        return width > kMaxImageWidth || height > kMaxImageHeight || supersample > 1 ||
               tilewidth > 0;
    }
};

// zoom: frames from the figure's plane to a target plane, as pictures or a movie.
struct ZoomOptions {
    // The figure and how each frame is plotted (file or example, figure, size,
    // iterations, palettes, threads, quiet).
    RenderOptions render;
    std::string target;    // --to: the function file whose plane the zoom ends on
    bool centred = false;  // --center X,Y --factor F instead of --to
    double centrex = 0, centrey = 0, factor = 1;
    int frames = 0;
    int fps = 25;
    int cycle = 0;       // palette steps a frame (negative: the other way)
    std::string output;  // a frame name with one %d (e.g. frames/%05d.png), or NAME.mp4
    bool movie = false;  // the output is a movie made by ffmpeg
};

struct ImportOptions {
    std::string parfile;
    std::string entry;  // empty: list the entries
    std::string output = "fylex.fy";
    int width = kMaxImageWidth;
    int height = kMaxImageHeight;
    bool list = false;
    bool quiet = false;
};

struct ResaveOptions {
    std::string input;
    std::string output;
    bool quiet = false;
};

// listing: the parameter listing of Print Function Data on standard output.
struct ListingOptions {
    std::string input;     // the function file
    int figure = 0;        // 1..4: that figure alone; 0: every figure with a formula
    int linesperpage = 0;  // > 0: pages whose last row is this, parted by form feeds
};

// --help, of the tool or of one command ("render", "import").
struct ShowHelp {
    std::string command;
};
struct ShowVersion {};

using CliCommand = std::variant<ShowHelp, ShowVersion, RenderOptions, ZoomOptions, ImportOptions,
                                ResaveOptions, ListingOptions>;

// The outcome of parsing: the command, or a usage error (`error` not empty). With
// `showusage` the help text belongs after the error.
struct ParsedArgs {
    CliCommand command;
    std::string error;
    bool showusage = false;

    explicit operator bool() const { return error.empty(); }
};

// Parses the arguments after the program name.
ParsedArgs parseargs(const std::vector<std::string>& args);

// The text of --help.
const char* usagetext();
// The help of one command (`render --help`); the whole text for any other name.
std::string commandhelp(const std::string& command);

}  // namespace fylex::cli
