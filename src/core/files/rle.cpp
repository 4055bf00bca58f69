// RLE8 and RLE4. A stream is a sequence of two-byte codes: a non-zero count followed by
// a value is a run; a zero count followed by 0 ends the line, 1 ends the bitmap, 2 moves
// the position by the two bytes that follow, and 3..255 starts that many literal pixels,
// padded to a 16-bit boundary. In RLE4 a pixel is a nibble: a run repeats the two nibbles
// of its value byte in turn, and literal pixels are packed two to a byte.
#include "files/rle.h"

#include <algorithm>

namespace fylex {

IndexCanvas::IndexCanvas(int width, int height, int clipwidth, int clipheight)
    : w_(std::max(width, 0)),
      h_(std::max(height, 0)),
      cw_(std::clamp(clipwidth, 0, w_)),
      ch_(std::clamp(clipheight, 0, h_)),
      px_(static_cast<size_t>(cw_) * ch_, 0) {}

namespace {

bool fail(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return false;
}

// The shared decoding loop; `nibbles` selects RLE4.
bool decode(std::span<const uint8_t> d, IndexCanvas& c, bool nibbles, std::string* reason) {
    const long w = c.width(), h = c.height();
    long x = 0, row = 0;
    size_t pos = 0;
    while (pos + 2 <= d.size()) {
        const uint8_t count = d[pos], value = d[pos + 1];
        pos += 2;
        if (count > 0) {
            if (row >= h || x + count > w)
                return fail(reason, "a run passes the edge of the bitmap");
            for (int i = 0; i < count; ++i) {
                const uint8_t v = nibbles ? ((i & 1) ? value & 0x0F : value >> 4) : value;
                c.put(static_cast<int>(x + i), static_cast<int>(row), v);
            }
            x += count;
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                if (++row > h) return fail(reason, "an end of line passes the last row");
                break;
            case 1:  // end of bitmap
                return true;
            case 2:  // delta
                if (pos + 2 > d.size()) return fail(reason, "the data ends inside a delta");
                x += d[pos];
                row += d[pos + 1];
                pos += 2;
                if (x > w || row > h) return fail(reason, "a delta moves outside the bitmap");
                break;
            default: {  // literal pixels
                const int n = value;
                const size_t bytes = nibbles ? (n + 1) / 2 : n;
                if (pos + bytes > d.size())
                    return fail(reason, "the data ends inside literal pixels");
                if (row >= h || x + n > w)
                    return fail(reason, "literal pixels pass the edge of the bitmap");
                for (int i = 0; i < n; ++i) {
                    const uint8_t b = d[pos + (nibbles ? i / 2 : i)];
                    const uint8_t v = nibbles ? ((i & 1) ? b & 0x0F : b >> 4) : b;
                    c.put(static_cast<int>(x + i), static_cast<int>(row), v);
                }
                x += n;
                pos += bytes + (bytes & 1);
                break;
            }
        }
    }
    return true;
}

// Length of the run of equal values starting at i, at most 255.
int runat(std::span<const uint8_t> r, int i) {
    int n = 1;
    while (i + n < static_cast<int>(r.size()) && n < 255 && r[i + n] == r[i]) ++n;
    return n;
}

// Encodes one row. Runs of three or more become runs; stretches of other pixels of three
// or more become literal codes; one or two stray pixels become short runs.
void encoderow(std::span<const uint8_t> r, bool nibbles, std::vector<uint8_t>& out) {
    const int w = static_cast<int>(r.size());
    int x = 0;
    while (x < w) {
        const int run = runat(r, x);
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(nibbles ? static_cast<uint8_t>(r[x] << 4 | r[x]) : r[x]);
            x += run;
            continue;
        }
        const int start = x;
        while (x < w && x - start < 255 && runat(r, x) < 3) ++x;
        const int n = x - start;
        if (n >= 3) {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(n));
            size_t bytes = 0;
            if (nibbles) {
                for (int i = 0; i < n; i += 2) {
                    const uint8_t lo = i + 1 < n ? r[start + i + 1] : 0;
                    out.push_back(static_cast<uint8_t>(r[start + i] << 4 | lo));
                    ++bytes;
                }
            } else {
                out.insert(out.end(), r.begin() + start, r.begin() + x);
                bytes = n;
            }
            if (bytes & 1) out.push_back(0);
        } else if (nibbles && n == 2) {
            out.push_back(2);
            out.push_back(static_cast<uint8_t>(r[start] << 4 | r[start + 1]));
        } else {
            for (int i = start; i < x; ++i) {
                out.push_back(1);
                out.push_back(nibbles ? static_cast<uint8_t>(r[i] << 4) : r[i]);
            }
        }
    }
}

std::vector<uint8_t> encode(std::span<const uint8_t> rows, int width, int height, bool nibbles) {
    std::vector<uint8_t> out;
    for (int row = 0; row < height; ++row) {
        encoderow(rows.subspan(static_cast<size_t>(row) * width, width), nibbles, out);
        out.push_back(0);
        out.push_back(row + 1 < height ? 0 : 1);
    }
    if (height <= 0) {
        out.push_back(0);
        out.push_back(1);
    }
    return out;
}

}  // namespace

bool decoderle8(std::span<const uint8_t> data, IndexCanvas& canvas, std::string* reason) {
    return decode(data, canvas, false, reason);
}

bool decoderle4(std::span<const uint8_t> data, IndexCanvas& canvas, std::string* reason) {
    return decode(data, canvas, true, reason);
}

std::vector<uint8_t> encoderle8(std::span<const uint8_t> rows, int width, int height) {
    return encode(rows, width, height, false);
}

std::vector<uint8_t> encoderle4(std::span<const uint8_t> rows, int width, int height) {
    return encode(rows, width, height, true);
}

}  // namespace fylex
