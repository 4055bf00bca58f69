// The thumbnails of the formula examples as Qt images, for the preview of New Formula.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace fylex {

// The thumbnail of the type that a formula text names, shown through its own colours;
// a null image when the text names no type or the type has no example.
QImage examplepreview(const std::string& text);

// The bitmap file of a thumbnail by its resource name; empty when there is none.
std::vector<uint8_t> examplethumbnailfile(const std::string& name);

}  // namespace fylex
