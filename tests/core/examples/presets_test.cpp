// The example table: which entries hold a preset, the ten presets given in full, and the
// rules that every preset keeps, checked over all of them at once.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/typecode.h"
#include "examples/examples.h"
#include "formulas/steptable.h"
#include "unsetfigure.h"

namespace fylex {
namespace {

// What a preset assigns: the preset run on the unset figure.
Figure assigned(int n) {
    Figure f = unsetfigure();
    examplepreset(n).apply(f);
    return f;
}

std::string codeof(int n) { return stepinfo(n).code; }

TEST(ExampleTable, NinetyPresetsOnlyTypes51AndF0ToF9AreEmpty) {
    int presets = 0;
    for (int n = 1; n <= kExampleCount; ++n) {
        SCOPED_TRACE(n);
        const bool empty = n == 51 || n >= 92;
        EXPECT_EQ(haspreset(n), !empty);
        presets += haspreset(n) ? 1 : 0;
    }
    EXPECT_EQ(presets, kPresetCount);
    EXPECT_FALSE(haspreset(0));
    EXPECT_FALSE(haspreset(102));
}

TEST(ExampleTable, ThumbnailNamesCountFromZero) {
    EXPECT_EQ(thumbnailname(1), "P00BITMAP");
    EXPECT_EQ(thumbnailname(typenumber('p', '9')), "P09BITMAP");
    EXPECT_EQ(thumbnailname(typenumber('r', '0')), "P10BITMAP");
    EXPECT_EQ(thumbnailname(typenumber('t', '9')), "P49BITMAP");
    EXPECT_EQ(thumbnailname(typenumber('a', '0')), "P51BITMAP");
    EXPECT_EQ(thumbnailname(typenumber('d', '9')), "P90BITMAP");
    EXPECT_EQ(thumbnailname(51), "");
    EXPECT_EQ(thumbnailname(typenumber('f', '3')), "");
}

// The rules every preset keeps, over the whole table.
TEST(ExampleTable, EveryPresetKeepsTheRules) {
    const std::set<std::string> rotated = {"p5", "p8", "a2", "b7", "b8",
                                           "c2", "c3", "d4", "d5", "d6"};
    const std::set<std::string> nosolid = {"p3", "c0"}, noiterations = {"a1", "c6", "d2"},
                                nozlimit = {"b8", "c2", "d2"}, nolimitflag = {"c4"};
    const std::set<std::string> argtexts = {
        "0n",  "1h", "1hr", "1n", "2",   "2h",  "2n", "3",   "3h",  "3hr", "3n",  "3nm", "3np",
        "3nr", "4",  "4nm", "5h", "6hd", "6nm", "7",  "7hd", "7nr", "8",   "8hc", "8hr", "8n"};
    // Type and fun #2 of the presets that combine two formulas.
    const std::map<std::string, std::pair<int, std::string>> typed = {
        {"r5", {6, ""}},
        {"t7", {6, "c^z+c"}},
        {"a3", {6, "alternate relaxed Newton/Halley map of sinz-c"}},
        {"b5", {3, "b4; fn(z)+kzn+j -- generalized phoenix curve"}},
        {"c8", {6, "(z^2+e^(-z))/(z+1)"}},
        {"c9", {6, "Newton/Halley map of fn(z)*fn(z)+c"}},
        {"d6", {3, "d6; cfn(z)+c"}},
    };
    std::map<int, int> plottypes;
    std::map<std::string, int> flags;
    std::set<std::string> argsused;
    int args = 0;
    for (int n = 1; n <= kExampleCount; ++n) {
        if (!haspreset(n)) continue;
        const std::string code = codeof(n);
        SCOPED_TRACE(code);
        const Figure f = assigned(n);

        for (double v : {f.rmin, f.imax, f.rtl, f.itl, f.rmax, f.imin}) {
            EXPECT_NE(v, kUnsetReal) << "every plane value is set";
        }
        const bool turned = f.rtl != f.rmax || f.itl != f.imax;
        EXPECT_EQ(turned, rotated.count(code) == 1) << "top-right corner";

        ASSERT_NE(f.julia, kUnsetInt);
        ++plottypes[f.julia];

        EXPECT_EQ(f.solidflag, nosolid.count(code) ? kUnsetInt : 1);
        EXPECT_EQ(f.iterations == kUnsetInt, noiterations.count(code) == 1);
        EXPECT_EQ(f.zlimit == kUnsetInt, nozlimit.count(code) == 1);
        EXPECT_EQ(f.limitflag == kUnsetInt, nolimitflag.count(code) == 1);
        if (f.iterations != kUnsetInt) {
            EXPECT_GT(f.iterations, 0);
        }

        if (f.z3 != kUnsetText) {
            ++args;
            argsused.insert(f.z3);
            EXPECT_EQ(argtexts.count(f.z3), 1u) << f.z3;
        }
        const auto t = typed.find(code);
        if (t == typed.end()) {
            EXPECT_EQ(f.code1, kUnsetInt);
            EXPECT_EQ(f.z2, kUnsetText);
        } else {
            EXPECT_EQ(f.code1, t->second.first);
            EXPECT_EQ(f.z2, t->second.second);
        }
        // Only d6 sets fun #1 itself; the others get their label from runpreset.
        EXPECT_EQ(f.z == kUnsetText, code != "d6");

        for (auto [name, v] : {std::pair{"phflag", f.phflag},
                               {"invert", f.invert},
                               {"setflag", f.setflag},
                               {"angleflag", f.angleflag},
                               {"boundflag", f.boundflag}}) {
            EXPECT_TRUE(v == kUnsetInt || v == 1) << name;
            if (v == 1) ++flags[name];
        }
        // Loading a figure drops Boundary Scan when Newton or Renormalize is on: a preset
        // with both would not keep its scan through a save.
        if (f.boundflag == 1) {
            EXPECT_TRUE(f.newflag == kUnsetInt || f.newflag == 0) << "boundary scan and Newton";
            EXPECT_TRUE(f.qflag == kUnsetInt || f.qflag == 0) << "boundary scan and Renormalize";
        }
        // The relaxed Newton steps ("r" and "d" after the method) move z by S times the
        // step: with S unset (0) no orbit would ever move.
        if (f.z3 != kUnsetText && f.z3.size() > 2 && (f.z3[2] == 'r' || f.z3[2] == 'd')) {
            EXPECT_NE(f.limit, kUnsetReal) << f.z3;
            EXPECT_NE(f.limit, 0.0) << f.z3;
        }
        // Reals are written with at most six decimals.
        for (double v : {f.cr,    f.ci,       f.rmin, f.imax, f.rtl,    f.itl,    f.rmax,   f.imin,
                         f.limit, f.arglimit, f.cx,   f.cy,   f.cz,     f.cw,     f.hj,     f.hk,
                         f.cj,    f.ck,       f.Ox,   f.Oy,   f.radius, f.cutoff, f.epsilon}) {
            EXPECT_NEAR(v * 1e6, std::round(v * 1e6), 1e-3) << v;
        }
        // The stored palette of the thumbnail; palette 10 is the bitmap's own.
        const int pal = examplepreset(n).palette;
        EXPECT_TRUE(pal >= 0 && pal <= 20 && pal != 10) << pal;
    }
    EXPECT_EQ(plottypes, (std::map<int, int>{{10, 16}, {11, 61}, {12, 4}, {13, 9}}));
    EXPECT_EQ(args, 50);
    EXPECT_EQ(argsused, argtexts) << "every Arg text of the list is used";
    EXPECT_EQ(
        flags,
        (std::map<std::string, int>{
            {"phflag", 32}, {"invert", 16}, {"setflag", 5}, {"angleflag", 4}, {"boundflag", 3}}));
}

// Running a preset: a reset figure, the label of the type as fun #1, the whole image.
TEST(ExampleTable, RunningAPresetStartsFromAResetFigure) {
    Session s(320, 240);
    s.fig.fn2 = 9;
    s.fig.levelflag = 2;
    s.fig.z2 = "leftover";
    s.fig.formula = "z*z";
    ASSERT_TRUE(runpreset(s, typenumber('s', '7')));
    EXPECT_EQ(s.fig.z, "s7; fn(z)+c");
    EXPECT_EQ(s.fig.fn2, 0);
    EXPECT_EQ(s.fig.levelflag, 0);
    EXPECT_EQ(s.fig.z2, "");
    EXPECT_EQ(s.fig.formula, "");
    EXPECT_EQ(s.fig.rsteps, 320);
    EXPECT_EQ(s.fig.isteps, 240);

    for (int n = 1; n <= kExampleCount; ++n) {
        if (!haspreset(n)) continue;
        SCOPED_TRACE(n);
        runpreset(s, n);
        EXPECT_EQ(s.fig.z, n == typenumber('d', '6') ? "p0; z^2+c" : stepinfo(n).label);
        EXPECT_LE(s.fig.z.size(), 80u);
    }
}

TEST(ExampleTable, AnEmptyEntryChangesNothing) {
    Session s(320, 240);
    s.fig.cr = 0.25;
    s.fig.z = "f3";
    const Figure before = s.fig;
    EXPECT_FALSE(runpreset(s, 51));
    EXPECT_FALSE(runpreset(s, typenumber('f', '3')));
    EXPECT_EQ(s.fig, before);
}

}  // namespace
}  // namespace fylex
