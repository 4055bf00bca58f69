/*
 * Implements the little-endian buffers, size-capped file reading and the atomic save of one or
 * more files. A save runs in two phases. stagefile follows links, removes stale temporaries,
 * creates a unique file beside the target, then writes and fsyncs it. Only after every file is
 * staged does writeatomically rename them in order and fsync each distinct parent folder once. A
 * staging failure removes every temporary made so far; a failed rename removes the temporaries not
 * yet renamed, while the targets renamed before it stay replaced.
 */
#include "files/binio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace fylex {

// Low byte first: 0x1234 appends 0x34 then 0x12.
void ByteWriter::u16(uint16_t v) {
    out_.push_back(static_cast<uint8_t>(v));
    out_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The bit pattern is copied into an integer and shifted out low byte first, so the stored order
// does not depend on the host's byte order.
void ByteWriter::f64(double d) {
    uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Exactly width bytes are always appended: "abc" at width 5 gives a, b, c, 0, 0, and "abcdef" at
// width 5 drops the f.
void ByteWriter::bytes(std::string_view s, size_t width) {
    const size_t n = std::min(s.size(), width);
    out_.insert(out_.end(), s.begin(), s.begin() + n);
    out_.insert(out_.end(), width - n, 0);
}

// A short read still copies and consumes what is left, so pos_ reaches the end and every later
// read takes 0 bytes and fails. With 3 bytes left, a read of 8 copies 3 and returns false.
bool ByteReader::read(void* dst, size_t n) {
    const size_t take = std::min(n, remaining());
    if (take > 0) std::memcpy(dst, d_.data() + pos_, take);
    pos_ += take;
    return take == n;
}

bool ByteReader::i16(int16_t& v) {
    uint8_t b[2];
    if (!read(b, 2)) return false;
    // The cast keeps the low 16 bits, so the bytes 0xFF 0xFF give -1.
    v = static_cast<int16_t>(b[0] | (b[1] << 8));
    return true;
}

bool ByteReader::f64(double& v) {
    uint8_t b[8];
    if (!read(b, 8)) return false;
    uint64_t u = 0;
    // Builds the value from the last byte down so that b[0] ends in the low bits, the reverse of
    // ByteWriter::f64.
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

namespace {

// An empty string means a regular file; callers test for emptiness, so every refusal returns
// non-empty text.
std::string kindof(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "is a directory";
    if (S_ISFIFO(st.st_mode)) return "is a pipe, not a regular file";
    return "is not a regular file";
}

}  // namespace

std::string notregular(int fd) {
    struct stat st {};
    // A failed fstat gives the errno text, which is non-empty, so the file counts as unreadable.
    if (::fstat(fd, &st) != 0) return std::strerror(errno);
    return kindof(st);
}

std::string notafile(const fs::path& file) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(file.c_str(), &st) != 0) return std::strerror(errno);
    return kindof(st);
}

std::optional<std::vector<uint8_t>> readfile(const fs::path& file, size_t limit, std::string* why) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    // notregular runs its own fstat; the second fstat runs only when that passed and fills st for
    // the size. If only the second fails, errno supplies the reason.
    if (const std::string bad = notregular(fd); !bad.empty() || ::fstat(fd, &st) != 0) {
        if (why) *why = bad.empty() ? std::string(std::strerror(errno)) : bad;
        ::close(fd);
        return std::nullopt;
    }
    // The buffer is the smaller of limit and the reported size, with a negative size counted as 0.
    // With a limit of 1000 and a 5000-byte file, 1000 bytes are read. A file that shrank after
    // fstat is cut to what was read.
    std::vector<uint8_t> data(std::min(limit, static_cast<size_t>(std::max<off_t>(st.st_size, 0))));
    size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        // A read interrupted by a signal is retried; 0 is the end of the file.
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
    // Cuts at the first dot of the name, not the last: "plot.v2.pl" with ".bmp" gives "plot.bmp".
    // A name without a dot is kept whole, and a name starting with a dot leaves an empty base, so
    // ".pl" becomes ".bmp".
    std::string base = name.substr(0, name.find('.'));
    base += extension;
    return file.parent_path() / base;
}

