// Helpers for the file tests: a scratch directory per test, whole-file reading and
// writing, and sessions with distinct figures.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "figure/figureops.h"
#include "figure/session.h"

namespace fylex::testing {

namespace fs = std::filesystem;

// A fresh directory, removed with everything in it when the test ends.
class TempDir {
  public:
    TempDir() {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "fylex-";
        name += std::to_string(::getpid());
        name += '-';
        if (t) {
            name += t->test_suite_name();
            name += '.';
            name += t->name();
        }
        for (char& c : name)
            if (c == '/') c = '_';
        name += '-';
        name += std::to_string(std::random_device{}());  // several per test
        path_ = fs::temp_directory_path() / name;
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

    // Names of the files in the directory.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename());
        return out;
    }

  private:
    fs::path path_;
};

// The value of a "Key:   value" line of a tool's report (pdfinfo, for one), without the
// blanks before it; empty when the report has no such line.
inline std::string reportfield(const std::string& report, const std::string& key) {
    const std::string label = key + ":";
    for (size_t at = report.find(label); at != std::string::npos; at = report.find(label, at + 1)) {
        if (at != 0 && report[at - 1] != '\n') continue;
        const size_t end = std::min(report.find('\n', at), report.size());
        const size_t value = std::min(report.find_first_not_of(" \t", at + label.size()), end);
        return report.substr(value, end - value);
    }
    return {};
}

inline std::vector<uint8_t> slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void spit(const fs::path& p, const std::vector<uint8_t>& bytes) {
    // A new file rather than a truncated one: rewriting a file in place makes some file
    // systems flush it to disk on close, which slows the many-file tests down.
    std::error_code ec;
    fs::remove(p, ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Gives slot k of the session a figure that differs from the other slots in many fields,
// and leaves the session on slot `current`.
inline void makefigures(Session& s, int current) {
    for (int k = 0; k < 4; ++k) {
        s.curfigure = k;
        resetworking(s.fig);
        Figure& f = s.fig;
        f.cr = -0.75 + k * 0.125;
        f.ci = 0.1 * (k + 1);
        f.cj = 0.25 * k;
        f.hk = -0.5;
        f.code1 = k;
        f.iterations = static_cast<int16_t>(100 + 50 * k);
        f.rmin = -2.0 + k;
        f.rmax = 1.0 + k;
        f.rtl = f.rmax;
        f.z = "z^" + std::to_string(k + 2) + "+c";
        f.formula = k == 3 ? "z=z*z*z+c" : "";
        f.julia = static_cast<int16_t>(10 + k);
        f.colorflag = static_cast<int16_t>(k);
        f.rsteps = static_cast<int16_t>(s.horzx);
        f.isteps = static_cast<int16_t>(s.verty);
        packfigure(s, s.figures[k]);
        s.yoffset3d[k] = 1.5 * k;
    }
    s.curfigure = current;
    unpackfigure(s, s.figures[current]);
}

}  // namespace fylex::testing
