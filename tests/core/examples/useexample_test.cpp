// "Use Example": which text names the type, what the preset leaves in the figure and its
// slot, and the thumbnail drawn in the middle of the image in palette 10.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/typecode.h"
#include "examples/examples.h"
#include "figure/figureops.h"
#include "files/bitmapfile.h"
#include "formulas/steptable.h"
#include "thumbnails/examplethumbnails.h"
#include "userformula/compiler.h"

namespace fylex {
namespace {

// Copies the built-in thumbnail bytes for a name into a vector, the form useexample's thumbnail
// source returns. The missing-thumbnail test passes a lambda that returns an empty vector instead.
std::vector<uint8_t> builtin(const std::string& name) {
    const std::span<const uint8_t> b = examplethumbnail(name);
    return {b.begin(), b.end()};
}

// Texts that name a type or compile: "Use Example" shows no message box.
void nobox(const std::string& text, const std::string& caption) {
    // Passed as useexample's message-box callback wherever no box is expected, so any call to it
    // fails the test and reports its caption and text.
    ADD_FAILURE() << "message box " << caption << " " << text;
}

// A session with a picture and a current palette that "Use Example" must replace.
Session busysession(int w = 1024, int h = 768) {
    Session s(w, h);
    setstartupdefaults(s);
    // Each pixel holds (x + y) % 200, a pattern unlike the uniform 10 that a shown example leaves
    // around its thumbnail.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.image.setindex(x, y, (x + y) % 200);
    // Palette 3 is shown first, so switching to palette 10 is visible as a change.
    showpalette(s.palettes, 3);
    return s;
}

// The thumbnail as image bytes and its colours, decoded on their own.
struct Decoded {
    Image8 image;
    Palettes palettes;
};
// Decodes the named built-in thumbnail at kThumbWidth by kThumbHeight into its own Palettes,
// giving the reference that the session's image and palette 10 are compared with. A failed decode
// is reported, but the function still returns.
Decoded decodethumbnail(const std::string& name) {
    Decoded d;
    const std::vector<uint8_t> bytes = builtin(name);
    BitmapPicture p = decodebitmap(bytes, d.palettes, false, kThumbWidth, kThumbHeight);
    EXPECT_TRUE(p.status) << name;
    d.image = p.image;
    return d;
}

TEST(UseExample, P0GivesItsPresetAndTheThumbnailCentred) {
    Session s = busysession();
    // With type "0" the preset comes from the first text, and the second text is not read.
    const UseExample r = useexample(s, "0", "p0; z^2+c", "whatever", builtin, nobox);
    ASSERT_EQ(r, UseExample::Shown);

    const Figure& f = s.fig;
    // Julia type 11 is one that isjulia accepts.
    EXPECT_EQ(f.julia, 11);
    EXPECT_EQ(f.cr, -0.758688);
    EXPECT_EQ(f.ci, -0.107818);
    EXPECT_EQ(f.rmin, -0.451259);
    EXPECT_EQ(f.imax, 0.810509);
    EXPECT_EQ(f.rmax, 0.719448);
    EXPECT_EQ(f.imin, -0.067521);
    EXPECT_EQ(f.iterations, 200);
    EXPECT_EQ(f.limitflag, 3);
    EXPECT_EQ(f.qfactor, 65);
    EXPECT_EQ(f.phflag, 1);
    // z keeps the whole first text, label included, while z2 is emptied.
    EXPECT_EQ(f.z, "p0; z^2+c");
    EXPECT_EQ(f.z2, "");
    // The size becomes 96 by 72, the thumbnail's size, with slicing on.
    EXPECT_EQ(f.rsteps, 96);
    EXPECT_EQ(f.isteps, 72);
    EXPECT_EQ(f.sliceflag, 1);

    // The packed slot holds the example.
    Session check(1024, 768);
    // A fresh session unpacks the current slot, so these checks read the packed record, not s.fig.
    check.figures = s.figures;
    check.curfigure = s.curfigure;
    unpackfigure(check, check.figures[static_cast<size_t>(check.curfigure)]);
    EXPECT_EQ(check.fig.cr, f.cr);
    EXPECT_EQ(check.fig.rsteps, 96);
    EXPECT_EQ(check.fig.sliceflag, 1);
    EXPECT_EQ(check.fig.z, f.z);

    // Palette 10 shown, with the thumbnail's colours, and kept in its stored block.
    EXPECT_EQ(s.palettes.curpalette, 10);
    const Decoded thumb = decodethumbnail("P00BITMAP");
    EXPECT_EQ(s.palettes.livepalette[10], thumb.palettes.livepalette[10]);
    // Entries 0 to 235 of the stored block must match the live palette; entries past 235 are not
    // compared.
    for (int i = 0; i < 236; ++i) {
        EXPECT_EQ(s.palettes.palettedata[10][static_cast<size_t>(i)].rgb(),
                  s.palettes.livepalette[10][static_cast<size_t>(i)].rgb())
            << i;
    }

    // The thumbnail at (464, 348); everything else palette index 0.
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            // 464 = (1024 - 96) / 2 and 348 = (768 - 72) / 2.
            const bool inside = x >= 464 && x < 464 + 96 && y >= 348 && y < 348 + 72;
            // The background byte expected around the thumbnail is 10.
            const uint8_t want = inside ? thumb.image.byte(x - 464, y - 348) : 10;
            if (s.image.byte(x, y) != want) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
                // Stops at the first wrong pixel, so a bad image gives one failure rather than
                // thousands.
                return;
            }
        }
}

