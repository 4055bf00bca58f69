// The rows of the parameter listing, as text.
#include "print/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "figure/figureops.h"

namespace fylex {
namespace {

using Rows = std::vector<std::string>;

// A session of a 640 x 480 image whose current figure is a plain Mandelbrot set.
Session plainsession() {
    // The figure string is set so the plain figure qualifies for listing and gets a fun row of its
    // own.
    Session s(640, 480);
    s.fig.z = "p0; z^2+c";
    return s;
}

// True only when some row equals the whole text exactly.
bool hasrow(const Rows& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Counts rows that contain the text anywhere, so a figure's row can be found without matching all
// of it.
int rowscontaining(const Rows& rows, const std::string& part) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const std::string& r) {
        return r.find(part) != std::string::npos;
    }));
}

TEST(Listing, PlainFigureRowByRow) {
    Session s = plainsession();
    s.fig.cr = 0.25;
    // Tiny values still print with ten decimals, so -0.0000000001 keeps its sign and last digit.
    s.fig.ci = -0.0000000001;
    s.fig.arglimit = 1.5;
    // The S value is printed with seven decimals, rounded: 0.123456789 becomes 0.1234568.
    s.fig.limit = 0.123456789;
    s.fig.z3 = "3h";
    s.fig.fn1 = 7;
    s.fig.fn2 = 12;
    s.fig.code1 = 2;
    // Each listed figure opens with a single-blank row. The corner, size, iteration and Z limit
    // values shown come from the session's defaults for a 640 x 480 image.
    const Rows want = {
        " ",
        "    fn #1: p0; z^2+c",
        "    Type: 2 Arg: 3h Arg Limit: 1.5000000",
        "    f1: 7  f2: 12  S: 0.1234568",
        "    cr: 0.2500000000  ci: -0.0000000001  cj: 0.0000000000  ck: 0.0000000000",
        "    zr/hr Top Left: -2.0000000000  zi/hi Top Left: 1.5000000000",
        "    zr/hr Top Right: 2.0000000000  zi/hi Top Right: 1.5000000000",
        "    zr/hr Bottom Right: 2.0000000000  zi/hi Bottom Right: -1.5000000000",
        "    Size: 640  Sector: 0  Iterations: 150  Z Limit: 4",
        "    Cutoff: 0.0000",
        "    Type: Mandelbrot0  Map: Abs(Z)",
        "    Solid Guessing",
        "    Color Scaling: Escape -- Iterations",
    };
    EXPECT_EQ(listingrows(s), want);
}

TEST(Listing, OnlySlotsWithAFormulaInSlotOrder) {
    Session s = plainsession();
    // The working figure is packed into slot 0 before switching away, so slot 0 keeps the plain
    // Mandelbrot set.
    packfigure(s, s.figures[0]);
    switchfigure(s, 2);
    // Figure 3 has every formula text emptied.
    s.fig.z = "";
    s.fig.z2 = "";
    s.fig.formula = "";
    s.fig.iterations = 222;  // figure 3 has no formula: not listed
    switchfigure(s, 3);
    s.fig.z = "";
    s.fig.formula = "z=z*z+c";
    s.fig.iterations = 333;
    // Figure 4 is current: its working parameters are packed before listing.
    const Rows rows = listingrows(s);
    // One single-blank separator per listed figure: slots 0 and 3 are listed and slot 2 is not.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), " "), 2);
    EXPECT_EQ(rowscontaining(rows, "  Iterations: 150  "), 1);
    EXPECT_EQ(rowscontaining(rows, "  Iterations: 333  "), 1);
    EXPECT_EQ(rowscontaining(rows, "  Iterations: 222  "), 0);
    // Slot order: the first figure's rows come first.
    EXPECT_LT(std::find(rows.begin(), rows.end(), "    fn #1: p0; z^2+c") - rows.begin(),
              std::find(rows.begin(), rows.end(), "    Formula:") - rows.begin());
    // The user formula's text rows end the listing, so the last figure listed is the current one.
    EXPECT_EQ(rows.back(), "    z=z*z+c");

    // One slot alone.
    const Rows only = listingrows(s, 3);
    // Asking for one slot lists only that figure, with its own separator row.
    EXPECT_EQ(std::count(only.begin(), only.end(), " "), 1);
    EXPECT_EQ(rowscontaining(only, "  Iterations: 333  "), 1);
    // A slot with no formula text gives no rows at all.
    EXPECT_TRUE(listingrows(s, 2).empty());
}

