// The listing with comments: the same names as the plain listing on every real file,
// and the comment beside each brace.
#include "files/partitles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fylex {
namespace {

namespace fs = std::filesystem;

// Every .par and .frm fixture is read whole and listed twice, once by listparentries and once by
// listpartitles, and the names must match one for one.
TEST(ParTitles, NamesAgreeWithThePlainListingOnEveryRealFile) {
    const fs::path dir = fs::path(FYLEX_FIXTURES) / "fractint";
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".par" && e.path().extension() != ".frm") continue;
        SCOPED_TRACE(e.path().filename().string());
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // Each listing gets its own ParText built from the same text, so both start from identical
        // input.
        ParText a(ss.str()), b(ss.str());
        const std::vector<std::string> names = listparentries(a);
        const std::vector<ParTitle> titles = listpartitles(b);
        ASSERT_EQ(titles.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(titles[i].name, names[i]);
        ++files;
    }
    // At least six fixtures must be seen, so an empty or misplaced folder cannot pass with no
    // checks.
    EXPECT_GE(files, 6);
}

TEST(ParTitles, TheCommentIsTheRestOfTheFirstLine) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // A comment counts only when ';' follows the brace on the same line. It is trimmed, a tab
    // inside it becomes a space, it stops at '}' or at the line end, and it is cut to
    // kParCommentCapacity. A word after the last '}' is an entry too, as 'type=mandel' and 'B'
    // show.
    const Case cases[] = {
        {"A { ; first one\n type=mandel }\nB {\n ; not beside the brace\n type=julia }\n",
         {{"A", "first one"}, {"B", ""}}},
        {"A {;tight} B { ;   padded   \r\n}", {{"A", "tight"}, {"B", "padded"}}},
        {"; comment line\nA\t{\t; tab\tinside\n}", {{"A", "tab inside"}}},
        {"A { ; ends early } type=mandel }", {{"A", "ends early"}, {"type=mandel", ""}}},
        {"A { ;\n}\nB", {{"A", ""}, {"B", ""}}},
        {"A { ; " + std::string(200, 'x') + "\n}", {{"A", std::string(kParCommentCapacity, 'x')}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParText t(c.text);
        const std::vector<ParTitle> got = listpartitles(t);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.expected[i].first);
            EXPECT_EQ(got[i].comment, c.expected[i].second);
        }
    }
}

TEST(ParTitles, FileFailuresGiveTheListingMessages) {
    // Starts non-empty to show that a failed listing clears the list.
    std::vector<ParTitle> titles{{"stale", ""}};
    const ParStatus missing = listparfile(fs::path(FYLEX_FIXTURES) / "no-such.par", titles);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.text, kParMissingText);
    EXPECT_EQ(missing.caption, kParIoCaption);
    EXPECT_TRUE(titles.empty());
    // A folder given in place of a file yields the same missing-file text.
    const ParStatus folder = listparfile(fs::path(FYLEX_FIXTURES), titles);
    EXPECT_EQ(folder.text, kParMissingText);

    // demo.par holds two entries, and the first one carries its comment.
    const ParStatus ok = listparfile(fs::path(FYLEX_FIXTURES) / "fractint" / "demo.par", titles);
    ASSERT_TRUE(ok);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].name, "Mandel_Demo");
    EXPECT_EQ(titles[0].comment, "PAR for initialization of Fractint demo");
}

}  // namespace
}  // namespace fylex
