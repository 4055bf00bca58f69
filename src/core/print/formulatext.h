// The rows of a formula text in the printed listing.
//
// A formula is printed as rows of at most 80 characters, each indented by four
// blanks. Line feeds are ignored and carriage returns end a row; tabs advance to the
// next tab position; a row that grows past 80 characters is broken at its last blank
// and the rest of the word starts the next row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fylex {

inline constexpr int kListingWidth = 80;

// The printed rows of `text`. The row being filled when the text ends is always
// printed, so an empty text gives one row of four blanks.
std::vector<std::string> formularows(std::string_view text);

}  // namespace fylex
