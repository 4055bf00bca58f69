// How the Load and Save dialog reads the names typed into it: patterns with "*" and
// "?", the ".FY" extension check, and the matching of names typed in capitals against
// the files of a case-sensitive file system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace fylex {

// A name with "*" or "?" is a pattern that lists files rather than naming one.
bool haswildcard(std::string_view name);

// Splits a pattern into the directory prefix (up to and including the last "/"; empty
// when there is none) and the pattern proper.
std::pair<std::string, std::string> splitpattern(std::string_view text);

// True when `name` matches `pattern`, letters compared without case: "*" stands for
// any run of characters, "?" for one. A pattern ending in ".*" also matches names
// without an extension, so "*.*" lists every file.
bool wildcardmatch(std::string_view pattern, std::string_view name);

// The extension check. The extension of a name is everything from its first ".".
// Without one the extension is appended; a lone "." at the end is replaced by it;
// otherwise the name passes only when its extension equals `extension` exactly,
// capitals included. On a pass `name` holds the name with the extension.
bool extensioncheck(std::string& name, std::string_view extension);

// Which part of the last name may differ in case when a file is looked up.
enum class CaseMatch {
    Whole,     // the whole name (a function file typed as PLOT.FY finds plot.fy)
    BaseOnly,  // only the part before the first "." (a companion ".bmp" or ".pl" file,
               // which this program always names with its extension in lower case)
};

// The file a name refers to. Every part of the path that exists exactly as written is
// taken as it is; a part that does not is looked up again without regard to case
// (the first match in sorted order); a part that has no match at all is kept as
// written, and so is the rest of the path (a new file).
std::filesystem::path resolvename(const std::filesystem::path& name,
                                  CaseMatch last = CaseMatch::Whole);

// The companion of a file: its name up to the first "." followed by `extension`
// (".bmp", ".pl"), in the same directory.
std::filesystem::path companion(const std::filesystem::path& file, std::string_view extension);

}  // namespace fylex
