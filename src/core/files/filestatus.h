// The outcome of a file operation.
//
// A failing step leaves its error code, which the program shows as the caption
// "I/O Error: " followed by the code's number over "Problem with disk read/write.". Two
// conditions get their own messages instead: a file that cannot be opened
// (`filemissing`) and a file that is not one of ours (`badfile`).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace fylex {

// The error codes. Each value is the number that the messages show, so the names are
// only for reading the code: a code keeps its number for ever.
enum class FileError : int16_t {
    None = 0,  // no code: success, or a failure that the caller gives a code of its own

    // Saving a function file: the file cannot be created, then the piece that could not
    // be written.
    FunctionCreate = 1,
    FunctionMagic = 2,
    CurrentRecord = 3,
    ImageHeight = 4,
    ImageWidth = 5,
    Horizon = 6,
    HorizonColors = 7,
    CurrentOffset = 8,
    FigureIndex = 9,
    OtherRecord = 10,  // 10..13 by slot number, see otherrecordcode
    OtherOffset = 14,  // 14..17 by slot number, see otheroffsetcode
    NoImage = 18,      // there is no image to write as a bitmap

    // Loading a function file: the piece that is cut short.
    ShortMagic = 19,  // also `badfile`
    WrongMagic = 20,  // also `badfile`
    ShortRecord = 21,
    ShortWidth = 22,
    ShortHorizon = 23,
    ShortHorizonColors = 24,
    ShortOtherRecord = 25,   // 25..28 by slot number, see shortrecordcode
    ShortSecondOffset = 29,  // the second of the other slots' 3D offsets
    ShortThirdOffset = 30,   // the third one
    NoBitmapBeside = 31,     // the figures were loaded, the bitmap beside them was not

    // Bitmap and palette files.
    BitmapPalette = 32,       // the palette of a bitmap file was not loaded
    PaletteShortMagic = 33,   // also `badfile`
    PaletteWrongMagic = 34,   // also `badfile`
    PaletteShortBlocks = 35,  // fewer than 21 palettes; the ones read stay replaced
    PaletteMagicWrite = 36,
    PaletteBlockWrite = 37,
    BitmapCreate = 40,
    BitmapData = 41,
    BitmapHeaderWrite = 42,
    BitmapBodyWrite = 43,
};

// The codes of the pieces that come once per other slot, by slot number 0..3.
constexpr FileError otherrecordcode(int slot) {
    return static_cast<FileError>(static_cast<int>(FileError::OtherRecord) + slot);
}
constexpr FileError otheroffsetcode(int slot) {
    return static_cast<FileError>(static_cast<int>(FileError::OtherOffset) + slot);
}
constexpr FileError shortrecordcode(int slot) {
    return static_cast<FileError>(static_cast<int>(FileError::ShortOtherRecord) + slot);
}

// The code as the messages show it: its number, or nothing for None.
inline std::string codetext(FileError e) {
    return e == FileError::None ? std::string() : std::to_string(static_cast<int>(e));
}

struct FileStatus {
    bool ok = false;
    FileError error = FileError::None;  // the failing step's code; None on success
    bool filemissing = false;
    bool badfile = false;
    std::string detail;  // a plain-language reason, for logs and the command-line tool

    explicit operator bool() const { return ok; }

    // The code as the messages show it ("31"); empty when there is none.
    std::string errorcode() const { return codetext(error); }

    // A function file whose figures were loaded, only the bitmap beside them was not: a
    // new plot or a listing can go on without the picture.
    bool figuresonly() const { return !ok && error == FileError::NoBitmapBeside && !badfile; }

    static FileStatus success() {
        FileStatus s;
        s.ok = true;
        return s;
    }
    static FileStatus failure(FileError code, std::string why) {
        FileStatus s;
        s.error = code;
        s.detail = std::move(why);
        return s;
    }
    static FileStatus missing(std::string why) {
        FileStatus s;
        s.filemissing = true;
        s.detail = std::move(why);
        return s;
    }
};

}  // namespace fylex
