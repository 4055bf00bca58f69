/*
 * Turns the built-in thumbnail bitmaps of formula examples into usable data: the raw file bytes by
 * resource name, or an indexed QImage for the type a formula text names.
 */
#include "examplepreview.h"

#include "examples/examples.h"
#include "files/bitmapfile.h"
#include "thumbnails/examplethumbnails.h"

namespace fylex {

std::vector<uint8_t> examplethumbnailfile(const std::string& name) {
    const std::span<const uint8_t> b = examplethumbnail(name);
    return {b.begin(), b.end()};
}

QImage examplepreview(const std::string& text) {
    const std::string name = thumbnailname(exampletype(text));
    // An empty thumbnail name means the text names no type with an example, so a null image is
    // returned.
    if (name.empty()) return {};
    // Decoded into palettes of its own: the preview must not touch the program's.
    Palettes p;
    const BitmapPicture pic =
        decodebitmap(examplethumbnail(name), p, false, kThumbWidth, kThumbHeight);
    if (!pic.status || !selectbitmappalette(p)) return {};
    // The pixels stay palette indices: the 256 display colours become the image's colour table,
    // and each row is copied byte for byte.
    const std::array<Rgb, 256> colours = displaytable(p);
    QImage img(pic.image.width(), pic.image.height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb& c : colours) table.append(qRgb(c.red, c.green, c.blue));
    img.setColorTable(table);
    for (int y = 0; y < pic.image.height(); ++y)
        std::copy_n(pic.image.row(y), pic.image.width(), img.scanLine(y));
    return img;
}

}  // namespace fylex
