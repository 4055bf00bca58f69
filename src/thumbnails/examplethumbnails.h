// The thumbnails of the formula examples, built into the program. They are plotted by
// fylex-thumbnails while the program is built, so they always show what the presets
// plot.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fylex {

// The bitmap file of a thumbnail by its resource name ("P00BITMAP" .. "P90BITMAP");
// empty when there is no such thumbnail.
std::span<const uint8_t> examplethumbnail(std::string_view name);

}  // namespace fylex
