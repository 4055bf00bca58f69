// Palette files (.pl): the 21 stored palettes. 21509 bytes: the magic "FYAL" and a NUL,
// then the blocks 0..20, each 256 entries of red, green, blue, flags.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "files/filestatus.h"
#include "palette/palette.h"

namespace fylex {

inline constexpr int kPaletteBlockBytes = kPaletteEntries * 4;
inline constexpr int kPaletteFileSize = 5 + kPaletteCount * kPaletteBlockBytes;  // 21509

// Writes all stored palettes to the palette file of the same base name (".pl"). A file
// that cannot be created raises `filemissing`; "36" the magic, "37" a block not written.
// An existing file is replaced only by a complete new one.
FileStatus savepalettes(const Palettes& palettes, const std::filesystem::path& name);

// Reads the palette file of the same base name into the stored palettes, nudging each
// block as it is read. `filemissing` when it cannot be opened; "33" shorter than the
// magic and "34" a wrong magic (both raise `badfile`); "35" fewer than 21 blocks, in
// which case the blocks read stay replaced. In either case live palette 10 (when it exists
// and is not shown) and the shown palette are reset from their new blocks; the program
// then repaints and refreshes an open palette editor.
FileStatus loadpalettes(Palettes& palettes, const std::filesystem::path& name);

// The same from the bytes of a palette file. The detail of a failure continues the
// file's name (" is not a palette file").
FileStatus loadpalettebytes(Palettes& palettes, std::span<const uint8_t> bytes);

}  // namespace fylex
