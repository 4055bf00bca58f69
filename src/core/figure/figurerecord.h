// FigureRecord: the 1881-byte stored form of one figure, byte for byte the record
// of the function file. Fields are little-endian and unaligned; the accessors read
// and write them by offset, so the record never depends on the host's layout. Which
// field lives where is the table of recordlayout.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fylex {

inline constexpr int kFigureRecordSize = 1881;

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
    int16_t i16(int off) const { return static_cast<int16_t>(bytes[off] | (bytes[off + 1] << 8)); }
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
