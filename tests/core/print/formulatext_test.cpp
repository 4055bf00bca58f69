// Breaking formula texts into the listing's rows of at most 80 characters.
#include "print/formulatext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fylex {
namespace {

std::string rep(int n, char c) { return std::string(n, c); }
const std::string kIndent = "    ";

// Eight words of nine letters, each followed by a blank.
std::string words(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "abcdefghi ";
    return s;
}

struct FormulaCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
};

class FormulaRows : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaRows, AsPrinted) {
    const FormulaCase& c = GetParam();
    EXPECT_EQ(formularows(c.text), c.rows);
    for (const std::string& row : formularows(c.text)) {
        EXPECT_LE(row.size(), 80u) << row;
        EXPECT_EQ(row.substr(0, 4), kIndent);
    }
}

const FormulaCase kCases[] = {
    {"Empty", "", {"    "}},
    {"OneLine", "z=z*z+c", {"    z=z*z+c"}},
    {"LineFeedIgnored", "z=z*z\n+c", {"    z=z*z+c"}},
    {"CarriageReturnEndsRow", "z=sqr(z)\r\n+c", {"    z=sqr(z)", "    +c"}},
    {"TrailingCarriageReturnLeavesEmptyRow", "z=c\r\n", {"    z=c", "    "}},
    // A tab fills to one less than a multiple of 8, at least one blank.
    {"TabAtRowStart", "\tz", {"       z"}},
    {"TabAfterTwo", "ab\tz", {"    ab z"}},
    {"TabAtTabPosition", "abc\tz", {"    abc" + rep(8, ' ') + "z"}},
    // A tab that reaches the width cuts the row to 80 and ends it.
    {"TabAtTheEdge", rep(75, 'a') + "\tb", {kIndent + rep(75, 'a') + " ", "    b"}},
    // The 81st character breaks the row at its last blank; the word moves down.
    {"BreakAtLastBlank", words(8), {kIndent + words(7).substr(0, 69), kIndent + "abcdefghi "}},
    // A blank as the 81st character just ends the row.
    {"BlankAsEightyFirst", rep(76, 'x') + " yz", {kIndent + rep(76, 'x'), "    yz"}},
    // No blank to break at: cut at 80, the rest continues on the next row.
    {"UnbrokenRunCutAtEighty", rep(100, 'x'), {kIndent + rep(76, 'x'), kIndent + rep(24, 'x')}},
    {"UnbrokenRunOverThreeRows",
     rep(160, 'y'),
     {kIndent + rep(76, 'y'), kIndent + rep(76, 'y'), kIndent + rep(8, 'y')}},
    // A blank right after the indent still breaks there.
    {"LeadingBlank", " " + rep(80, 'q'), {"    ", kIndent + rep(76, 'q'), kIndent + "qqqq"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormulaRows, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(FormulaRows, LongFormulaKeepsEveryCharacter) {
    // Dropping only the blanks at the breaks, the rows hold the whole text in order.
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += 'z';
        text += std::to_string(i);
        text += "=z*z+c";
        text += i % 7 ? ' ' : '\t';
    }
    std::string joined, expected;
    for (const std::string& row : formularows(text))
        for (char c : row.substr(4))
            if (c != ' ') joined += c;
    for (char c : text)
        if (c != ' ' && c != '\t') expected += c;
    EXPECT_EQ(joined, expected);
}

}  // namespace
}  // namespace fylex
