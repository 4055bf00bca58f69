// fylex-cli listing and render --pdf, run as a separate process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "clitestfixture.h"
#include "engine/plot.h"
#include "figure/figureops.h"
#include "files/functionfile.h"
#include "platform/headlesshost.h"
#include "print/listing.h"
#include "print/pdfpicture.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

struct PrintCli : clitest::ProcessCliTest {
    // A function file whose first figure has fun #1 and a formula, whose second figure
    // has no formula at all and whose third has 333 iterations; the third is current.
    fs::path listingfile() {
        Session s(160, 120);
        setstartupdefaults(s);
        s.fig.z = "p0; z^2+c";
        s.fig.formula = "z=z*z+c";
        switchfigure(s, 1);
        s.fig.z = "";
        s.fig.z2 = "";
        s.fig.formula = "";
        switchfigure(s, 2);
        s.fig.iterations = 333;
        const fs::path fy = dir / "LIST.FY";
        EXPECT_TRUE(savefunction(s, fy));
        return fy;
    }
};

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(PrintCli, ListingOfEveryFigureWithAFormula) {
    const fs::path fy = listingfile();
    ASSERT_EQ(run("listing " + fy.string()), 0) << err();
    const std::string text = out();
    // The page header names the file; the first figure follows.
    EXPECT_EQ(text.rfind("\n\n    LIST.FY\n \n    fn #1: p0; z^2+c\n    Type: 0 Arg: ", 0), 0u)
        << text;
    // Figures 1, 3 and 4: three listings, one page.
    EXPECT_EQ(count(text, "\n \n"), 3);
    EXPECT_EQ(count(text, "  Iterations: 333  "), 1);
    EXPECT_EQ(count(text, "    Formula:\n    z=z*z+c\n"), 1);
    EXPECT_EQ(count(text, "\f"), 0);
    EXPECT_EQ(err(), "");

    // The same rows as the listing of the loaded file.
    Session s;
    ASSERT_TRUE(loadfunction(s, fy));
    std::string want = "\n\n    LIST.FY\n";
    for (const std::string& row : listingrows(s)) want += row + "\n";
    EXPECT_EQ(text, want);
}

TEST_F(PrintCli, ListingOfOneFigure) {
    const fs::path fy = listingfile();
    ASSERT_EQ(run("listing --figure 3 " + fy.string()), 0) << err();
    EXPECT_EQ(count(out(), "\n \n"), 1);
    EXPECT_EQ(count(out(), "  Iterations: 333  "), 1);
    // A figure without a formula lists nothing but the header.
    ASSERT_EQ(run("listing --figure 2 " + fy.string()), 0) << err();
    EXPECT_EQ(out(), "\n\n    LIST.FY\n");
}

TEST_F(PrintCli, ListingInPages) {
    const fs::path fy = listingfile();
    ASSERT_EQ(run("listing --lines-per-page 9 " + fy.string()), 0) << err();
    const std::string text = out();
    ASSERT_GE(count(text, "\f"), 3);
    size_t start = 0;
    for (size_t ff = text.find('\f');; ff = text.find('\f', start)) {
        const std::string page = text.substr(start, ff == std::string::npos ? ff : ff - start);
        EXPECT_EQ(page.rfind("\n\n    LIST.FY\n", 0), 0u) << page;
        EXPECT_LE(count(page, "\n"), 10) << page;
        if (ff == std::string::npos) break;
        EXPECT_EQ(count(page, "\n"), 10) << page;  // every page but the last is full
        start = ff + 1;
    }
}

TEST_F(PrintCli, ListingOfAFileThatCannotBeRead) {
    EXPECT_EQ(run("listing " + (dir / "MISSING.FY").string()), 1);
    EXPECT_NE(err().find("Can't locate file."), std::string::npos) << err();
    EXPECT_EQ(out(), "");
    std::ofstream(dir / "JUNK.FY") << "not a function file at all";
    EXPECT_EQ(run("listing " + (dir / "JUNK.FY").string()), 1);
    EXPECT_NE(err().find("not a valid Fylex file"), std::string::npos) << err();
}

TEST_F(PrintCli, RenderWritesTheLayoutAsAOnePagePdf) {
    Session s(160, 120);
    setstartupdefaults(s);
    HeadlessHost host;
    plotcommand(s, true);
    ASSERT_TRUE(newplot(s, host).complete);
    const std::vector<uint8_t> bytes = encodepicturepdf(s.image, displaytable(s.palettes));
    const std::string want(bytes.begin(), bytes.end());

    const fs::path png = dir / "p.png", pdf = dir / "p.pdf", only = dir / "ONLY.PDF";
    ASSERT_EQ(run("render --size 160x120 -o " + png.string() + " --pdf " + pdf.string()), 0)
        << err();
    EXPECT_TRUE(fs::exists(png));
    EXPECT_EQ(slurp(pdf), want);
    ASSERT_EQ(run("render --size 160x120 -o " + only.string()), 0) << err();
    EXPECT_EQ(out(), only.string() + "\n");
    EXPECT_EQ(slurp(only), want);

    ASSERT_EQ(std::system("command -v pdfinfo >/dev/null"), 0) << "pdfinfo (poppler-utils)";
    ASSERT_EQ(
        std::system(
            ("pdfinfo " + pdf.string() + " >" + (dir / "info.txt").string() + " 2>&1").c_str()),
        0);
    const std::string info = slurp(dir / "info.txt");
    EXPECT_EQ(testing::reportfield(info, "Pages"), "1") << info;

    // A PDF that cannot be written fails after the plot with the file's name.
    EXPECT_EQ(run("render --size 160x120 -o " + png.string() + " --pdf /nonexistent-dir/x.pdf"), 1);
    EXPECT_NE(err().find("PDF file '/nonexistent-dir/x.pdf'"), std::string::npos) << err();
}

}  // namespace
}  // namespace fylex
