/*
 * plotexample sets up the session from preset n with the palette the preset names, then plots it
 * on one thread with a HeadlessHost. plotthumbnail runs it on a fresh thumbnail-size session and
 * turns the image into the bytes of a bitmap file.
 */
#include "thumbnails/thumbnailplot.h"

#include "engine/plot.h"
#include "examples/examples.h"
#include "files/bitmapfile.h"
#include "platform/headlesshost.h"

namespace fylex {

bool plotexample(Session& s, int n) {
    if (!runpreset(s, n)) return false;
    showpalette(s.palettes, examplepreset(n).palette);
    s.threads = 1;
    s.fig.alertflag = 0;
    s.fig.autosaveflag = 0;
    HeadlessHost host;
    if (!plotcommand(s, true)) return false;
    return newplot(s, host).complete;
}

std::vector<uint8_t> plotthumbnail(int n) {
    Session s(kThumbWidth, kThumbHeight);
    if (!plotexample(s, n)) return {};
    BitmapBytes b = makebitmap(s.image, s.palettes, false);
    // The body is appended to the file header, so the vector returned is the whole file, header
    // first.
    b.fileheader.insert(b.fileheader.end(), b.body.begin(), b.body.end());
    return b.fileheader;
}

}  // namespace fylex