// The fun texts share a row while their lengths add up to less than 64.
TEST(Listing, FunTextRows) {
    struct Case {
        std::string z, z2;
        Rows rows;
    };
    // 40+24 = 64 is not below 64, so those two fun texts take separate rows. 40+23 = 63 shares one
    // row, with two blanks before "fn #2:".
    const std::string z40(40, 'a'), z24(24, 'b'), z23(23, 'c');
    const Case cases[] = {
        {z40, z24, {"    fn #1: " + z40, "    fn #2: " + z24}},
        {z40, z23, {"    fn #1: " + z40 + "  fn #2: " + z23}},
        {"", "z^3", {"  fn #2: z^3"}},
        {"", std::string(70, 'd'), {"    fn #2: " + std::string(70, 'd')}},
        {std::string(64, 'e'), "", {"    fn #1: " + std::string(64, 'e')}},
    };
    for (const Case& c : cases) {
        Session s = plainsession();
        s.fig.z = c.z;
        s.fig.z2 = c.z2;
        const Rows rows = listingrows(s);
        // The fun rows start right after the opening blank row, and the row after them must be the
        // Type row.
        const Rows fun(rows.begin() + 1, rows.begin() + 1 + c.rows.size());
        EXPECT_EQ(fun, c.rows) << c.z << " / " << c.z2;
        EXPECT_EQ(rows[1 + c.rows.size()].substr(0, 10), "    Type: ");
    }
}

TEST(Listing, UserFormulaOnlyGetsAnEmptyFunRowAndTheFormula) {
    Session s = plainsession();
    s.fig.z = "";
    s.fig.init = "z=0";
    s.fig.bail = "|z|>4";
    s.fig.formula = "z=z*z+c";
    const Rows rows = listingrows(s);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], " ");
    // With both fun texts empty the fun row is present but empty, not a four-blank row.
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "    Init: z=0");
    EXPECT_EQ(rows[3], "    Bail: |z|>4");
    EXPECT_EQ(rows[4].substr(0, 10), "    Type: ");
    // The Formula heading and the formula's own rows come last.
    const Rows tail(rows.end() - 2, rows.end());
    EXPECT_EQ(tail, (Rows{"    Formula:", "    z=z*z+c"}));
}

// Each case changes the plain figure and names a row that must appear.
struct RowCase {
    const char* name;
    // Receives the working figure and the session, because some rows (such as the 3D Y-Offset)
    // read session state.
    std::function<void(Figure&, Session&)> change;
    std::string row;
};

// Parameterised by RowCase so each listing variant is a named test case.
class ListingRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ListingRow, Appears) {
    Session s = plainsession();
    // The change is applied to the working figure before listing, which packs it as the current
    // figure.
    GetParam().change(s.fig, s);
    const Rows rows = listingrows(s);
    EXPECT_TRUE(hasrow(rows, GetParam().row)) << ::testing::PrintToString(rows);
}

