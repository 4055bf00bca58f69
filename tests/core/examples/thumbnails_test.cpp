// The thumbnails built into the program: one for each preset, each what the engine
// plots for its preset now, in the layout of the bitmaps the program writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/plot.h"
#include "examples/examples.h"
#include "files/bitmapfile.h"
#include "formulas/steptable.h"
#include "thumbnails/examplethumbnails.h"
#include "thumbnails/thumbnailplot.h"

namespace fylex {
namespace {

// Each built-in thumbnail is what the engine plots for its preset now, laid out as the
// bitmaps the program writes: colour table entries 10..245 are the preset's palette, the
// pixels its indexes + 10.
TEST(ExampleThumbnails, EachIsAFreshPlotOfItsPreset) {
    for (int n = 1; n <= kExampleCount; ++n) {
        SCOPED_TRACE(stepinfo(n).code);
        const std::string name = thumbnailname(n);
        const std::span<const uint8_t> built = examplethumbnail(name);
        if (name.empty()) {
            EXPECT_TRUE(built.empty());
            continue;
        }
        ASSERT_FALSE(built.empty()) << name;
        std::string reason;
        const auto info = readbitmapheader(built, &reason);
        ASSERT_TRUE(info.has_value()) << reason;
        EXPECT_EQ(info->width, kThumbWidth);
        EXPECT_EQ(info->height, kThumbHeight);
        EXPECT_EQ(info->bitcount, 8);
        EXPECT_EQ(info->compression, kBiRle8);
        ASSERT_EQ(info->colors.table.size(), 256u);

        Session plotted(kThumbWidth, kThumbHeight);
        ASSERT_TRUE(plotexample(plotted, n));
        BitmapBytes fresh = makebitmap(plotted.image, plotted.palettes, false);
        fresh.fileheader.insert(fresh.fileheader.end(), fresh.body.begin(), fresh.body.end());
        EXPECT_TRUE(std::vector<uint8_t>(built.begin(), built.end()) == fresh.fileheader)
            << name << " is not what the preset plots now";
        const int pal = examplepreset(n).palette;
        EXPECT_EQ(plotted.palettes.curpalette, pal);
        for (int i = 0; i < 236; ++i)
            ASSERT_EQ(info->colors.table[static_cast<size_t>(i + 10)],
                      plotted.palettes.livepalette[static_cast<size_t>(pal)][static_cast<size_t>(i)]
                          .rgb())
                << "entry " << i;

        // Only colours of the palette: a byte outside 10..245 would show a reserved colour
        // of the display (and does not survive the bitmap file).
        for (int y = 0; y < kThumbHeight; ++y)
            for (int x = 0; x < kThumbWidth; ++x) {
                const int b = plotted.image.byte(x, y);
                ASSERT_TRUE(b >= 10 && b <= 245) << "(" << x << ", " << y << "): " << b;
            }

        Palettes p;
        const BitmapPicture pic = decodebitmap(built, p, false);
        ASSERT_TRUE(pic.status);
        EXPECT_EQ(pic.image, plotted.image);
    }
    EXPECT_TRUE(examplethumbnail("P50BITMAP").empty());  // type 51
    EXPECT_TRUE(examplethumbnail("P91BITMAP").empty());  // f0
}

}  // namespace
}  // namespace fylex
