// FigureRecord: the 1881-byte stored form of one figure, byte for byte the record
// of the function file. Fields are little-endian and unaligned; the accessors read
// and write them by offset, so the record never depends on the host's layout.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fylex {

inline constexpr int kFigureRecordSize = 1881;

// Field offsets.
namespace rec {
inline constexpr int cr = 0, ci = 8, rmax = 16, rmin = 24, imax = 32, imin = 40;
inline constexpr int resumecr = 48, resumeci = 56, resumecol = 64, convlimit = 72;
inline constexpr int attractors_re = 80, attractors_im = 128;
inline constexpr int limit = 176, cutoff = 184, magnify = 192, code1 = 200;
inline constexpr int cy = 204, cz = 212, cw = 220;
inline constexpr int evenonly = 244, exclude = 246, angleflag = 248, solidflag = 250;
inline constexpr int rtl = 252, itl = 260;
inline constexpr int biomorph = 332, alertflag = 334, angleonly = 336;
inline constexpr int autosaveflag = 340, backupflag = 342, aspectflag = 344, warnflag = 346;
inline constexpr int bail = 348, init = 400, formula = 452;
inline constexpr int formula321 = 964, formula321width = 512;
inline constexpr int gradflag = 1476, fn3 = 1478, fn4 = 1480, symmetry = 1482;
inline constexpr int qfactor = 1484, decompangle = 1486, sliceflag = 1488, outline = 1490;
inline constexpr int si = 1492, guessleft = 1500, guessright = 1502, guesstop = 1504;
inline constexpr int guessbottom = 1506, epsilon = 1508, spinflag = 1516, splitflag = 1518;
inline constexpr int rotation = 1520, version = 1522, seed = 1524, deffnflag = 1526;
inline constexpr int fn1 = 1528, fn2 = 1530, switchflag = 1532, converge = 1534;
inline constexpr int addflag = 1536, multflag = 1538, arglimit = 1540, cx = 1548;
inline constexpr int hj = 1556, hk = 1564, cj = 1572, ck = 1580;
inline constexpr int Ox = 1588, Oy = 1596, radius = 1604;
inline constexpr int boundflag = 1612, zlimit = 1614, iterations = 1616, sector = 1618;
inline constexpr int rsteps = 1620, resumex = 1622, invert = 1624, attractorcount = 1626;
inline constexpr int julia = 1628, continueflag = 1630, rise = 1632, limitflag = 1634;
inline constexpr int epflag = 1636, levelflag = 1638, setflag = 1640, bioflag = 1642;
inline constexpr int newflag = 1644, qflag = 1646, preflag = 1648, phflag = 1650;
inline constexpr int plot3d = 1652, scale3d = 1654, colorflag = 1656;
inline constexpr int z = 1658, z2 = 1739, z3 = 1820;
}  // namespace rec

struct FigureRecord {
    std::array<uint8_t, kFigureRecordSize> bytes{};

    double f64(int off) const {
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[off + i];
        double d;
        std::memcpy(&d, &v, 8);
        return d;
    }
    void setf64(int off, double d) {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i) bytes[off + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    int16_t i16(int off) const {
        return static_cast<int16_t>(bytes[off] | (bytes[off + 1] << 8));
    }
    void seti16(int off, int16_t v) {
        auto u = static_cast<uint16_t>(v);
        bytes[off] = static_cast<uint8_t>(u);
        bytes[off + 1] = static_cast<uint8_t>(u >> 8);
    }
    int32_t i32(int off) const {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[off + i];
        return static_cast<int32_t>(v);
    }
    void seti32(int off, int32_t x) {
        auto v = static_cast<uint32_t>(x);
        for (int i = 0; i < 4; ++i) bytes[off + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    // A text field: the bytes up to the first NUL. A field without a terminator is
    // read as its first width-1 bytes, as if the last byte were the terminator.
    std::string text(int off, int width) const {
        const char* p = reinterpret_cast<const char*>(bytes.data() + off);
        size_t n = 0;
        while (n < static_cast<size_t>(width - 1) && p[n] != '\0') ++n;
        return std::string(p, n);
    }
    // Writes the text and its terminator; bytes after the terminator keep what they held.
    // A text longer than the field is cut to width-1 characters.
    void settext(int off, int width, std::string_view s) {
        size_t n = std::min(s.size(), static_cast<size_t>(width - 1));
        std::memcpy(bytes.data() + off, s.data(), n);
        bytes[off + n] = 0;
    }

    bool operator==(const FigureRecord&) const = default;
};

}  // namespace fylex
