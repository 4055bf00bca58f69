// Decoding Fractint colour maps into the palette shown.
#include "files/fractintcolors.h"

#include <algorithm>
#include <vector>

namespace fylex {
namespace {

// The 6-bit value of a map character, or -1.
int codevalue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= '_' && c <= 'z') return c - '_' + 36;
    return -1;
}

// Component k of n shaded between a and b (components 0..252): a + (b - a) * k / (n + 1),
// the quotient truncated toward zero as integer division does.
uint8_t shade(int a, int b, int k, int n) {
    return static_cast<uint8_t>(a + (b - a) * k / (n + 1));
}

}  // namespace

std::optional<std::array<Rgb, 256>> decodecolormap(std::string_view map) {
    if (map.empty() || map[0] == '@') return std::nullopt;
    std::vector<Rgb> colours;
    colours.reserve(256);
    int pending = 0;  // a shading count waiting for the colour that ends it
    size_t i = 0;
    while (i < map.size()) {
        if (map[i] == '<') {
            if (colours.empty() || pending != 0) return std::nullopt;
            int n = 0;
            size_t j = i + 1;
            for (; j < map.size() && map[j] >= '0' && map[j] <= '9'; ++j) {
                n = n * 10 + (map[j] - '0');
                if (n > 256) return std::nullopt;  // more colours than a palette holds
            }
            if (j >= map.size() || map[j] != '>' || n < 2) return std::nullopt;
            pending = n;
            i = j + 1;
            continue;
        }
        if (map.size() - i < 3) return std::nullopt;
        const int r = codevalue(map[i]), g = codevalue(map[i + 1]), b = codevalue(map[i + 2]);
        if (r < 0 || g < 0 || b < 0) return std::nullopt;
        const Rgb c{static_cast<uint8_t>(4 * r), static_cast<uint8_t>(4 * g),
                    static_cast<uint8_t>(4 * b)};
        i += 3;
        if (colours.size() + static_cast<size_t>(pending) + 1 > 256) return std::nullopt;
        const Rgb from = colours.empty() ? c : colours.back();
        for (int k = 1; k <= pending; ++k)
            colours.push_back({shade(from.red, c.red, k, pending),
                               shade(from.green, c.green, k, pending),
                               shade(from.blue, c.blue, k, pending)});
        pending = 0;
        colours.push_back(c);
    }
    if (pending != 0) return std::nullopt;
    std::array<Rgb, 256> out;
    out.fill(kParMissingColor);
    std::copy(colours.begin(), colours.end(), out.begin());
    return out;
}

bool decodeparcolors(Palettes& p, std::string_view map, int insidecolor) {
    const std::optional<std::array<Rgb, 256>> decoded = decodecolormap(map);
    if (!decoded) return false;
    const std::array<Rgb, 256>& colours = *decoded;

    // A working copy of the palette shown (palette 0 stands in for a palette 10 that has
    // no colours yet), resampled from the 256 colours onto the entries shown.
    const int before = p.haslive(p.curpalette) ? p.curpalette : 0;
    PaletteBlock copy = p.palettedata[before];
    const int count = std::clamp(p.palettecount[before], 0, kPaletteEntries);
    for (int i = 0; i < count; ++i) {
        const int from = std::min(static_cast<int>(0.5 + i * 256.0 / 236.0), 255);
        copy[i].red = colours[from].red;
        copy[i].green = colours[from].green;
        copy[i].blue = colours[from].blue;
    }
    const Rgb inside = colours[insidecolor >= 0 && insidecolor <= 255 ? insidecolor : 255];
    copy[235].red = inside.red;
    copy[235].green = inside.green;
    copy[235].blue = inside.blue;

    if (p.haslive(kBitmapPalette)) p.curpalette = kBitmapPalette;
    const int shown = p.haslive(p.curpalette) ? p.curpalette : 0;

    nudgepalette(copy);
    std::vector<PaletteEntry>& live = p.livepalette[shown];
    const size_t n = std::min(
        live.size(), static_cast<size_t>(std::clamp(p.palettecount[shown], 0, kPaletteEntries)));
    for (size_t i = 0; i < n; ++i) {
        live[i].red = copy[i].red;
        live[i].green = copy[i].green;
        live[i].blue = copy[i].blue;
    }
    p.palettedata[shown] = copy;
    return true;
}

}  // namespace fylex
