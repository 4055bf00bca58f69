/*
 * Rotates and shuffles the colours of the palette shown and turns palette keys into either showing
 * a palette or one cycling mode. cyclepalette copies the first n live entries into a fixed-size
 * buffer, moves them with rotate or shuffle, and copies the same n back, so entries past n and the
 * stored blocks stay as they were. palettekey picks a mode and direction for each cycling key, or
 * calls showpalette for function and digit keys, and raises palettekeyflag for every key it
 * accepts.
 */
#include "palette/cycling.h"

#include <algorithm>
#include <utility>

namespace fylex {

namespace {

// The shuffle works on fixed quarters of 59 entries, 236 in all.
constexpr int kQuarter = 59;
// The shuffle writes only below this index, and mode 2 refuses palettes with fewer entries.
constexpr int kShuffled = 4 * kQuarter;

using Buffer = std::array<PaletteEntry, kPaletteEntries>;

// Rotates entries lo..hi by one place.
void rotate(Buffer& b, int lo, int hi, int direction) {
    // An empty or one-entry range has nothing to move; this also covers mode 0 on a one-entry
    // palette, where hi is -1.
    if (hi <= lo) return;
    // Direction 1 moves each colour one index down and wraps the first to hi: with lo = 0 and hi =
    // 2, A,B,C becomes B,C,A; direction 0 gives C,A,B.
    if (direction == 1) {
        const PaletteEntry first = b[lo];
        for (int i = lo; i < hi; ++i) b[i] = b[i + 1];
        b[hi] = first;
    } else {
        const PaletteEntry last = b[hi];
        for (int i = hi; i > lo; --i) b[i] = b[i - 1];
        b[lo] = last;
    }
}

// Interleaves two quarters: out[start + 2j] = in[a + j], out[start + 2j + 1] = in[b + j].
void interleave(Buffer& out, const Buffer& in, int start, int a, int b, int from, int to) {
    for (int j = from; j < to; ++j) {
        out[start + 2 * j] = in[a + j];
        out[start + 2 * j + 1] = in[b + j];
    }
}

// Reads from b and writes into a copy, because an in-place interleave would read entries it had
// already overwritten. Direction 1 puts 0..58 and 59..117 alternately into 0..117, so out[1] =
// b[59] and out[2] = b[1].
void shuffle(Buffer& b, int direction, bool threed) {
    Buffer out = b;
    if (direction == 1) {
        if (!threed) {
            interleave(out, b, 0, 0, kQuarter, 0, kQuarter);
        } else {
            // Entries 0..59 keep their places; 60..117 interleave 60..88 with 89..117.
            for (int j = 30; j < kQuarter; ++j) {
                out[2 * j] = b[30 + j];
                out[2 * j + 1] = b[kQuarter + j];
            }
        }
        interleave(out, b, 2 * kQuarter, 2 * kQuarter, 3 * kQuarter, 0, kQuarter);
    } else {
        // Each swap is its own inverse, so pressing this twice restores the palette.
        for (int j = threed ? 70 : 10; j <= 220; j += 10) std::swap(out[j], out[j - 9]);
    }
    b = out;
}

}  // namespace

bool cyclepalette(Palettes& p, int direction, int mode, bool threed) {
    const int k = p.curpalette;
    if (!p.haslive(k)) return false;
    std::vector<PaletteEntry>& live = p.livepalette[k];
    // Only entries that both the count and the live palette have can move.
    const int n = std::min({p.palettecount[k], static_cast<int>(live.size()), kPaletteEntries});
    // Reported as success, so the key still counts as handled while nothing moves.
    if (n == 16) return true;  // a 16-colour display cannot animate
    if (n <= 0) return false;

    Buffer b{};
    // Entries past n stay zero in b; every mode's range stays below n (mode 2 only once n reaches
    // 236), so these zeros are never copied back.
    std::copy_n(live.begin(), n, b.begin());
    switch (mode) {
        case 0: rotate(b, 0, n - 2, direction); break;
        case 1: rotate(b, 0, n - 1, direction); break;
        case 2:
            if (n < kShuffled) return true;  // the quarters need all 236 entries
            shuffle(b, direction, threed);
            break;
        // With n = 256, mode 3 rotates 0..63 and mode 4 rotates 64..255; n / 4 rounds down, so for
        // n = 250 the split falls at 62.
        case 3: rotate(b, 0, n / 4 - 1, direction); break;
        case 4: rotate(b, n / 4, n - 1, direction); break;
        case 5: rotate(b, 1, n - 2, direction); break;
        default: return true;
    }
    std::copy_n(b.begin(), n, live.begin());
    return true;
}

bool palettekey(Palettes& p, PaletteKey key, int number, bool threed, bool* cyclefailed) {
    if (cyclefailed != nullptr) *cyclefailed = false;
    int mode = -1, direction = 0;
    switch (key) {
        case PaletteKey::Left:
            mode = 0;
            direction = 1;
            break;
        case PaletteKey::Right:
            mode = 0;
            direction = 0;
            break;
        case PaletteKey::Up:
            mode = 1;
            direction = 1;
            break;
        case PaletteKey::Down:
            mode = 1;
            direction = 0;
            break;
        case PaletteKey::Home:
            mode = 2;
            direction = 1;
            break;
        case PaletteKey::End:
            mode = 2;
            direction = 0;
            break;
        case PaletteKey::PageUp:
            mode = 3;
            direction = 1;
            break;
        case PaletteKey::PageDown:
            mode = 3;
            direction = 0;
            break;
        case PaletteKey::Insert:
            mode = 4;
            direction = 1;
            break;
        case PaletteKey::Delete:
            mode = 4;
            direction = 0;
            break;
        case PaletteKey::Backspace:
            mode = 5;
            direction = 1;
            break;
        case PaletteKey::Enter:
            mode = 5;
            direction = 0;
            break;
        case PaletteKey::Function: {
            int k = -1;
            if (number >= 1 && number <= 9)
                k = number - 1;
            else if (number == 11)
                k = 9;
            else if (number == 12 && p.haslive(kBitmapPalette))
                k = kBitmapPalette;
            // F10, numbers outside 1..12, and F12 before a bitmap palette exists are not palette
            // keys.
            if (k < 0) return false;
            showpalette(p, k);
            p.palettekeyflag = 1;
            return true;
        }
        case PaletteKey::Digit:
            if (number < 0 || number > 9) return false;
            showpalette(p, number == 0 ? 20 : 10 + number);
            p.palettekeyflag = 1;
            return true;
    }
    p.palettekeyflag = 1;
    // A cycling key is always reported as handled; whether anything moved goes out only through
    // cyclefailed.
    const bool ok = cyclepalette(p, direction, mode, threed);
    if (cyclefailed != nullptr) *cyclefailed = !ok;
    return true;
}

}  // namespace fylex
