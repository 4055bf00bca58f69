// Saving and loading function files.
//
// Loading runs in two phases. The first reads the whole file into a staging value with
// the short-read rules of the format (which decide among the legacy forms and give the
// error codes); the second applies the staged figures to the session in the order the
// format prescribes, so that a file that fails half-way changes nothing.
#include "files/functionfile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "figure/codes.h"
#include "figure/figureops.h"
#include "figure/recordlayout.h"
#include "files/binio.h"
#include "files/bitmapfile.h"

namespace fylex {
namespace {

constexpr std::array<uint8_t, 6> kMagic{'F', 'Y', 'L', 'E', 'X', 0};

// How much of the optional tail a file holds.
enum class Form { OneFigure, NoIndex, Complete };

struct Staged {
    FigureRecord current;
    bool sized = false;  // both size words were read
    int16_t height = 0, width = 0;
    bool has3d = false;
    std::array<int16_t, kMaxImageWidth> horizon{}, horizoncolor{};
    Form form = Form::OneFigure;
    double yoffset = 0;
    int slot = 0;                          // the figure index (0 for an index outside 0..3)
    std::array<FigureRecord, 4> others{};  // by slot number; the current one unused
    std::array<double, 4> otheryoffset{};
};

std::vector<uint8_t> int16array(const std::array<int16_t, kMaxImageWidth>& a) {
    ByteWriter w;
    for (int16_t v : a) w.i16(v);
    return w.take();
}

bool readarray(ByteReader& in, std::array<int16_t, kMaxImageWidth>& a) {
    for (int16_t& v : a)
        if (!in.i16(v)) return false;
    return true;
}

FileStatus bad(FileError code, std::string why) {
    FileStatus s = FileStatus::failure(code, std::move(why));
    s.badfile = true;
    return s;
}

FileStatus stage(std::span<const uint8_t> bytes, bool paramsonly, Staged& st) {
    ByteReader in(bytes);
    std::array<uint8_t, 6> magic{};
    if (!in.read(magic.data(), magic.size()))
        return bad(FileError::ShortMagic, "the file is shorter than its magic");
    if (magic != kMagic) return bad(FileError::WrongMagic, "the file is not a function file");
    if (!in.read(st.current.bytes.data(), kFigureRecordSize))
        return FileStatus::failure(FileError::ShortRecord, "the figure record is cut short");

    int16_t height = 0, width = 0;
    if (in.i16(height)) {
        if (!in.i16(width))
            return FileStatus::failure(FileError::ShortWidth, "the image width is cut short");
        st.sized = true;
        st.height = height;
        st.width = width;
    }
    if (readfield<&Figure::plot3d>(st.current) != plot3dmode::Flat) {
        st.has3d = true;
        if (!readarray(in, st.horizon))
            return FileStatus::failure(FileError::ShortHorizon, "the 3D horizon is cut short");
        if (!readarray(in, st.horizoncolor))
            return FileStatus::failure(FileError::ShortHorizonColors,
                                       "the 3D horizon colours are cut short");
    }
    if (!in.f64(st.yoffset)) {
        st.yoffset = 0;
        st.form = Form::OneFigure;
        return FileStatus::success();
    }
    int16_t index = 0;
    if (!in.i16(index)) {
        st.form = Form::NoIndex;
        return FileStatus::success();
    }
    st.form = Form::Complete;
    st.slot = (index >= 0 && index <= 3) ? index : 0;
    if (paramsonly) return FileStatus::success();

    for (int k = 0; k < 4; ++k) {
        if (k == st.slot) continue;
        if (!in.read(st.others[k].bytes.data(), kFigureRecordSize))
            return FileStatus::failure(
                shortrecordcode(k),
                "the record of figure " + std::to_string(k + 1) + " is cut short");
    }
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        if (k == st.slot) continue;
        if (!in.f64(st.otheryoffset[k])) {
            if (n == 0) {  // files of older versions end before these: all three are 0
                st.otheryoffset.fill(0);
                break;
            }
            return FileStatus::failure(
                n == 1 ? FileError::ShortSecondOffset : FileError::ShortThirdOffset,
                "the 3D offsets are cut short");
        }
        ++n;
    }
    return FileStatus::success();
}

// Repairs of a loaded figure beyond those of unpacking: values that no dialog can set
// and that the plot cannot work with.
void repairloaded(Figure& f) {
    // An iteration limit below 1 (the Parameters dialog allows 1..9999) plots nothing.
    if (f.iterations < 1) f.iterations = 1;
    // A split count below 1 (the Split Palette dialog allows 1..10) would divide the
    // palette by zero or a negative number: the palette is not split.
    if (f.splitflag < 0) f.splitflag = 0;
}

// Unpacks a record the way a load does: the shared options are taken only from the first
// file of a run.
void unpackloaded(Session& s, FigureRecord& r) {
    s.sharedlock = s.sharedloaded;
    unpackfigure(s, r);
    s.sharedlock = 0;
    repairloaded(s.fig);
}

void apply(Session& s, Staged& st, bool paramsonly) {
    s.scratchfigure = st.current;
    unpackloaded(s, s.scratchfigure);
    // A picture of another size cannot be continued (3D plots keep their own geometry).
    if (st.sized && (st.width != s.horzx || st.height != s.verty) && !is3d(s.fig))
        writefield<&Figure::continueflag>(s.scratchfigure, 0);
    if (st.has3d) {
        s.horizon = st.horizon;
        s.horizoncolor = st.horizoncolor;
    }

    double currentoffset = 0;
    if (st.form == Form::Complete) {
        currentoffset = st.yoffset;
        if (!paramsonly) {
            s.curfigure = st.slot;
            for (int k = 0; k < 4; ++k) {
                if (k == st.slot) continue;
                s.figures[k] = st.others[k];
                s.yoffset3d[k] = st.otheryoffset[k];
            }
        }
    } else {
        if (st.form == Form::NoIndex) currentoffset = st.yoffset;
        if (!paramsonly) {
            s.curfigure = 0;
            for (int k = 1; k < 4; ++k) {
                s.figures[k] = s.scratchfigure;
                s.yoffset3d[k] = 0;
            }
        }
    }
    const int cur = s.curfigure;
    s.figures[cur] = s.scratchfigure;
    s.yoffset3d[cur] = currentoffset;

    if (!paramsonly) {
        // Bring the other slots to the current format.
        for (int k = 0; k < 4; ++k) {
            if (k == cur) continue;
            unpackloaded(s, s.figures[k]);
            roundconstants(s.fig);
            packfigure(s, s.figures[k]);
        }
    }
    unpackloaded(s, s.figures[cur]);
    roundconstants(s.fig);
}

}  // namespace

