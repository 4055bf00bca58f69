// The formula interpreter: compile + run of whole texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "complex/elementary.h"
#include "complex/functiontable.h"
#include "formulatestutil.h"

namespace fylex {
namespace {

// Each test here compiles a text with fresh and drives it with step, reading z and c back through
// the fixture. The two constants below fix c and the pixel, so every expected value can be worked
// out by hand.
struct Interpreter : testing::FormulaFixture {
    // Start value of c# for every run. The sqr and p0$ cases add its parts, 0.25 and -0.5, to z
    // squared.
    static constexpr Complex kC{0.25, -0.5};
    // Copied into the plot's pixel store before each run, where "pixel" and "m#" read it.
    static constexpr Complex kPixel{-1.0, 0.5};

    // Compiles `text` afresh and runs it once from z.
    Complex runonce(const std::string& text, Complex z0) {
        // A failed compile is reported with the error's caption and text, but the run below still
        // takes place.
        const CompileResult r = fresh(text);
        EXPECT_TRUE(r.ok) << r.error.caption << " " << r.error.text;
        // z and c are set again on every call. A case therefore starts from its own z0 and from
        // kC, even when an earlier text assigned c#.
        setz(z0);
        setc(kC);
        p.o.pixelreal = kPixel.re;
        p.o.pixelimag = kPixel.im;
        // Starting a pixel makes the part before a colon run in the step below.
        startpixel(p.uf);
        // A finished run returns 1. The stack and range errors in NestingLimits return 0 instead.
        EXPECT_EQ(step(), 1);
        return z();
    }
};

TEST_F(Interpreter, ExpressionsAndStatements) {
    const Complex z0{0.5, 0.25};
    // z0 squared: (0.5+0.25i)^2 = 0.1875+0.25i.
    const Complex sq{z0.re * z0.re - z0.im * z0.im, z0.im * z0.re + z0.re * z0.im};
    // The unity step, written out in the formula's order.
    const double one = z0.re * z0.re + z0.im * z0.im;
    // |z| here is the squared modulus, 0.3125, as the "|z|" case with {3,4} giving 25 shows. y# is
    // assigned first from the old x#, so uy = 1.6875*0.5 = 0.84375. x# then takes the new y#: ux =
    // 1.6875*0.84375 = 1.423828125.
    const double uy = (2.0 - one) * z0.re;
    const double ux = (2.0 - one) * uy;
    struct Case {
        const char* text;
        Complex z0;
        Complex want;
    } cases[] = {
        // Precedence and grouping.
        {"z=2^3^2", z0, {64, 0}},
        {"z=1+2*3^2", z0, {19, 0}},
        {"z=-z^2", {1, 2}, {-3, 4}},
        {"z=-(z^2)", {1, 2}, {3, -4}},
        {"z=5-2-1", z0, {2, 0}},
        {"z=8/2/2", z0, {2, 0}},
        {"z=2*3+4*5", z0, {26, 0}},
        {"z=(2+3)*4", z0, {20, 0}},
        {"z=2*(-3)", z0, {-6, 0}},
        {"z=2*-3", z0, {0, 0}},  // the minus stays binary after "*": (0 * (2 - 3))
        {"z=x#*y#+1", {2, 3}, {7, 0}},
        {"z=2+3<4", z0, {0, 0}},
        {"z=1<2==1", z0, {1, 0}},
        {"z=1<2&&3<2", z0, {0, 0}},
        {"z=1<2||3<2", z0, {1, 0}},
        {"z=0||0", z0, {0, 0}},
        {"z=2&&3", z0, {1, 0}},
        {"z=2>=2, z=z+(2<=1)+(3!=3)+(1>0)", z0, {2, 0}},
        // Numbers and constants.
        {"z=(1,2)", z0, {1, 2}},
        {"z=1,2", z0, {1, 2}},
        {"x=-1, z=x", z0, {-1, 0}},
        {"z=1E5", z0, {1e5, 0}},
        {"z=1E-5", z0, {-4, 0}},
        {"z=pi", z0, {kPi, 0}},
        {"z=e", z0, {2.718282, 0}},
        {"z=i*i", z0, {-1, 0}},
        {"i=2, z=i", z0, {2, 0}},
        {"z=cc#+1", z0, {1, 0}},
        // Functions and function-like words.
        {"z=flip(z)", z0, {z0.im, z0.re}},
        {"z=real(z)", z0, {z0.re, 0}},
        {"z=imag(z)", z0, {z0.im, 0}},
        {"z=|z|", z0, {one, 0}},
        {"z=mod(z)", z0, {one, 0}},
        {"z=sinz", z0, {0, 0}},  // a variable, 0 until assigned
        {"z=sqr(z)+c#", z0, {sq.re + kC.re, sq.im + kC.im}},
        {"z=p0$", z0, {sq.re + kC.re, sq.im + kC.im}},
        // Statements and targets.
        {"z=", z0, {0, 0}},
        {"y#=z=(1,2)", z0, {1, 1}},  // targets are assigned last to first
        {"x#=3", z0, {3, z0.im}},
        {"if#=2, z=5, z=z+1", z0, {z0.re + 1, z0.im}},
        {"if#=1, z=5, z=z+1", z0, {6, 0}},
        {"if#=x#<0, z=5", {-1, 0}, {5, 0}},
        {"?0.9999, z=5", z0, z0},
        {"z=1+", z0, {1, 0}},    // a missing right operand is not applied
        {"z=(1+2", z0, {3, 0}},  // nor is a missing ")" noticed
        {"z=z@+1", z0, {z0.re + 1, z0.im}},
        // The examples of the formula families.
        {"One=|z|, y#=(2-One)*x#, x#=(2-One)*y#", z0, {ux, uy}},
    };
    // Every case shares the fixture's plot and is compared exactly, with no tolerance. Each wanted
    // value therefore has to come out of the same arithmetic, done in the same order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Complex got = runonce(c.text, c.z0);
        EXPECT_EQ(got.re, c.want.re);
        EXPECT_EQ(got.im, c.want.im);
        // Not even the cases with a dangling operator or an unclosed bracket stop the plot.
        EXPECT_FALSE(p.stopflag);
    }
    // Across all the cases no message was raised.
    EXPECT_TRUE(messages().empty());
}

TEST_F(Interpreter, SpiderChangesZThenC) {
    const Complex z0{0.3, -0.2};
    runonce("z=z*z+c#, c#=c#/2+z", z0);
    // z1 = z0^2 + c, about (0.3, -0.62) for z0 = (0.3, -0.2).
    const Complex z1{z0.re * z0.re - z0.im * z0.im + kC.re, z0.im * z0.re + z0.re * z0.im + kC.im};
    EXPECT_EQ(z(), z1);
    // c# is built from z1, not z0, which shows that the second statement sees the first one's
    // assignment.
    const Complex c1{kC.re / 2 + z1.re, kC.im / 2 + z1.im};
    EXPECT_EQ(c(), c1);
    // Every iteration does both.
    step();
    // After a second step c is halved again and the new z added, so c# carries over from one
    // iteration to the next.
    EXPECT_EQ(c().re, c1.re / 2 + z().re);
}

TEST_F(Interpreter, OperandsReadTheirValues) {
    // Each store gets its own value so the table can tell which store an operand reads. p# and q#
    // give cr and ci, s# and p2 give (limit, si), and p3 gives (arglimit, convlimit). zn# gives
    // the old orbit value and iter# the iteration count.
    Figure& f = s.fig;
    f.cr = 0.5;
    f.ci = -1.5;
    f.limit = 3;
    f.si = 4;
    f.convlimit = 0.01;
    f.arglimit = 7;
    p.o.oldreal = 9;
    p.o.oldimag = 10;
    p.iterreal = 12;
    // x# and y# read the parts of z, 2 and 3; k# and j# read those of c.
    const Complex z0{2, 3};
    struct Case {
        const char* name;
        Complex want;
    } cases[] = {
        {"q#", {-1.5, 0}},   {"p#", {0.5, 0}},   {"s#", {3, 4}},    {"p2", {3, 4}},
        {"p1", {0.5, -1.5}}, {"cl#", {0.01, 0}}, {"l#", {7, 0}},    {"p3", {7, 0.01}},
        {"y#", {3, 0}},      {"x#", {2, 0}},     {"pixel", kPixel}, {"m#", kPixel},
        {"k#", {kC.im, 0}},  {"j#", {kC.re, 0}}, {"zn#", {9, 10}},  {"c#", kC},
        {"iter#", {12, 0}},  {"z", z0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "z=z" first, so that p1 is not read as a type reference.
        EXPECT_EQ(runonce(std::string("z=z, z=") + c.name, z0), c.want);
    }
}

TEST_F(Interpreter, FunctionsMatchTheFunctionTable) {
    const Complex z0{0.4, -0.3};
    for (int n = 0; n < kFunctionCount; ++n) {
        SCOPED_TRACE(n);
        // The reference works in a copy of the plot's math context holding the same z and c the
        // run will get, so both sides evaluate with equal inputs.
        MathContext ctx = p.m;
        ctx.z = z0;
        ctx.c = kC;
        const Complex want = fneval(ctx, z0, n);
        const Complex got = runonce("z=fun" + std::to_string(n) + "(z)", z0);
        // NaN never compares equal, so those function numbers are only compiled and run. The run
        // comes before the skip.
        if (std::isnan(want.re)) continue;
        EXPECT_EQ(got, want);
    }
}

TEST_F(Interpreter, NestingLimits) {
    struct Case {
        std::string text;
        const char* caption;  // nullptr: runs
        const char* message;
    };
    // Wraps z in n copies of open and n closing brackets: nest("sin(", 2) is "z=sin(sin(z))".
    auto nest = [](const std::string& open, int n) {
        std::string t = "z=";
        for (int k = 0; k < n; ++k) t += open;
        t += "z";
        for (int k = 0; k < n; ++k) t += ')';
        return t;
    };
    // Parentheses fail at 20 levels and still run at 18; nested sin( fails at 10 and runs at 9.
    // The F-number cases fail on an evaluated value outside 0 to 42, so 42.5+1 = 43.5 fails as
    // well.
    const Case cases[] = {
        {nest("(", 20), kCaptionStack, kTextNestedValues},
        {nest("(", 18), nullptr, nullptr},
        {nest("sin(", 10), kCaptionStack, kTextNestedOperators},
        {nest("sin(", 9), nullptr, nullptr},
        {"z=1)", kCaptionSyntax, kTextExtraClose},
        {"z=z, -(<1)", kCaptionSyntax, kTextMissingOperand},
        {"z=z, F2#=43", kCaptionRange, "0<=F2#<=42"},
        {"z=z, F3#=-1", kCaptionRange, "0<=F3#<=42"},
        {"z=z, F4#=1e300", kCaptionRange, "0<=F4#<=42"},
        {"z=z, F1#=42.5+1", kCaptionRange, "0<=F1#<=42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh host and Plotter per case, so each case's messages and stop flag start empty.
        HeadlessHost quiet;
        Plotter q(s, quiet);
        resetformulas(q.uf);
        FormulaProgram compiled;
        // Every text compiles; the errors checked below come only from running it.
        ASSERT_TRUE(formulacompile(q.uf, c.text, false, fns(), compiled).ok);
        startpixel(q.uf);
        const int r = formularun(q, q.uf, compiled);
        if (c.caption == nullptr) {
            EXPECT_EQ(r, 1);
            EXPECT_FALSE(q.stopflag);
            EXPECT_TRUE(quiet.messages().empty());
            continue;
        }
        // A failing run returns 0, stops the plot and shows exactly one box with the expected
        // caption and text.
        EXPECT_EQ(r, 0);
        EXPECT_TRUE(q.stopflag);
        ASSERT_EQ(quiet.messages().size(), 1u);
        EXPECT_EQ(quiet.messages()[0].caption, c.caption);
        EXPECT_EQ(quiet.messages()[0].text, c.message);
        // A plot that is already stopping shows no second box.
        EXPECT_EQ(formularun(q, q.uf, compiled), 0);
        EXPECT_EQ(quiet.messages().size(), 1u);
    }
}

TEST_F(Interpreter, FunctionNumbersAssignedAtRunTime) {
    // fn2 starts at 5, so a refused assignment can be seen to leave it alone.
    s.fig.fn1 = 0;
    s.fig.fn2 = 5;
    // 42.9 lies inside the range and is stored without its fraction, as 42.
    runonce("z=z, F1#=3, F4#=42.9", {1, 1});
    EXPECT_EQ(s.fig.fn1, 3);
    EXPECT_EQ(s.fig.fn4, 42);
    // An invalid number is not stored.
    ASSERT_TRUE(fresh("z=z, F2#=43").ok);
    // The out-of-range F2# fails the step, keeps fn2 and stops the plot.
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(s.fig.fn2, 5);
    EXPECT_TRUE(p.stopflag);
}

TEST_F(Interpreter, PerPixelPartRunsInTheFirstIterationOnly) {
    s.fig.fn1 = 15;  // fn1(w) = w
    const Complex z0{0.5, 0.25};
    // The colon divides the per-pixel part, run on a pixel's first iteration, from the part run on
    // every iteration.
    const Complex z1 = runonce("c#=z^(z-1): z=c#*fn1(z)+pixel", z0);
    const Complex cfirst = c();
    // z^(z-1) for the first z, then z = c*z + pixel.
    MathContext ctx;
    // cfirst = z0^(z0-1) from the first z. Function number 15 leaves its argument unchanged, so z1
    // = cfirst*z0 + pixel.
    const Complex want = cpowc(ctx, z0, csub(z0, {1, 0}));
    EXPECT_EQ(cfirst, want);
    EXPECT_EQ(z1, cadd(cmul(want, z0), kPixel));
    // The second run jumps past the colon: c stays.
    step();
    EXPECT_EQ(c(), cfirst);
    EXPECT_EQ(z(), cadd(cmul(cfirst, z1), kPixel));
    // A new pixel runs the first part again.
    startpixel(p.uf);
    // z is put back to z0, so the first part, run again for the new pixel, gives the same c.
    setz(z0);
    step();
    EXPECT_EQ(c(), want);

    // Compiled and run as a secondary text, the first part runs every time.
    ASSERT_TRUE(fresh("c#=c#+1: z=z+c#", true).ok);
    // c starts at 0, so it ends up counting how often the first part ran.
    setc({0, 0});
    startpixel(p.uf);
    // In secondary mode the part before the colon runs on every step, so three steps leave c at 3.
    // The mode is reset so it does not carry into later runs on the fixture.
    p.secondarymode = true;
    step();
    step();
    step();
    p.secondarymode = false;
    EXPECT_EQ(c().re, 3);

    // A first part that is skipped still jumps once its condition was assigned.
    ASSERT_TRUE(fresh("if#=0, n=1: z=z+1").ok);
    setz({0, 0});
    startpixel(p.uf);
    // if#=0 skips n=1 on the first step, and later steps jump past it. z rises by 1 on each of the
    // four steps, and n is never set.
    for (int k = 0; k < 4; ++k) step();
    EXPECT_EQ(z().re, 4);
    EXPECT_EQ(var("n").re, 0);
}

TEST_F(Interpreter, VariablesPersistBetweenIterationsAndPixels) {
    // runonce gives n=1 and two more steps make 3. Starting a new pixel does not reset n, so the
    // next step makes 4.
    runonce("n=n+1, z=n", {0, 0});
    step();
    step();
    EXPECT_EQ(z().re, 3);
    startpixel(p.uf);
    step();
    EXPECT_EQ(z().re, 4);
    // Set before the colon, a variable starts again at every pixel.
    runonce("n=0: n=n+1, z=n", {0, 0});
    step();
    // runonce sets n to 0 then 1, and one step jumps past the colon and makes 2. The new pixel
    // sets n back to 0, so the step after it gives 1.
    EXPECT_EQ(z().re, 2);
    startpixel(p.uf);
    step();
    EXPECT_EQ(z().re, 1);
}

// A statement that only computes a value sets resultflag and stores its value in bailvalue, if it
// is the last statement and it runs.
TEST_F(Interpreter, BareLastExpressionIsTheVerdict) {
    struct Case {
        const char* text;
        Complex z0;
        bool flag;
        // The expected bailvalue: 1 where nothing writes it.
        double value;
    } cases[] = {
        {"z=z*z+c#, |z|<4", {0.1, 0.1}, true, 1},
        {"z=z*z+c#, |z|<4", {3, 0}, true, 0},
        {"|z|", {3, 4}, true, 25},
        {"|z|<4, z=z", {0.1, 0}, false, 1},       // not the last statement
        {"z=z, if#=0, |z|<4", {3, 0}, false, 1},  // skipped
        {"z=z*z", {3, 0}, false, 1},
        {"", {3, 0}, false, 1},
    };
    // {0.1,0.1} becomes about (0.25,-0.48), inside, so 1. {3,0} becomes 9.25, outside, so 0. "|z|"
    // of {3,4} stores 25 itself, not a truth value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // bailvalue is reset to 1 before every case, so cases without a bare last value keep 1.
        p.o.bailvalue = 1;
        runonce(c.text, c.z0);
        EXPECT_EQ(p.uf.resultflag, c.flag);
        EXPECT_EQ(p.o.bailvalue, c.value);
    }
}

TEST_F(Interpreter, NewOrbitValueIsZAfterTheRun) {
    // c#=z is taken before z is replaced by (3,4), so c keeps the start z (1,2).
    const CompileResult r = fresh("c#=z, z=(3,4), n=z");
    ASSERT_TRUE(r.ok);
    setz({1, 2});
    startpixel(p.uf);
    // Runs the fixture's program directly; the new orbit value is read from z after the last
    // statement.
    ASSERT_EQ(formularun(p, p.uf, prog), 1);
    EXPECT_EQ(p.o.newreal, 3);
    EXPECT_EQ(p.o.newimag, 4);
    EXPECT_EQ(c(), (Complex{1, 2}));
    // An empty program leaves z as the new value.
    FormulaProgram empty;
    // With no statements the run still returns 1 and copies z, (5,6), to the new value.
    setz({5, 6});
    ASSERT_EQ(formularun(p, p.uf, empty), 1);
    EXPECT_EQ(p.o.newreal, 5);
    EXPECT_EQ(p.o.newimag, 6);
}

}  // namespace
}  // namespace fylex
