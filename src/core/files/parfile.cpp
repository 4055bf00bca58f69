// The parameter-file reader. Every loop advances the read position by at least one
// byte or stops at the end of the text, so no input can make it run forever, and every
// stored name or value is capped, so no input can make it grow without bound.
#include "files/parfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <system_error>

#include "files/binio.h"

namespace fylex {
namespace {

// Appends c to `out` while it holds fewer than `cap` bytes: the rest of an over-long
// name or value is read but not kept.
void keep(std::string& out, int c, size_t cap) {
    if (out.size() < cap) out.push_back(static_cast<char>(c));
}

// An entry name: up to the first blank or "{" (not consumed).
std::string readname(ParText& t) {
    std::string name;
    while (!t.atend() && !isparblank(t.peek()) && t.peek() != '{')
        keep(name, t.get(), kParValueCapacity);
    return name;
}

// A value: up to the next blank or "}" (not consumed). A backslash drops itself and the
// character after it (the line end of a continued line); spaces that follow are dropped
// as well, so a value can go on indented on the next line.
std::string readvalue(ParText& t) {
    std::string value;
    while (!t.atend() && !isparblank(t.peek()) && t.peek() != '}') {
        const int c = t.get();
        if (c == '\\') {
            t.get();
            while (t.peek() == ' ') t.get();
            continue;
        }
        keep(value, c, kParValueCapacity);
    }
    return value;
}

// Splits "a/b/c" into at most n fields.
std::vector<std::string_view> fields(std::string_view v, size_t n) {
    std::vector<std::string_view> out;
    if (v.empty()) return out;
    while (out.size() < n) {
        const size_t slash = v.find('/');
        out.push_back(v.substr(0, slash));
        if (slash == std::string_view::npos) break;
        v.remove_prefix(slash + 1);
    }
    return out;
}

// Fills `values` from the fields of `v` (the others become 0) and returns how many
// fields there were.
template <size_t N>
int readlist(std::string_view v, std::array<double, N>& values) {
    values.fill(0.0);
    const std::vector<std::string_view> f = fields(v, N);
    for (size_t i = 0; i < f.size(); ++i) values[i] = parsepardouble(f[i]);
    return static_cast<int>(f.size());
}

void setkey(ParEntry& e, std::string_view key, std::string&& value) {
    if (sameword(key, "type"))
        e.type = std::move(value);
    else if (sameword(key, "formulafile"))
        e.formulafile = std::move(value);
    else if (sameword(key, "formulaname"))
        e.formulaname = std::move(value);
    else if (sameword(key, "corners")) {
        e.cornercount = readlist(value, e.corners);
        e.centermag = false;
    } else if (sameword(key, "center-mag")) {
        e.cornercount = readlist(value, e.corners);
        e.centermag = true;
    } else if (sameword(key, "params"))
        readlist(value, e.params);
    else if (sameword(key, "maxiter"))
        e.maxiter = parseparint(value);
    else if (sameword(key, "inside"))
        e.inside = std::move(value);
    else if (sameword(key, "outside"))
        e.outside = std::move(value);
    else if (sameword(key, "potential")) {
        readlist(value, e.potential);
        e.haspotential = true;
    } else if (sameword(key, "biomorph"))
        e.biomorph = parseparint(value);
    else if (sameword(key, "periodicity"))
        e.periodicity = parseparint(value);
    else if (sameword(key, "decomp"))
        e.decomp = parseparint(value);
    else if (sameword(key, "invert")) {
        readlist(value, e.invert);
        e.hasinvert = true;
    } else if (sameword(key, "bailout")) {
        const int v = parseparint(value);
        e.bailout = v >= 1 ? static_cast<int>(std::sqrt(static_cast<double>(v)) + 0.95) : 0;
    } else if (sameword(key, "bailoutest"))
        e.bailoutest = std::move(value);
    else if (sameword(key, "fillcolor")) {
        e.fillcolor = parseparint(value);
        e.hasfill = true;
    } else if (sameword(key, "passes"))
        e.passes = value.empty() ? 0 : value[0];
    else if (sameword(key, "function")) {
        const std::vector<std::string_view> f = fields(value, 4);
        for (auto& name : e.functions) name.clear();
        for (size_t i = 0; i < f.size(); ++i) e.functions[i] = std::string(f[i]);
        e.functioncount = static_cast<int>(f.size());
    } else if (sameword(key, "colors")) {
        if (value.size() > kParColorsCapacity) value.resize(kParColorsCapacity);
        e.colors = std::move(value);
        e.hascolors = true;
    }
}

bool isdigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isparblank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool sameword(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

ParText::ParText(std::string_view bytes) {
    const size_t end = bytes.find('\xff');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    text_.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text_.push_back(bytes[i]);
    }
}

void ParText::skipblanks() {
    while (!atend() && isparblank(peek())) ++pos_;
}

bool ParText::skippast(char c) {
    const size_t at = text_.find(c, pos_);
    if (at == std::string::npos) {
        pos_ = text_.size();
        return false;
    }
    pos_ = at + 1;
    return true;
}

void ParText::skipline() {
    const size_t at = text_.find('\n', pos_);
    pos_ = at == std::string::npos ? text_.size() : at;
}

std::vector<std::string> listparentries(ParText& t) {
    std::vector<std::string> names;
    for (;;) {
        t.skipblanks();
        if (t.atend()) break;
        const std::string name = readname(t);
        if (!name.empty() && name[0] == ';') {
            t.skipline();
            continue;
        }
        // A name without a block after it is no entry (the rest of a text or binary
        // file that is not a parameter file).
        const bool block = t.skippast('{');
        if (!name.empty() && block) {
            if (names.size() == kParMaxTitles) break;
            names.push_back(name);
        }
        if (!block || !t.skippast('}')) break;
    }
    return names;
}

bool findparentry(ParText& t, std::string_view title) {
    for (;;) {
        t.skipblanks();
        if (t.atend()) return false;
        const std::string name = readname(t);
        if (!name.empty() && name[0] == ';') {
            t.skipline();
            continue;
        }
        if (!name.empty() &&
            (sameword(name, title) || sameword(name.substr(0, name.find('(')), title)))
            return true;
        if (!t.skippast('{') || !t.skippast('}')) return false;
    }
}

bool parseparentry(ParText& t, ParEntry& e) {
    e = ParEntry{};
    if (!t.skippast('{')) return false;
    for (;;) {
        t.skipblanks();
        const int c = t.peek();
        if (c < 0) return false;
        if (c == '}') {
            t.get();
            return !e.type.empty();
        }
        if (c == ';') {
            // A comment up to the end of its line; a "}" in it still closes the block,
            // as it does for the listing, which only looks for the braces.
            while (!t.atend() && t.peek() != '\n' && t.peek() != '}') t.get();
            continue;
        }
        std::string key;
        while (!t.atend() && !isparblank(t.peek()) && t.peek() != '=' && t.peek() != '}')
            keep(key, t.get(), kParValueCapacity);
        if (t.peek() != '=') continue;  // an item without "=" says nothing
        t.get();
        std::string value = readvalue(t);
        const bool last = sameword(key, "colors");
        setkey(e, key, std::move(value));
        if (last) return !e.type.empty();
    }
}

std::optional<std::string> readformulabody(ParText& t, std::string* why) {
    auto fail = [&](const char* reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!t.skippast('{')) return fail("the formula has no \"{\"");
    std::string body;
    bool content = false;
    for (;;) {
        const int c = t.get();
        if (c < 0) return fail("the formula file ends before the formula's \"}\"");
        if (c == '}') break;
        if (c == '\\') {
            t.get();
            continue;
        }
        if (c == '\n') {
            if (body.size() + 2 > kFormulaBodyCapacity) break;
            body += "\r\n";
        } else {
            body.push_back(static_cast<char>(c));
            content = content || !isparblank(c);
        }
        if (body.size() >= kFormulaBodyCapacity) break;
    }
    if (!content) return fail("the formula is empty");
    return body;
}

int parseparint(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && isparblank(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && isdigit(static_cast<unsigned char>(s[i])); ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > INT_MAX) {
            v = static_cast<long long>(INT_MAX) + 1;  // saturated; the digits go on
        }
    }
    if (negative) return v > INT_MAX ? INT_MIN : static_cast<int>(-v);
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

double parsepardouble(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && isparblank(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Only a decimal number: from_chars alone would also take "inf", "nan" and hex.
    const bool startsnumber =
        i < s.size() &&
        (isdigit(static_cast<unsigned char>(s[i])) ||
         (s[i] == '.' && i + 1 < s.size() && isdigit(static_cast<unsigned char>(s[i + 1]))));
    if (!startsnumber) return 0.0;
    double v = 0.0;
    const auto [ptr, ec] =
        std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    (void)ptr;
    if (ec != std::errc() || !std::isfinite(v)) return 0.0;
    return negative ? -v : v;
}

ParFileResult readparfile(const std::filesystem::path& file, std::string& bytes, std::string* why) {
    bytes.clear();
    // Non-blocking, so that a pipe in the place of the file cannot hang us.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        if (why) *why = std::strerror(err);
        return err == EACCES || err == EIO ? ParFileResult::unreadable : ParFileResult::missing;
    }
    struct stat fst {};
    if (const std::string bad = notregular(fd); !bad.empty() || ::fstat(fd, &fst) != 0) {
        if (why) *why = bad.empty() ? std::string(std::strerror(errno)) : bad;
        ::close(fd);
        return ParFileResult::missing;
    }
    const size_t want =
        std::min(kParFileLimit, static_cast<size_t>(std::max<off_t>(fst.st_size, 0)));
    bytes.resize(want);
    size_t got = 0;
    bool failed = false;
    while (got < want) {
        const ssize_t n = ::read(fd, bytes.data() + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;
            if (why) *why = std::strerror(errno);
        }
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return failed ? ParFileResult::unreadable : ParFileResult::ok;
}

}  // namespace fylex
