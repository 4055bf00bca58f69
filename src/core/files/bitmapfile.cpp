// Reading and writing bitmap files. Every field is read through bounds-checked offsets and
// every size is computed in 64 bits, so a hostile header can only make the read fail.
#include "files/bitmapfile.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "files/binio.h"
#include "files/rle.h"

namespace fylex {
namespace {

// Largest width or height that readbitmapheader accepts.
constexpr int kMaxSide = 65535;

// Sets the reason when one is asked for and returns an empty optional of the caller's type, so
// each check is a single return.
template <class T>
std::optional<T> refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return std::nullopt;
}

// Bytes per row, padded to a multiple of four. Width 3 at 24 bits is 72 bits: (72 + 31) / 32 = 3
// words, or 12 bytes. 64 bits keep 65535 x 32 from overflowing.
uint64_t rowstride(int width, int bits) {
    return (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
}

// Finds the image byte whose shown colour is nearest to a colour: the entries of
// palette 10 first, then the reserved colours, so that an exact palette colour wins.
class ColourMatcher {
  public:
    // Entries of the bitmap palette, at most 236 of them, map to image bytes from kReservedLow up.
    // Each reserved index below kReservedLow follows, together with its partner from
    // kReservedHigh.
    explicit ColourMatcher(const Palettes& p) {
        const std::vector<PaletteEntry>& live = p.livepalette[kBitmapPalette];
        const size_t m = std::min<size_t>(live.size(), 236);
        for (size_t i = 0; i < m; ++i)
            cand_.push_back({static_cast<uint8_t>(i + kReservedLow), live[i].rgb()});
        for (int i = 0; i < kReservedLow; ++i) {
            cand_.push_back({static_cast<uint8_t>(i), reservedcolor(i)});
            cand_.push_back(
                {static_cast<uint8_t>(kReservedHigh + i), reservedcolor(kReservedHigh + i)});
        }
    }

    // The colour is packed into a 24-bit key and cached, so each distinct colour is searched once.
    // The distance is squared RGB. The strict < keeps the earliest candidate on a tie, so a
    // palette entry beats a reserved colour of the same value, and an exact match ends the search.
    uint8_t nearest(Rgb c) {
        const uint32_t key = (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
        uint8_t best = kColorOffset;
        long bestd = std::numeric_limits<long>::max();
        for (const auto& [byte, rgb] : cand_) {
            const long dr = long{c.red} - rgb.red, dg = long{c.green} - rgb.green,
                       db = long{c.blue} - rgb.blue;
            const long d = dr * dr + dg * dg + db * db;
            if (d < bestd) {
                bestd = d;
                best = byte;
                if (d == 0) break;
            }
        }
        cache_.emplace(key, best);
        return best;
    }

  private:
    std::vector<std::pair<uint8_t, Rgb>> cand_;
    std::unordered_map<uint32_t, uint8_t> cache_;
};

// Image byte of each pixel value of an indexed bitmap. A 256-colour table is the system
// palette layout, so values 10..245 are already the image bytes; in a shorter table
// value i is palette 10's entry i. Values beyond the table show palette entry 0.
std::array<uint8_t, 256> indexmap(const BitmapColors& c, ColourMatcher& match) {
    std::array<uint8_t, 256> lut{};
    const int n = c.colorcount;
    for (int v = 0; v < 256; ++v) {
        // Values at or past the table size show kColorOffset. In a full 256-entry table, the
        // reserved range keeps its own bytes and the other values take the nearest colour. In a
        // shorter table, values below 236 shift by kColorOffset, and values from 236 up take the
        // nearest colour. With 16 entries, values 0 to 15 become v + kColorOffset.
        if (v >= n)
            lut[v] = kColorOffset;
        else if (n == 256)
            lut[v] = (v >= kReservedLow && v < kReservedHigh) ? static_cast<uint8_t>(v)
                                                              : match.nearest(c.table[v]);
        else if (v < 236)
            lut[v] = static_cast<uint8_t>(v + kColorOffset);
        else
            lut[v] = match.nearest(c.table[v]);
    }
    return lut;
}

// One pixel of an uncompressed row: the table index, or the colour packed as 0xRRGGBB.
uint32_t rawpixel(const uint8_t* row, int x, int bits) {
    // 1-bit pixels are packed with the most significant bit first and 4-bit pixels with the high
    // nibble first. 16-bit pixels are 5-5-5, and widen scales 31 to 255 and 0 to 0. 24- and 32-bit
    // pixels are stored blue first, and the header check leaves 32 bits as the only depth that
    // reaches default.
    switch (bits) {
        case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4: return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
        case 8: return row[x];
        case 16: {
            const uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
            auto widen = [](uint32_t c5) { return (c5 << 3) | (c5 >> 2); };
            return (widen((v >> 10) & 31) << 16) | (widen((v >> 5) & 31) << 8) | widen(v & 31);
        }
        case 24:
            return (uint32_t{row[3 * x + 2]} << 16) | (uint32_t{row[3 * x + 1]} << 8) | row[3 * x];
        default:
            return (uint32_t{row[4 * x + 2]} << 16) | (uint32_t{row[4 * x + 1]} << 8) | row[4 * x];
    }
}

Rgb unpack(uint32_t v) {
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

BitmapPicture failed(BitmapPicture p, std::string why) {
    p.status = FileStatus::failure(FileError::None, std::move(why));
    return p;
}

}  // namespace

std::optional<BitmapInfo> readbitmapheader(std::span<const uint8_t> f, std::string* reason) {
    using R = BitmapInfo;
    BitmapInfo info;
    size_t pos = 0;
    uint32_t offbits = 0;
    // A file header marked 'BM' is optional; without one, the data starts at the information
    // header.
    if (f.size() >= 2 && f[0] == 'B' && f[1] == 'M') {
        if (f.size() < kBitmapFileHeader) return refuse<R>(reason, "the file header is cut short");
        info.fileheader = true;
        offbits = getu32(f, 10);
        pos = kBitmapFileHeader;
    }
    if (f.size() < pos + 4) return refuse<R>(reason, "the information header is missing");
    const uint32_t hsize = getu32(f, pos);
    if (hsize != kBitmapInfoHeader && hsize != kBitmapCoreHeader)
        return refuse<R>(reason, "the information header has an unknown size");
    if (f.size() < pos + hsize) return refuse<R>(reason, "the information header is cut short");
    info.headersize = static_cast<int>(hsize);
    // 64-bit values, so negating the smallest 32-bit height cannot overflow.
    int64_t width, height;
    uint32_t colorsused = 0;
    if (hsize == kBitmapInfoHeader) {
        width = geti32(f, pos + 4);
        height = geti32(f, pos + 8);
        info.bitcount = getu16(f, pos + 14);
        info.compression = getu32(f, pos + 16);
        info.imagesize = getu32(f, pos + 20);
        colorsused = getu32(f, pos + 32);
    } else {
        // The core header stores both sides as unsigned 16-bit values, so it cannot mark a
        // top-down image.
        width = getu16(f, pos + 4);
        height = getu16(f, pos + 6);
        info.bitcount = getu16(f, pos + 10);
    }
    if (height < 0) {
        info.topdown = true;
        height = -height;
    }
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        return refuse<R>(reason, "the bitmap size is out of range");
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    const int bits = info.bitcount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return refuse<R>(reason, "the number of bits per pixel is not supported");
    const uint32_t comp = info.compression;
    // RLE8 is accepted only at 8 bits and RLE4 only at 4 bits.
    if (!(comp == kBiRgb || (comp == kBiRle8 && bits == 8) || (comp == kBiRle4 && bits == 4)))
        return refuse<R>(reason, "the compression is not supported");
    if (info.topdown && comp != kBiRgb)
        return refuse<R>(reason, "a compressed bitmap cannot be stored top-down");
    if (colorsused > 256) return refuse<R>(reason, "the colour table has more than 256 entries");
    // A colorsused of 0 means a full table for indexed depths, for example 256 entries at 8 bits.
    // True-colour depths then get no table, so 24 bits gives n = 0.
    const int n = colorsused ? static_cast<int>(colorsused) : bits <= 8 ? 1 << bits : 0;
    info.colors.bitcount = bits;
    info.colors.colorcount = n;
    // Core entries are 3 bytes and info entries are 4, both stored blue first.
    const size_t entry = hsize == kBitmapCoreHeader ? 3 : 4;
    const size_t table = pos + hsize;
    if (f.size() < table + entry * n) return refuse<R>(reason, "the colour table is cut short");
    info.colors.table.resize(n);
    for (int i = 0; i < n; ++i) {
        const size_t at = table + entry * i;
        info.colors.table[i] = {f[at + 2], f[at + 1], f[at]};
    }
    // Without a file header, the pixels are taken to follow the colour table directly.
    info.dataoffset = info.fileheader ? offbits : table + entry * n;
    const uint64_t computed = rowstride(info.width, bits) * static_cast<uint64_t>(info.height);
    uint64_t size = info.imagesize;
    if (size == 0) {
        // A compressed bitmap without its size runs to the end of the file.
        size = comp == kBiRgb ? computed
                              : (info.dataoffset < f.size() ? f.size() - info.dataoffset : 0);
    }
    // The size is capped to fit size_t; decodebitmap checks it against the bytes actually present.
    info.datasize =
        static_cast<size_t>(std::min<uint64_t>(size, std::numeric_limits<size_t>::max() / 2));
    return info;
}

BitmapPicture decodebitmap(std::span<const uint8_t> file, Palettes& palettes, bool paletteonly,
                           int maxwidth, int maxheight) {
    BitmapPicture pic;
    std::string why;
    std::optional<BitmapInfo> info = readbitmapheader(file, &why);
    if (!info) return failed(std::move(pic), why);
    pic.info = *info;
    // The palette is installed before the pixels are checked, so each later failure goes through
    // discard, which calls discardbitmappalette to undo it.
    if (!bitmappalette(palettes, info->colors))
        return failed(std::move(pic), "the bitmap has no colours to make a palette from");
    if (paletteonly) {
        pic.status = FileStatus::success();
        return pic;
    }
    auto discard = [&](const char* reason) {
        discardbitmappalette(palettes);
        return failed(std::move(pic), reason);
    };
    // The offset is checked first, so the subtraction cannot wrap and no sum can overflow.
    if (info->dataoffset > file.size() || info->datasize > file.size() - info->dataoffset)
        return discard("the pixel data is cut short");
    const std::span<const uint8_t> data = file.subspan(info->dataoffset, info->datasize);
    // Only the part within maxwidth x maxheight is decoded; a negative limit gives 0.
    const int cw = std::clamp(maxwidth, 0, info->width);
    const int ch = std::clamp(maxheight, 0, info->height);
    Image8 image(cw, ch, kColorOffset);
    ColourMatcher match(palettes);
    const int bits = info->bitcount;

    if (info->compression == kBiRgb) {
        const uint64_t stride = rowstride(info->width, bits);
        // An uncompressed bitmap must hold every row in full, even the rows that are not kept.
        if (data.size() < stride * static_cast<uint64_t>(info->height))
            return discard("the pixel data is shorter than the image");
        // Indexed depths use the lookup table; true colour goes through the matcher pixel by
        // pixel, which its cache keeps cheap.
        const std::array<uint8_t, 256> lut =
            bits <= 8 ? indexmap(info->colors, match) : std::array<uint8_t, 256>{};
        for (int y = 0; y < ch; ++y) {
            // Rows are stored bottom-up unless the height was negative, so image row 0 is the last
            // row in the file.
            const int filerow = info->topdown ? y : info->height - 1 - y;
            const uint8_t* row = data.data() + stride * static_cast<uint64_t>(filerow);
            uint8_t* out = image.row(y);
            for (int x = 0; x < cw; ++x) {
                const uint32_t v = rawpixel(row, x, bits);
                out[x] = bits <= 8 ? lut[v] : match.nearest(unpack(v));
            }
        }
    } else {
        // The canvas is given both the full size and the kept size, and the RLE decoders write
        // table indices into it.
        IndexCanvas canvas(info->width, info->height, cw, ch);
        const bool ok = info->compression == kBiRle8 ? decoderle8(data, canvas, &why)
                                                     : decoderle4(data, canvas, &why);
        if (!ok) return discard(why.c_str());
        const std::array<uint8_t, 256> lut = indexmap(info->colors, match);
        for (int y = 0; y < ch; ++y) {
            uint8_t* out = image.row(y);
            for (int x = 0; x < cw; ++x) out[x] = lut[canvas.at(x, y)];
        }
    }
    pic.image = std::move(image);
    pic.status = FileStatus::success();
    return pic;
}

BitmapPicture readbitmap(const std::filesystem::path& file, Palettes& palettes, bool paletteonly,
                         int maxwidth, int maxheight) {
    std::string why;
    // Asking for one byte past the cap tells a file of exactly kMaxBitmapFile bytes from a larger
    // one, which reads kMaxBitmapFile + 1 bytes and is refused.
    std::optional<std::vector<uint8_t>> bytes = readfile(file, kMaxBitmapFile + 1, &why);
    if (!bytes) {
        BitmapPicture p;
        p.status = FileStatus::missing("cannot open " + file.string() + ": " + why);
        return p;
    }
    if (bytes->size() > kMaxBitmapFile) {
        BitmapPicture p;
        p.status =
            FileStatus::failure(FileError::None, file.string() + " is too large for a bitmap");
        return p;
    }
    return decodebitmap(*bytes, palettes, paletteonly, maxwidth, maxheight);
}

BitmapBytes makebitmap(const Image8& image, const Palettes& palettes, bool uncompressed) {
    const std::array<Rgb, 256> shown = displaytable(palettes);
    // 8 bits with a 256-entry table when numcolors is at least 236, otherwise 4 bits with 16
    // entries.
    const bool eight = palettes.numcolors >= 236;
    const int bits = eight ? 8 : 4;
    const int colours = eight ? 256 : 16;
    const int w = image.width(), h = image.height();

    // The pixel value of each image byte. With 16 colours a byte outside the 16 shown
    // entries (a reserved colour of a loaded picture) takes the nearest of them.
    std::array<uint8_t, 256> value{};
    for (int b = 0; b < 256; ++b) {
        // Image bytes kColorOffset to kColorOffset + 15 map to 0 to 15. Any other byte takes the
        // nearest of those 16 shown colours, and a tie goes to the lowest index.
        if (eight || (b >= kColorOffset && b < kColorOffset + 16)) {
            value[b] = static_cast<uint8_t>(eight ? b : b - kColorOffset);
            continue;
        }
        long bestd = std::numeric_limits<long>::max();
        for (int i = 0; i < 16; ++i) {
            const Rgb c = shown[kColorOffset + i];
            const long dr = long{c.red} - shown[b].red, dg = long{c.green} - shown[b].green,
                       db = long{c.blue} - shown[b].blue;
            if (dr * dr + dg * dg + db * db < bestd) {
                bestd = dr * dr + dg * dg + db * db;
                value[b] = static_cast<uint8_t>(i);
            }
        }
    }
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h);
    for (int r = 0; r < h; ++r) {
        // Output rows run bottom-up, so row 0 of the data is the image's last row.
        const uint8_t* src = image.row(h - 1 - r);
        for (int x = 0; x < w; ++x) rows[static_cast<size_t>(r) * w + x] = value[src[x]];
    }

    std::vector<uint8_t> pixels;
    if (uncompressed) {
        const size_t stride = rowstride(w, bits);
        pixels.assign(stride * h, 0);
        for (int r = 0; r < h; ++r) {
            uint8_t* out = pixels.data() + stride * r;
            const uint8_t* in = rows.data() + static_cast<size_t>(r) * w;
            for (int x = 0; x < w; ++x) {
                if (eight)
                    out[x] = in[x];
                else
                    out[x >> 1] |= static_cast<uint8_t>((x & 1) ? in[x] : in[x] << 4);
            }
        }
    } else {
        pixels = eight ? encoderle8(rows, w, h) : encoderle4(rows, w, h);
    }

    const uint32_t tablesize = static_cast<uint32_t>(colours) * 4;
    // Pixels start right after both headers and the 4-byte table entries.
    const uint32_t offset = kBitmapFileHeader + kBitmapInfoHeader + tablesize;
    ByteWriter fh;
    fh.u8('B');
    fh.u8('M');
    // The file size field is the offset plus the pixel bytes.
    fh.u32(offset + static_cast<uint32_t>(pixels.size()));
    fh.u16(0);
    fh.u16(0);
    fh.u32(offset);

    ByteWriter body;
    body.u32(kBitmapInfoHeader);
    body.i32(w);
    body.i32(h);
    body.u16(1);
    body.u16(static_cast<uint16_t>(bits));
    body.u32(uncompressed ? kBiRgb : eight ? kBiRle8 : kBiRle4);
    // The image size field is the actual pixel byte count, which is needed for the RLE output.
    body.u32(static_cast<uint32_t>(pixels.size()));
    for (int i = 0; i < 4; ++i) body.u32(0);  // resolution, colours used, colours important
    for (int i = 0; i < colours; ++i) {
        const Rgb c = eight ? shown[i] : shown[kColorOffset + i];
        body.u8(c.blue);
        body.u8(c.green);
        body.u8(c.red);
        body.u8(0);
    }
    body.bytes(pixels);
    // The file header and the body are returned apart, so writebitmap can report which of them
    // failed to write.
    return {fh.take(), body.take()};
}

FileStatus writebitmap(const std::filesystem::path& file, const Image8& image,
                       const Palettes& palettes, bool uncompressed) {
    // An empty image is refused before anything is created on disk.
    if (image.width() <= 0 || image.height() <= 0)
        return FileStatus::failure(FileError::NoImage, "there is no image to write");
    const BitmapBytes b = makebitmap(image, palettes, uncompressed);
    const FileSegment parts[] = {{FileError::BitmapHeaderWrite, b.fileheader},
                                 {FileError::BitmapBodyWrite, b.body}};
    const WriteResult r = writeatomically(file, parts, FileError::BitmapCreate);
    return r.ok ? FileStatus::success() : FileStatus::failure(r.code, r.detail);
}

FileStatus loadbitmappalette(Palettes& palettes, const std::filesystem::path& name) {
    const std::filesystem::path bmp = companionname(name, ".bmp");
    // The companion file is checked before the current bitmap palette is discarded, so a missing
    // or irregular file leaves that palette in place.
    if (const std::string why = notafile(bmp); !why.empty())
        return FileStatus::missing("cannot open " + bmp.string() + ": " + why);
    discardbitmappalette(palettes);
    // paletteonly reads just the header and the colour table into the palettes.
    const BitmapPicture p = readbitmap(bmp, palettes, true);
    if (p.status) return FileStatus::success();
    return FileStatus::failure(FileError::BitmapPalette, p.status.detail);
}

}  // namespace fylex