std::filesystem::path bitmapname(const std::filesystem::path& functionfile) {
    return companionname(functionfile, ".bmp");
}

FileStatus savefunction(Session& s, const std::filesystem::path& file,
                        const FunctionFileOptions& options) {
    const int cur = std::clamp(s.curfigure, 0, 3);
    packfigure(s, s.figures[cur]);

    ByteWriter height, width, offset, index;
    height.i16(static_cast<int16_t>(s.verty));
    width.i16(static_cast<int16_t>(s.horzx));
    offset.f64(s.yoffset3d[cur]);
    index.i16(static_cast<int16_t>(cur));
    const std::vector<uint8_t> horizon = int16array(s.horizon);
    const std::vector<uint8_t> horizoncolor = int16array(s.horizoncolor);
    std::array<std::vector<uint8_t>, 4> offsets;
    for (int k = 0; k < 4; ++k) {
        ByteWriter w;
        w.f64(s.yoffset3d[k]);
        offsets[k] = w.take();
    }
    std::vector<FileSegment> parts{{FileError::FunctionMagic, kMagic},
                                   {FileError::CurrentRecord, s.figures[cur].bytes},
                                   {FileError::ImageHeight, height.buffer()},
                                   {FileError::ImageWidth, width.buffer()}};
    if (is3d(s.fig)) {
        parts.push_back({FileError::Horizon, horizon});
        parts.push_back({FileError::HorizonColors, horizoncolor});
    }
    parts.push_back({FileError::CurrentOffset, offset.buffer()});
    parts.push_back({FileError::FigureIndex, index.buffer()});
    for (int k = 0; k < 4; ++k)
        if (k != cur) parts.push_back({otherrecordcode(k), s.figures[k].bytes});
    for (int k = 0; k < 4; ++k)
        if (k != cur) parts.push_back({otheroffsetcode(k), offsets[k]});

    // The function file and its bitmap are replaced together, so that a failure or an
    // interruption never leaves a new figure beside an old picture.
    std::vector<FileToWrite> files{{file, parts, FileError::FunctionCreate}};
    BitmapBytes bitmap;
    std::vector<FileSegment> bitmapparts;
    if (!options.paramsonly) {
        if (s.image.width() <= 0 || s.image.height() <= 0)
            return FileStatus::failure(FileError::NoImage, "there is no image to write");
        bitmap = makebitmap(s.image, s.palettes, options.rgbflag);
        bitmapparts = {{FileError::BitmapHeaderWrite, bitmap.fileheader},
                       {FileError::BitmapBodyWrite, bitmap.body}};
        files.push_back({bitmapname(file), bitmapparts, FileError::BitmapCreate});
    }
    const WriteResult r = writeatomically(files);
    if (!r.ok) return FileStatus::failure(r.code, r.detail);
    return FileStatus::success();
}

FileStatus loadfigures(Session& s, std::span<const uint8_t> bytes, bool paramsonly) {
    Staged st;
    if (FileStatus staged = stage(bytes, paramsonly, st); !staged) return staged;
    apply(s, st, paramsonly);
    return FileStatus::success();
}

FileStatus loadfunction(Session& s, const std::filesystem::path& file,
                        const FunctionFileOptions& options) {
    std::string why;
    const std::optional<std::vector<uint8_t>> bytes = readfile(file, kFunctionFile3dSize, &why);
    if (!bytes) return FileStatus::missing("cannot open " + file.string() + ": " + why);
    if (FileStatus st = loadfigures(s, *bytes, options.paramsonly); !st) {
        st.detail = file.string() + ": " + st.detail;
        return st;
    }
    if (options.paramsonly) return FileStatus::success();

    discardbitmappalette(s.palettes);
    const std::filesystem::path bmp = bitmapname(file);
    BitmapPicture pic = readbitmap(bmp, s.palettes, false, s.horzx, s.verty);
    if (!pic.status) {
        discardbitmappalette(s.palettes);
        return FileStatus::failure(FileError::NoBitmapBeside,
                                   bmp.string() + ": " + pic.status.detail);
    }
    // The picture goes into a cleared image at the top-left corner; a smaller picture
    // leaves the rest white.
    std::fill(s.image.bytes().begin(), s.image.bytes().end(), uint8_t{255});
    for (int y = 0; y < pic.image.height() && y < s.image.height(); ++y) {
        const int n = std::min(pic.image.width(), s.image.width());
        std::memcpy(s.image.row(y), pic.image.row(y), static_cast<size_t>(n));
    }
    return FileStatus::success();
}

}  // namespace fylex
