// Pages of the listing and the place of the printed picture.
#include "print/pagelayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fylex {
namespace {

std::vector<std::string> numbered(int n) {
    std::vector<std::string> rows;
    for (int i = 1; i <= n; ++i) rows.push_back("row " + std::to_string(i));
    return rows;
}

const std::vector<std::string> kHeader = {"", "", "    FRACTAL.FY"};

TEST(PageLayout, LinesPerPage) {
    EXPECT_EQ(linesperpage(3300, 55), 59);
    EXPECT_EQ(linesperpage(3300, 56), 57);  // 58 whole lines
    EXPECT_EQ(linesperpage(100, 200), 0);
    EXPECT_EQ(linesperpage(100, 0), 0);
}

TEST(PageLayout, HeaderText) { EXPECT_EQ(pageheader("FRACTAL.FY"), kHeader); }

// With 59 as the last row a page holds 60 rows: the header and 57 listing rows. The
// next row begins the following page below a new header.
TEST(PageLayout, SixtyRowsPerPage) {
    const auto pages = paginate(numbered(120), "FRACTAL.FY", 59);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), 60u);
    EXPECT_EQ(pages[1].size(), 60u);
    EXPECT_EQ(pages[2].size(), 3u + 6u);
    for (const auto& p : pages)
        EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 3), kHeader);
    EXPECT_EQ(pages[0][3], "row 1");
    EXPECT_EQ(pages[0][59], "row 57");
    EXPECT_EQ(pages[1][3], "row 58");
    EXPECT_EQ(pages[2].back(), "row 120");
}

TEST(PageLayout, FullLastPageLeavesAPageWithItsHeader) {
    const auto pages = paginate(numbered(57), "A.FY", 59);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].back(), "row 57");
    EXPECT_EQ(pages[1], pageheader("A.FY"));
}

TEST(PageLayout, NoRowsIsOneHeaderPage) {
    const auto pages = paginate({}, "", 59);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], pageheader(""));
}

// A page too short for its header still takes one row per page and ends.
TEST(PageLayout, TinyPages) {
    for (int lpp : {0, 1, 2, 3}) {
        const auto pages = paginate(numbered(5), "X", lpp);
        EXPECT_EQ(pages.size(), 6u) << lpp;
        EXPECT_EQ(pages[0][3], "row 1") << lpp;
    }
}

struct PlaceCase {
    int pagew, pageh, dpi, w, h;
    PicturePlace want;
};

TEST(PageLayout, PicturePlace) {
    const PlaceCase cases[] = {
        // 640 wide on 2400 printer pixels: factor 3, 1920 wide, 240 from the left,
        // one inch from the top.
        {2400, 3300, 300, 640, 480, {3, 240, 300}},
        // Wider than the paper: factor 1, centred (cut equally at both sides).
        {2400, 3300, 300, 3000, 200, {1, -300, 300}},
        {600, 800, 75, 640, 480, {1, -20, 75}},
        // A landscape page: the width would allow 5, the height below the top inch 4.
        {3300, 2400, 300, 640, 480, {4, 370, 300}},
        // Exactly fitting.
        {1024, 4000, 100, 512, 384, {2, 0, 100}},
    };
    for (const PlaceCase& c : cases) {
        const PicturePlace p = pictureplace(c.pagew, c.pageh, c.dpi, c.w, c.h);
        EXPECT_EQ(p.scale, c.want.scale) << c.pagew << " " << c.w;
        EXPECT_EQ(p.x, c.want.x) << c.pagew << " " << c.w;
        EXPECT_EQ(p.y, c.want.y) << c.pagew << " " << c.w;
    }
}

}  // namespace
}  // namespace fylex
