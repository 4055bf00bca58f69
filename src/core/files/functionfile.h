// Function files (.FY): the four figures of a session, the image size and the 3D state,
// with the picture as a bitmap of the same base name beside it.
//
// Layout (little-endian): the magic "FYLEX" and a NUL; the current figure's record;
// int16 height and width of the image; only for a 3D figure the 1024 int16 `horizon` and
// the 1024 int16 `horizoncolor`; the double `yoffset3d` of the current figure; the int16
// figure index; the records of the three other slots in slot order; their three
// `yoffset3d`. 7568 bytes, 11664 with the 3D arrays. Shorter files of older versions
// (ending after the first record, before the first `yoffset3d`, or before the figure
// index) hold one figure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "figure/session.h"
#include "files/filestatus.h"

namespace fylex {

inline constexpr int kFunctionFileSize = 7568;
inline constexpr int kFunctionFile3dSize = 11664;

struct FunctionFileOptions {
    // "function.fy" mode: a save writes no bitmap; a load reads only the current
    // figure's record into the current slot, keeps `curfigure` and loads no bitmap.
    bool paramsonly = false;
    // "Save RGB": the bitmap is written uncompressed.
    bool rgbflag = false;
};

// The companion bitmap of a function file: its name up to the first "." and ".bmp".
std::filesystem::path bitmapname(const std::filesystem::path& functionfile);

// Packs the current figure and writes the function file and (unless `paramsonly`) its
// bitmap. Each file replaces an existing one only once it is complete. Codes "1".."17"
// for the function file, "18" and "40".."43" for the bitmap.
FileStatus savefunction(Session& s, const std::filesystem::path& file,
                        const FunctionFileOptions& options = {});

// Reads a function file into the figure slots and the working parameters, then (unless
// `paramsonly`) its bitmap into the image and palette 10. The function file is read and
// checked whole before anything changes: a damaged one ("19".."30", `badfile` for a
// missing or wrong magic, `filemissing` when it cannot be opened) leaves the session as
// it was. A missing or unreadable bitmap fails the load with "31" after the figures were
// loaded, with palette 10 discarded.
//
// After a successful load the program makes palette 10 the shown palette
// (`selectbitmappalette`), stores it (`keepbitmappalette`) when the load came from the
// Load dialog or the start-up, updates the menus and repaints.
FileStatus loadfunction(Session& s, const std::filesystem::path& file,
                        const FunctionFileOptions& options = {});

// The figure part of a load, from the bytes of a function file: the figures and the 3D
// state, without the bitmap.
FileStatus loadfigures(Session& s, std::span<const uint8_t> bytes, bool paramsonly);

}  // namespace fylex
