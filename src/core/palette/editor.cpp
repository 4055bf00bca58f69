/*
 * Keeps a working copy of the palette shown, edits single channels, copies or blends runs of
 * entries, and maps editor coordinates to swatches. The buffer is the stored block with the
 * readable live entries laid over it; each successful edit goes through storeedits, which writes
 * the whole buffer to the stored block and then to the live palette. editpalnum records which
 * palette was read, and the editing calls first run refresheditor, which rereads the buffer once
 * the shown palette has changed. Copy and spread are armed first and act on the next selectentry.
 */
#include "palette/editor.h"

#include <algorithm>
#include <cmath>

namespace fylex {

namespace {

// The swatch grid: 25 swatches a row, 12 editor units apart, starting at (2, 84).
constexpr int kPerRow = 25;
constexpr int kPitch = 12;
constexpr int kLeft = 2;
constexpr int kTop = 84;

// How many live entries the editor reads: the display's colours, no more than exist.
int readable(const Palettes& p) {
    const std::vector<PaletteEntry>& live = shownlivepalette(p);
    return std::min({p.numcolors, static_cast<int>(live.size()), kPaletteEntries});
}

// The working colours from the live palette shown. Entries the live palette does not
// give are taken from the stored block, so that writing the whole buffer back keeps them.
void readworking(PaletteEditor& ed, const Palettes& p) {
    // Falls back to palette 0 when the shown one has no live copy, but editpalnum still records
    // curpalette, so refresheditor compares against the number actually shown.
    const int k = editedpalette(p);
    ed.cyclebuffer = p.palettedata[k];
    std::copy_n(shownlivepalette(p).begin(), readable(p), ed.cyclebuffer.begin());
    ed.editpalnum = p.curpalette;
}

uint8_t& channelref(PaletteEntry& e, Channel c) {
    switch (c) {
        case Channel::Red: return e.red;
        case Channel::Green: return e.green;
        case Channel::Blue: return e.blue;
    }
    return e.red;
}

uint8_t channelvalue(const PaletteEntry& e, int c) {
    return c == 0 ? e.red : c == 1 ? e.green : e.blue;
}

// s's value plus a running sum of steps, truncated toward zero and kept in 0..255 (the
// running sum may stray past an end by a rounding error).
uint8_t blend(int from, double sum) {
    // For example, from 10 and a sum of 2.7 give 12.
    const double v = std::trunc(from + sum);
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

int editedpalette(const Palettes& p) { return p.haslive(p.curpalette) ? p.curpalette : 0; }

int editedcount(const Palettes& p) {
    const int k = editedpalette(p);
    const int live = static_cast<int>(shownlivepalette(p).size());
    return std::max(0, std::min({p.palettecount[k], live, kEditorEntries}));
}

void openeditor(PaletteEditor& ed, const Palettes& p) {
    ed.editindex = 0;
    readworking(ed, p);
    // The reset point is what was shown when the editor opened, cycled or edited colours included,
    // not the stored block.
    ed.resetcolors = ed.cyclebuffer;
    ed.armed = EditorArmed::None;
}

bool refresheditor(PaletteEditor& ed, const Palettes& p) {
    if (ed.editpalnum == p.curpalette) return false;
    readworking(ed, p);
    // After a palette switch the reset point becomes the new palette's stored colours.
    ed.resetcolors = p.palettedata[editedpalette(p)];
    return true;
}

bool editorcurrent(const PaletteEditor& ed, const Palettes& p) {
    if (ed.editpalnum != p.curpalette) return false;
    const std::vector<PaletteEntry>& live = shownlivepalette(p);
    return std::equal(live.begin(), live.begin() + readable(p), ed.cyclebuffer.begin());
}

void animateshown(const PaletteEditor& ed, Palettes& p) {
    std::vector<PaletteEntry>& live = p.livepalette[editedpalette(p)];
    const int n = std::min(p.palettecount[editedpalette(p)], static_cast<int>(live.size()));
    std::copy_n(ed.cyclebuffer.begin(), std::max(n, 0), live.begin());
}

void storeedits(const PaletteEditor& ed, Palettes& p) {
    // The stored block takes all entries, including those the live palette does not give, which
    // readworking filled from this same block.
    p.palettedata[editedpalette(p)] = ed.cyclebuffer;
    animateshown(ed, p);
}

int channelof(const PaletteEditor& ed, int entry, Channel c) {
    if (entry < 0 || entry >= kPaletteEntries) return 0;
    return channelvalue(ed.cyclebuffer[entry], static_cast<int>(c));
}

bool setchannel(PaletteEditor& ed, Palettes& p, Channel c, int value) {
    refresheditor(ed, p);
    // Out-of-range values are pinned: 300 becomes 255 and -5 becomes 0.
    const auto v = static_cast<uint8_t>(std::clamp(value, 0, 255));
    uint8_t& slot = channelref(ed.cyclebuffer[ed.editindex], c);
    if (slot == v) return false;
    slot = v;
    storeedits(ed, p);
    return true;
}

bool armcopy(PaletteEditor& ed) {
    // Copy and spread exclude each other: arming one while the other is armed fails, while arming
    // the same one again succeeds.
    if (ed.armed == EditorArmed::Spread) return false;
    ed.armed = EditorArmed::Copy;
    return true;
}

bool armspread(PaletteEditor& ed) {
    if (ed.armed == EditorArmed::Copy) return false;
    ed.armed = EditorArmed::Spread;
    return true;
}

void spreadcolors(PaletteBlock& colors, int s, int t) {
    if (s < 0 || t < 0 || s >= kEditorEntries || t >= kEditorEntries || s == t) return;
    // n counts the steps from s up to t, wrapping past the last entry when t is below s; only the
    // n - 1 entries strictly between are written, so both ends keep their colours. With s = 2, t =
    // 6 and red from 0 to 100, n = 4, the step is 25, and entries 3, 4, 5 get 25, 50, 75.
    const int n = t > s ? t - s : t - s + kEditorEntries;
    for (int c = 0; c < 3; ++c) {
        const int from = channelvalue(colors[s], c);
        const int to = channelvalue(colors[t], c);
        const double step = static_cast<double>(to - from) / n;
        double sum = 0.0;
        for (int k = 1; k < n; ++k) {
            sum += step;
            PaletteEntry& e = colors[(s + k) % kEditorEntries];
            channelref(e, static_cast<Channel>(c)) = blend(from, sum);
            e.flags = kAnimatable;
        }
    }
}

bool selectentry(PaletteEditor& ed, Palettes& p, int t) {
    if (t < 0 || t >= kEditorEntries) return false;
    refresheditor(ed, p);
    const int s = ed.editindex;
    bool wrote = false;
    if (ed.armed == EditorArmed::Copy) {
        // Copies the three channels but not the flags; choosing the source itself still counts as
        // a write.
        if (t != s) {
            PaletteEntry& e = ed.cyclebuffer[t];
            const PaletteEntry& from = ed.cyclebuffer[s];
            e.red = from.red;
            e.green = from.green;
            e.blue = from.blue;
        }
        wrote = true;
    } else if (ed.armed == EditorArmed::Spread) {
        // Next to each other (or the same entry) there is nothing between to blend.
        if (t > s + 1 || t < s) spreadcolors(ed.cyclebuffer, s, t);
        wrote = true;
    }
    ed.armed = EditorArmed::None;
    if (wrote) storeedits(ed, p);
    // The selected entry becomes the source for the next copy or spread.
    ed.editindex = t;
    return wrote;
}

void reseteditor(PaletteEditor& ed, Palettes& p) {
    refresheditor(ed, p);
    ed.armed = EditorArmed::None;
    ed.cyclebuffer = ed.resetcolors;
    storeedits(ed, p);
    // Reopening rereads the restored colours, makes them the new reset point and moves the
    // selection back to entry 0.
    openeditor(ed, p);
}

void okayeditor(PaletteEditor& ed, Palettes& p) {
    refresheditor(ed, p);
    ed.armed = EditorArmed::None;
    nudgepalette(ed.cyclebuffer);
    storeedits(ed, p);
}

int pickedentry(const Palettes& p, int byte) {
    // Bytes below kReservedLow and entries at or past editedcount are not swatches; a byte equal
    // to kReservedLow picks entry 0.
    const int entry = byte - kReservedLow;
    return entry >= 0 && entry < editedcount(p) ? entry : -1;
}

EditorRect swatchrect(int k) {
    // k = 27 lies in column 2, row 1, giving the rectangle (26, 96) to (38, 108).
    const int c = k % kPerRow, r = k / kPerRow;
    return {kLeft + kPitch * c, kTop + kPitch * r, kLeft + kPitch * (c + 1),
            kTop + kPitch * (r + 1)};
}

int swatchat(double x, double y) {
    // Edges are inclusive, so x = 14 in the first row, shared by swatches 0 and 1, resolves to 0
    // as the first match.
    for (int k = 0; k < kEditorEntries; ++k) {
        const EditorRect r = swatchrect(k);
        if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) return k;
    }
    return -1;
}

}  // namespace fylex
