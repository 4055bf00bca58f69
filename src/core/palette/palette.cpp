// The palette model. The nudge keeps a count of the colours of entries 0..234, so that
// each fitness test is a table look-up rather than a scan of the whole block: a hostile
// palette file cannot make loading it slow.
#include "palette/palette.h"

#include <algorithm>
#include <array>

namespace fylex {
namespace {

constexpr int kNudgeSteps = 1000;

uint32_t key(const PaletteEntry& e) {
    return (uint32_t{e.red} << 16) | (uint32_t{e.green} << 8) | e.blue;
}

// How many of the entries 0..234 hold each colour: an open-addressed table with linear
// probing, big enough that at most a quarter of it is ever in use (a block has at most 235
// distinct colours). Deleting shifts the following run back, so the table never fills
// with tombstones however many steps the nudge takes.
class ColourCounts {
  public:
    explicit ColourCounts(const PaletteBlock& b) {
        keys_.fill(kEmpty);
        for (int i = 0; i <= kLastNudged; ++i) ++count(key(b[i]));
    }
    void move(uint32_t from, uint32_t to) {
        const size_t at = find(from);
        if (--counts_[at] == 0) erase(at);
        ++count(to);
    }
    bool shared(uint32_t c) const {
        const size_t at = find(c);
        return keys_[at] == c && counts_[at] > 1;
    }

  private:
    static constexpr size_t kSize = 1024;            // a power of two, over 4 x 235
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // no colour key has the top byte set

    static size_t home(uint32_t c) { return (c * 2654435761u) >> 22; }
    static size_t next(size_t i) { return (i + 1) & (kSize - 1); }

    // The slot that holds `c`, or the empty slot where it would go.
    size_t find(uint32_t c) const {
        size_t i = home(c);
        while (keys_[i] != c && keys_[i] != kEmpty) i = next(i);
        return i;
    }
    int& count(uint32_t c) {
        const size_t at = find(c);
        if (keys_[at] == kEmpty) {
            keys_[at] = c;
            counts_[at] = 0;
        }
        return counts_[at];
    }
    // Empties slot `hole` and moves back every later key of its run that would otherwise
    // no longer be found from its home slot.
    void erase(size_t hole) {
        keys_[hole] = kEmpty;
        for (size_t i = next(hole); keys_[i] != kEmpty; i = next(i)) {
            const size_t h = home(keys_[i]);
            // The key at i may fill the hole when its home is not cyclically in (hole, i].
            const bool reachable = hole <= i ? (h > hole && h <= i) : (h > hole || h <= i);
            if (reachable) continue;
            keys_[hole] = keys_[i];
            counts_[hole] = counts_[i];
            keys_[i] = kEmpty;
            hole = i;
        }
    }

