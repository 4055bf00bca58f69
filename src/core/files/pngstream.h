// A PNG written row by row, for pictures too large to hold in memory: each row goes
// through the encoder as soon as it is handed over, so only the encoder's own buffers
// stay in memory whatever the picture's height.
//
// The rows go to a new file beside the target, which replaces the target only when the
// last row has been written and the file is complete; a writer destroyed before that
// removes its file and leaves the target as it was.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "palette/palettedata.h"

namespace fylex {

class PngRowWriter {
  public:
    enum class Kind { Indexed, Rgb };

    PngRowWriter() = default;
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // Starts the file: an 8-bit indexed picture through `table` (one byte a pixel) or a
    // 24-bit one (three bytes a pixel, red first; the table is not used). The settings are
    // those of the whole-image encoder, so an indexed picture gives the same file bytes.
    // False, with error() saying why, when the file cannot be made.
    bool open(const std::filesystem::path& target, int width, int height, Kind kind,
              const std::array<Rgb, 256>& table);
    // Encodes the next row. False after a write error (error() says which).
    bool writerow(const uint8_t* row);
    // Ends the file once every row is written and puts it in place of the target.
    bool finish();

    const std::string& error() const { return error_; }
    int rowswritten() const { return rows_; }

  private:
    void abandon();

    std::filesystem::path target_, temp_;
    std::FILE* file_ = nullptr;
    void* png_ = nullptr;   // png_structp
    void* info_ = nullptr;  // png_infop
    int width_ = 0, height_ = 0, rows_ = 0;
    std::string error_;
};

}  // namespace fylex
