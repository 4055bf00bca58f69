// The planes of a zoom's frames and the names of its frame files (zoom.h).
#include <cctype>
#include <cmath>
#include <numbers>

#include "cli/zoom.h"

namespace fylex::cli {

// The corners are top-left (rmin, imax), top-right (rtl, itl) and bottom-right (rmax, imin), and
// the centre is the middle of the diagonal. Example: -2,1 / 1,1 / 1,-1 gives a centre of (-0.5,
// 0), width 3, height 2, angle 0, not mirrored.
PlaneView viewof(const Figure& f) {
    PlaneView v;
    v.cx = (f.rmin + f.rmax) / 2;
    v.cy = (f.imax + f.imin) / 2;
    const double ux = f.rtl - f.rmin, uy = f.itl - f.imax;  // along the top edge
    const double dx = f.rmax - f.rtl, dy = f.imin - f.itl;  // down the right edge
    v.width = std::hypot(ux, uy);
    v.height = std::hypot(dx, dy);
    v.angle = std::atan2(uy, ux);
    // Down is the top edge turned a quarter clockwise, unless the plane is mirrored.
    v.mirrored = ux * dy - uy * dx > 0;
    v.rotation = f.rotation;
    return v;
}

// This is the inverse of viewof. Unit vectors along the top and down the side are built, and half
// of each side is walked back from the centre to the top-left corner. The example in viewof comes
// back as -2,1 / 1,1 / 1,-1.
void setview(Figure& f, const PlaneView& v) {
    const double ux = std::cos(v.angle), uy = std::sin(v.angle);
    const double dx = v.mirrored ? -uy : uy, dy = v.mirrored ? ux : -ux;
    const double hw = v.width / 2, hh = v.height / 2;
    f.rmin = v.cx - hw * ux - hh * dx;
    f.imax = v.cy - hw * uy - hh * dy;
    f.rtl = f.rmin + v.width * ux;
    f.itl = f.imax + v.width * uy;
    f.rmax = f.rtl + v.height * dx;
    f.imin = f.itl + v.height * dy;
    // lround takes halves away from zero, so 12.5 degrees becomes 13.
    f.rotation = static_cast<int16_t>(std::lround(v.rotation));
}

void zoomframe(Figure& f, const Figure& from, const Figure& to, int i, int n) {
    // The end frames copy the corners themselves, so the trigonometric round trip adds no rounding
    // to them.
    if (i <= 0 || n < 2) {
        f.rmin = from.rmin, f.imax = from.imax, f.rtl = from.rtl, f.itl = from.itl;
        f.rmax = from.rmax, f.imin = from.imin, f.rotation = from.rotation;
        return;
    }
    if (i >= n - 1) {
        f.rmin = to.rmin, f.imax = to.imax, f.rtl = to.rtl, f.itl = to.itl;
        f.rmax = to.rmax, f.imin = to.imin, f.rotation = to.rotation;
        return;
    }
    // With n = 5, frame 2 has t = 0.5; a width going from 4 to 1 is then 4 * sqrt(1/4) = 2.
    const double t = static_cast<double>(i) / (n - 1);
    const PlaneView a = viewof(from), b = viewof(to);
    PlaneView v = a;
    v.width = a.width * std::pow(b.width / a.width, t);
    v.height = a.height * std::pow(b.height / a.height, t);
    // The centre moves as far as the width has changed: the point that keeps its place in
    // the picture from one plane to the other keeps it in every frame. Planes of the same
    // width (a pan) move evenly.
    const double s = std::fabs(b.width - a.width) > 1e-12 * a.width
                         ? (a.width - v.width) / (a.width - b.width)
                         : t;
    // With widths 4 to 1, frame t = 0.5 has width 2, so s = (4-2)/(4-1) = 2/3. The centre has then
    // gone two thirds of the way while t is at half.
    v.cx = a.cx + (b.cx - a.cx) * s;
    v.cy = a.cy + (b.cy - a.cy) * s;
    // The shorter way round.
    double turn = b.angle - a.angle;
    while (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
    while (turn < -std::numbers::pi) turn += 2 * std::numbers::pi;
    // For example, from 170 degrees to -170 degrees the turn is +20 degrees, not -340.
    v.angle = a.angle + turn * t;
    // The rotation is interpolated linearly in degrees with no wrapping, and setview rounds it.
    v.rotation = a.rotation + (b.rotation - a.rotation) * t;
    setview(f, v);
}

// The angle, mirroring and rotation of `from` are kept; a factor of 1000 turns a width of 3 into
// 0.003.
Figure zoomtarget(const Figure& from, double x, double y, double factor) {
    PlaneView v = viewof(from);
    v.cx = x;
    v.cy = y;
    v.width /= factor;
    v.height /= factor;
    Figure to = from;
    setview(to, v);
    return to;
}

// %% is skipped as a literal percent sign; every other % must be a number conversion.
bool framepattern(std::string_view pattern, std::string& error) {
    int numbers = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        size_t j = i + 1;
        if (j < pattern.size() && pattern[j] == '%') {
            i = j;
            continue;
        }
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 2) ++j;
        if (j >= pattern.size() || pattern[j] != 'd') {
            error = "the frame name '" + std::string(pattern) +
                    "' may hold only %d for the frame number (with a width: %05d) and %% "
                    "for a percent sign";
            return false;
        }
        ++numbers;
        i = j;
    }
    // Patterns with no number, or with two such as "f%d_%d.png", are refused.
    if (numbers != 1) {
        error = "the frame name '" + std::string(pattern) +
                "' needs one %d for the frame number (e.g. frames/%05d.png), or name a "
                "movie ending in .mp4";
        return false;
    }
    // The extension runs from the last dot and is compared without case; a name with no dot has an
    // empty extension and fails.
    const size_t dot = pattern.rfind('.');
    std::string ext(dot == std::string_view::npos ? "" : pattern.substr(dot));
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext != ".png") {
        error = "frames are written as PNG: the frame name must end in .png, not '" +
                std::string(pattern) + "'";
        return false;
    }
    return true;
}

// The pattern is expected to have passed framepattern. For example, "frames/%05d.png" with 42
// gives "frames/00042.png", and "%5d" pads with spaces instead.
std::string framename(std::string_view pattern, int number) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        // The zero flag is the first digit only, but the width reads every digit, so "05" gives a
        // width of 5.
        const bool zero = j < pattern.size() && pattern[j] == '0';
        int width = 0;
        for (; j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9'; ++j)
            width = width * 10 + (pattern[j] - '0');
        std::string digits = std::to_string(number);
        // A number longer than the width stays whole: %02d with 123 gives "123".
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<size_t>(width) - digits.size(), zero ? '0' : ' ');
        out += digits;
        i = j;  // the 'd'
    }
    return out;
}

}  // namespace fylex::cli
