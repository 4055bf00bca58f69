#include "files/filestatus.h"

#include <gtest/gtest.h>

namespace fylex {
namespace {

// Only a load that read the figures and missed the bitmap beside them may go on without
// the picture; a file that is not ours, a success and every other failure may not.
TEST(FileStatus, FiguresOnlyIsTheMissingBitmapOfAGoodFile) {
    const struct {
        const char* what;
        FileStatus st;
        bool badfile;
        bool figuresonly;
    } cases[] = {
        {"bitmap missing", FileStatus::failure(FileError::NoBitmapBeside, "x"), false, true},
        {"same code, not ours", FileStatus::failure(FileError::NoBitmapBeside, "x"), true, false},
        {"record cut short", FileStatus::failure(FileError::ShortRecord, "x"), false, false},
        {"bitmap palette", FileStatus::failure(FileError::BitmapPalette, "x"), false, false},
        {"cannot open", FileStatus::missing("x"), false, false},
        {"success", FileStatus::success(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileStatus st = c.st;
        st.badfile = c.badfile;
        EXPECT_EQ(st.figuresonly(), c.figuresonly);
    }
}

// The messages show the code as its number, and nothing where there is no code.
TEST(FileStatus, CodeTextIsTheNumberShown) {
    EXPECT_EQ(FileStatus::success().errorcode(), "");
    EXPECT_EQ(FileStatus::missing("x").errorcode(), "");
    // The per-slot codes count up from their first code by slot number.
    EXPECT_EQ(codetext(otherrecordcode(0)), "10");
    EXPECT_EQ(codetext(otherrecordcode(3)), "13");
    EXPECT_EQ(codetext(otheroffsetcode(2)), "16");
    EXPECT_EQ(codetext(shortrecordcode(1)), "26");
}

}  // namespace
}  // namespace fylex
