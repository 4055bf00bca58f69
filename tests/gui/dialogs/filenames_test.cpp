// The name rules of the Load and Save dialog: patterns, the extension check and the
// lookup of names typed in capitals.
#include "dialogs/filenames.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace fylex {
namespace {

namespace fs = std::filesystem;

TEST(FileNames, ExtensionCheck) {
    const struct {
        const char* typed;
        bool passes;
        const char* after;
    } cases[] = {
        {"PLOT", true, "PLOT.FY"},
        {"PLOT.", true, "PLOT.FY"},
        {"PLOT.FY", true, "PLOT.FY"},
        {"PLOT.BMP", false, "PLOT.BMP"},
        {"PLOT.fy", false, "PLOT.fy"},    // capitals exactly
        {"PLOT.FY.", false, "PLOT.FY."},  // the extension runs from the first dot
        {"../PLOT.FY", false, "../PLOT.FY"},
        {"SUB/PLOT", true, "SUB/PLOT.FY"},
        {".", true, ".FY"},
    };
    for (const auto& c : cases) {
        std::string name = c.typed;
        EXPECT_EQ(extensioncheck(name, ".FY"), c.passes) << c.typed;
        EXPECT_EQ(name, c.after) << c.typed;
    }
}

TEST(FileNames, Patterns) {
    // haswildcard looks for '*' or '?'. splitpattern cuts after the last slash, giving the folder
    // with its slash and the pattern, or an empty folder when there is no slash.
    EXPECT_TRUE(haswildcard("*.FY"));
    EXPECT_TRUE(haswildcard("PLOT?.FY"));
    EXPECT_FALSE(haswildcard("PLOT.FY"));
    EXPECT_EQ(splitpattern("SUB/DEEP/*.FY"),
              std::make_pair(std::string("SUB/DEEP/"), std::string("*.FY")));
    EXPECT_EQ(splitpattern("*.PL"), std::make_pair(std::string(), std::string("*.PL")));

    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.FY", "plot.fy", true},
        {"*.FY", "PLOT.FY", true},
        {"*.FY", "plot.bmp", false},
        {"*.FY", "plot.fyx", false},
        {"P?OT.*", "plot.fy", true},
        {"P?OT.*", "plt.fy", false},
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"*", "anything", true},
        {"T*E.FY", "title.fy", true},
        {"*A*B", "xxAyyB", true},
        {"*A*B", "xxAyyBz", false},
        {"?", "", false},
        {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcardmatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FileNames, CompanionFiles) {
    // companion swaps the extension after the last dot for the given one, or appends it when there
    // is none, and keeps the folder.
    EXPECT_EQ(companion("/d/COLORS.XYZ", ".pl"), fs::path("/d/COLORS.pl"));
    EXPECT_EQ(companion("PLOT.FY", ".bmp"), fs::path("PLOT.bmp"));
    EXPECT_EQ(companion("PLOT", ".pl"), fs::path("PLOT.pl"));
}

// The fixture builds a temporary tree with lower, mixed and upper case names, a pair that differ
// only in case, and a subfolder.
class ResolveName : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        fs::create_directory(root / "sub");
        for (const char* n :
             {"plot.fy", "Mixed.FY", "both.fy", "BOTH.FY", "sub/deep.fy", "colors.pl", "PIC.BMP"})
            std::ofstream(root / n) << "x";
    }
    QTemporaryDir dir;
    fs::path root;
};

TEST_F(ResolveName, ExactFirstThenWithoutCase) {
    // resolvename returns an existing exact name first, and otherwise a match that ignores case.
    // If nothing matches, even for a missing folder, the typed path comes back unchanged. With
    // Whole, folders and the full name are matched without case. With BaseOnly only the base name
    // is, so "COLORS.PL" misses "colors.pl" and "PIC.bmp" misses "PIC.BMP". "Both.Fy" finds
    // "BOTH.FY" because capitals sort before lower case.
    const struct {
        const char* typed;
        CaseMatch rule;
        const char* found;
    } cases[] = {
        {"plot.fy", CaseMatch::Whole, "plot.fy"},
        {"PLOT.FY", CaseMatch::Whole, "plot.fy"},
        {"MIXED.FY", CaseMatch::Whole, "Mixed.FY"},
        {"BOTH.FY", CaseMatch::Whole, "BOTH.FY"},  // the exact name wins
        {"both.fy", CaseMatch::Whole, "both.fy"},
        {"Both.Fy", CaseMatch::Whole, "BOTH.FY"},  // several: the first in sorted order
        {"SUB/DEEP.FY", CaseMatch::Whole, "sub/deep.fy"},
        {"NEW.FY", CaseMatch::Whole, "NEW.FY"},
        {"NOSUB/DEEP.FY", CaseMatch::Whole, "NOSUB/DEEP.FY"},
        {"COLORS.pl", CaseMatch::BaseOnly, "colors.pl"},
        {"COLORS.PL", CaseMatch::BaseOnly, "COLORS.PL"},  // the extension must be as written
        {"PIC.bmp", CaseMatch::BaseOnly, "PIC.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvename(root / c.typed, c.rule), root / c.found) << c.typed;
}

}  // namespace
}  // namespace fylex
