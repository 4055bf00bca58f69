// The outcome of a file operation.
//
// A failing step leaves its error code ("1".."43"), which the program shows as the
// caption "I/O Error: " followed by the code over "Problem with disk read/write.".
// Two conditions get their own messages instead: a file that cannot be opened
// (`filemissing`) and a file that is not one of ours (`badfile`).
#pragma once

#include <string>
#include <utility>

namespace fylex {

struct FileStatus {
    bool ok = false;
    std::string errorcode;  // the failing step's code; empty on success
    bool filemissing = false;
    bool badfile = false;
    std::string detail;  // a plain-language reason, for logs and the command-line tool

    explicit operator bool() const { return ok; }

    static FileStatus success() {
        FileStatus s;
        s.ok = true;
        return s;
    }
    static FileStatus failure(std::string code, std::string why) {
        FileStatus s;
        s.errorcode = std::move(code);
        s.detail = std::move(why);
        return s;
    }
    static FileStatus missing(std::string why) {
        FileStatus s;
        s.filemissing = true;
        s.detail = std::move(why);
        return s;
    }
};

}  // namespace fylex
