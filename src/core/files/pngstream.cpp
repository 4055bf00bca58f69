// libpng reports errors by long-jumping to the setjmp point, so every call into it is made
// from a small function that holds the setjmp point and owns no C++ object: a jump skips
// no destructor.
#include "files/pngstream.h"

#include <png.h>

#include <csetjmp>
#include <random>
#include <system_error>

#include "files/binio.h"

namespace fylex {
namespace {

// Starts the stream under its own setjmp point. If libpng fails in any call here, control comes
// back with a non-zero value and the function returns false. The caller still holds png and info
// and must destroy them.
bool startpng(png_structp png, png_infop info, std::FILE* file, int width, int height, bool indexed,
              const png_color* palette) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Only indexed output gets a palette; for RGB the table is not stored.
    if (indexed) png_set_PLTE(png, info, palette, 256);
    png_write_info(png, info);
    return true;
}

// Each row gets a fresh setjmp point, because the jump buffer set in startpng belonged to a frame
// that has already returned.
bool pngrow(png_structp png, const uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_row(png, const_cast<png_bytep>(row));
    return true;
}

bool endpng(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, info);
    return true;
}

}  // namespace

// A writer destroyed before finish() succeeds frees the encoder, closes the file and deletes the
// temporary, so the target stays as it was.
PngRowWriter::~PngRowWriter() { abandon(); }

// Each part is released only while it is still held, and its pointer is then reset, so a second
// call does nothing. After finish() has closed the file, nothing is deleted here.
void PngRowWriter::abandon() {
    if (png_ != nullptr) {
        auto* png = static_cast<png_structp>(png_);
        auto* info = static_cast<png_infop>(info_);
        png_destroy_write_struct(&png, &info);
        png_ = info_ = nullptr;
    }
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
    }
}

bool PngRowWriter::open(const std::filesystem::path& target, int width, int height, Kind kind,
                        const std::array<Rgb, 256>& table) {
    // Any earlier unfinished file is dropped first, so one writer can be reused for a new picture.
    abandon();
    target_ = target;
    width_ = width;
    height_ = height;
    rows_ = 0;
    if (width <= 0 || height <= 0) {
        error_ = "there is no image to write";
        return false;
    }
    // The temporary is named from temporaryprefix(target) plus a random number. It sits in the
    // target's directory, so the final rename stays within that directory.
    std::random_device rd;
    temp_ = target.parent_path() / (temporaryprefix(target) + std::to_string(rd()));
    file_ = std::fopen(temp_.c_str(), "wb");
    if (file_ == nullptr) {
        error_ =
            "cannot create '" + temp_.string() + "': " + std::generic_category().message(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // If the write struct could not be made, info stays null and the check below fails without
    // calling startpng.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    png_ = png;
    info_ = info;
    // The palette is built even for Kind::Rgb; startpng then leaves it unused.
    std::array<png_color, 256> palette{};
    for (int i = 0; i < 256; ++i) palette[i] = {table[i].red, table[i].green, table[i].blue};
    if (info == nullptr ||
        !startpng(png, info, file_, width, height, kind == Kind::Indexed, palette.data())) {
        error_ = "the PNG encoder failed";
        abandon();
        return false;
    }
    return true;
}

bool PngRowWriter::writerow(const uint8_t* row) {
    // A row beyond the declared height is refused without touching the file, and the writer stays
    // open.
    if (png_ == nullptr || rows_ >= height_) {
        error_ = "no PNG is being written";
        return false;
    }
    // Either a libpng error or the stdio error flag on the file counts as failure. Either one
    // abandons the whole file, so open must be called again.
    if (!pngrow(static_cast<png_structp>(png_), row) || std::ferror(file_)) {
        error_ = "cannot write '" + temp_.string() + "'";
        abandon();
        return false;
    }
    ++rows_;
    return true;
}

bool PngRowWriter::finish() {
    // Finishing early is treated as abandoning the file: a partial picture is deleted rather than
    // put in place.
    if (png_ == nullptr || rows_ != height_) {
        error_ = "the picture is not complete";
        abandon();
        return false;
    }
    const bool ended = endpng(static_cast<png_structp>(png_), static_cast<png_infop>(info_));
    {
        auto* png = static_cast<png_structp>(png_);
        auto* info = static_cast<png_infop>(info_);
        png_destroy_write_struct(&png, &info);
        png_ = info_ = nullptr;
    }
    // The file is flushed before it is closed so that a buffered write failure is seen. It is
    // closed even when ending failed, and on any failure the temporary is removed.
    const bool flushed = ended && std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    if (!flushed || !closed) {
        error_ = "cannot write '" + temp_.string() + "'";
        std::filesystem::remove(temp_, ec);
        return false;
    }
    // The rename replaces an existing target. If it fails, the temporary is deleted and the target
    // is left unchanged.
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        error_ = "cannot put '" + target_.string() + "' in place: " + ec.message();
        std::filesystem::remove(temp_, ec);
        return false;
    }
    return true;
}

}  // namespace fylex
