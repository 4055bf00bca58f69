// The picture as a one-page PDF document, written without any printing system.
//
// The page is A4 and the picture sits where Print Bitmap puts it on paper: centred
// across the page, one inch from the top, enlarged by the largest whole factor that
// fits (pagelayout.h), measured in pixels of a 300 dpi page. The image is embedded as
// an 8-bit indexed image with its 256-entry colour table, so the colours are exactly
// those shown; it is run-length encoded, which suits pictures with areas of one colour.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "palette/palettedata.h"
#include "platform/image.h"

namespace fylex {

inline constexpr int kPdfDpi = 300;

// The bytes of the PDF file. Empty, with a reason, when the image is empty.
std::vector<uint8_t> encodepicturepdf(const Image8& image, const std::array<Rgb, 256>& table,
                                      std::string* reason = nullptr);

// Writes the PDF to `file`, replacing an existing file only once the new one is complete.
// False, with a reason, when there is nothing to write or the file cannot be written.
bool writepicturepdf(const std::filesystem::path& file, const Image8& image,
                     const std::array<Rgb, 256>& table, std::string* reason = nullptr);

// PDF run-length encoding (the RunLengthDecode filter), end marker included.
std::vector<uint8_t> runlengthpdf(const uint8_t* data, size_t n);

}  // namespace fylex
