// fylex-cli resave: a function file and its picture, loaded and saved again.
//
// Saving writes the current form of the file (four figure records, the image size and,
// for a 3D figure, the horizon), so an older or shorter file comes out in today's form;
// a current file comes out byte for byte as it went in.
#include <fstream>

#include "cli/cli.h"
#include "files/functionfile.h"
#include "palette/palette.h"

namespace fylex::cli {

namespace {

// The image size that the file was saved with (the two size words after the first
// record), or the largest image when the file has none or an impossible one.
void filesize(const std::string& name, int& width, int& height) {
    width = kMaxImageWidth;
    height = kMaxImageHeight;
    std::ifstream in(name, std::ios::binary);
    unsigned char b[4];
    if (!in.seekg(6 + kFigureRecordSize) || !in.read(reinterpret_cast<char*>(b), 4)) return;
    const int h = static_cast<int16_t>(b[0] | b[1] << 8);
    const int w = static_cast<int16_t>(b[2] | b[3] << 8);
    if (w >= 1 && w <= kMaxImageWidth && h >= 1 && h <= kMaxImageHeight) {
        width = w;
        height = h;
    }
}

}  // namespace

int runresave(const ResaveOptions& o, const Console& console) {
    // An image of the saved size, so that the figure keeps its continue point.
    int w = 0, h = 0;
    filesize(o.input, w, h);
    Session s(w, h);
    const FileStatus in = loadfunction(s, o.input);
    if (in.figuresonly()) {
        if (!o.quiet) printerror(console, nopicturemessage(o.input, in));
    } else if (!in) {
        printerror(console, filemessage("function file", o.input, in));
        return kExitFailure;
    }
    selectbitmappalette(s.palettes);  // the picture is saved with its own palette
    const FileStatus out = savefunction(s, o.output);
    if (!out) {
        printerror(console, filemessage("function file", o.output, out));
        return kExitFailure;
    }
    if (!o.quiet) std::fprintf(console.out, "%s\n", o.output.c_str());
    return kExitOk;
}

}  // namespace fylex::cli
