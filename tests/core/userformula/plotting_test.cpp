// Typed formulas in plots: Type 9, the Init, Bail and Arg texts, fun #1 and fun #2
// programs, errors, and the command-line tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../engine/enginetestutil.h"
#include "files/functionfile.h"
#include "files/pngexport.h"

namespace fylex {
namespace {

using testing::render;
using testing::smallsession;

// A plot run here, so that its stores can be looked at afterwards.
struct OwnPlot {
    explicit OwnPlot(Session& s) : p(s, host) {}
    HeadlessHost host;
    Plotter p;
    bool plot() {
        plotcommand(p.s, true);
        if (!prepareplot(p)) return false;
        const ScanEnd end = columnscan(p);
        return end.column == p.f.rsteps && end.row == p.f.isteps;
    }
    Complex var(const char* name) const {
        for (int k = 0; k < p.uf.varcount; ++k)
            if (!p.uf.vartable[k].number && std::string(p.uf.vartable[k].name) == name)
                return p.uf.vartable[k].value;
        return {std::nan(""), std::nan("")};
    }
};

TEST(FormulaPlot, TypedFormulasMatchTheBuiltInStep) {
    Session base = smallsession(40, 30);
    base.fig.z = "p0; z^2+c";
    const Image8 want = render(base);
    for (const char* formula : {"z=z*z+c#", "z=sqr(z)+c#", "z=z^2+pixel", "z=p0$"}) {
        SCOPED_TRACE(formula);
        Session s = smallsession(40, 30);
        s.fig.code1 = 9;
        s.fig.formula = formula;
        EXPECT_EQ(render(s), want);
    }
    // The same formula as fun #1 of Type 0.
    Session s = smallsession(40, 30);
    s.fig.z = "z=z*z+c#";
    EXPECT_EQ(render(s), want);
}

TEST(FormulaPlot, BareComparisonAtTheEndActsAsTheBailFormula) {
    Session a = smallsession(40, 30);
    a.fig.code1 = 9;
    a.fig.formula = "z=z*z+c#\r\n|z|<4 ; stays while |z|^2 is below 4";
    a.fig.zlimit = 100;  // the Map value plays no part
    Session b = smallsession(40, 30);
    b.fig.z = "p0";
    b.fig.bail = "|z|<4";
    const Image8 ia = render(a);
    EXPECT_EQ(ia, render(b));
    Session c = smallsession(40, 30);
    c.fig.z = "p0";
    c.fig.zlimit = 100;
    EXPECT_NE(ia, render(c));
}

TEST(FormulaPlot, InitOncePerPixelBailEveryIteration) {
    Session s = smallsession(16, 12);
    s.fig.iterations = 10;
    s.fig.code1 = 9;
    s.fig.formula = "z=z";  // z stays 0: no pixel escapes by itself
    s.fig.init = "n=n+1";
    s.fig.bail = "b=b+1, iter#>=0";
    OwnPlot r(s);
    ASSERT_TRUE(r.plot());
    EXPECT_TRUE(r.p.initon);
    EXPECT_TRUE(r.p.bailon);
    EXPECT_EQ(r.var("n").re, 16 * 12);
    EXPECT_EQ(r.var("b").re, 16 * 12 * 10);
}

TEST(FormulaPlot, BailFormulaDecidesAlone) {
    Session s = smallsession(16, 12);
    s.fig.bail = "iter#<5";
    HeadlessHost host;
    Plotter p(s, host);
    ASSERT_TRUE(prepareplot(p));
    // c = 0 never escapes by the Map value; a far corner escapes at once. Both end at 5.
    for (const auto& [col, row] : {std::pair{8, 6}, std::pair{0, 0}}) {
        mappixel(p, col, row);
        EXPECT_EQ(iterate(p, col, row), 5);
    }
}

TEST(FormulaPlot, PerPixelPartAndSecondaryFun2) {
    struct Case {
        int code1;
        const char* fun1;
        const char* fun2;
        double n;  // how often the part before the colon ran
    } cases[] = {
        {0, "n=n+1: z=z", "", 16 * 12},  // the main program jumps
        {9, "n=n+1: z=z", "", 16 * 12},
        {1, "", "n=n+1: z=z", 16 * 12 * 10},  // fun #2 programs run in secondary mode
        {3, "z=z", "n=n+1: z=z", 16 * 12 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code1);
        Session s = smallsession(16, 12);
        s.fig.iterations = 10;
        s.fig.code1 = c.code1;
        s.fig.z = c.fun1;
        s.fig.formula = c.fun1;
        s.fig.z2 = c.fun2;
        OwnPlot r(s);
        ASSERT_TRUE(r.plot());
        EXPECT_EQ(r.var("n").re, c.n);
    }
}

TEST(FormulaPlot, TypeTwoChoosesByTheArgProgram) {
    // Arg result (here the real part of z) at or above the Limit: fun #1, else fun #2.
    Session s = smallsession(16, 12);
    s.fig.code1 = 2;
    s.fig.iterations = 1;
    s.fig.z = "z=z+1";
    s.fig.z2 = "z=z-1";
    s.fig.z3 = "z=x#";
    s.fig.arglimit = 0;
    HeadlessHost host;
    Plotter p(s, host);
    ASSERT_TRUE(prepareplot(p));
    struct Case {
        Complex z0, want;
    } cases[] = {{{0.5, 0.25}, {1.5, 0.25}}, {{0, -1}, {1, -1}}, {{-0.5, 0.25}, {-1.5, 0.25}}};
    for (const Case& c : cases) {
        p.o.zreal = c.z0.re;
        p.o.zimag = c.z0.im;
        iterate(p, 0, 0);
        EXPECT_EQ(p.o.zreal, c.want.re);
        EXPECT_EQ(p.o.zimag, c.want.im);
    }
    EXPECT_TRUE(host.messages().empty());
}

TEST(FormulaPlot, TypeTwoAtTheLimitsIsOneOfItsFunctions) {
    auto ifs = [](double arglimit) {
        Session s = smallsession(40, 30);
        s.fig.code1 = 2;
        s.fig.z = "p0";
        s.fig.z2 = "p5";
        s.fig.z3 = "z=|z|";
        s.fig.arglimit = arglimit;
        return render(s);
    };
    Session one = smallsession(40, 30);
    one.fig.z = "p0";
    Session two = smallsession(40, 30);
    two.fig.code1 = 1;
    two.fig.z2 = "p5";
    EXPECT_EQ(ifs(-1e300), render(one));
    EXPECT_EQ(ifs(1e300), render(two));
    const Image8 mixed = ifs(0.5);
    EXPECT_NE(mixed, render(one));
    EXPECT_NE(mixed, render(two));
}

TEST(FormulaPlot, FormulaChangesFunctionNumbersOfTheFigure) {
    Session s = smallsession(16, 12);
    s.fig.code1 = 9;
    s.fig.formula = "z=z*z+c#, F2#=7";
    render(s);
    EXPECT_EQ(s.fig.fn2, 7);
}

TEST(FormulaPlot, ErrorsStopThePlotWhichCanBeStartedAgain) {
    std::string nested = "z=";
    for (int k = 0; k < 10; ++k) nested += "sin(";
    nested += "z))))))))))";
    std::string names = "z=z";
    for (int k = 0; k < 501; ++k) names += "+v" + std::to_string(k);
    struct Case {
        const char* what;
        void (*set)(Figure&, const std::string&, const std::string&);
        bool ran;  // a run-time error stops a running plot; a compile error plots nothing
        const char* caption;
    } cases[] = {
        {"run time", [](Figure& f, const std::string& n, const std::string&) { f.formula = n; },
         true, kCaptionStack},
        {"syntax", [](Figure& f, const std::string&, const std::string&) { f.formula = "z=F1#+1"; },
         false, kCaptionSyntax},
        {"names in Bail", [](Figure& f, const std::string&, const std::string& v) { f.bail = v; },
         false, kCaptionVariables},
        {"mods in Init",
         [](Figure& f, const std::string&, const std::string&) {
             f.init.clear();
             for (int k = 0; k < 300; ++k) f.init += "|z|+";
         },
         false, kCaptionTooLong},
        {"range in Arg",
         [](Figure& f, const std::string&, const std::string&) {
             f.code1 = 2;
             f.z = f.z2 = "p0";
             f.z3 = "z=z, F3#=99";
         },
         true, kCaptionRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s = smallsession(24, 18);
        s.fig.code1 = 9;
        s.fig.formula = "z=z*z+c#";
        c.set(s.fig, nested, names);
        HeadlessHost host;
        plotcommand(s, true);
        const PlotOutcome out = newplot(s, host);
        EXPECT_EQ(out.ran, c.ran);
        EXPECT_FALSE(out.complete);
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(host.messages()[0].caption, c.caption);

        // Mended, the figure plots completely.
        s.fig.code1 = 9;
        s.fig.formula = "z=z*z+c#";
        s.fig.init.clear();
        s.fig.bail.clear();
        HeadlessHost again;
        plotcommand(s, true);
        EXPECT_TRUE(newplot(s, again).complete);
        EXPECT_TRUE(again.messages().empty());
    }
}

TEST(FormulaPlot, BoundaryScanRunsFormulas) {
    Session s = smallsession(24, 18);
    s.fig.code1 = 9;
    s.fig.formula = "z=z*z+c#, c#=c#/2+z";
    s.fig.init = "n=n+1";
    s.fig.iterations = 40;
    s.fig.boundflag = 1;
    HeadlessHost host;
    plotcommand(s, true);
    EXPECT_TRUE(newplot(s, host).complete);
    EXPECT_TRUE(host.messages().empty());
}

TEST(FaultHandling, RecomputedPixelsKeepTheFormulaVariables) {
    // As in the engine's fault test: squares of tiny values underflow, and a faulted
    // pixel is computed again. The variable s counts every iteration of the plot, and the
    // Bail formula lets pixels escape once it passes a bound: the picture is the same as
    // when every pixel is checked only if the first, discarded run of a faulted pixel
    // leaves no trace in s.
    auto picture = [](bool alwayscheck, const char* bail) {
        Session s = smallsession(48, 36);
        s.fig.rmin = -1e-150;
        s.fig.rtl = 1e-150;
        s.fig.rmax = 1e-150;
        s.fig.imax = 1e-150;
        s.fig.itl = 1e-150;
        s.fig.imin = -1e-150;
        s.fig.julia = 11;
        s.fig.iterations = 50;
        s.fig.code1 = 9;
        s.fig.formula = "s=s+1, z=z*z+c#";
        s.fig.bail = bail;
        HeadlessHost host;
        Plotter p(s, host);
        EXPECT_TRUE(prepareplot(p));
        p.alwayscheck = alwayscheck;
        columnscan(p);
        return p.bits;
    };
    const Image8 checked = picture(true, "s<3000 && |z|<16");
    EXPECT_EQ(picture(false, "s<3000 && |z|<16"), checked);
    // The bound on s does decide some pixels.
    EXPECT_NE(picture(true, "|z|<16"), checked);
}

TEST(FormulaPlot, CommandLineRendersATypeNineFigure) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("fylex-formula-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Session s(160, 120);
    setstartupdefaults(s);
    s.fig.code1 = 9;
    s.fig.julia = 12;
    s.fig.formula = "z=z*z+c#, c#=c#/2+z";
    s.fig.rmin = -2.5;
    s.fig.rtl = s.fig.rmax = 1.5;
    const fs::path fy = dir / "SPIDER.FY";
    ASSERT_TRUE(savefunction(s, fy));
    HeadlessHost host;
    plotcommand(s, true);
    ASSERT_TRUE(newplot(s, host).complete);

    const fs::path png = dir / "spider.png";
    const std::string cmd = std::string(FYLEX_CLI_PATH) + " render --size 160x120 --quiet -o " +
                            png.string() + " " + fy.string() + " 2>" + (dir / "err.txt").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Session t(160, 120);
    ASSERT_TRUE(loadfunction(t, fy));
    selectbitmappalette(t.palettes);
    const std::vector<uint8_t> want = encodepng(s.image, displaytable(t.palettes));
    std::ifstream in(png, std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(got, std::string(want.begin(), want.end()));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace fylex
