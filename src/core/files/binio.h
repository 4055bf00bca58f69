// Byte-level file helpers shared by the file formats: little-endian buffers, a reader
// with the short-read behaviour of a plain file, whole-file reading with a size cap,
// the companion file names, and the atomic replacement of a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fylex {

namespace fs = std::filesystem;

// Appends little-endian values to a byte buffer.
class ByteWriter {
  public:
    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v);
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void u32(uint32_t v);
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f64(double v);
    void bytes(std::span<const uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
    void bytes(std::string_view s, size_t width);  // the text, NUL-padded or cut to width

    size_t size() const { return out_.size(); }
    std::vector<uint8_t>& buffer() { return out_; }
    std::vector<uint8_t> take() { return std::move(out_); }

  private:
    std::vector<uint8_t> out_;
};

// Reads a byte buffer front to back the way a file is read: a read that asks for more
// than is left takes what is left and reports failure, and every later read fails.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> data) : d_(data) {}

    // Copies n bytes to dst; false (after taking what there was) on a short read.
    bool read(void* dst, size_t n);
    bool i16(int16_t& v);
    bool f64(double& v);

    size_t position() const { return pos_; }
    size_t remaining() const { return d_.size() - pos_; }

  private:
    std::span<const uint8_t> d_;
    size_t pos_ = 0;
};

// Little-endian field access into a byte span; the caller checks the bounds.
uint16_t getu16(std::span<const uint8_t> b, size_t off);
uint32_t getu32(std::span<const uint8_t> b, size_t off);
inline int32_t geti32(std::span<const uint8_t> b, size_t off) {
    return static_cast<int32_t>(getu32(b, off));
}

// The first `limit` bytes of a regular file (all of it when shorter); nothing when the
// file cannot be opened or is not a regular file.
std::optional<std::vector<uint8_t>> readfile(const fs::path& file, size_t limit);

// The name of a file that belongs to `file`: its name up to the first "." followed by
// `extension` (".bmp", ".pl"), in the same directory. Only the last component counts:
// a dot in a directory name does not cut the path.
fs::path companionname(const fs::path& file, std::string_view extension);

// One piece of a file being written, and the error code of a failure to write it.
struct FileSegment {
    std::string_view code;
    std::span<const uint8_t> bytes;
};

struct WriteResult {
    bool ok = false;
    bool createfailed = false;  // the file could not be made or put in place
    std::string code;           // the code of the segment that failed
    std::string detail;
};

// Writes the segments in order to a new file beside `target` and renames it over the
// target once everything is written and flushed. On any failure the new file is removed
// and whatever was at `target` stays as it was. `createcode` is reported when the file
// cannot be created or renamed into place.
WriteResult writeatomically(const fs::path& target, std::span<const FileSegment> segments,
                            std::string_view createcode);

}  // namespace fylex