    std::array<uint32_t, kSize> keys_;
    std::array<int, kSize> counts_{};
};

// One unit step of a component towards `dir`, turning at 0 and 255.
void step(uint8_t& c, int& dir) {
    if (c == 255 && dir == 1) dir = -1;
    if (c == 0 && dir == -1) dir = 1;
    c = static_cast<uint8_t>(c + dir);
}

// Copies the first n entries of a block into a live palette (no more than it holds).
void resetlive(Palettes& p, int k) {
    if (!p.haslive(k)) return;
    std::vector<PaletteEntry>& live = p.livepalette[k];
    const size_t n = std::min(live.size(), static_cast<size_t>(std::max(p.palettecount[k], 0)));
    std::copy_n(p.palettedata[k].begin(), n, live.begin());
}

}  // namespace

Palettes::Palettes(int colors) : numcolors(colors >= 236 ? 236 : 16) {
    palettecount.fill(numcolors);
    for (int k = 0; k < kPaletteCount; ++k) palettedata[k] = builtinpalette(k);
    for (int k = 0; k < kPaletteCount; ++k)
        if (k != kBitmapPalette) buildpalette(*this, k);
}

void nudgepalette(PaletteBlock& b) {
    ColourCounts counts(b);
    for (int i = 0; i <= kLastNudged; ++i) {
        PaletteEntry& e = b[i];
        const PaletteEntry& next = b[i + 1];
        int dr = next.red < e.red ? -1 : 1;
        int dg = next.green < e.green ? -1 : 1;
        int db = next.blue < e.blue ? -1 : 1;
        auto fit = [&] {
            const uint32_t c = key(e);
            return c != 0 && c != 0xFFFFFF && !counts.shared(c);
        };
        auto change = [&](uint8_t& component, int& dir) {
            const uint32_t before = key(e);
            step(component, dir);
            counts.move(before, key(e));
            return fit();
        };
        for (int n = 0; n < kNudgeSteps && !fit(); ++n) {
            if (change(e.red, dr) || change(e.green, dg)) break;
            change(e.blue, db);
        }
    }
}

bool buildpalette(Palettes& p, int k) {
    if (k < 0 || k >= kPaletteCount) return false;
    nudgepalette(p.palettedata[k]);
    std::vector<PaletteEntry> live(p.palettedata[k].begin(),
                                   p.palettedata[k].begin() + p.numcolors);
    for (PaletteEntry& e : live) e.flags = kAnimatable;
    p.livepalette[k] = std::move(live);
    return true;
}

bool showpalette(Palettes& p, int k) {
    if (k < 0 || k >= kPaletteCount) return false;
    if (k == kBitmapPalette && !p.haslive(k)) return false;
    const int before = p.curpalette;
    p.curpalette = k;
    if (k != kBitmapPalette) resetlive(p, k);
    resetlive(p, before);
    p.palettekeyflag = 1;
    return before != k;
}

bool bitmappalette(Palettes& p, const BitmapColors& c) {
    p.livepalette[kBitmapPalette].clear();
    const int n = c.colorcount;
    if (n < 0 || n > 256 || static_cast<int>(c.table.size()) < n) return false;
    std::vector<PaletteEntry> live;
    if (n == 256) {
        // Undo the system-palette layout of an 8-bit bitmap: its own colours sit at
        // table entries 10..245, the reserved colours around them.
        live.resize(256);
        for (int i = 0; i < 236; ++i) {
            const Rgb t = c.table[i + kReservedLow];
            live[i] = {t.red, t.green, t.blue, kAnimatable};
        }
        for (int i = 0; i < kReservedLow; ++i) {
            const Rgb lo = c.table[i];
            const Rgb hi = c.table[kReservedHigh + i];
            live[236 + i] = {lo.red, lo.green, lo.blue, 0};
            live[246 + i] = {hi.red, hi.green, hi.blue, 0};
        }
    } else if (n > 0) {
        live.resize(n);
        for (int i = 0; i < n; ++i)
            live[i] = {c.table[i].red, c.table[i].green, c.table[i].blue, 0};
    } else if (c.bitcount >= 16) {
        live.resize(256);
        for (int i = 0; i < 256; ++i) {
            live[i] = {static_cast<uint8_t>((i % 8) * 32), static_cast<uint8_t>(((i / 8) % 8) * 32),
                       static_cast<uint8_t>((i / 64) * 64),
                       static_cast<uint8_t>(i < 254 ? kAnimatable : 0)};
        }
    } else {
        return false;
    }
    p.livepalette[kBitmapPalette] = std::move(live);
    p.palettecount[kBitmapPalette] = 236;
    return true;
}

void discardbitmappalette(Palettes& p) { p.livepalette[kBitmapPalette].clear(); }

void keepbitmappalette(Palettes& p) {
    const std::vector<PaletteEntry>& live = p.livepalette[kBitmapPalette];
    const size_t n = std::min(live.size(), static_cast<size_t>(p.numcolors));
    std::copy_n(live.begin(), n, p.palettedata[kBitmapPalette].begin());
}

bool selectbitmappalette(Palettes& p) {
    if (!p.haslive(kBitmapPalette)) return false;
    p.curpalette = kBitmapPalette;
    return true;
}

const std::vector<PaletteEntry>& shownlivepalette(const Palettes& p) {
    return p.haslive(p.curpalette) ? p.livepalette[p.curpalette] : p.livepalette[0];
}

std::array<Rgb, 256> displaytable(const Palettes& p) {
    std::array<Rgb, 256> t{};
    for (int i = 0; i < kReservedLow; ++i) {
        t[i] = reservedcolor(i);
        t[kReservedHigh + i] = reservedcolor(kReservedHigh + i);
    }
    const int shown = p.haslive(p.curpalette) ? p.curpalette : 0;
    const std::vector<PaletteEntry>& live = shownlivepalette(p);
    const int n = std::min({static_cast<int>(live.size()), p.palettecount[shown], 236});
    for (int i = 0; i < n; ++i) t[i + kReservedLow] = live[i].rgb();
    return t;
}

}  // namespace fylex
