// The Newton/Halley Attractors dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/newtondialog.h"

namespace fylex {
namespace {

// newtonfields formats each coordinate with six decimals and shows an attractor count of 0 as "1".
// The dialog built from the same figure shows the same text and limits its coordinate fields to 20
// characters and its count field to 1 character.
TEST(NewtonDialog, ShowsTheAttractors) {
    Figure f;
    f.attractors[0] = {1, 0};
    f.attractors[5] = {-0.5, 0.8660254037844386};
    f.attractorcount = 0;  // read as 1
    const NewtonFields in = newtonfields(f);
    EXPECT_EQ(in.re[0], "1.000000");
    EXPECT_EQ(in.im[5], "0.866025");
    EXPECT_EQ(in.count, "1");
    NewtonDialog d(f);
    EXPECT_EQ(d.realfield(5)->text(), "-0.500000");
    EXPECT_EQ(d.realfield(0)->maxLength(), 20);
    EXPECT_EQ(d.countfield()->maxLength(), 1);
    EXPECT_EQ(f.attractorcount, 0);  // only shown as 1
}

// Each count text is stored the way atoi reads it, and a reading of 0 is stored as 1. So "", "0",
// "-" and "x" all give 1, while "3" and "9" keep their value.
TEST(NewtonDialog, OkayReadsEverythingLikeAtofAndAtoi) {
    const struct {
        const char* count;
        int stored;
    } counts[] = {{"", 1}, {"0", 1}, {"-", 1}, {"3", 3}, {"9", 9}, {"x", 1}};
    for (const auto& c : counts) {
        Figure f;
        NewtonFields in = newtonfields(f);
        // Coordinates are read the way atof reads them: "1.5xyz" stops at the junk and gives 1.5,
        // "abc" gives 0 and "-2e1" gives -20.
        in.re[1] = "1.5xyz";
        in.im[1] = "abc";
        in.re[2] = "-2e1";
        in.count = c.count;
        storenewton(in, f);
        EXPECT_EQ(f.attractors[1].re, 1.5);
        EXPECT_EQ(f.attractors[1].im, 0);
        EXPECT_EQ(f.attractors[2].re, -20);
        EXPECT_EQ(f.attractorcount, c.stored) << c.count;
        EXPECT_EQ(f.newflag, 1);
    }
}

// Return in a field fires the default Cancel button, so the dialog closes with result 0 and drops
// the typed "2". The figure still equals the copy taken before the dialog opened.
TEST(NewtonDialog, CancelIsTheDefault) {
    Figure f;
    const Figure before = f;
    NewtonDialog d(f);
    EXPECT_TRUE(d.cancelbutton()->isDefault());
    d.show();
    // Key clicks reach only a shown, exposed window, so the wait comes before any typing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.realfield(0)->setFocus();
    d.realfield(0)->setText("2");
    QTest::keyClick(d.realfield(0), Qt::Key_Return);
    EXPECT_EQ(d.result(), 0);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(f, before);
}

// Clicking Okay returns 1 and writes the edited attractor 3, the count 4 and newflag 1 into the
// figure.
TEST(NewtonDialog, OkayStoresAndSwitchesNewtonOn) {
    Figure f;
    NewtonDialog d(f);
    d.realfield(3)->setText("0.25");
    d.imagfield(3)->setText("-1");
    d.countfield()->setText("4");
    QTest::mouseClick(d.okaybutton(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(f.attractors[3].re, 0.25);
    EXPECT_EQ(f.attractors[3].im, -1);
    EXPECT_EQ(f.attractorcount, 4);
    EXPECT_EQ(f.newflag, 1);
}

}  // namespace
}  // namespace fylex
