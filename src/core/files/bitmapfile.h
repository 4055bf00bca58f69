// Bitmap files (.bmp): the picture written beside every function file and read back on
// load, and the source of the "Load BMP Palette" command.
//
// Written: a 14-byte file header, a 40-byte information header, the colour table and the
// rows bottom-up. 8 bits per pixel (RLE8, or uncompressed for "Save RGB") with the colour
// table laid out as the display's system palette: table entry i+10 is entry i of the
// palette shown and the pixel value is the image byte; with a 16-colour display, 4 bits
// per pixel (RLE4, or uncompressed) with the 16 colours shown.
//
// Read: with or without the file header, a 40- or 12-byte information header, 1, 4, 8,
// 16, 24 or 32 bits per pixel, uncompressed, RLE8 or RLE4. The colours become palette 10
// and the pixels are mapped to image bytes through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/filestatus.h"
#include "palette/palette.h"
#include "platform/image.h"

namespace fylex {

inline constexpr int kBitmapFileHeader = 14;
inline constexpr int kBitmapInfoHeader = 40;
inline constexpr int kBitmapCoreHeader = 12;
inline constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2;

// A bitmap file is read whole, up to this size; longer files are refused.
inline constexpr size_t kMaxBitmapFile = size_t{96} << 20;

// What the headers and the colour table of a bitmap file say.
struct BitmapInfo {
    bool fileheader = false;  // the file starts with "BM"
    int headersize = 0;       // 40 or 12
    int width = 0;
    int height = 0;        // always positive
    bool topdown = false;  // a negative stored height: rows top-down (uncompressed only)
    int bitcount = 0;
    uint32_t compression = kBiRgb;
    uint32_t imagesize = 0;  // the field as stored
    BitmapColors colors;     // colour count and table, 12-byte entries already widened
    size_t dataoffset = 0;   // where the pixel data starts in the file
    size_t datasize = 0;     // how many bytes of pixel data are read
};

// Reads and checks the headers and the colour table. Nothing when they are malformed:
// a header of another size, an unknown bit count or compression, more than 256 colours,
// a colour table or pixel data that lies outside the file.
std::optional<BitmapInfo> readbitmapheader(std::span<const uint8_t> file, std::string* reason);

// The result of decoding a bitmap's pixels: image bytes of its top-left part.
struct BitmapPicture {
    FileStatus status;  // no error code of its own: the callers give one
    BitmapInfo info;
    Image8 image;  // min(width, maxwidth) x min(height, maxheight)
};

// Decodes a bitmap file held in memory: makes palette 10 from its colours (as
// `bitmappalette`) and, unless `paletteonly`, the picture mapped through palette 10.
// A failure to make the picture discards palette 10 again.
BitmapPicture decodebitmap(std::span<const uint8_t> file, Palettes& palettes, bool paletteonly,
                           int maxwidth = kMaxImageWidth, int maxheight = kMaxImageHeight);

// The same for a file on disk; `status.filemissing` when it cannot be opened.
BitmapPicture readbitmap(const std::filesystem::path& file, Palettes& palettes, bool paletteonly,
                         int maxwidth = kMaxImageWidth, int maxheight = kMaxImageHeight);

// The bitmap file of the image as it is shown now: the file header (14 bytes) and the
// rest. `uncompressed` is "Save RGB".
struct BitmapBytes {
    std::vector<uint8_t> fileheader;
    std::vector<uint8_t> body;
};
BitmapBytes makebitmap(const Image8& image, const Palettes& palettes, bool uncompressed);

// Writes the bitmap file under exactly this name, replacing an existing file only when
// the new one is complete. Codes: "18" nothing to write, "40" cannot create, "42" file
// header not written, "43" the rest not written.
FileStatus writebitmap(const std::filesystem::path& file, const Image8& image,
                       const Palettes& palettes, bool uncompressed);

// "Load BMP Palette": palette 10 from the bitmap of the same base name (".bmp"). Raises
// `filemissing` when that file does not exist; otherwise a failure gives "32". The caller
// then shows palette 10 (`selectbitmappalette`) and repaints.
FileStatus loadbitmappalette(Palettes& palettes, const std::filesystem::path& name);

}  // namespace fylex
