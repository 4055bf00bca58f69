// The picture as a one-page PDF: structure, the run-length coding, and the page as a
// PDF reader renders it (read back with poppler's tools).
#include "print/pdfpicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../files/filetestutil.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> rundecode(const std::vector<uint8_t>& in) {
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i < in.size()) {
        const int len = in[i++];
        if (len == 128) return out;
        if (len < 128) {
            out.insert(out.end(), in.begin() + i, in.begin() + i + len + 1);
            i += len + 1;
        } else {
            out.insert(out.end(), 257 - len, in[i++]);
        }
    }
    ADD_FAILURE() << "no end marker";
    return out;
}

TEST(PdfPicture, RunLengthRoundTrip) {
    std::vector<std::vector<uint8_t>> inputs = {
        {}, {7}, {1, 2}, {3, 3}, std::vector<uint8_t>(300, 9), {1, 2, 3, 3, 3, 4, 5, 5}};
    std::vector<uint8_t> mixed;
    for (int i = 0; i < 1000; ++i) mixed.push_back(static_cast<uint8_t>((i / 3) * 7 + i % 2));
    inputs.push_back(mixed);
    std::vector<uint8_t> literal;
    for (int i = 0; i < 500; ++i) literal.push_back(static_cast<uint8_t>(i));
    inputs.push_back(literal);
    for (const auto& in : inputs) {
        const std::vector<uint8_t> enc = runlengthpdf(in.data(), in.size());
        ASSERT_FALSE(enc.empty());
        EXPECT_EQ(enc.back(), 128);
        EXPECT_EQ(rundecode(enc), in);
    }
    // Long runs shrink to two bytes per 128.
    EXPECT_EQ(runlengthpdf(std::vector<uint8_t>(256, 1).data(), 256).size(), 5u);
}

// A 64 x 48 image: left half colour index 0 (red), right half index 1 (blue).
Image8 halves() {
    Image8 img(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 32; x < 64; ++x) img.setindex(x, y, 1);
    return img;
}

std::array<Rgb, 256> redblue() {
    std::array<Rgb, 256> t{};
    t[kColorOffset] = {255, 0, 0};
    t[kColorOffset + 1] = {0, 0, 255};
    return t;
}

TEST(PdfPicture, ObjectsAndCrossReference) {
    const std::vector<uint8_t> bytes = encodepicturepdf(halves(), redblue());
    const std::string pdf(bytes.begin(), bytes.end());
    ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    // Every cross-reference entry points at its object.
    const size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    for (int k = 1; k <= 5; ++k) {
        const size_t off = std::stoul(pdf.substr(xref + 5 + 4 + 20 * k, 10));
        EXPECT_EQ(pdf.compare(off, std::to_string(k).size() + 6, std::to_string(k) + " 0 obj"), 0)
            << k;
    }
    EXPECT_NE(pdf.find("/Width 64 /Height 48"), std::string::npos);
    EXPECT_NE(pdf.find("[/Indexed /DeviceRGB 255 <000000"), std::string::npos);
    // Scale 38 (2479 / 64) puts the picture 2432 pixels wide, 23 pixels from the left
    // and 300 from the top of a 300 dpi A4 page; the page is 842 points high.
    EXPECT_NE(pdf.find("q 583.680 0 0 437.760 5.520 332.240 cm /Im1 Do Q"), std::string::npos);
}

TEST(PdfPicture, EmptyImageIsNotWritten) {
    std::string why;
    EXPECT_TRUE(encodepicturepdf(Image8(), redblue(), &why).empty());
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(
        writepicturepdf(fs::temp_directory_path() / "fylex-never.pdf", Image8(), redblue(), &why));
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "fylex-never.pdf"));
}

TEST(PdfPicture, UnwritablePlaceFails) {
    std::string why;
    EXPECT_FALSE(writepicturepdf("/nonexistent-dir/x.pdf", halves(), redblue(), &why));
    EXPECT_FALSE(why.empty());
}

std::string slurp(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string run(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// A PDF reader sees one A4 page and draws the picture in its colours where it belongs.
TEST(PdfPicture, ReaderRendersThePicture) {
    ASSERT_EQ(std::system("command -v pdfinfo >/dev/null && command -v pdftoppm >/dev/null"), 0)
        << "pdfinfo and pdftoppm (poppler-utils) are needed";
    const fs::path dir = fs::temp_directory_path() / "fylex-pdfpicture-test";
    fs::create_directories(dir);
    const fs::path pdf = dir / "pic.pdf";
    ASSERT_TRUE(writepicturepdf(pdf, halves(), redblue()));
    const std::string info = run("pdfinfo " + pdf.string() + " 2>&1");
    EXPECT_EQ(testing::reportfield(info, "Pages"), "1") << info;
    EXPECT_EQ(testing::reportfield(info, "Page size").substr(0, 13), "595 x 842 pts") << info;
    EXPECT_EQ(info.find("Syntax Error"), std::string::npos) << info;

    // 72 dpi: one pixel per point. The picture covers x 5.5 .. 589.2, y 72 .. 509.8.
    ASSERT_EQ(
        std::system(("pdftoppm -r 72 " + pdf.string() + " " + (dir / "page").string()).c_str()), 0);
    const std::string ppm = slurp(dir / "page-1.ppm");
    ASSERT_EQ(ppm.rfind("P6\n595 842\n255\n", 0), 0u);
    const size_t start = std::string("P6\n595 842\n255\n").size();
    auto pixel = [&](int x, int y) {
        const size_t o = start + (static_cast<size_t>(y) * 595 + x) * 3;
        return std::array<int, 3>{static_cast<uint8_t>(ppm[o]), static_cast<uint8_t>(ppm[o + 1]),
                                  static_cast<uint8_t>(ppm[o + 2])};
    };
    EXPECT_EQ(pixel(100, 300), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(500, 300), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixel(300, 40), (std::array<int, 3>{255, 255, 255}));   // the top inch
    EXPECT_EQ(pixel(300, 600), (std::array<int, 3>{255, 255, 255}));  // below the picture
    fs::remove_all(dir);
}

}  // namespace
}  // namespace fylex
