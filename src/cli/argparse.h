// The pieces the parsers of the commands share: whole numbers, sizes, the walk over the
// arguments and the usage error.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace fylex::cli {

inline ParsedArgs usageerror(std::string message, bool showusage = false) {
    ParsedArgs p;
    p.error = std::move(message);
    p.showusage = showusage;
    return p;
}

// A whole number lo..hi, the whole text.
inline bool parseint(std::string_view text, int lo, int hi, int& out) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || v < lo || v > hi) return false;
    out = v;
    return true;
}

// "WIDTHxHEIGHT", each 1 up to maxw and maxh.
inline bool parsesize(std::string_view text, int& w, int& h, int maxw = kMaxImageWidth,
                      int maxh = kMaxImageHeight) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int pw = 0, ph = 0;
    if (!parseint(text.substr(0, x), 1, maxw, pw) || !parseint(text.substr(x + 1), 1, maxh, ph))
        return false;
    w = pw;
    h = ph;
    return true;
}

inline bool isoption(const std::string& a) { return a.size() > 1 && a[0] == '-'; }

// Walks the arguments of one command. `value` takes the argument after an option.
class ArgCursor {
  public:
    ArgCursor(const std::vector<std::string>& args, size_t first) : args_(args), i_(first) {}
    bool done() const { return i_ >= args_.size(); }
    const std::string& next() { return args_[i_++]; }
    bool value(const std::string& option, std::string& out, std::string& error) {
        if (done()) {
            error = option + " needs a value";
            return false;
        }
        out = next();
        return true;
    }

  private:
    const std::vector<std::string>& args_;
    size_t i_;
};

// The options of render, from args[first] on (zoom takes the figure options from it).
ParsedArgs parserender(ArgCursor& c);

// The options of zoom, from args[first] on (zoomoptions.cpp).
ParsedArgs parsezoom(ArgCursor& c);

}  // namespace fylex::cli
