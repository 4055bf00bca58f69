/*
 * Tests how a Session's Figure is packed into a fixed-size FigureRecord and unpacked back,
 * including the rules that upgrade an older record version during unpacking. baserecord packs a
 * figure with distinctive values, plants an old formula text and then stamps a version; table
 * cases unpack that record and compare each field with what that version's rules leave. Other
 * tests cover range repairs on unpack, byte-exact round trips, the inversion fields, cutting long
 * texts, the options shared between slots and their lock, switching and resetting slots, and
 * rounding constants.
 */
#include "figure/figureops.h"

#include <gtest/gtest.h>

#include <cstring>

#include "figure/recordlayout.h"

namespace fylex {
namespace {

// A record with distinctive values in every field the version rules touch.
FigureRecord baserecord(int16_t version) {
    // Fields not set here keep a default Session's values, and those defaults are part of what the
    // version table expects.
    Session s;
    Figure& f = s.fig;
    f.zlimit = 4;
    f.epsilon = 0.05;
    f.exclude = 3;
    f.splitflag = 2;
    f.evenonly = 1;
    f.rmax = 2.0;
    f.imax = 1.5;
    f.rtl = 1.0;
    f.itl = 2.0;
    f.convlimit = 0.01;
    f.qfactor = 77;
    f.iterations = 300;
    f.decompangle = 99;
    f.si = 0.5;
    f.sliceflag = 0;
    f.outline = 5;
    f.fn3 = 7;
    f.fn4 = 8;
    f.symmetry = 1;
    f.colorflag = 1;
    f.formula = "z=z*z+c";
    f.bail = "|z|>4";
    f.init = "z=0";
    f.rotation = 30;
    f.aspectflag = 0;
    f.biomorph = 5;
    f.addflag = 1;
    f.limitflag = 4;
    f.converge = 2;
    f.alertflag = 0;
    f.warnflag = 0;
    f.backupflag = 1;
    f.autosaveflag = 1;
    FigureRecord r;
    packfigure(s, r);
    // The text at kFormula321Offset is what a 321 record reads as its formula, so the 321 row
    // expects "OLDFORM" while 323 and 324 read the packed formula.
    r.settext(kFormula321Offset, kFormula321Width, "OLDFORM");
    // The version is stamped after packing, so the packed field values stay and unpacking applies
    // that version's rules to them.
    writefield<&Figure::version>(r, version);
    return r;
}

// One row per record version, holding the values the figure must have after unpacking.
struct VersionCase {
    int16_t version;
    int16_t exclude;
    double epsilon;
    int16_t splitflag, evenonly;
    double rtl, itl, convlimit;
    int16_t qfactor, decompangle, sliceflag, outline;
    double si;
    int16_t fn3, symmetry;
    const char* formula;
    const char* bail;
    int16_t rotation, aspectflag, biomorph, addflag, converge, angleonly;
    int16_t alertflag, warnflag, backupflag, autosaveflag;
};

// The old treatment: 311 and (unknown, newer) 325 alike. qfactor 26 is
// trunc(300 / ln(300^2) + 0.5) for the Level colouring without a graded palette.
const VersionCase kVersionCases[] = {
    {311, -1, 0.004, 0, 0, 2.0, 1.5, 0.0001, 26, 256, 1, -1, 0, 0,
     0,   "", "",    0, 1, 235, 5,   0,      0,  1,   1, 0,  0},
    {318, 3,  0.05, 2, 1, 1.0, 2.0, 0.0001, 26, 256, 1, -1, 0, 0,
     0,   "", "",   0, 1, 235, 1,   2,      0,  1,   1, 0,  0},
    {321, 3,         0.05, 2, 1, 1.0, 2.0, 0.01, 77, 99, 0, 5, 0.5, 7,
     1,   "OLDFORM", "",   0, 1, 235, 1,   2,    0,  1,  1, 0, 0},
    {323, 3,         0.05,    2,  1, 1.0, 2.0, 0.01, 77, 99, 0, 5, 0.5, 7,
     1,   "z=z*z+c", "|z|>4", 30, 0, 5,   1,   2,    0,  0,  0, 1, 1},
    {324, 3,         0.05,    2,  1, 1.0, 2.0, 0.01, 77, 99, 0, 5, 0.5, 7,
     1,   "z=z*z+c", "|z|>4", 30, 0, 5,   1,   2,    1,  0,  0, 1, 1},
    {325, -1, 0.004, 0, 0, 2.0, 1.5, 0.0001, 26, 256, 1, -1, 0, 0,
     0,   "", "",    0, 1, 235, 5,   0,      0,  1,   1, 0,  0},
};

// Every version ends as 324. 311 and 325 get the same resets. Their rtl and itl come out as the
// base's rmax 2.0 and imax 1.5. 318 keeps exclude, epsilon, rtl and itl but still resets
// convlimit, qfactor and the later fields. 321 also keeps those later fields and reads the old
// formula text. 323 adds rotation, bail and the shared options. Only 324 keeps angleonly.
TEST(UnpackFigure, VersionRules) {
    for (const VersionCase& c : kVersionCases) {
        SCOPED_TRACE(c.version);
        Session s;
        s.fig.angleonly = 1;  // only a 324 record leaves it alone
        FigureRecord r = baserecord(c.version);
        unpackfigure(s, r);
        const Figure& f = s.fig;
        EXPECT_EQ(f.version, 324);
        EXPECT_EQ(f.exclude, c.exclude);
        EXPECT_DOUBLE_EQ(f.epsilon, c.epsilon);
        EXPECT_EQ(f.splitflag, c.splitflag);
        EXPECT_EQ(f.evenonly, c.evenonly);
        EXPECT_EQ(f.rtl, c.rtl);
        EXPECT_EQ(f.itl, c.itl);
        EXPECT_EQ(f.convlimit, c.convlimit);
        EXPECT_EQ(f.qfactor, c.qfactor);
        EXPECT_EQ(f.decompangle, c.decompangle);
        EXPECT_EQ(f.sliceflag, c.sliceflag);
        EXPECT_EQ(f.outline, c.outline);
        EXPECT_EQ(f.si, c.si);
        EXPECT_EQ(f.fn3, c.fn3);
        EXPECT_EQ(f.symmetry, c.symmetry);
        EXPECT_EQ(f.formula, c.formula);
        EXPECT_EQ(f.bail, c.bail);
        // init survives exactly where bail does.
        EXPECT_EQ(f.init, std::string(c.bail).empty() ? "" : "z=0");
        EXPECT_EQ(f.rotation, c.rotation);
        EXPECT_EQ(f.aspectflag, c.aspectflag);
        EXPECT_EQ(f.biomorph, c.biomorph);
        EXPECT_EQ(f.addflag, c.addflag);
        EXPECT_EQ(f.converge, c.converge);
        EXPECT_EQ(f.angleonly, c.angleonly);
        EXPECT_EQ(f.alertflag, c.alertflag);
        EXPECT_EQ(f.warnflag, c.warnflag);
        EXPECT_EQ(f.backupflag, c.backupflag);
        EXPECT_EQ(f.autosaveflag, c.autosaveflag);
        EXPECT_EQ(s.sharedloaded, 1);
    }
}

// Unpacking a 311 record writes the repaired values back into the record itself.
TEST(UnpackFigure, OldRecordIsRewrittenWhereTheRulesSay) {
    Session s;
    FigureRecord r = baserecord(311);
    unpackfigure(s, r);
    EXPECT_DOUBLE_EQ(readfield<&Figure::epsilon>(r), 0.004);
    EXPECT_EQ(readfield<&Figure::rtl>(r), 2.0);
    EXPECT_EQ(readfield<&Figure::itl>(r), 1.5);
    // 300 is the base's iteration count, while the figure ends with qfactor 26.
    EXPECT_EQ(readfield<&Figure::qfactor>(r), 300);  // written before the colour conversion
    EXPECT_EQ(readfield<&Figure::sliceflag>(r), 1);
    EXPECT_EQ(readfield<&Figure::outline>(r), -1);
    EXPECT_EQ(readfield<&Figure::rotation>(r), 0);
    // Unpacking this old record also sets sharedlock.
    EXPECT_EQ(s.sharedlock, 1);
}

TEST(UnpackFigure, OldColourScalingConversions) {
    struct Case {
        int16_t colorflag, angleflag, prevaddflag;
        int16_t wantcolor, wantgrad;
    } cases[] = {
        {2, 0, 0, 0, 1},  // graded escape time
        {4, 0, 0, 1, 1},  // graded level
        {3, 0, 0, 3, 0},  // continuous potential (3 -> 10 -> 3)
        {0, 1, 0, 0, 1},  // an angle option meant a graded palette
        {0, 0, 1, 0, 1},  // so did Iteration+ held before the unpack
    };
    for (const Case& c : cases) {
        // Only colorflag and angleflag differ from the base record; addflag is set in the session
        // before unpacking and still affects gradflag.
        SCOPED_TRACE(c.colorflag * 100 + c.angleflag * 10 + c.prevaddflag);
        Session s;
        s.fig.addflag = c.prevaddflag;
        FigureRecord r = baserecord(318);
        writefield<&Figure::colorflag>(r, c.colorflag);
        writefield<&Figure::angleflag>(r, c.angleflag);
        unpackfigure(s, r);
        EXPECT_EQ(s.fig.colorflag, c.wantcolor);
        EXPECT_EQ(s.fig.gradflag, c.wantgrad);
    }
}

// With qflag on in a 318 record, empty z3 becomes "0n", "3" becomes "3n" and "2x" becomes "2n",
// while "4hr", "12" and "2xyz" are kept.
TEST(UnpackFigure, RenormalizeArgTextOfOldRecords) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {{"", "0n"},     {"3", "3n"},  {"2x", "2n"},
                 {"4hr", "4hr"}, {"12", "12"}, {"2xyz", "2xyz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Session s;
        FigureRecord r = baserecord(318);
        writefield<&Figure::qflag>(r, 1);
        writefield<&Figure::z3>(r, c.before);
        unpackfigure(s, r);
        EXPECT_EQ(s.fig.z3, c.after);
        EXPECT_EQ(s.fig.converge, 0);  // Renormalize does its own test
    }
}

// Each case changes a current (324) record, so any change comes from the range repairs. Rotation
// 725 becomes 5 and -370 becomes -10, whole turns removed with the sign kept. arglimit 5e-8 drops
// to 0, while -2e-7 survives. epsilon 0.0001 is raised to 0.001. biomorph 300 and -5 become 235
// and -1.
TEST(UnpackFigure, RangeRepairs) {
    struct Case {
        const char* name;
        void (*set)(FigureRecord&);
        bool (*check)(const Figure&);
    } cases[] = {
        {"rotation 725", [](FigureRecord& r) { writefield<&Figure::rotation>(r, 725); },
         [](const Figure& f) { return f.rotation == 5; }},
        {"rotation -370", [](FigureRecord& r) { writefield<&Figure::rotation>(r, -370); },
         [](const Figure& f) { return f.rotation == -10; }},
        {"arglimit 5e-8", [](FigureRecord& r) { writefield<&Figure::arglimit>(r, 5e-8); },
         [](const Figure& f) { return f.arglimit == 0.0; }},
        {"arglimit -2e-7", [](FigureRecord& r) { writefield<&Figure::arglimit>(r, -2e-7); },
         [](const Figure& f) { return f.arglimit == -2e-7; }},
        {"epsilon 0.0001", [](FigureRecord& r) { writefield<&Figure::epsilon>(r, 0.0001); },
         [](const Figure& f) { return f.epsilon == 0.001; }},
        {"biomorph 300", [](FigureRecord& r) { writefield<&Figure::biomorph>(r, 300); },
         [](const Figure& f) { return f.biomorph == 235; }},
        {"biomorph -5", [](FigureRecord& r) { writefield<&Figure::biomorph>(r, -5); },
         [](const Figure& f) { return f.biomorph == -1; }},
        {"fn1 41 fn2 42",
         [](FigureRecord& r) {
             // fn1 41 and fn2 42 are reset to 0, while fn3 42 in the next case is kept.
             writefield<&Figure::fn1>(r, 41);
             writefield<&Figure::fn2>(r, 42);
         },
         [](const Figure& f) { return f.fn1 == 0 && f.fn2 == 0; }},
        {"fn3 42 survives", [](FigureRecord& r) { writefield<&Figure::fn3>(r, 42); },
         [](const Figure& f) { return f.fn3 == 42; }},
        {"angleflag 3, solidflag 5, spinflag 2",
         [](FigureRecord& r) {
             // All three out-of-range values fall back to 0.
             writefield<&Figure::angleflag>(r, 3);
             writefield<&Figure::solidflag>(r, 5);
             writefield<&Figure::spinflag>(r, 2);
         },
         [](const Figure& f) { return f.angleflag == 0 && f.solidflag == 0 && f.spinflag == 0; }},
        {"switchflag 3", [](FigureRecord& r) { writefield<&Figure::switchflag>(r, 3); },
         [](const Figure& f) { return f.switchflag == 0; }},
        {"sector 5", [](FigureRecord& r) { writefield<&Figure::sector>(r, 5); },
         [](const Figure& f) { return f.sector == 0; }},
        {"rsteps 2000 plain",
         [](FigureRecord& r) {
             // Without a 3D view or a sphere, rsteps 2000 is cut to 1024 with sector 0. isteps is
             // three quarters of rsteps in every case here: 1024 gives 768, 2000 gives 1500, 600
             // gives 450 and 512 gives 384.
             writefield<&Figure::rsteps>(r, 2000);
             writefield<&Figure::sector>(r, 2);
         },
         [](const Figure& f) { return f.rsteps == 1024 && f.sector == 0 && f.isteps == 768; }},
        {"rsteps 2000 with 3DPlot",
         [](FigureRecord& r) {
             // With 3DPlot on, rsteps 2000 and sector 2 are both kept.
             writefield<&Figure::rsteps>(r, 2000);
             writefield<&Figure::plot3d>(r, 1);
             writefield<&Figure::sector>(r, 2);
         },
         [](const Figure& f) { return f.rsteps == 2000 && f.sector == 2 && f.isteps == 1500; }},
        {"rsteps 2000 sphere",
         [](FigureRecord& r) {
             writefield<&Figure::rsteps>(r, 2000);
             writefield<&Figure::code1>(r, 4);
         },
         [](const Figure& f) { return f.rsteps == 2000 && f.isteps == 1500; }},
        {"rsteps 600 takes the whole image",
         [](FigureRecord& r) {
             // rsteps 600 clears sector 3, while 512 keeps it.
             writefield<&Figure::rsteps>(r, 600);
             writefield<&Figure::sector>(r, 3);
         },
         [](const Figure& f) { return f.rsteps == 600 && f.sector == 0 && f.isteps == 450; }},
        {"rsteps 512 fits a quarter",
         [](FigureRecord& r) {
             writefield<&Figure::rsteps>(r, 512);
             writefield<&Figure::sector>(r, 3);
         },
         [](const Figure& f) { return f.rsteps == 512 && f.sector == 3 && f.isteps == 384; }},
        {"Newton set clears convergence and boundary scan",
         [](FigureRecord& r) {
             // newflag set in the record clears converge and boundflag.
             writefield<&Figure::newflag>(r, 1);
             writefield<&Figure::converge>(r, 1);
             writefield<&Figure::boundflag>(r, 1);
         },
         [](const Figure& f) { return f.converge == 0 && f.boundflag == 0; }},
        {"no NUL in a text field",
         [](FigureRecord& r) {
             // A z3 filled to its full width with no NUL reads back one character short, so its
             // last byte is never taken as text.
             std::memset(r.bytes.data() + recordoffset<&Figure::z3>, 'a', kTextZ3);
         },
         [](const Figure& f) { return f.z3 == std::string(kTextZ3 - 1, 'a'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        FigureRecord r = baserecord(324);
        c.set(r);
        unpackfigure(s, r);
        EXPECT_TRUE(c.check(s.fig));
    }
}

TEST(PackFigure, RoundTripOfACurrentRecord) {
    FigureRecord orig = baserecord(324);
    // Reserved bytes and the bytes after each text's terminator hold whatever they held.
    for (int off : {228, 240, 268, 300, 331, 338, 339}) orig.bytes[off] = static_cast<uint8_t>(off);
    // Position 30 of z lies after its text's terminator.
    orig.bytes[recordoffset<&Figure::z> + 30] = 'q';
    writefield<&Figure::Ox>(orig, 0.25);
    writefield<&Figure::Oy>(orig, -0.75);
    writefield<&Figure::radius>(orig, 3.0);

    Session s;
    FigureRecord copy = orig;
    unpackfigure(s, copy);
    EXPECT_EQ(copy, orig);  // a current record is not rewritten

    FigureRecord again = orig;
    packfigure(s, again);
    // Packing the unpacked figure over the same record reproduces it byte for byte.
    EXPECT_EQ(again, orig);

    // Into a fresh record: reserved bytes, text tails and the inversion fields (while
    // inversion is off) stay as the fresh record had them; everything else matches.
    FigureRecord fresh;
    packfigure(s, fresh);
    for (int i = 0; i < kFigureRecordSize; ++i) {
        // The inversion span runs from Ox through radius's 8 bytes. The span from
        // kFormula321Offset to 1476 holds the planted old formula, which a fresh record lacks.
        const bool reserved =
            (i >= 228 && i < 244) || (i >= 268 && i < 332) || i == 338 || i == 339 ||
            (i >= recordoffset<&Figure::Ox> && i < recordoffset<&Figure::radius> + 8) ||
            i == recordoffset<&Figure::z> + 30 || (i >= kFormula321Offset && i < 1476);
        if (!reserved) {
            EXPECT_EQ(fresh.bytes[i], orig.bytes[i]) << "offset " << i;
        }
    }
    // Ox stays 0 because the figure packed here has inversion off.
    EXPECT_EQ(readfield<&Figure::Ox>(fresh), 0.0);
}

TEST(PackFigure, InversionFieldsOnlyWhileInversionIsOn) {
    Session s;
    s.fig.Ox = 1.5;
    s.fig.Oy = 2.5;
    s.fig.radius = 0.5;
    FigureRecord r;
    packfigure(s, r);
    // With invert 0 the inversion fields are not written, so the fresh record keeps 0.
    EXPECT_EQ(readfield<&Figure::Ox>(r), 0.0);
    s.fig.invert = 1;
    packfigure(s, r);
    EXPECT_EQ(readfield<&Figure::Ox>(r), 1.5);
    EXPECT_EQ(readfield<&Figure::radius>(r), 0.5);

    // Unpacking with inversion off keeps the working centre.
    Session t;
    t.fig.Ox = 9.0;
    FigureRecord off = r;
    writefield<&Figure::invert>(off, 0);
    // The record off differs from r only in invert. t keeps Ox 9.0 until r, with invert 1,
    // supplies 1.5.
    unpackfigure(t, off);
    EXPECT_EQ(t.fig.Ox, 9.0);
    unpackfigure(t, r);
    EXPECT_EQ(t.fig.Ox, 1.5);
}

TEST(PackFigure, LongTextsAreCutToTheirFields) {
    Session s;
    s.fig.z = std::string(200, 'x');
    FigureRecord r;
    packfigure(s, r);
    // Of the 200 characters, kTextZ - 1 are kept and a NUL fills z's last byte.
    EXPECT_EQ(r.bytes[recordoffset<&Figure::z> + kTextZ - 1], 0);
    EXPECT_EQ(r.bytes[recordoffset<&Figure::z2>], 0);  // nothing spilled into the next field
    EXPECT_EQ(readfield<&Figure::z>(r), std::string(kTextZ - 1, 'x'));
}

TEST(SharedOptions, TravelInEverySlotAndObeyTheLock) {
    Session s;
    s.fig.alertflag = 0;
    s.fig.warnflag = 0;
    s.fig.backupflag = 1;
    s.fig.autosaveflag = 1;
    // Packing into slot 2 alone puts alertflag and backupflag into every slot.
    packfigure(s, s.figures[2]);
    for (const FigureRecord& r : s.figures) {
        EXPECT_EQ(readfield<&Figure::alertflag>(r), 0);
        EXPECT_EQ(readfield<&Figure::backupflag>(r), 1);
    }

    // A first record supplies them; with the lock set a second one does not.
    Session t;
    FigureRecord a = baserecord(324);  // alert 0, warn 0, backup 1, autosave 1
    unpackfigure(t, a);
    EXPECT_EQ(t.sharedloaded, 1);
    EXPECT_EQ(t.fig.backupflag, 1);
    FigureRecord b = baserecord(324);
    writefield<&Figure::alertflag>(b, 1);
    writefield<&Figure::backupflag>(b, 0);
    // With sharedlock set, b's shared options are ignored and a's stay.
    t.sharedlock = 1;
    unpackfigure(t, b);
    EXPECT_EQ(t.fig.alertflag, 0);
    EXPECT_EQ(t.fig.backupflag, 1);
}

TEST(SwitchFigure, PacksUnpacksAndForgetsContinue) {
    Session s;
    setstartupdefaults(s);
    s.fig.cr = 0.25;
    s.fig.continueflag = 1;
    // Switching to the current slot returns false and changes nothing, not even continueflag.
    EXPECT_FALSE(switchfigure(s, 0));
    EXPECT_EQ(s.fig.continueflag, 1);
    EXPECT_EQ(s.fig.cr, 0.25);

    const Figure first = s.fig;
    EXPECT_TRUE(switchfigure(s, 2));
    EXPECT_EQ(s.curfigure, 2);
    // Slot 2 unpacks with cr 0 and z "P0".
    EXPECT_EQ(s.fig.cr, 0.0);
    EXPECT_EQ(s.fig.z, "P0");
    EXPECT_EQ(s.fig.continueflag, 0);
    s.fig.iterations = 500;
    EXPECT_TRUE(switchfigure(s, 0));
    EXPECT_EQ(s.fig.cr, 0.25);
    EXPECT_EQ(s.fig.continueflag, 0);  // a switched-to figure cannot be continued
    Figure want = first;
    want.continueflag = 0;
    EXPECT_EQ(s.fig, want);
    EXPECT_TRUE(switchfigure(s, 2));
    // iterations 500, set while in slot 2, survives the trip through slot 0, so each switch packs
    // the outgoing figure first.
    EXPECT_EQ(s.fig.iterations, 500);
}

TEST(ResetFigure, ResetsAndKeeps) {
    Session s;
    Figure& f = s.fig;
    f.cr = 3;
    f.code1 = 9;
    f.formula = "z=z^3+c";
    f.iterations = 999;
    f.si = 0.75;
    f.seed = 42;
    f.rsteps = 512;
    f.attractors[0] = {1.0, -1.0};
    f.backupflag = 1;
    s.yoffset3d[1] = 5.0;
    // Resetting slot 1 restores the defaults and writes them into slot 1. si, seed, rsteps,
    // attractors and the shared backupflag are kept, isteps becomes 384 (three quarters of the
    // kept 512) and yoffset3d[1] is cleared.
    resetfigure(s, 1);
    EXPECT_EQ(f.cr, 0);
    EXPECT_EQ(f.code1, 0);
    EXPECT_EQ(f.formula, "");
    EXPECT_EQ(f.iterations, 150);
    EXPECT_EQ(f.zlimit, 4);
    EXPECT_EQ(f.solidflag, 1);
    EXPECT_EQ(f.si, 0.75);
    EXPECT_EQ(f.seed, 42);
    EXPECT_EQ(f.rsteps, 512);
    EXPECT_EQ(f.isteps, 384);
    EXPECT_EQ(f.attractors[0].re, 1.0);
    EXPECT_EQ(f.backupflag, 1);
    EXPECT_EQ(s.yoffset3d[1], 0.0);
    EXPECT_EQ(readfield<&Figure::iterations>(s.figures[1]), 150);
    EXPECT_EQ(s.curfigure, 0);
}

TEST(RoundConstants, TenDecimals) {
    Figure f;
    f.cj = 0.123456789012345;
    f.ck = -2.00000000004;
    f.hj = 1e-12;
    f.hk = 7.5;
    // Constants are rounded to ten decimals: 0.123456789012345 becomes 0.1234567890,
    // -2.00000000004 becomes -2.0, 1e-12 becomes 0, and 7.5 is unchanged.
    roundconstants(f);
    EXPECT_EQ(f.cj, 0.1234567890);
    EXPECT_EQ(f.ck, -2.0);
    EXPECT_EQ(f.hj, 0.0);
    EXPECT_EQ(f.hk, 7.5);
}

}  // namespace
}  // namespace fylex