const RowCase kRowCases[] = {
    {"Spin",
     [](Figure& f, Session&) {
         // With spin on, cx is appended to the f1 row after three blanks.
         f.spinflag = 1;
         f.cx = 0.5;
     },
     "    f1: 0  f2: 0  S: 0.0000000   cx: 0.5000000000"},
    {"JuliaTowerConstants",
     [](Figure& f, Session&) {
         // Julia type 13 adds a row of the four constants cx..cw and is listed as "Julia Tower".
         f.julia = 13;
         f.cx = 1;
         f.cy = -2;
         f.cz = 0.125;
         f.cw = 1e-10;
     },
     "    cx: 1.0000000000  cy: -2.0000000000  cz: 0.1250000000  cw: 0.0000000001"},
    {"JuliaTowerType", [](Figure& f, Session&) { f.julia = 13; },
     "    Type: Julia Tower  Map: Abs(Z)"},
    {"HyperConstants", [](Figure& f, Session&) { f.hk = -0.75; },
     "    hj: 0.0000000000  hk: -0.7500000000"},
    {"Plot3d",
     [](Figure& f, Session& s) {
         f.plot3d = 1;
         f.magnify = 2.5;
         f.rise = 30;
         f.cutoff = 0.12345;
         // The Y-Offset printed comes from the session's first 3D offset, not from the figure.
         // Magnify and Cutoff take four decimals, so 0.12345 prints as 0.1235.
         s.yoffset3d[0] = 12;
     },
     "    3D Magnify: 2.5000  Y-Offset: 12.0000  3D Rise: 30  Cutoff: 0.1235"},
    {"Type4Has3dRow", [](Figure& f, Session&) { f.code1 = 4; },
     "    3D Magnify: 0.0000  Y-Offset: 0.0000  3D Rise: 0  Cutoff: 0.0000"},
    {"Rotation",
     [](Figure& f, Session&) {
         // A nonzero rotation is appended to the Cutoff row.
         f.rotation = -45;
         f.cutoff = 1;
     },
     "    Cutoff: 1.0000  Rotate: -45"},
    {"RotationOn3d",
     [](Figure& f, Session&) {
         // Type code 5 gives the 3D row without plot3d set. Any rotation then goes on the end of
         // that row instead of a separate Cutoff row.
         f.code1 = 5;
         f.rotation = 90;
     },
     "    3D Magnify: 0.0000  Y-Offset: 0.0000  3D Rise: 0  Cutoff: 0.0000  Rotate: 90"},
    {"Background", [](Figure& f, Session&) { f.plot3d = 2; }, "    3D Background"},
    {"Scaling3dLow",
     [](Figure& f, Session&) {
         // scale3d 0..3 select, in turn, continuous potential low and high, then log high and log
         // low.
         f.plot3d = 1;
         f.scale3d = 0;
     },
     "    3D Scaling: Continuous Potential Low"},
    {"Scaling3dHigh",
     [](Figure& f, Session&) {
         f.plot3d = 1;
         f.scale3d = 1;
     },
     "    3D Scaling: Continuous Potential High"},
    {"Scaling3dLogHigh",
     [](Figure& f, Session&) {
         f.plot3d = 1;
         f.scale3d = 2;
     },
     "    3D Scaling: Log High"},
    {"Scaling3dLogLow",
     [](Figure& f, Session&) {
         f.plot3d = 1;
         f.scale3d = 3;
     },
     "    3D Scaling: Log Low"},
    {"SizeAndSector",
     [](Figure& f, Session&) {
         // Size shows rsteps, next to sector, iterations and Z limit.
         f.rsteps = 320;
         f.sector = 3;
         f.iterations = 1000;
         f.zlimit = 64;
     },
     "    Size: 320  Sector: 3  Iterations: 1000  Z Limit: 64"},
    {"Julia",
     [](Figure& f, Session&) {
         // limitflag 0 maps to "Z-Real+Z-Imag" and 1 to ">Abs(Z-Real) or Abs(Z-Imag)". The plain
         // figure's own map is "Abs(Z)".
         f.julia = 11;
         f.limitflag = 0;
     },
     "    Type: Julia  Map: Z-Real+Z-Imag"},
    {"MandelbrotP",
     [](Figure& f, Session&) {
         f.julia = 12;
         f.limitflag = 1;
     },
     "    Type: MandelbrotP  Map: >Abs(Z-Real) or Abs(Z-Imag)"},
    {"Map3", [](Figure& f, Session&) { f.limitflag = 3; }, "    Type: Mandelbrot0  Map: Z-Real"},
    {"Map4", [](Figure& f, Session&) { f.limitflag = 4; }, "    Type: Mandelbrot0  Map: Z-Imag"},
    {"Map5", [](Figure& f, Session&) { f.limitflag = 5; },
     "    Type: Mandelbrot0  Map: <Abs(Z-Real) or Abs(Z-Imag)"},
    {"Map6", [](Figure& f, Session&) { f.limitflag = 6; },
     "    Type: Mandelbrot0  Map: Abs(Z-Real)"},
    {"Map7", [](Figure& f, Session&) { f.limitflag = 7; },
     "    Type: Mandelbrot0  Map: Abs(Z-Imag)"},
    {"Map8", [](Figure& f, Session&) { f.limitflag = 8; },
     "    Type: Mandelbrot0  Map: Abs(Z-Real)+Abs(Z-Imag)"},
    {"FirstOptionsAll",
     [](Figure& f, Session&) {
         // All first-row options together print on one row, in this order, separated by two
         // blanks.
         f.bioflag = 2;
         f.boundflag = 1;
         f.epflag = 5;
         f.levelflag = 5;
         f.setflag = 1;
         f.newflag = 1;
         f.qflag = 1;
     },
     "    Biomorph  Boundary Scan  Orbit Trap: Globe  Linear Map #5  Set Only  Newton  "
     "Renormalize"},
    {"EpsilonCross", [](Figure& f, Session&) { f.epflag = 1; }, "    Epsilon Cross"},
    {"EpsilonInside", [](Figure& f, Session&) { f.epflag = 2; }, "    Epsilon Inside"},
    {"EpsilonOutside", [](Figure& f, Session&) { f.epflag = 3; }, "    Epsilon Outside"},
    {"FourCircle", [](Figure& f, Session&) { f.epflag = 4; }, "    Orbit Trap: Four Circle"},
    {"Ring", [](Figure& f, Session&) { f.epflag = 6; }, "    Orbit Trap: Ring"},
    {"SquareAndLog",
     [](Figure& f, Session&) {
         // epflag 1..7 name the epsilon and orbit-trap choices, and levelflag 1..6 the log and
         // linear maps, each shown with its number.
         f.epflag = 7;
         f.levelflag = 1;
     },
     "    Orbit Trap: Square  Log Map #1"},
    {"Level2", [](Figure& f, Session&) { f.levelflag = 2; }, "    Small Log #2"},
    {"Level3", [](Figure& f, Session&) { f.levelflag = 3; }, "    Indexed Log #3"},
    {"Level4", [](Figure& f, Session&) { f.levelflag = 4; }, "    Linear Map #4"},
    {"Level6", [](Figure& f, Session&) { f.levelflag = 6; }, "    Indexed Linear #6"},
    {"SecondOptionsAll",
     [](Figure& f, Session&) {
         // preflag 4 with solidflag 2 reads as Iterative Decomposition--Internal. solidflag 2 adds
         // Tesseral, and splitflag 2 prints as "Split Palette: 3".
         f.preflag = 4;
         f.phflag = 1;
         f.invert = 1;
         f.switchflag = 1;
         f.spinflag = 1;
         f.converge = 1;
         f.solidflag = 2;
         // The split palette number shown is the flag plus one.
         f.splitflag = 2;
         f.sliceflag = 1;
     },
     "    Iterative Decomposition--Internal  Phoenix  Invert  Switch  Spin  Convergence  "
     "Tesseral  Split Palette: 3  Hyper Slice"},
    {"BinaryExternal",
     [](Figure& f, Session&) {
         // With solidflag 0, preflag 1..3 give Binary External, Iterative External and Binary
         // Internal.
         f.preflag = 1;
         f.solidflag = 0;
     },
     "    Binary Decomposition--External"},
    {"IterativeExternal",
     [](Figure& f, Session&) {
         f.preflag = 2;
         f.solidflag = 0;
     },
     "    Iterative Decomposition--External"},
    {"BinaryInternal",
     [](Figure& f, Session&) {
         f.preflag = 3;
         f.solidflag = 0;
     },
     "    Binary Decomposition--Internal"},
    // Z for C, Period Check and a split of 0 are not in the row.
    {"NotListed",
     [](Figure& f, Session&) {
         // These values print nothing, so the row holds only the default Solid Guessing.
         f.switchflag = 2;
         f.converge = 2;
         f.splitflag = 0;
     },
     "    Solid Guessing"},
    {"ColorLevel", [](Figure& f, Session&) { f.colorflag = 1; }, "    Color Scaling: Level"},
    {"ColorPotential",
     [](Figure& f, Session&) {
         // gradflag appends "  /Graded Palette" to the colour scaling row.
         f.colorflag = 3;
         f.gradflag = 1;
     },
     "    Color Scaling: Continuous Potential  /Graded Palette"},
    {"ColorBackground", [](Figure& f, Session&) { f.colorflag = 5; },
     "    Color Scaling: Background"},
    {"ColorUseLevel", [](Figure& f, Session&) { f.colorflag = 6; },
     "    Color Scaling: Use Level Curve"},
    {"ColorNotFromMenu", [](Figure& f, Session&) { f.colorflag = 2; }, "    Color Scaling: "},
    {"AngleIterations",
     [](Figure& f, Session&) {
         // angleflag 1 names the Angle-Iterations scaling, and this case shows it taking the place
         // of the addflag 3 text.
         f.angleflag = 1;
         f.addflag = 3;
     },
     "    Color Scaling: Escape -- Angle-Iterations"},
    {"Angle",
     [](Figure& f, Session&) {
         f.angleflag = 2;
         f.gradflag = 1;
     },
     "    Color Scaling: Escape -- Angle  /Graded Palette"},
    {"Add9", [](Figure& f, Session&) { f.addflag = 9; },
     "    Color Scaling: Escape -- Iterations+Abs(Z-Real)+Abs(Z-Imag)"},
    {"Add1", [](Figure& f, Session&) { f.addflag = 1; },
     "    Color Scaling: Escape -- Iterations+Z-Real+Z-Imag"},
    {"Add2", [](Figure& f, Session&) { f.addflag = 2; },
     "    Color Scaling: Escape -- Iterations+>Abs(Z-Real) or Abs(Z-Imag)"},
    {"Add3", [](Figure& f, Session&) { f.addflag = 3; },
     "    Color Scaling: Escape -- Iterations+Abs(Z)"},
    {"Add4", [](Figure& f, Session&) { f.addflag = 4; },
     "    Color Scaling: Escape -- Iterations+Z-Real"},
    {"Add5", [](Figure& f, Session&) { f.addflag = 5; },
     "    Color Scaling: Escape -- Iterations+Z-Imag"},
    {"Add6", [](Figure& f, Session&) { f.addflag = 6; },
     "    Color Scaling: Escape -- Iterations+<Abs(Z-Real) or Abs(Z-Imag)"},
    {"Add7", [](Figure& f, Session&) { f.addflag = 7; },
     "    Color Scaling: Escape -- Iterations+Abs(Z-real)"},
    {"Add8", [](Figure& f, Session&) { f.addflag = 8; },
     "    Color Scaling: Escape -- Iterations+Abs(Z-imag)"},
    {"Mult9", [](Figure& f, Session&) { f.multflag = 9; },
     "    Color Scaling: Escape -- Iterations*(Abs(Z-Real)+Abs(Z-Imag))/Abs(Z-Imag)"},
    {"Mult1", [](Figure& f, Session&) { f.multflag = 1; },
     "    Color Scaling: Escape -- Iterations*(Z-Real+Z-Imag)/Abs(Z-Imag)"},
    {"Mult2", [](Figure& f, Session&) { f.multflag = 2; },
     "    Color Scaling: Escape -- Iterations*>(Abs(Z-Real) or Abs(Z-Imag))/Abs(Z-Imag)"},
    {"Mult3", [](Figure& f, Session&) { f.multflag = 3; },
     "    Color Scaling: Escape -- Iterations*(Abs(Z)/Abs(Z-Imag)"},
    {"Mult4", [](Figure& f, Session&) { f.multflag = 4; },
     "    Color Scaling: Escape -- Iterations*Z-Real/Z-Imag"},
    {"Mult5", [](Figure& f, Session&) { f.multflag = 5; },
     "    Color Scaling: Escape -- Iterations*Z-Imag/Abs(Z-Real)"},
    {"Mult6", [](Figure& f, Session&) { f.multflag = 6; },
     "    Color Scaling: Escape -- Iterations*<(Abs(Z-Real) or Abs(Z-Imag))/Abs(Z-Imag)"},
    {"Mult7", [](Figure& f, Session&) { f.multflag = 7; },
     "    Color Scaling: Escape -- Iterations*Abs(Z-Real)/Abs(Z-Imag)"},
    {"Mult8", [](Figure& f, Session&) { f.multflag = 8; },
     "    Color Scaling: Escape -- Iterations*Abs(Z-Imag)/Abs(Z-Real)"},
};

