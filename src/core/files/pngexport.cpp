// libpng reports errors by long-jumping to the setjmp point. The function that holds the
// setjmp point owns no C++ object, and the write callback only appends to a vector that
// outlives it, so a jump skips no destructor.
#include "files/pngexport.h"

#include <png.h>

#include <csetjmp>

#include "files/binio.h"

namespace fylex {
namespace {

// The sink the write callback appends to: bytes points at encodepng's vector, which outlives every
// libpng call, and overflow records that an append threw.
struct PngOutput {
    std::vector<uint8_t>* bytes;
    bool overflow;
};

// libpng's write callback, which appends each chunk of n bytes to the vector. An allocation
// failure is caught here so that no C++ exception unwinds through libpng's C frames; png_error
// then long-jumps to the setjmp point in encode.
void appendbytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    try {
        out->bytes->insert(out->bytes->end(), data, data + n);
    } catch (...) {
        out->overflow = true;
        png_error(png, "out of memory");
    }
}

// Nothing is buffered outside the vector, so a flush has no work to do.
void flushnothing(png_structp) {}

// Plain C-style encoder: returns false when libpng gave up.
bool encode(const png_byte* const* rows, int width, int height, const png_color* palette,
            PngOutput* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Any libpng error, including one raised from appendbytes, resumes here. Both structures are
    // freed, and the bytes written so far are left for encodepng to clear.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendbytes, flushnothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // All 256 entries are written whatever pixel values the image uses, so every byte value has a
    // colour.
    png_set_PLTE(png, info, palette, 256);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<uint8_t> encodepng(const Image8& image, const std::array<Rgb, 256>& table,
                               std::string* reason) {
    std::vector<uint8_t> bytes;
    // Zero or negative dimensions give an empty vector, which writepng reports as NoImage.
    if (image.width() <= 0 || image.height() <= 0) {
        if (reason) *reason = "there is no image to write";
        return bytes;
    }
    std::array<png_color, 256> palette{};
    for (int i = 0; i < 256; ++i) palette[i] = {table[i].red, table[i].green, table[i].blue};
    // There is one pointer per image row, top row first, and each points into the image itself, so
    // the pixels are not copied.
    std::vector<const png_byte*> rows(image.height());
    for (int y = 0; y < image.height(); ++y) rows[y] = image.row(y);
    PngOutput out{&bytes, false};
    if (!encode(rows.data(), image.width(), image.height(), palette.data(), &out)) {
        if (reason) *reason = "the PNG encoder failed";
        // Bytes appended before the failure are dropped, so an empty result always means failure.
        bytes.clear();
    }
    return bytes;
}

FileStatus writepng(const std::filesystem::path& file, const Image8& image,
                    const Palettes& palettes) {
    std::string why;
    const std::vector<uint8_t> bytes = encodepng(image, displaytable(palettes), &why);
    if (bytes.empty()) return FileStatus::failure(FileError::NoImage, why);
    const FileSegment parts[] = {{FileError::BitmapBodyWrite, bytes}};
    // The whole PNG is a single segment. BitmapBodyWrite is the code given for that segment, and
    // BitmapCreate is the code given for creating the file.
    const WriteResult r = writeatomically(file, parts, FileError::BitmapCreate);
    return r.ok ? FileStatus::success() : FileStatus::failure(r.code, r.detail);
}

std::filesystem::path pngname(const std::filesystem::path& functionfile) {
    return companionname(functionfile, ".png");
}

FileStatus exportpng(const Session& s, const std::filesystem::path& functionfile) {
    return writepng(pngname(functionfile), s.image, s.palettes);
}

}  // namespace fylex