namespace {

// Loops over partial writes. A write that returns 0 is reported as ENOSPC, so the caller always
// finds an error in errno.
bool writeall(int fd, std::span<const uint8_t> b) {
    size_t done = 0;
    while (done < b.size()) {
        const ssize_t n = ::write(fd, b.data() + done, b.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file that a save of `target` replaces: the target itself, or, when it is a
// symbolic link, the file at the end of the chain of links (which need not exist yet).
bool followlinks(const fs::path& target, fs::path& real, std::string& why) {
    real = target;
    // At most 40 hops; a longer chain or a loop of links fails with ELOOP.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        // A path that does not exist or is not a link ends the chain, so a dangling link resolves
        // to its missing destination.
        if (::lstat(real.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::error_code ec;
        const fs::path link = fs::read_symlink(real, ec);
        if (ec) {
            why = ec.message();
            return false;
        }
        // A relative link target is taken from the link's own folder, not the working directory.
        real = link.is_absolute() ? link : real.parent_path() / link;
    }
    why = std::strerror(ELOOP);
    return false;
}

// Removes the new files that an interrupted save of `target` left beside it: the prefix
// followed by nothing but digits.
void removestale(const fs::path& target) {
    const std::string prefix = temporaryprefix(target);
    // An empty parent means the working directory.
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return;
    for (const fs::directory_entry& e : it) {
        const std::string name = e.path().filename().string();
        // The name must have at least one character after the prefix, and those characters must
        // all be digits, as createbeside makes them. Only regular files are removed.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::error_code rec;
        if (e.is_regular_file(rec)) fs::remove(e.path(), rec);
    }
}

// Creates a new, empty file with a name of its own beside the target, with the permission
// bits of the file it replaces (a new target gets those of a plainly created file).
int createbeside(const fs::path& target, fs::path& made) {
    // Each candidate name is the prefix plus a random number below 10^9. O_EXCL makes creation
    // fail instead of opening an existing file, and each clash tries another number, up to 64
    // times.
    std::random_device rd;
    const std::string stem = temporaryprefix(target);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const fs::path candidate =
            target.parent_path() / (stem + std::to_string(rd() % 1000000000u));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            made = candidate;
            // The mode is copied only when a file is being replaced, and a failed fchmod is
            // ignored; otherwise the file keeps 0666 less the umask.
            if (replacing) (void)::fchmod(fd, old.st_mode & 07777);
            return fd;
        }
        // Any error other than a name clash stops at once, leaving errno for the caller.
        if (errno != EEXIST) return -1;
    }
    return -1;
}

void syncfolder(const fs::path& file) {
    // Opens the folder so that fsync can make the renames in it durable; failure to open or sync
    // is ignored.
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// One file on its way: its final place and the new file written beside it.
struct Pending {
    fs::path real;
    fs::path temp;
};

void removeall(const std::vector<Pending>& pending) {
    for (const Pending& p : pending) {
        std::error_code ec;
        if (!p.temp.empty()) fs::remove(p.temp, ec);
    }
}

// Writes one file completely beside its target. On failure fills `r` and returns false;
// the new file is already removed then.
bool stagefile(const FileToWrite& f, Pending& out, WriteResult& r) {
    std::string why;
    // fail builds a detail such as "cannot write plot.bmp: No space left on device". It reads why
    // by reference, so why must be set before each call.
    auto fail = [&](FileError code, const std::string& what, bool create) {
        r.code = code;
        r.createfailed = create;
        r.detail = what + " " + f.target.string() + ": " + why;
        return false;
    };
    if (!followlinks(f.target, out.real, why)) return fail(f.createcode, "cannot follow", true);
    struct stat st {};
    // A target that exists but is not a regular file, such as a directory or a pipe, is refused; a
    // target that does not exist yet is allowed.
    if (::stat(out.real.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = kindof(st);
        return fail(f.createcode, "cannot replace", true);
    }
    removestale(out.real);
    const int fd = createbeside(out.real, out.temp);
    if (fd < 0) {
        why = std::strerror(errno);
        return fail(f.createcode, "cannot create a file beside", true);
    }
    auto abandon = [&](FileError code, const char* what) {
        // errno is read before close, which could change it.
        why = std::strerror(errno);
        ::close(fd);
        std::error_code ec;
        fs::remove(out.temp, ec);
        out.temp.clear();
        return fail(code, what, false);
    };
    for (const FileSegment& s : f.segments)
        if (!writeall(fd, s.bytes)) return abandon(s.code, "cannot write");
    // Flush and close failures are reported under the last segment's code, or under createcode
    // when there are no segments.
    const FileError lastcode = f.segments.empty() ? f.createcode : f.segments.back().code;
    // EINVAL from fsync means the file cannot be synced, so the written data is kept instead of
    // failing the save.
    if (::fsync(fd) != 0 && errno != EINVAL) return abandon(lastcode, "cannot flush");
    if (::close(fd) != 0) {
        why = std::strerror(errno);
        std::error_code ec;
        fs::remove(out.temp, ec);
        out.temp.clear();
        return fail(lastcode, "cannot close", false);
    }
    return true;
}

}  // namespace

// For "plot.pl" the prefix is ".plot.pl.tmp-"; the leading dot hides the new files from ordinary
// listings.
std::string temporaryprefix(const fs::path& target) {
    std::string prefix(1, '.');
    prefix += target.filename().string();
    prefix += ".tmp-";
    return prefix;
}

WriteResult writeatomically(std::span<const FileToWrite> files) {
    WriteResult r;
    std::vector<Pending> pending;
    pending.reserve(files.size());
    for (const FileToWrite& f : files) {
        Pending p;
        // stagefile has already removed its own new file, so only the files staged before it are
        // left to remove.
        if (!stagefile(f, p, r)) {
            removeall(pending);
            return r;
        }
        pending.push_back(std::move(p));
    }
    // Everything is on disk: put the new files in place one right after the other.
    for (size_t i = 0; i < pending.size(); ++i) {
        // rename replaces the target in one step because the new file sits in the target's own
        // folder.
        if (::rename(pending[i].temp.c_str(), pending[i].real.c_str()) != 0) {
            const int err = errno;
            // Removes the new file that failed to rename and those after it; the earlier ones are
            // already in place.
            removeall(std::vector<Pending>(pending.begin() + static_cast<std::ptrdiff_t>(i),
                                           pending.end()));
            r.createfailed = true;
            r.code = files[i].createcode;
            r.detail = "cannot put the new file in place of " + files[i].target.string() + ": " +
                       std::strerror(err);
            return r;
        }
    }
    // Syncs each parent folder once: the inner loop looks for an earlier entry in the same folder.
    // A .pl and its .bmp in one folder cause a single sync.
    for (size_t i = 0; i < pending.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i; ++j)
            seen = seen || pending[j].real.parent_path() == pending[i].real.parent_path();
        if (!seen) syncfolder(pending[i].real);
    }
    r.ok = true;
    return r;
}

WriteResult writeatomically(const fs::path& target, std::span<const FileSegment> segments,
                            FileError createcode) {
    // Wraps the single file as a one-element list, so it follows the same staging and rename path.
    const FileToWrite one[] = {{target, segments, createcode}};
    return writeatomically(one);
}

}  // namespace fylex
