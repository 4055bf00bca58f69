/*
 * Saves and loads the 21 stored palettes as the ".pl" file beside a given name. Saving packs each
 * block's entries into four bytes each and hands the magic and all blocks to one atomic write,
 * which reports a create failure as missing. Loading reads at most the full file size, then
 * loadpalettebytes checks the magic, decodes and nudges the blocks in order, and resets live
 * copies from the new blocks.
 */
#include "files/palettefile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "files/binio.h"

namespace fylex {
namespace {

constexpr std::array<uint8_t, 5> kMagic{'F', 'Y', 'A', 'L', 0};

// Copies only as many entries as both the live palette and palettecount allow, so with 256 live
// entries and a count of 16, 16 are copied; a negative count copies none.
void resetfromblock(Palettes& p, int k) {
    if (!p.haslive(k)) return;
    std::vector<PaletteEntry>& live = p.livepalette[k];
    const size_t n = std::min(live.size(), static_cast<size_t>(std::max(p.palettecount[k], 0)));
    std::copy_n(p.palettedata[k].begin(), n, live.begin());
}

}  // namespace

FileStatus savepalettes(const Palettes& palettes, const std::filesystem::path& name) {
    const std::filesystem::path file = companionname(name, ".pl");
    // Entry i of a block sits at bytes 4*i..4*i+3 as red, green, blue, flags, the same order the
    // load decodes.
    std::vector<std::array<uint8_t, kPaletteBlockBytes>> blocks(kPaletteCount);
    for (int k = 0; k < kPaletteCount; ++k) {
        for (int i = 0; i < kPaletteEntries; ++i) {
            const PaletteEntry& e = palettes.palettedata[k][i];
            blocks[k][4 * i] = e.red;
            blocks[k][4 * i + 1] = e.green;
            blocks[k][4 * i + 2] = e.blue;
            blocks[k][4 * i + 3] = e.flags;
        }
    }
    std::vector<FileSegment> parts{{FileError::PaletteMagicWrite, kMagic}};
    for (const auto& b : blocks) parts.push_back({FileError::PaletteBlockWrite, b});
    // A palette file that cannot be created is reported as missing, with no code.
    const WriteResult r = writeatomically(file, parts, FileError::None);
    if (r.ok) return FileStatus::success();
    if (r.createfailed) return FileStatus::missing(r.detail);
    return FileStatus::failure(r.code, r.detail);
}

FileStatus loadpalettes(Palettes& palettes, const std::filesystem::path& name) {
    const std::filesystem::path file = companionname(name, ".pl");
    std::string why;
    const std::optional<std::vector<uint8_t>> bytes = readfile(file, kPaletteFileSize, &why);
    if (!bytes) return FileStatus::missing("cannot open " + file.string() + ": " + why);
    FileStatus st = loadpalettebytes(palettes, *bytes);
    // Failure details start with a space, so this yields e.g. "x.pl is not a palette file".
    if (!st) st.detail = file.string() + st.detail;
    return st;
}

FileStatus loadpalettebytes(Palettes& palettes, std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    std::array<uint8_t, 5> magic{};
    if (!in.read(magic.data(), magic.size())) {
        FileStatus s =
            FileStatus::failure(FileError::PaletteShortMagic, " is shorter than its magic");
        s.badfile = true;
        return s;
    }
    if (magic != kMagic) {
        FileStatus s = FileStatus::failure(FileError::PaletteWrongMagic, " is not a palette file");
        s.badfile = true;
        return s;
    }
    FileStatus result = FileStatus::success();
    std::array<uint8_t, kPaletteBlockBytes> raw{};
    for (int k = 0; k < kPaletteCount; ++k) {
        // Blocks before the short one are already replaced; later blocks keep their old data.
        if (!in.read(raw.data(), raw.size())) {
            result =
                FileStatus::failure(FileError::PaletteShortBlocks, " holds fewer than 21 palettes");
            break;
        }
        PaletteBlock& block = palettes.palettedata[k];
        for (int i = 0; i < kPaletteEntries; ++i)
            block[i] = {raw[4 * i], raw[4 * i + 1], raw[4 * i + 2], raw[4 * i + 3]};
        nudgepalette(block);
    }
    // Show what is stored now, also after a short file: the blocks it held are replaced.
    if (palettes.curpalette != kBitmapPalette) resetfromblock(palettes, kBitmapPalette);
    resetfromblock(palettes, palettes.curpalette);
    return result;
}

}  // namespace fylex