TEST(UseExample, TheThumbnailIsCentredOnAnyImage) {
    const struct {
        int w, h, left, top;
    } cases[] = {{1024, 768, 464, 348}, {640, 480, 272, 204}, {97, 73, 0, 0}, {99, 75, 1, 1}};
    const Decoded thumb = decodethumbnail("P00BITMAP");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        Session s = busysession(c.w, c.h);
        ASSERT_EQ(useexample(s, "0", "p0", "", builtin, nobox), UseExample::Shown);
        EXPECT_EQ(s.image.byte(c.left, c.top), thumb.image.byte(0, 0));
        EXPECT_EQ(s.image.byte(c.left + 95, c.top + 71), thumb.image.byte(95, 71));
        // For 97 by 73 the thumbnail starts at column 0, so only the right-hand neighbour at
        // column 96 is checked.
        if (c.left > 0) {
            EXPECT_EQ(s.image.byte(c.left - 1, c.top), 10);
        }
        if (c.left + 96 < c.w) {
            EXPECT_EQ(s.image.byte(c.left + 96, c.top + 71), 10);
        }
    }
}

// Type "1", spaces around it included, takes the code from the second text. Every other type here,
// "10" and the empty one included, takes it from the first. A code text that names no type gives
// NoType.
TEST(UseExample, TypeOneReadsFunTwo) {
    const struct {
        const char* type;
        const char* fun1;
        const char* fun2;
        const char* want;  // the code of the preset used; "" for none
    } cases[] = {
        {"1", "p0; z^2+c", "d9", "d9"},
        {"1", "z*z+c", "b2; Newton/Halley map of Phoenix Curve", "b2"},
        {"1", "p0", "z*z", ""},
        {" 1 ", "p0", "", ""},
        {"0", "s7", "d9", "s7"},
        {"3", "e4", "d9", "e4"},
        {"10", "r2", "d9", "r2"},
        {"", "t5", "d9", "t5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "|" + c.fun1 + "|" + c.fun2);
        Session s = busysession(320, 240);
        const UseExample r = useexample(s, c.type, c.fun1, c.fun2, builtin, nobox);
        if (*c.want == '\0') {
            EXPECT_EQ(r, UseExample::NoType);
            continue;
        }
        EXPECT_EQ(r, UseExample::Shown);
        // typenumber turns the code's two characters into a step number; the step table label for
        // that number is what z must hold.
        const int n = typenumber(c.want[0], c.want[1]);
        EXPECT_EQ(s.fig.z, stepinfo(n).label);
    }
}

// Applying d6 leaves two texts, the p0 text in z and the d6 text in z2, and sets code1 to 3.
TEST(UseExample, D6KeepsTwoTexts) {
    Session s = busysession(320, 240);
    ASSERT_EQ(useexample(s, "0", "d6; cfn(z)+c", "", builtin, nobox), UseExample::Shown);
    EXPECT_EQ(s.fig.z, "p0; z^2+c");
    EXPECT_EQ(s.fig.z2, "d6; cfn(z)+c");
    EXPECT_EQ(s.fig.code1, 3);
}

// Codes with an empty preset, upper case included, return NoThumbnail and change only sliceflag,
// rsteps and isteps.
TEST(UseExample, AnEmptyEntryChangesOnlyTheSizeAndTheSlice) {
    for (const char* text : {"f3;", "F3", "f9; placeholder"}) {
        SCOPED_TRACE(text);
        Session s = busysession(320, 240);
        // A distinctive cr shows that the rest of the figure survives, both in s.fig and after
        // unpacking the slot.
        s.fig.cr = 0.125;
        const Session before = s;
        ASSERT_EQ(useexample(s, "0", text, "", builtin, nobox), UseExample::NoThumbnail);
        Figure expected = before.fig;
        expected.sliceflag = 1;
        expected.rsteps = 96;
        expected.isteps = 72;
        EXPECT_EQ(s.fig, expected);
        EXPECT_EQ(s.palettes, before.palettes);
        EXPECT_EQ(s.image, before.image);
        // The slot holds the packed figure.
        EXPECT_NE(s.figures[0], before.figures[0]);
        Session check(320, 240);
        check.figures = s.figures;
        unpackfigure(check, check.figures[0]);
        EXPECT_EQ(check.fig.rsteps, 96);
        EXPECT_EQ(check.fig.cr, 0.125);
    }
}

TEST(UseExample, AFormulaNamesNoTypeAndNothingChanges) {
    // Texts that are not a type code, the empty one included, return NoType with figure, slots,
    // palettes and image untouched.
    for (const char* text : {"z^2+c", "", "sin(z)+c", "pz", "x1; not a type"}) {
        SCOPED_TRACE(text);
        Session s = busysession(320, 240);
        const Session before = s;
        EXPECT_EQ(useexample(s, "0", text, "p0", builtin, nobox), UseExample::NoType);
        EXPECT_EQ(s.fig, before.fig);
        EXPECT_EQ(s.figures, before.figures);
        EXPECT_EQ(s.palettes, before.palettes);
        EXPECT_EQ(s.image, before.image);
    }
}

// A formula that does not compile gets the compiler's message box, as in New Plot, and
// changes nothing.
TEST(UseExample, AFormulaThatDoesNotCompileIsReported) {
    const struct {
        const char* type;
        const char* fun1;
        const char* fun2;
        const char* decides;
    } cases[] = {
        {"0", "z=F1#+z", "p0", "z=F1#+z"},
        {"1", "p0", "z*F2#", "z*F2#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decides);
        Session s = busysession(320, 240);
        const Session before = s;
        std::vector<std::pair<std::string, std::string>> boxes;
        // Records every box so that the test can check how many appeared and what they said.
        const auto report = [&boxes](const std::string& text, const std::string& caption) {
            boxes.emplace_back(caption, text);
        };
        EXPECT_EQ(useexample(s, c.type, c.fun1, c.fun2, builtin, report), UseExample::FormulaError);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first, "Syntax Error:");
        UserFormulas uf;
        // Compiling the deciding text directly, with a freshly reset formula set, gives the error
        // text that the box must show.
        resetformulas(uf);
        FormulaProgram program;
        const CompileResult compiled = formulacompile(uf, c.decides, false, {0, 0, 0, 0}, program);
        ASSERT_FALSE(compiled.ok);
        EXPECT_EQ(boxes[0].second, compiled.error.text);
        EXPECT_EQ(s.fig, before.fig);
        EXPECT_EQ(s.figures, before.figures);
        EXPECT_EQ(s.palettes, before.palettes);
        EXPECT_EQ(s.image, before.image);
    }
}

TEST(UseExample, AMissingThumbnailLeavesThePresetAndThePalette) {
    Session s = busysession(320, 240);
    const Palettes before = s.palettes;
    const Image8 image = s.image;
    // A source that returns no bytes: the preset and size are still applied, but palettes and
    // image stay as they were.
    const auto none = [](const std::string&) { return std::vector<uint8_t>{}; };
    EXPECT_EQ(useexample(s, "0", "a4", "", none, nobox), UseExample::NoThumbnail);
    EXPECT_EQ(s.fig.z, stepinfo(typenumber('a', '4')).label);
    EXPECT_EQ(s.fig.rsteps, 96);
    EXPECT_EQ(s.palettes, before);
    EXPECT_EQ(s.image, image);
}

TEST(UseExample, AKeptPaletteSurvivesShowingAnotherOne) {
    Session s = busysession(320, 240);
    ASSERT_EQ(useexample(s, "0", "d9", "", builtin, nobox), UseExample::Shown);
    const std::vector<PaletteEntry> shown = s.palettes.livepalette[10];
    // Showing palette 2 and then 10 again brings back the thumbnail's colours, so useexample
    // stored them in palette 10's block and not only in the live copy.
    showpalette(s.palettes, 2);
    ASSERT_TRUE(showpalette(s.palettes, 10));
    EXPECT_EQ(s.palettes.livepalette[10], shown);
}

}  // namespace
}  // namespace fylex
