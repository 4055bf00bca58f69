// The parameter-file reader: entry names, keys and values, formula bodies, numbers, and
// text that is not a parameter file at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "../fixtures.h"
#include "files/fractintcolors.h"
#include "files/fractintimport.h"
#include "files/parfile.h"
#include "filetestutil.h"

namespace fylex {
namespace {

namespace fs = std::filesystem;

// Wraps a bare block as the only entry, named E, so each test can pass just the braces and their
// contents. A failed lookup fails the calling test. When ok is given, it receives whether the
// entry parsed, and the entry is returned either way.
ParEntry parse(const std::string& block, bool* ok = nullptr) {
    ParText t("E " + block);
    ParEntry e;
    EXPECT_TRUE(findparentry(t, "E"));
    const bool parsed = parseparentry(t, e);
    if (ok) *ok = parsed;
    return e;
}

std::vector<std::string> names(const std::string& text) {
    ParText t(text);
    return listparentries(t);
}

// One entry sets nearly every key. The comment after ';' is skipped even though it holds
// type=wrong, key names match regardless of case (TYPE=formula), and lists longer than their
// arrays keep only their leading values.
TEST(ParFile, ReadsEveryKeyOfAnEntry) {
    bool ok = false;
    const ParEntry e = parse(
        "{ ; a comment with type=wrong in it\n"
        "  reset=1900 TYPE=formula formulafile=my.frm formulaname=Fn1\n"
        "  corners=-2.5/1.5/-1.5/1.5 params=1/2/3/4/5/6/7 maxiter=300\n"
        "  inside=bof60 outside=summ potential=255/820/20 biomorph=7 periodicity=0\n"
        "  decomp=128 invert=0.5/0.1/-0.2 bailout=100 bailoutest=manh fillcolor=12\n"
        "  passes=t function=sin/Cosh/ident/recip/exp float=y\n"
        "  }\n",
        &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(e.type, "formula");
    EXPECT_EQ(e.formulafile, "my.frm");
    EXPECT_EQ(e.formulaname, "Fn1");
    EXPECT_EQ(e.cornercount, 4);
    EXPECT_FALSE(e.centermag);
    EXPECT_EQ(e.corners, (std::array<double, 6>{-2.5, 1.5, -1.5, 1.5, 0, 0}));
    EXPECT_EQ(e.params, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));  // a seventh is dropped
    EXPECT_EQ(e.maxiter, 300);
    EXPECT_EQ(e.inside, "bof60");
    EXPECT_EQ(e.outside, "summ");
    EXPECT_TRUE(e.haspotential);
    EXPECT_EQ(e.potential, (std::array<double, 3>{255, 820, 20}));
    EXPECT_EQ(e.biomorph, 7);
    EXPECT_EQ(e.periodicity, 0);
    EXPECT_EQ(e.decomp, 128);
    EXPECT_TRUE(e.hasinvert);
    EXPECT_EQ(e.invert, (std::array<double, 3>{0.5, 0.1, -0.2}));
    // bailout=100 is stored as 10; BailoutIsStoredAsTheEscapeRadius traces the rule.
    EXPECT_EQ(e.bailout, 10);
    EXPECT_EQ(e.bailoutest, "manh");
    EXPECT_TRUE(e.hasfill);
    EXPECT_EQ(e.fillcolor, 12);
    EXPECT_EQ(e.passes, 't');
    EXPECT_EQ(e.functioncount, 4);  // a fifth name is ignored
    EXPECT_EQ(e.functions, (std::array<std::string, 4>{"sin", "Cosh", "ident", "recip"}));
    EXPECT_FALSE(e.hascolors);
    // insidecolor stays at -1 here, although inside= was given as a name.
    EXPECT_EQ(e.insidecolor, -1);
}

// The same ParEntry is parsed twice. The values A set (biomorph=3, periodicity=0, colors) must not
// carry over into B, which sets only its type, so each of B's fields is checked against its
// starting value.
TEST(ParFile, FieldsStartFromTheirResetValuesForEachEntry) {
    ParText t("A { type=mandel biomorph=3 periodicity=0 colors=000 }\nB { type=julia }\n");
    ParEntry e;
    ASSERT_TRUE(findparentry(t, "a"));
    ASSERT_TRUE(parseparentry(t, e));
    EXPECT_EQ(e.biomorph, 3);
    t.rewind();
    ASSERT_TRUE(findparentry(t, "b"));
    ASSERT_TRUE(parseparentry(t, e));
    EXPECT_EQ(e.type, "julia");
    EXPECT_EQ(e.biomorph, -1);
    EXPECT_EQ(e.periodicity, 1);
    EXPECT_FALSE(e.hascolors);
    EXPECT_EQ(e.passes, 0);
}

// The cases store the square root of the bailout rounded to the nearest integer, and 0 for zero,
// negative or non-numeric text. For example 3 has root 1.73, stored as 2. The value 99999999999999
// first saturates to INT_MAX, whose root 46340.95 rounds to 46341.
TEST(ParFile, BailoutIsStoredAsTheEscapeRadius) {
    const struct {
        const char* value;
        int stored;
    } cases[] = {{"100", 10}, {"4", 2},  {"1", 1},   {"3", 2},
                 {"0", 0},    {"-9", 0}, {"abc", 0}, {"99999999999999", 46341}};
    for (const auto& c : cases)
        EXPECT_EQ(parse(std::string("{ type=mandel bailout=") + c.value + " }").bailout, c.stored)
            << c.value;
}

// center-mag and corners fill the same six-slot array and the same count. centermag records which
// of the two keys came last, and an empty list leaves the count at 0.
TEST(ParFile, CenterMagAndCornersShareOneListAndTheLastOneCounts) {
    ParEntry e = parse("{ type=mandel center-mag=-0.5/0.25/2/1.5/-7.499/3 }");
    EXPECT_TRUE(e.centermag);
    EXPECT_EQ(e.cornercount, 6);
    EXPECT_EQ(e.corners, (std::array<double, 6>{-0.5, 0.25, 2, 1.5, -7.499, 3}));
    // corners after center-mag replaces its three values and clears the flag; the unused slots
    // read 0.
    e = parse("{ type=mandel center-mag=1/2/3 corners=-2/2/-1/1 }");
    EXPECT_FALSE(e.centermag);
    EXPECT_EQ(e.cornercount, 4);
    EXPECT_EQ(e.corners, (std::array<double, 6>{-2, 2, -1, 1, 0, 0}));
    EXPECT_EQ(parse("{ type=mandel corners= }").cornercount, 0);
}

TEST(ParFile, BackslashJoinsAValueWithTheNextLine) {
    // As Fractint writes long values: the backslash, the line end and the indentation go.
    const ParEntry e = parse(
        "{ type=mandel\n"
        "  corners=-1.86057396488642/-1.86057395514533/-0.00000093796272/-0.00000093078\\\n"
        "  577 float=y\n"
        "  colors=000zzm<20>zzmfdb<16\\\n"
        "  2>www\n"
        "  }");
    // The joined corner reads as one number: the digits before the backslash run straight into
    // 577.
    EXPECT_EQ(e.cornercount, 4);
    EXPECT_DOUBLE_EQ(e.corners[3], -0.00000093078577);
    // Inside colors the indentation is dropped too, so <16 and 2> on two lines become <162>.
    EXPECT_EQ(e.colors, "000zzm<20>zzmfdb<162>www");
    // A backslash in the middle of a line drops the character after it.
    EXPECT_EQ(parse("{ type=a\\bc }").type, "ac");
}

// Reading stops at the colors value. Whatever follows it in the block, even a required key, is
// never parsed.
TEST(ParFile, ColorsEndsTheEntry) {
    bool ok = false;
    ParEntry e = parse("{ type=mandel colors=000zzz maxiter=99 }", &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(e.hascolors);
    EXPECT_EQ(e.colors, "000zzz");
    EXPECT_EQ(e.maxiter, 0);  // not read
    // A type after the colours is never read: the entry has none.
    parse("{ colors=000 type=mandel }", &ok);
    EXPECT_FALSE(ok);
}

// Every block here must fail to parse, although the name E in front of it is still found.
TEST(ParFile, EntriesThatDoNotParse) {
    const char* bad[] = {
        "{ maxiter=100 }",          // no type
        "{ type=mandel maxiter=1",  // the file ends inside the block
        "",                         // no block at all
        "{ type= }",                // an empty type
    };
    for (const char* block : bad) {
        ParText t(std::string("E ") + block);
        ParEntry e;
        ASSERT_TRUE(findparentry(t, "E"));
        EXPECT_FALSE(parseparentry(t, e)) << block;
    }
    // "}" ends the block also when it is glued to a value.
    bool ok = false;
    EXPECT_EQ(parse("{ type=mandel maxiter=77}", &ok).maxiter, 77);
    EXPECT_TRUE(ok);
}

// Names are the trimmed text before '{'. Lines starting with ';' and blocks with no name are not
// listed. '{' may follow the name without a space, and a line ending in CR LF still lists its
// name.
TEST(ParFile, ListsEntriesAndSkipsComments) {
    EXPECT_EQ(names("; a comment { with braces }\n"
                    "First { type=mandel }\n"
                    "{ nameless block }\n"
                    "Second{type=julia}\r\n"
                    "  Third   { ; comment\n colors=000 maxiter=5 }\n"),
              (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_TRUE(names("").empty());
    std::string many;
    // Forty thousand entries exceed the title limit. The list is cut at kParMaxTitles, and its
    // last name, e32766, shows that the first 32767 entries are kept.
    for (int i = 0; i < 40000; ++i) {
        many += 'e';
        many += std::to_string(i);
        many += "{}";
    }
    const std::vector<std::string> listed = names(many);
    ASSERT_EQ(listed.size(), kParMaxTitles);
    EXPECT_EQ(listed.back(), "e32766");
    // A block still open at the end of the text still gives its name.
    EXPECT_EQ(names("Open { type=mandel"), (std::vector<std::string>{"Open"}));
}

// Names compare without regard to case and only up to a '(' in the file, so MANDELBROT finds
// Mandelbrot(XAXIS). The full text with the parenthesis also matches, but a prefix such as Drag or
// an empty name does not.
TEST(ParFile, FindsEntriesWithoutRegardToCaseAndBeforeAParenthesis) {
    ParText t(
        "Mandelbrot(XAXIS) {; Mark\n z=z*z+pixel }\nDragon (ORIGIN) { z=1 }\n"
        "dragon { second }\n");
    EXPECT_TRUE(findparentry(t, "MANDELBROT"));
    t.rewind();
    EXPECT_TRUE(findparentry(t, "Mandelbrot(XAXIS)"));
    t.rewind();
    ASSERT_TRUE(findparentry(t, "dragon"));
    EXPECT_EQ(readformulabody(t), std::optional<std::string>(" z=1 "));  // the first of two
    t.rewind();
    EXPECT_FALSE(findparentry(t, "Drag"));
    t.rewind();
    EXPECT_FALSE(findparentry(t, ""));
}

// The body runs from after '{' to the closing '}'. Each line end comes back as CR LF, and the
// backslash before q1 drops the q, leaving 1.
TEST(ParFile, FormulaBody) {
    ParText t("F {; c\n  z = pixel:\n  z = sqr(z) + \\q1\n}");
    ASSERT_TRUE(findparentry(t, "F"));
    EXPECT_EQ(readformulabody(t), std::optional<std::string>("; c\r\n  z = pixel:\r\n  "
                                                             "z = sqr(z) + 1\r\n"));
    // An unclosed body, an empty or blank one, and a name with no '{' all fail, and each failure
    // fills in a reason.
    const char* failing[] = {"F { z=1 ", "F {}", "F { \n\t }", "F no brace"};
    for (const char* text : failing) {
        ParText u(text);
        ASSERT_TRUE(findparentry(u, "F"));
        std::string why;
        EXPECT_FALSE(readformulabody(u, &why)) << text;
        EXPECT_FALSE(why.empty());
    }
    // A body longer than the formula box is cut at its capacity.
    ParText big("F {" + std::string(5000, 'z') + "}");
    ASSERT_TRUE(findparentry(big, "F"));
    // The 5000-character body is longer than kFormulaBodyCapacity, so exactly that many characters
    // come back.
    EXPECT_EQ(readformulabody(big)->size(), kFormulaBodyCapacity);
}

// Byte 0xff ends the text, so the entry C after it is never seen.
TEST(ParFile, TextEndsAtByte255AndDosLineEndsReadAsOne) {
    EXPECT_EQ(names("A { }\r\nB { }\xff"
                    "C { }"),
              (std::vector<std::string>{"A", "B"}));
    ParText t("F {\r\nz=1\r\n}");
    ASSERT_TRUE(findparentry(t, "F"));
    // A CR LF pair counts as one line end and comes back as CR LF, not doubled.
    EXPECT_EQ(readformulabody(t), std::optional<std::string>("\r\nz=1\r\n"));
}

// Names and scalar values are cut at kParValueCapacity and colour maps at their own
// kParColorsCapacity, so a 200000-digit value is kept only up to that length.
TEST(ParFile, LongNamesAndValuesAreCut) {
    const std::string longname(5000, 'N');
    const std::string longvalue(200000, '7');
    const std::vector<std::string> n = names(longname + " { }");
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].size(), kParValueCapacity);
    const ParEntry e = parse("{ type=" + longvalue + " colors=" + longvalue + " }");
    EXPECT_EQ(e.type.size(), kParValueCapacity);
    EXPECT_EQ(e.colors.size(), kParColorsCapacity);
}

// Integers skip leading spaces and stop at the first non-digit, so 3.9 gives 3. Empty or
// non-numeric text reads as 0, and values out of range saturate at INT_MAX or INT_MIN.
TEST(ParFile, Numbers) {
    const struct {
        const char* text;
        int value;
    } ints[] = {{"  -12abc", -12},         {"+7", 7}, {"abc", 0}, {"", 0}, {"99999999999", INT_MAX},
                {"-99999999999", INT_MIN}, {"3.9", 3}};
    for (const auto& c : ints) EXPECT_EQ(parseparint(c.text), c.value) << c.text;
    const struct {
        const char* text;
        double value;
    } doubles[] = {{"1e5", 1e5},
                   {".5", 0.5},
                   {"-2.5e-3", -2.5e-3},
                   {"+4", 4},
                   {"-.5", -0.5},
                   {"1.5x", 1.5},
                   {"inf", 0},
                   {"nan", 0},
                   {"1e999", 0},
                   {"0x10", 0},
                   {"abc", 0},
                   {"", 0},
                   {"-", 0},
                   {".", 0},
                   {"1e", 1},
                   {"-4.44089e-015", -4.44089e-15}};
    for (const auto& c : doubles) EXPECT_EQ(parsepardouble(c.text), c.value) << c.text;
}

// A path that does not exist, a directory and a device are all reported as missing. Only a regular
// file is read into bytes.
TEST(ParFile, ReadsOnlyRegularFiles) {
    testing::TempDir dir;
    std::string bytes;
    EXPECT_EQ(readparfile(dir / "none.par", bytes), ParFileResult::missing);
    EXPECT_EQ(readparfile(dir.path(), bytes), ParFileResult::missing);
    EXPECT_EQ(readparfile("/dev/zero", bytes), ParFileResult::missing);
    { std::ofstream(dir / "a.par") << "A { type=mandel }"; }
    EXPECT_EQ(readparfile(dir / "a.par", bytes), ParFileResult::ok);
    EXPECT_EQ(bytes, "A { type=mandel }");
}

// Titles come out in file order, and each call replaces the list it is given. A formula file lists
// too, with its parenthesised suffix kept as part of the name.
TEST(ParFile, ListsTheEntriesOfTheRealFiles) {
    const fs::path dir = testing::fractintfixtures();
    FYLEX_NEED_FIXTURES(dir);
    std::vector<std::string> titles;
    ASSERT_TRUE(listparfile(dir / "fractint.par", titles));
    ASSERT_EQ(titles.size(), 49u);
    EXPECT_EQ(titles.front(), "Filament");
    EXPECT_EQ(titles[7], "Rna?");
    EXPECT_EQ(titles.back(), "SeaShell");
    ASSERT_TRUE(listparfile(dir / "music.par", titles));
    EXPECT_EQ(titles, (std::vector<std::string>{"Music_Fractal-1", "Music_Fractal-2", "Pop_Piccolo",
                                                "Silence!"}));
    ASSERT_TRUE(listparfile(dir / "fractint.frm", titles));
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Wineglass(XAXIS)"), titles.end());
}

// Damaged copies of a real file: every step of an import runs over each of them. A copy
// may be refused, but nothing may crash or read outside its buffers (the sanitizer build
// checks that).
TEST(ParFile, SurvivesDamagedFiles) {
    const fs::path data = fs::path(FYLEX_TEST_DATA) / "fractint";
    const std::vector<uint8_t> par = testing::slurp(data / "sample.par");
    const std::vector<uint8_t> frm = testing::slurp(data / "sample.frm");
    ASSERT_FALSE(par.empty());
    ASSERT_FALSE(frm.empty());
    testing::TempDir dir;
    // A fixed seed makes every round repeatable, so a failing round can be run again.
    std::mt19937 rng(20240611);
    // Bytes that have meaning in entry syntax, together with 0xff, NUL and two ordinary
    // characters.
    const char kSpecial[] = {'{',  '}', '\\', '=', '/',    '<',  '>', ';',
                             '\n', ' ', '(',  '@', '\xff', '\0', '0', 'z'};
    // Each copy gets one to six edits at random positions. An edit overwrites a byte with a random
    // or a special byte, cuts the buffer there, inserts 1 to 3000 copies of one special byte, or
    // deletes one byte. Edits that need a byte are skipped on an empty buffer.
    auto mutate = [&](std::vector<uint8_t> b) {
        for (int n = 1 + rng() % 6; n > 0; --n) {
            const size_t at = b.empty() ? 0 : rng() % b.size();
            switch (rng() % 5) {
                case 0:
                    if (!b.empty()) b[at] = static_cast<uint8_t>(rng());
                    break;
                case 1:
                    if (!b.empty()) b[at] = static_cast<uint8_t>(kSpecial[rng() % sizeof kSpecial]);
                    break;
                case 2: b.resize(at); break;
                case 3:
                    b.insert(b.begin() + static_cast<long>(at), 1 + rng() % 3000,
                             static_cast<uint8_t>(kSpecial[rng() % sizeof kSpecial]));
                    break;
                default:
                    if (!b.empty()) b.erase(b.begin() + static_cast<long>(at));
                    break;
            }
        }
        return b;
    };
    for (int round = 0; round < 600; ++round) {
        testing::spit(dir / "sample.par", mutate(par));
        testing::spit(dir / "sample.frm", mutate(frm));
        std::vector<std::string> titles;
        // Listing must succeed however damaged the file is.
        ASSERT_TRUE(listparfile(dir / "sample.par", titles));
        // An extra title beyond the listed ones makes each round also look up a name that may not
        // be in the file.
        titles.push_back("Reach");
        Session s(64, 48);
        for (const std::string& title : titles) {
            const ParStatus st = importparentry(s, dir / "sample.par", title);
            // A refused import must still carry both a message and a caption.
            if (!st) {
                EXPECT_FALSE(st.text.empty());
                EXPECT_FALSE(st.caption.empty());
            }
            // The palette is loaded for every title, whether or not its import succeeded.
            loadparpalette(s, dir / "sample.par", title);
        }
    }
}

TEST(ParFile, DecodesRandomColourMapsSafely) {
    std::mt19937 rng(7);
    const char kAlphabet[] = "0123456789AZaz_`<>@<>#9";
    for (int round = 0; round < 20000; ++round) {
        std::string map(rng() % 40, ' ');
        // Maps are 0 to 39 characters long. Subtracting one from the size keeps kAlphabet's
        // terminating NUL from being drawn.
        for (char& c : map) c = kAlphabet[rng() % (sizeof kAlphabet - 1)];
        // A map that does not decode is skipped; only decoded ones are range-checked.
        const std::optional<std::array<Rgb, 256>> colours = decodecolormap(map);
        // Shading stays between the colours it joins, so no component passes 252.
        if (!colours) continue;
        for (const Rgb& c : *colours)
            ASSERT_TRUE(c.red <= 252 && c.green <= 252 && c.blue <= 252) << map;
    }
}

}  // namespace
}  // namespace fylex
