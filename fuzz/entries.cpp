#include "entries.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/plot.h"
#include "figure/figureops.h"
#include "files/bitmapfile.h"
#include "files/fractintimport.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "files/parfile.h"
#include "platform/headlesshost.h"

namespace fylex::fuzz {
namespace {

// The plots are kept small and short so that a run covers many inputs: a few pixels and
// at most this many iterations each. A 3D relief or a sphere may ask for a grid larger
// than the image (up to 32767 columns): its grid is held to a few times the image.
constexpr int kWidth = 8, kHeight = 6;
constexpr int16_t kMaxIterations = 64;
constexpr int16_t kMaxColumns = 4 * kWidth, kMaxRows = 4 * kHeight;

// Building the stored palettes costs more than most inputs: every input starts from a
// copy of a session made once.
Session freshsession(int w, int h) {
    static const Session small = [] {
        Session s(kWidth, kHeight);
        setstartupdefaults(s);
        return s;
    }();
    static const Session tiny = [] {
        Session s(4, 3);
        setstartupdefaults(s);
        return s;
    }();
    return w == 4 && h == 3 ? tiny : small;
}

Palettes freshpalettes(int colours) {
    static const Palettes full(236), sixteen(16);
    return colours == 16 ? sixteen : full;
}

// A property of the program that must hold for every input; its failure is a finding.
void check(bool ok) {
    if (!ok) std::abort();
}

// Holds the current figure to a short plot. Autosave is off for every plot: it would
// write files into the current folder. A random landscape without a seed would draw one
// from the clock; it gets a fixed one so that every input replays the same way.
void limitplot(Session& s) {
    Figure& f = s.fig;
    f.iterations = std::min(f.iterations, kMaxIterations);
    f.rsteps = std::min(f.rsteps, kMaxColumns);
    f.isteps = std::min(f.isteps, kMaxRows);
    if (f.seed == 0) f.seed = 1;
    f.alertflag = 0;
    f.autosaveflag = 0;
}

// Plots the current figure anew; with `stopat` > 0 it stops after that many polls and
// continues once from where it stopped.
void tinyplot(Session& s, long stopat) {
    limitplot(s);
    HeadlessHost host;
    if (stopat > 0) host.stopafter(stopat);
    if (!plotcommand(s, true)) return;
    const PlotOutcome first = newplot(s, host);
    if (!first.ran || first.complete) return;
    host.clearstop();
    limitplot(s);
    if (plotcommand(s, false)) newplot(s, host);
}

}  // namespace

void functionfile(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    {
        Session s = freshsession(kWidth, kHeight);
        const int before = s.curfigure;
        if (loadfigures(s, bytes, true)) check(s.curfigure == before);
    }
    Session s = freshsession(kWidth, kHeight);
    if (!loadfigures(s, bytes, false)) return;
    check(s.curfigure >= 0 && s.curfigure <= 3);
    check(s.fig.iterations >= 1);
    // The current figure as the file left it: continued from its own resume point first.
    const int current = s.curfigure;
    {
        limitplot(s);
        HeadlessHost host;
        if (plotcommand(s, false)) newplot(s, host);
    }
    for (int k = 0; k < 4; ++k) {
        switchfigure(s, k);
        tinyplot(s, k == current ? 1 + static_cast<long>(size % 13) : 0);
    }
}

void formula(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(4);
    size_t part = 0;
    for (size_t i = 0; i < size && part < parts.size(); ++i) {
        if (data[i] == 0)
            ++part;
        else
            parts[part] += static_cast<char>(data[i]);
    }
    Session s = freshsession(4, 3);
    s.fig.code1 = 9;
    s.fig.formula = parts[0];
    s.fig.init = parts[1];
    s.fig.bail = parts[2];
    s.fig.z3 = parts[3];
    s.fig.iterations = 20;
    tinyplot(s, 0);
}

void parfile(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParText t(bytes);
    const std::vector<std::string> titles = listparentries(t);
    for (size_t i = 0; i < titles.size() && i < 3; ++i) {
        t.rewind();
        if (!findparentry(t, titles[i])) continue;
        ParEntry e;
        if (!parseparentry(t, e)) continue;
        Session s = freshsession(kWidth, kHeight);
        // No formula file can be found: the directory does not exist.
        if (convertpar(s, e, "/nonexistent/fylex-fuzz")) tinyplot(s, 0);
    }
}

void bitmap(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    Palettes palettes = freshpalettes(236);
    BitmapPicture pic = decodebitmap(bytes, palettes, false, 64, 48);
    if (!pic.status) return;
    check(pic.image.width() <= 64 && pic.image.height() <= 48);
    if (pic.image.width() <= 0 || pic.image.height() <= 0) return;
    for (bool uncompressed : {false, true}) {
        const BitmapBytes b = makebitmap(pic.image, palettes, uncompressed);
        std::vector<uint8_t> file = b.fileheader;
        file.insert(file.end(), b.body.begin(), b.body.end());
        Palettes again = freshpalettes(236);
        const BitmapPicture back = decodebitmap(file, again, false, 64, 48);
        // What the program writes, it reads back at the same size.
        check(static_cast<bool>(back.status));
        check(back.image.width() == pic.image.width() && back.image.height() == pic.image.height());
    }
}

void palette(const uint8_t* data, size_t size) {
    // A 16-colour display: the live palettes are shorter than the blocks.
    Palettes palettes = freshpalettes(size % 2 == 0 ? 236 : 16);
    loadpalettebytes(palettes, std::span<const uint8_t>(data, size));
}

Entry entrybyname(std::string_view name) {
    if (name == "functionfile") return functionfile;
    if (name == "formula") return formula;
    if (name == "parfile") return parfile;
    if (name == "bitmap") return bitmap;
    if (name == "palette") return palette;
    return nullptr;
}

}  // namespace fylex::fuzz
