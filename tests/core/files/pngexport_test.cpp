/*
 * Exports a session image as an 8-bit indexed PNG named after the source with a .png extension. It
 * reads the file back through libpng and checks each pixel against the shown palette's display
 * table. Write failures map to error codes 18 and 40.
 */
#include "files/pngexport.h"

#include <gtest/gtest.h>
#include <png.h>

#include "filetestutil.h"

namespace fylex {
namespace {

using testing::slurp;
using testing::TempDir;
namespace fs = std::filesystem;

TEST(PngExport, IndexedImageThroughTheShownPalette) {
    TempDir dir;
    Session s(21, 9);
    showpalette(s.palettes, 7);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 21; ++x) s.image.setindex(x, y, (x * 11 + y) % 236);
    s.image.setbyte(3, 3, 249);
    ASSERT_TRUE(exportpng(s, dir / "PIC.FY"));
    const std::vector<uint8_t> b = slurp(dir / "PIC.png");
    // Eight signature bytes plus the 25-byte IHDR chunk make 33. Bytes 24 and 25 are the IHDR bit
    // depth and colour type.
    ASSERT_GT(b.size(), 33u);
    EXPECT_EQ(b[24], 8);  // bit depth
    EXPECT_EQ(b[25], 3);  // colour type: palette

    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&img, b.data(), b.size()));
    ASSERT_EQ(img.width, 21u);
    ASSERT_EQ(img.height, 9u);
    img.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
    ASSERT_TRUE(png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr));
    const std::array<Rgb, 256> t = displaytable(s.palettes);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 21; ++x) {
            const uint8_t* p = &rgb[(y * 21 + x) * 3];
            // The lookup uses the raw byte, so pixel (3,3), set to 249, is checked against t[249],
            // which is pure red.
            ASSERT_EQ((Rgb{p[0], p[1], p[2]}), t[s.image.byte(x, y)]) << x << "," << y;
        }
    EXPECT_EQ(t[249], (Rgb{255, 0, 0}));
}

TEST(PngExport, Failures) {
    TempDir dir;
    Palettes p;
    // An empty image gives 18, and a folder that does not exist gives 40.
    EXPECT_EQ(writepng(dir / "E.png", Image8(), p).errorcode(), "18");
    EXPECT_EQ(writepng(dir / "no" / "E.png", Image8(2, 2), p).errorcode(), "40");
    // Only the last extension is replaced, and the dot in a folder name stays.
    EXPECT_EQ(pngname("a/b.c/PLOT.FY"), fs::path("a/b.c/PLOT.png"));
}

}  // namespace
}  // namespace fylex
