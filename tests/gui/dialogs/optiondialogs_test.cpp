// The option dialogs: their clamps, their "Re-enter" refusals and the opening and
// cancelling rules.
#include "dialogs/optiondialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogtest.h"

namespace fylex {
namespace {

// Types `texts` into the dialog's fields and presses OK.
void enter(OptionDialog& d, std::initializer_list<const char*> texts) {
    // Texts go to fields by position, starting at field 0. Fields past the end of the list keep
    // the text the dialog opened with.
    int k = 0;
    for (const char* t : texts) d.field(k++)->setText(t);
    QTest::mouseClick(d.okaybutton(), Qt::LeftButton);
}

// Each okay function clamps out-of-range input and never refuses it. Decomp stores 0 for 1 and for
// -5, keeps 2, and caps 300 at 256. Outline caps 300 at 253 but keeps -5. Biomorph is capped at
// one below the colour count (236 gives 235, 16 gives 15), and -7 becomes -1.
TEST(OptionRules, Clamps) {
    const struct {
        const char* what;
        const char* text;
        std::function<void(Figure&, const std::string&)> okay;
        std::function<int(const Figure&)> read;
        int stored;
    } cases[] = {
        {"decomp 1", "1", decompokay, [](const Figure& f) { return f.decompangle; }, 0},
        {"decomp 2", "2", decompokay, [](const Figure& f) { return f.decompangle; }, 2},
        {"decomp 300", "300", decompokay, [](const Figure& f) { return f.decompangle; }, 256},
        {"decomp -5", "-5", decompokay, [](const Figure& f) { return f.decompangle; }, 0},
        {"outline 300", "300", tesseralokay, [](const Figure& f) { return f.outline; }, 253},
        {"outline -5", "-5", tesseralokay, [](const Figure& f) { return f.outline; }, -5},
        {"outline 17", "17", tesseralokay, [](const Figure& f) { return f.outline; }, 17},
        {"biomorph 999", "999", [](Figure& f, const std::string& t) { biookay(f, t, 236); },
         [](const Figure& f) { return f.biomorph; }, 235},
        {"biomorph -7", "-7", [](Figure& f, const std::string& t) { biookay(f, t, 236); },
         [](const Figure& f) { return f.biomorph; }, -1},
        {"biomorph on 16 colours", "20", [](Figure& f, const std::string& t) { biookay(f, t, 16); },
         [](const Figure& f) { return f.biomorph; }, 15},
    };
    // Every case starts from a fresh figure, so an earlier case's stored value cannot make a later
    // one pass.
    for (const auto& c : cases) {
        Figure f;
        c.okay(f, c.text);
        EXPECT_EQ(c.read(f), c.stored) << c.what;
    }
}

// A refusal names the zero-based field and its "Re-enter" text; field -1 with an empty message
// means the value was accepted. The bounds are inclusive: split 1-10, exclude 0-99, epsilon
// 0.001-2.0, and qfactor from 1 upwards. With epsilon 9 and exclude 200 both out of range, field 1
// is the one reported.
TEST(OptionRules, Refusals) {
    const struct {
        const char* what;
        std::function<OptionError(Figure&)> okay;
        int field;
        const char* message;
    } cases[] = {
        {"split 1", [](Figure& f) { return splitokay(f, "1"); }, -1, ""},
        {"split 10", [](Figure& f) { return splitokay(f, "10"); }, -1, ""},
        {"split 11", [](Figure& f) { return splitokay(f, "11"); }, 0, "Re-enter: 1-10"},
        {"split 0", [](Figure& f) { return splitokay(f, "0"); }, 0, "Re-enter: 1-10"},
        {"exclude 0", [](Figure& f) { return excludeokay(f, "0.001", "0"); }, -1, ""},
        {"exclude 99", [](Figure& f) { return excludeokay(f, "2.0", "99"); }, -1, ""},
        {"exclude 100", [](Figure& f) { return excludeokay(f, "0.5", "100"); }, 1,
         "Re-enter: 0-99"},
        {"exclude -1", [](Figure& f) { return excludeokay(f, "0.5", "-1"); }, 1, "Re-enter: 0-99"},
        {"epsilon small", [](Figure& f) { return excludeokay(f, "0.0009", "1"); }, 0,
         "Re-enter: 0.001-2.0"},
        {"epsilon large", [](Figure& f) { return excludeokay(f, "2.001", "1"); }, 0,
         "Re-enter: 0.001-2.0"},
        {"exclude checked first", [](Figure& f) { return excludeokay(f, "9", "200"); }, 1,
         "Re-enter: 0-99"},
        {"qfactor 0", [](Figure& f) { return contpotokay(f, "0"); }, 0, "Re-enter: 1-9999"},
        {"qfactor -5", [](Figure& f) { return contpotokay(f, "-5"); }, 0, "Re-enter: 1-9999"},
        {"qfactor 50", [](Figure& f) { return contpotokay(f, "50"); }, -1, ""},
    };
    for (const auto& c : cases) {
        Figure f;
        const Figure before = f;
        const OptionError e = c.okay(f);
        EXPECT_EQ(e.field, c.field) << c.what;
        EXPECT_EQ(e.message, c.message) << c.what;
        // An OptionError is true only for a refusal, and a refused call must leave the figure
        // exactly as it was.
        if (e) {
            EXPECT_EQ(f, before) << c.what << ": a refusal stores nothing";
        }
    }
}

// Stored values are offset from the typed ones: split "1" stores 0 and "8" stores 7, and exclude
// "0" stores -1.
TEST(OptionRules, StoredValues) {
    Figure f;
    ASSERT_FALSE(splitokay(f, "1"));
    EXPECT_EQ(f.splitflag, 0);
    ASSERT_FALSE(splitokay(f, "8"));
    EXPECT_EQ(f.splitflag, 7);
    ASSERT_FALSE(excludeokay(f, "0.25", "0"));
    EXPECT_EQ(f.exclude, -1);  // traps are tested from iteration 0
    EXPECT_EQ(f.epsilon, 0.25);
    // An inversion radius below 0.001 (here 0.0005) is stored as 0, while 0.001 itself is kept.
    // The centre coordinates are stored as typed.
    invertokay(f, "0.0005", "1.5", "-2");
    EXPECT_EQ(f.radius, 0);
    EXPECT_EQ(f.Ox, 1.5);
    EXPECT_EQ(f.Oy, -2);
    invertokay(f, "0.001", "0", "0");
    EXPECT_EQ(f.radius, 0.001);
}

// With the figure's default colorflag, contpotopen replaces qfactor 77 with 200. With colorflag 1,
// 3 or 4 it leaves 77 in place.
TEST(OptionRules, OpeningAndCancelling) {
    Figure f;
    f.qfactor = 77;
    contpotopen(f);  // no potential colouring: the factor starts afresh
    EXPECT_EQ(f.qfactor, 200);
    for (int cf : {1, 3, 4}) {
        f.colorflag = static_cast<int16_t>(cf);
        f.qfactor = 77;
        contpotopen(f);
        EXPECT_EQ(f.qfactor, 77) << cf;
    }

    // When bioflag is 0, bioopen sets biomorph to the last colour (235 of 236) and biocancel then
    // sets it to -1. When bioflag is 1, biomorph 12 comes through both calls unchanged.
    Figure g;
    g.bioflag = 0;
    g.biomorph = 12;
    bioopen(g, 236);
    EXPECT_EQ(g.biomorph, 235);
    biocancel(g);
    EXPECT_EQ(g.biomorph, -1);
    g.bioflag = 1;
    g.biomorph = 12;
    bioopen(g, 236);
    biocancel(g);
    EXPECT_EQ(g.biomorph, 12);
}

// The field shows splitflag plus one ("4" for 3) and takes two characters. A refused "11" raises
// one warning prompt with an empty caption, beeps once, focuses field 0 and keeps the dialog open
// with splitflag unchanged. The valid "1" that follows closes the dialog with result 1 and stores
// 0.
TEST(OptionDialogs, SplitAsksAgainUntilTheValueFits) {
    Figure f;
    f.splitflag = 3;
    SplitDialog d(f);
    // Once attached, p records each prompt the dialog raises, so its text, caption and icon can be
    // checked.
    Prompts p;
    p.attach(d);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.field(0)->text(), "4");
    EXPECT_EQ(d.field(0)->maxLength(), 2);
    EXPECT_EQ(d.okaybutton()->text(), "&Okay");
    enter(d, {"11"});
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, "Re-enter: 1-10");
    EXPECT_EQ(p.shown[0].caption, "");
    EXPECT_EQ(p.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(d.beeps(), 1);
    EXPECT_TRUE(focused(d, d.field(0)));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.splitflag, 3);
    enter(d, {"1"});
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(f.splitflag, 0);
}

