// Reading and showing numbers in dialog fields: the C conversions and their limits.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <cfloat>

#include "dialogs/fylexdialog.h"

namespace fylex {
namespace {

// readreal skips leading blanks and stops at the first character that cannot continue the number.
// So "2e" and "2e+" read 2 and "12,5" reads 12. "inf", "nan" and hex text read 0, and a doubled
// sign reads 0 too. Overflow saturates at plus or minus DBL_MAX, and underflow gives 0.
TEST(FieldText, RealsReadLikeAtof) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5", 1.5},
        {"  -2.25xyz", -2.25},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2e", 2},
        {"2e+", 2},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        {"999.9999999", 999.9999999},
        {"--1", 0},
        {"+-1", 0},
        {"\t7", 7},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1e-999", 0},
        {"12,5", 12},
    };
    // EXPECT_EQ compares doubles exactly, so each result must be the same double the literal in
    // the table produces.
    for (const auto& c : cases) EXPECT_EQ(readreal(c.text), c.value) << c.text;
}

TEST(FieldText, IntegersReadLikeAtoi) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {" -7", -7},
        {"+5x", 5},
        {"3;  Fun#1 > fun#2", 3},
        {"17; csc(w)", 17},
        {"", 0},
        {"x1", 0},
        {"1.9", 1},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(readint(c.text), c.value) << c.text;
    // toint16 clamps to the 16-bit range: 70000 gives 32767 and -70000 gives -32768, while values
    // inside the range pass unchanged.
    EXPECT_EQ(toint16(70000), 32767);
    EXPECT_EQ(toint16(-70000), -32768);
    EXPECT_EQ(toint16(-5), -5);
}

TEST(FieldText, CFormats) {
    EXPECT_EQ(cformat("%1.12lf", 0.5), "0.500000000000");
    EXPECT_EQ(cformat("%1.15lf", -2.0), "-2.000000000000000");
    // cformat applies a printf format. "%1.3lf" rounds 0.0015 to "0.002".
    EXPECT_EQ(cformat("%1.3lf", 0.0015), "0.002");
    // 1e300 prints 301 integer digits, a dot and six decimals: 308 characters.
    EXPECT_EQ(cformat("%lf", 1e300).size(), 308u);  // no fixed buffer to overflow
    EXPECT_EQ(cformat(-40), "-40");
}

TEST(FieldText, LimitHoldsForTypingNotForShownValues) {
    QLineEdit e;
    // The third argument of setfield becomes the field's maxLength.
    setfield(&e, "1.5", 10);
    EXPECT_EQ(e.maxLength(), 10);
    // A value the program shows is never cut: its digits would change the number.
    setfield(&e, "-12345.678901234567890", 20);
    EXPECT_EQ(e.text(), "-12345.678901234567890");

    QComboBox box;
    box.setEditable(true);
    box.addItem("17; csc(w)");
    // setlistlimit installs a validator on the editable list. Typing "123" past the 2-character
    // limit is Invalid, but a list entry longer than the limit is Acceptable.
    setlistlimit(&box, 2);
    QString typed = "123";
    int pos = 3;
    EXPECT_EQ(box.validator()->validate(typed, pos), QValidator::Invalid);
    QString entry = "17; csc(w)";
    EXPECT_EQ(box.validator()->validate(entry, pos), QValidator::Acceptable);
}

}  // namespace
}  // namespace fylex
