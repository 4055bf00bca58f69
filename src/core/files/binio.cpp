#include "files/binio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace fylex {

void ByteWriter::u16(uint16_t v) {
    out_.push_back(static_cast<uint8_t>(v));
    out_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::f64(double d) {
    uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::bytes(std::string_view s, size_t width) {
    const size_t n = std::min(s.size(), width);
    out_.insert(out_.end(), s.begin(), s.begin() + n);
    out_.insert(out_.end(), width - n, 0);
}

bool ByteReader::read(void* dst, size_t n) {
    const size_t take = std::min(n, remaining());
    if (take > 0) std::memcpy(dst, d_.data() + pos_, take);
    pos_ += take;
    return take == n;
}

bool ByteReader::i16(int16_t& v) {
    uint8_t b[2];
    if (!read(b, 2)) return false;
    v = static_cast<int16_t>(b[0] | (b[1] << 8));
    return true;
}

bool ByteReader::f64(double& v) {
    uint8_t b[8];
    if (!read(b, 8)) return false;
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | b[i];
    std::memcpy(&v, &u, 8);
    return true;
}

uint16_t getu16(std::span<const uint8_t> b, size_t off) {
    return static_cast<uint16_t>(b[off] | (b[off + 1] << 8));
}

uint32_t getu32(std::span<const uint8_t> b, size_t off) {
    return uint32_t{b[off]} | (uint32_t{b[off + 1]} << 8) | (uint32_t{b[off + 2]} << 16) |
           (uint32_t{b[off + 3]} << 24);
}

std::optional<std::vector<uint8_t>> readfile(const fs::path& file, size_t limit) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> data(std::min(limit, static_cast<size_t>(std::max<off_t>(st.st_size, 0))));
    size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // a read error ends the data like the end of the file
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

fs::path companionname(const fs::path& file, std::string_view extension) {
    const std::string name = file.filename().string();
    std::string base = name.substr(0, name.find('.'));
    base += extension;
    return file.parent_path() / base;
}

namespace {

bool writeall(int fd, std::span<const uint8_t> b) {
    size_t done = 0;
    while (done < b.size()) {
        const ssize_t n = ::write(fd, b.data() + done, b.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Creates a new, empty file with a name of its own beside the target. The permission
// bits are those of a plainly created file (the umask applies).
int createbeside(const fs::path& target, fs::path& made) {
    std::random_device rd;
    std::string stem(1, '.');
    stem += target.filename().string();
    stem += ".tmp-";
    for (int attempt = 0; attempt < 64; ++attempt) {
        const fs::path candidate =
            target.parent_path() / (stem + std::to_string(rd() % 1000000000u));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            made = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

}  // namespace

WriteResult writeatomically(const fs::path& target, std::span<const FileSegment> segments,
                            std::string_view createcode) {
    WriteResult r;
    fs::path temp;
    const int fd = createbeside(target, temp);
    if (fd < 0) {
        r.createfailed = true;
        r.code = createcode;
        r.detail = "cannot create a file in the folder of " + target.string() + ": " +
                   std::strerror(errno);
        return r;
    }
    auto fail = [&](std::string_view code, const std::string& what) {
        const int err = errno;
        ::close(fd);
        std::error_code ec;
        fs::remove(temp, ec);
        r.code = code;
        r.detail = what + " " + target.string() + ": " + std::strerror(err);
        return r;
    };
    for (const FileSegment& s : segments)
        if (!writeall(fd, s.bytes)) return fail(s.code, "cannot write");
    const std::string_view lastcode = segments.empty() ? createcode : segments.back().code;
    if (::fsync(fd) != 0 && errno != EINVAL) return fail(lastcode, "cannot flush");
    if (::close(fd) != 0) {
        const int err = errno;
        std::error_code ec;
        fs::remove(temp, ec);
        r.code = lastcode;
        r.detail = "cannot close " + target.string() + ": " + std::strerror(err);
        return r;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        std::error_code ec;
        fs::remove(temp, ec);
        r.createfailed = true;
        r.code = createcode;
        r.detail =
            "cannot put the new file in place of " + target.string() + ": " + std::strerror(err);
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace fylex
