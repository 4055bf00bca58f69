// PNG export: the image as shown (through the shown palette) as an 8-bit indexed PNG,
// for viewers that do not read the run-length encoded bitmaps.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "figure/session.h"
#include "files/filestatus.h"
#include "palette/palettedata.h"
#include "platform/image.h"

namespace fylex {

// The PNG file bytes of an image with a 256-entry colour table (pixel value = image
// byte). Empty, with a reason, when the image is empty or the encoder fails.
std::vector<uint8_t> encodepng(const Image8& image, const std::array<Rgb, 256>& table,
                               std::string* reason = nullptr);

// Writes the image through the palette shown now to exactly this file name, replacing an
// existing file only once the new one is complete. Codes as for bitmaps: "18" nothing to
// write, "40" cannot create, "43" not written.
FileStatus writepng(const std::filesystem::path& file, const Image8& image,
                    const Palettes& palettes);

// The PNG beside a function file's bitmap: its name up to the first "." and ".png".
std::filesystem::path pngname(const std::filesystem::path& functionfile);

// Writes the session's image as the PNG beside `functionfile`.
FileStatus exportpng(const Session& s, const std::filesystem::path& functionfile);

}  // namespace fylex
