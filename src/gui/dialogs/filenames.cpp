/*
 * Matches typed file names against the disk. globmatch and wildcardmatch decide which files a
 * pattern lists, extensioncheck and companion build names, and resolvename walks a path part by
 * part, using samename to find a part whose case differs. Letter comparisons fold only ASCII a-z
 * to capitals, so every other character must match exactly.
 */
#include "filenames.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace fylex {

namespace fs = std::filesystem;

namespace {

// Names are compared as the file dialogs of old did: letters without case, in ASCII.
char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameletters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return fold(x) == fold(y); });
}

bool samename(std::string_view disk, std::string_view typed, CaseMatch rule) {
    if (rule == CaseMatch::Whole) return sameletters(disk, typed);
    const size_t d = std::min(disk.find('.'), disk.size());
    const size_t t = std::min(typed.find('.'), typed.size());
    // With BaseOnly the extension must match exactly: "PLOT.bmp" finds "plot.bmp" but "PLOT.BMP"
    // does not.
    return sameletters(disk.substr(0, d), typed.substr(0, t)) && disk.substr(d) == typed.substr(t);
}

bool globmatch(std::string_view p, std::string_view n) {
    size_t pi = 0, ni = 0;
    // star remembers the last '*' and resume the name position it was tried from; on a mismatch
    // the star swallows one more character and matching restarts, e.g. "*.fy" against "a.fy" fails
    // at 'a', retries from index 1 and then matches.
    size_t star = std::string_view::npos, resume = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && fold(p[pi]) == fold(n[ni])))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            resume = ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++resume;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace

bool haswildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

std::pair<std::string, std::string> splitpattern(std::string_view text) {
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos) return {std::string(), std::string(text)};
    return {std::string(text.substr(0, slash + 1)), std::string(text.substr(slash + 1))};
}

bool wildcardmatch(std::string_view pattern, std::string_view name) {
    if (globmatch(pattern, name)) return true;
    // "NAME.*" also takes NAME itself, as "*.*" takes every file.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return globmatch(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

bool extensioncheck(std::string& name, std::string_view extension) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) {
        name += extension;
        return true;
    }
    // A lone dot is replaced, so "plot." becomes "plot" plus the extension; "a.b.FY" fails against
    // ".FY" because its extension starts at the first dot.
    if (dot + 1 == name.size()) {
        name.replace(dot, 1, extension);
        return true;
    }
    return std::string_view(name).substr(dot) == extension;
}

fs::path resolvename(const fs::path& name, CaseMatch last) {
    std::error_code ec;
    fs::path out = name.root_path();
    const fs::path rel = name.relative_path();
    const std::vector<fs::path> parts(rel.begin(), rel.end());
    bool lost = false;  // a part had no match: the rest is a new name
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string part = parts[i].string();
        const fs::path exact = out / parts[i];
        // Empty, "." and ".." parts, and parts that exist as written, are taken without a
        // directory scan; an error from exists counts as not existing.
        if (lost || part.empty() || part == "." || part == ".." || fs::exists(exact, ec)) {
            out = exact;
            continue;
        }
        // Only the last part may use the BaseOnly rule; directory parts always match whole.
        const CaseMatch rule = i + 1 == parts.size() ? last : CaseMatch::Whole;
        std::vector<std::string> matches;
        const fs::path dir = out.empty() ? fs::path(".") : out;
        // A read error stops the scan with whatever matched so far; an unreadable directory gives
        // no match and the rest of the path is kept as written.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            if (samename(entry, part, rule)) matches.push_back(entry);
        }
        ec.clear();
        if (matches.empty()) {
            lost = true;
            out = exact;
            continue;
        }
        // Sorting makes the pick repeatable when several entries differ only in case, e.g.
        // "PLOT.FY" comes before "plot.fy".
        std::sort(matches.begin(), matches.end());
        out /= matches.front();
    }
    return out;
}

fs::path companion(const fs::path& file, std::string_view extension) {
    const std::string name = file.filename().string();
    // Without a dot, find returns npos and the whole name is kept: "plot" gives "plot.bmp", and
    // "a.b.fy" gives "a.bmp".
    std::string base = name.substr(0, name.find('.'));
    base += extension;
    return file.parent_path() / base;
}

}  // namespace fylex