// Each test instance is named after its case so a failure points at the row variant.
INSTANTIATE_TEST_SUITE_P(Cases, ListingRow, ::testing::ValuesIn(kRowCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Rows that appear only under their condition.
TEST(Listing, ConditionalRowsAbsentByDefault) {
    Session s = plainsession();
    // With solidflag 0 the options row would be empty, and the listing drops it altogether.
    s.fig.solidflag = 0;
    const Rows rows = listingrows(s);
    for (const char* prefix :
         {"    Init:", "    Bail:", "    cx:", "    hj:", "    3D", "    Formula:"})
        for (const std::string& row : rows)
            EXPECT_NE(row.rfind(prefix, 0), 0u) << prefix << " in " << row;
    // The plain figure lists 13 rows, so dropping the options row leaves 12.
    EXPECT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.back(), "    Color Scaling: Escape -- Iterations");
    EXPECT_EQ(rows[rows.size() - 2], "    Type: Mandelbrot0  Map: Abs(Z)");
}

TEST(Listing, LongFormulaFollowsItsHeading) {
    Session s = plainsession();
    std::string text;
    for (int i = 0; i < 12; ++i) {
        text += 'z';
        text += std::to_string(i);
        text += "=z*z+c; ";
    }
    // Twelve "zN=z*z+c; " pieces come to 118 characters, more than one 80-character row can hold.
    s.fig.formula = text;
    const Rows rows = listingrows(s);
    auto it = std::find(rows.begin(), rows.end(), "    Formula:");
    ASSERT_NE(it, rows.end());
    // The heading is followed by exactly two text rows, broken as formularows breaks them.
    EXPECT_EQ(rows.end() - it, 3);
    // The first row breaks at the last blank within 80 characters, so z7 moves down whole.
    EXPECT_EQ(*(it + 1),
              "    z0=z*z+c; z1=z*z+c; z2=z*z+c; z3=z*z+c; z4=z*z+c; z5=z*z+c; z6=z*z+c;");
    EXPECT_EQ(*(it + 2), "    z7=z*z+c; z8=z*z+c; z9=z*z+c; z10=z*z+c; z11=z*z+c; ");
}

}  // namespace
}  // namespace fylex
