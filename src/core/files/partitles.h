// The listing of a parameter file as the Load Par File dialog shows it: each entry's
// name with the comment its author wrote beside the opening brace.
//
// Fractint's own files describe an entry on its first line, after the brace:
//
//     Filament           { ; A Mandelbrot                         Ian Adam
//
// That text, up to the end of the line, is the entry's comment. An entry whose first
// line holds no ";" has none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/fractintimport.h"
#include "files/parfile.h"

namespace fylex {

inline constexpr size_t kParCommentCapacity = 80;  // longer comments are cut

struct ParTitle {
    std::string name;
    std::string comment;  // without the ";", blanks at both ends dropped
};

// The entries of the text, in file order: the same names as listparentries gives.
std::vector<ParTitle> listpartitles(ParText& t);

// The entries of a parameter file with their comments. Fails with the messages of
// listparfile: "Can't locate file." for a file that is not there (or is not a regular
// file), "Problem with disk read/write." for one that cannot be read.
ParStatus listparfile(const std::filesystem::path& file, std::vector<ParTitle>& titles);

}  // namespace fylex
