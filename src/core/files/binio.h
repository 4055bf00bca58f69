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

#include "files/filestatus.h"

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
// file cannot be opened or is not a regular file, with the reason in `why` ("No such file
// or directory", "is a directory", "is not a regular file", ...). The file is opened
// without blocking, so a pipe or a device in the place of a file is refused at once
// instead of waiting for a writer.
std::optional<std::vector<uint8_t>> readfile(const fs::path& file, size_t limit,
                                             std::string* why = nullptr);

// Why an open file descriptor's file, or the file at a path, cannot be read as a file:
// empty for a regular file.
std::string notregular(int fd);
std::string notafile(const fs::path& file);

// The name of a file that belongs to `file`: its name up to the first "." followed by
// `extension` (".bmp", ".pl"), in the same directory. Only the last component counts:
// a dot in a directory name does not cut the path.
fs::path companionname(const fs::path& file, std::string_view extension);

// One piece of a file being written, and the error code of a failure to write it.
struct FileSegment {
    FileError code;
    std::span<const uint8_t> bytes;
};

struct WriteResult {
    bool ok = false;
    bool createfailed = false;         // the file could not be made or put in place
    FileError code = FileError::None;  // the code of the segment that failed
    std::string detail;                // names the file that failed and why
};

// One file of a save: where it goes, its pieces, and the error code reported when it
// cannot be created or put in place.
struct FileToWrite {
    fs::path target;
    std::span<const FileSegment> segments;
    FileError createcode;
};

// Replaces several files together (a function file and its bitmap). Every file is first
// written in full to a new file beside its target and flushed to disk; only when all of
// them are complete are they renamed over their targets, back to back, and the folders
// flushed. A failure before the renames removes the new files and leaves every target
// as it was; the result names the file that failed.
//
// A target that is a symbolic link is saved through the link into the file it points
// to; an existing target keeps its permission bits. Leftover new files of an earlier,
// interrupted save of the same target are removed.
WriteResult writeatomically(std::span<const FileToWrite> files);

// The same for one file. `createcode` is reported when the file cannot be created or
// renamed into place.
WriteResult writeatomically(const fs::path& target, std::span<const FileSegment> segments,
                            FileError createcode);

// The name prefix of the new files written beside `target` (".NAME.tmp-"); a random
// number follows it.
std::string temporaryprefix(const fs::path& target);

}  // namespace fylex