// The exclude field shows the stored value plus one (4 shows "5"). The epsilon field rounds to
// three decimals, so 0.0125 shows "0.013". Each refusal moves the focus to the field at fault.
TEST(OptionDialogs, OrbitTrapFocusesTheBadField) {
    Figure f;
    f.exclude = 4;
    f.epsilon = 0.0125;
    ExcludeDialog d(f);
    Prompts p;
    p.attach(d);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.field(0)->text(), "0.013");  // "%1.3lf"
    EXPECT_EQ(d.field(1)->text(), "5");
    // The field takes two characters: a number that does not fit is a negative one.
    enter(d, {"0.5", "-1"});
    EXPECT_EQ(p.last(), "Re-enter: 0-99");
    EXPECT_TRUE(focused(d, d.field(1)));
    // Exclude "0" is accepted here, so only epsilon "3" is refused, and the focus goes to field 0.
    enter(d, {"3", "0"});
    EXPECT_EQ(p.last(), "Re-enter: 0.001-2.0");
    EXPECT_TRUE(focused(d, d.field(0)));
    enter(d, {"0.5", "0"});
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(f.exclude, -1);
    EXPECT_EQ(f.epsilon, 0.5);
}

// InvertDialog shows four decimals. Entering a radius of 0.0005 stores 0, and autocoords stays
// false after Okay.
TEST(OptionDialogs, InversionAndAutoCoords) {
    Figure f;
    f.radius = 0.5;
    f.Ox = 0.25;
    {
        InvertDialog d(f);
        EXPECT_EQ(d.field(0)->text(), "0.5000");
        EXPECT_EQ(d.field(1)->text(), "0.2500");
        enter(d, {"0.0005", "1", "2"});
        EXPECT_EQ(d.result(), 1);
        EXPECT_FALSE(d.autocoords());
        EXPECT_EQ(f.radius, 0);
        EXPECT_EQ(f.Ox, 1);
    }
    {
        // Auto Coords ends the dialog without reading the fields.
        InvertDialog d(f);
        // Field 0 holds "3" when Auto Coords is clicked, yet radius stays 0, which shows the click
        // ignores the field text.
        d.field(0)->setText("3");
        QTest::mouseClick(d.autobutton(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 1);
        EXPECT_TRUE(d.autocoords());
        EXPECT_EQ(f.radius, 0);
    }
}

// With bioflag 0, the dialog opens at the last colour, 235. reject() clears biomorph to -1, and a
// later "999" is capped at 235.
TEST(OptionDialogs, BiomorphOpensAtTheLastColourAndCancelClearsIt) {
    Figure f;
    f.bioflag = 0;
    {
        BioDialog d(f, 236);
        EXPECT_EQ(d.field(0)->text(), "235");
        d.reject();
        EXPECT_EQ(f.biomorph, -1);
    }
    {
        BioDialog d(f, 236);
        enter(d, {"999"});
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(f.biomorph, 235);
    }
}

// The bool argument picks the caption: false gives "Level Color Scaling" and true gives
// "Continuous Potential". With colorflag 1, the qfactor of 65 is shown unchanged. A refused "0"
// leaves 65, and 9999 is accepted as the upper end.
TEST(OptionDialogs, CaptionsAndSimpleClamps) {
    Figure f;
    f.colorflag = 1;
    f.qfactor = 65;
    {
        ContPotDialog level(f, false);
        ContPotDialog cont(f, true);
        EXPECT_EQ(level.windowTitle(), "Level Color Scaling");
        EXPECT_EQ(cont.windowTitle(), "Continuous Potential");
        EXPECT_EQ(level.field(0)->text(), "65");
        Prompts p;
        p.attach(level);
        enter(level, {"0"});
        EXPECT_EQ(p.last(), "Re-enter: 1-9999");
        EXPECT_EQ(f.qfactor, 65);
        enter(level, {"9999"});
        EXPECT_EQ(f.qfactor, 9999);
    }
    {
        DecompDialog d(f);
        enter(d, {"300"});
        EXPECT_EQ(f.decompangle, 256);
    }
    {
        TesseralDialog d(f);
        enter(d, {"999"});
        EXPECT_EQ(f.outline, 253);
    }
    // Cancel stores nothing.
    const Figure before = f;
    // The "7" typed before Cancel must not reach decompangle or anything else in the figure.
    DecompDialog d(f);
    d.field(0)->setText("7");
    QTest::mouseClick(d.cancelbutton(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(f, before);
}

// In this dialog Return acts as Okay, so the typed 12 is stored and the result is 1.
TEST(OptionDialogs, EnterIsOk) {
    Figure f;
    TesseralDialog d(f);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.field(0)->setFocus();
    d.field(0)->setText("12");
    QTest::keyClick(d.field(0), Qt::Key_Return);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(f.outline, 12);
}

}  // namespace
}  // namespace fylex
