// The formula compiler: text passes, tokens, the shared stores, references and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/typecode.h"
#include "formulatestutil.h"
#include "userformula/textpasses.h"

namespace fylex {
namespace {

using testing::FormulaFixture;
using testing::listing;

struct Listed {
    const char* text;
    const char* tokens;
};

void expectlistings(FormulaFixture& t, const Listed* cases, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(cases[k].text);
        const CompileResult r = t.fresh(cases[k].text);
        ASSERT_TRUE(r.ok) << r.error.caption << " " << r.error.text;
        EXPECT_EQ(r.reference, 0);
        EXPECT_EQ(r.count, t.prog.count());
        EXPECT_EQ(listing(t.p.uf, t.prog), cases[k].tokens);
    }
}

using Compiler = FormulaFixture;

TEST_F(Compiler, ExamplesOfTheLanguage) {
    s.fig.fn1 = 3;
    const Listed cases[] = {
        {"z=z*z+c#, c#=c#/2+z", "z= o9 m o9 A o16 , c#= o16 d v0 A o9 ,"},
        {"One=|z|, y#=(2-One)*x#, x#=(2-One)*y#",
         "=v0 mod ( o9 ) , y#= ( v1 S v0 ) m o11 , x#= ( v2 S v0 ) m o10 ,"},
        {"c#=z^(z-1): z=c#*fn1(z)+pixel", "c#= o9 ^ ( o9 S v0 ) , z= o16 m fn3 ( o9 ) A o12 ,"},
        {"x=-1", "=v0 v1 ,"},
        {"z=(1,2)", "z= ( v0 ) ,"},
        {"z=1E5", "z= v0 ,"},
        {"z=1E-5", "z= v0 S v1 ,"},
        {"sinz", "v0 ,"},
        {"sin(z)", "fn0 ( o9 ) ,"},
        {"z=a3$", "z= step54 ,"},
        {"z=p1$+p1", "z= step1 A o3 ,"},
        // F1# at the very start of a text would name type f1.
        {"z=z, F1#=3", "z= o9 , F1= v0 ,"},
        {"z=2*-3", "z= v0 m S v1 ,"},
        {"z=-z^2", "z= ~ o9 ^ v0 ,"},
        {"-z", "S o9 ,"},
        {"if#=x#<0, z=1", "if o11 < v0 , z= v1 ,"},
        {"?x#<0 then# z=1", "if o11 < v0 , z= v1 ,"},
        {"z=", "z= ,"},
        {"|z|<4", "mod ( o9 ) < v0 ,"},
        {"|-z|", "mod ( ~ o9 ) ,"},
        {"(+z)", "( o9 ) ,"},
        {"(-1)", "( v0 ) ,"},
        {"z=z==-1", "z= o9 = v0 ,"},
        {"x#==0", "o11 = v0 ,"},
        {"a<=+b", "v0 # v1 ,"},
        {"a<b, a<=b, a>b, a>=b, a!=b, a==b",
         "v0 < v1 , v0 # v1 , v0 > v1 , v0 $ v1 , v0 ! v1 , v0 = v1 ,"},
        {"a||b&&c", "v0 % v1 & v2 ,"},
        {"a & b ! c @ d", "v0 v1 v2 v3 ,"},
        {"Z=SIN(Z)+C#", "z= fn0 ( o9 ) A o16 ,"},
        {"One+one+ONE", "v0 A v0 A v0 ,"},
        {"abcdefghijkl=1", "v0 =v1 v2 ,"},
        {"cc#+1", "cc# A v0 ,"},
    };
    expectlistings(*this, cases, std::size(cases));
}

TEST_F(Compiler, ReservedWordsAndTheirNeighbours) {
    const Listed cases[] = {
        // Operands.
        {"pixel+pi+p1+p2+p3+p#+q#+s#", "o12 A o4 A o3 A o2 A o17 A o1 A o0 A o2 ,"},
        {"cl#+l#+m#+k#+j#+zn#+iter#+c#+x#+y#+z+i+e",
         "o7 A o8 A o12 A o13 A o14 A o15 A o18 A o16 A o11 A o10 A o9 A o5 A o6 ,"},
        // Targets come with a single "=".
        {"pixel=pi=i=e=x#=y#=c#=z=1", "pixel= pi= i= e= x#= y#= c#= z= v0 ,"},
        {"z=F1#=F2#=F3#=F4#=1", "z= F1= F2= F3= F4= v0 ,"},
        // Longer words first, terminated words only before a non-alphanumeric.
        {"sqrt(z)+sqr(z)+sinh(z)+sin(z)", "fn14 ( o9 ) A fn11 ( o9 ) A fn1 ( o9 ) A fn0 ( o9 ) ,"},
        {"cosh(z)+cos(z)+cotan(z)+cabs(z)+conj(z)",
         "fn3 ( o9 ) A fn2 ( o9 ) A fn21 ( o9 ) A fn13 ( o9 ) A fn16 ( o9 ) ,"},
        {"tanh(z)+tan(z)+exp(z)+log(z)+abs(z)",
         "fn5 ( o9 ) A fn4 ( o9 ) A fn6 ( o9 ) A fn7 ( o9 ) A fn13 ( o9 ) ,"},
        {"acotan(z)+acos(z)+asin(z)+atan(z)",
         "fn31 ( o9 ) A fn27 ( o9 ) A fn25 ( o9 ) A fn29 ( o9 ) ,"},
        {"flip(z)+real(z)+imag(z)+mod(z)",
         "flip ( o9 ) A real ( o9 ) A imag ( o9 ) A mod ( o9 ) ,"},
        {"sqrtz", "fn14 o9 ,"},  // sqrt needs no terminator
        {"realz", "real o9 ,"},  // nor does real
        {"sqrz+sinhz+modz", "v0 A v1 A v2 ,"},
        {"fun7(z)+fun42(z)", "fn7 ( o9 ) A fn42 ( o9 ) ,"},
        {"fun123", "fn12 v0 ,"},  // one or two digits
        {"fun(z)", "( o9 ) ,"},   // fun without a digit is dropped
        {"pix+pi2+i2+e1+zz+x+c+n", "v0 A v1 A v2 A v3 A v4 A v5 A v6 A v7 ,"},
        {"p10", "o3 v0 ,"},  // p1 is not terminated
    };
    expectlistings(*this, cases, std::size(cases));
}

TEST_F(Compiler, FunctionSlotsAreCompiledAsConstants) {
    s.fig.fn1 = 7;
    s.fig.fn2 = 11;
    s.fig.fn3 = 0;
    s.fig.fn4 = 42;
    ASSERT_TRUE(fresh("fn1(z)+fn2(z)+fn3(z)+fn4(z)").ok);
    EXPECT_EQ(listing(p.uf, prog), "fn7 ( o9 ) A fn11 ( o9 ) A fn0 ( o9 ) A fn42 ( o9 ) ,");
}

TEST_F(Compiler, CleaningAndRewriting) {
    const Listed cases[] = {
        // A comment runs to the line end; the line end separates statements.
        {"z=z*z ; square it\r\n  +c#\r\n\r\n", "z= o9 m o9 , A o16 ,"},
        {"a=1\n\nb=2", "=v0 v1 , =v2 v3 ,"},
        {"a=1,\nb=2", "=v0 v1 , =v2 v3 ,"},
        {"a=1:\nb=2\n", "=v0 v1 , =v2 v3 ,"},
        {"z=1,,,::", "z= v0 ,"},
        {"s i n ( z )", "fn0 ( o9 ) ,"},
        {"\tz\t=\t-1", "z= v0 ,"},
        {";only a comment", ","},
        {"", ","},
    };
    expectlistings(*this, cases, std::size(cases));

    std::string out;
    ASSERT_TRUE(rewritetext("|z|+(-1)||x#>=-2", out));
    EXPECT_EQ(out, std::string(1, kModMarker) + "(z)+(~1)%x#>=~2,");
}

TEST_F(Compiler, Numbers) {
    struct Case {
        const char* text;
        Complex value;
    } cases[] = {
        {"1E5", {1e5, 0}},     {"2.5e3", {2500, 0}}, {".5", {0.5, 0}},
        {"1.2.3", {1.2, 0}},   {".", {0, 0}},        {"1E", {1, 0}},
        {"1.5,-2", {1.5, -2}}, {"(1,2)", {1, 2}},    {"(~3,.25)", {-3, 0.25}},
        {"x=-1", {-1, 0}},     {"x=-.5", {-0.5, 0}}, {"1e999", {INFINITY, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(fresh(c.text).ok);
        // The number is the last entry made.
        ASSERT_GE(p.uf.varcount, 1);
        const VarEntry& v = p.uf.vartable[p.uf.varcount - 1];
        EXPECT_TRUE(v.number);
        EXPECT_EQ(v.value.re, c.value.re);
        EXPECT_EQ(v.value.im, c.value.im);
    }
    // Every number takes a new entry; a name takes one entry however often it is used.
    ASSERT_TRUE(fresh("a=2+2+a+A").ok);
    EXPECT_EQ(p.uf.varcount, 3);
    // At most 20 characters, then a new number starts.
    ASSERT_TRUE(fresh("123456789012345678901234").ok);
    EXPECT_EQ(listing(p.uf, prog), "v0 v1 ,");
    EXPECT_EQ(p.uf.vartable[0].value.re, 12345678901234567890.0);
    EXPECT_EQ(p.uf.vartable[1].value.re, 1234.0);
    // A comma, then a minus that starts no number: two statements, not a complex constant.
    ASSERT_TRUE(fresh("x=1,-z").ok);
    EXPECT_EQ(listing(p.uf, prog), "=v0 v1 , S o9 ,");
}

TEST_F(Compiler, BuiltInTypeReferences) {
    struct Case {
        const char* text;
        int type;
    } cases[] = {
        {"p0; z^2+c", 1}, {"P0", 1},   {"a3", 55},  {"a3; alternate Newton/Halley", 55},
        {"a3$", 55},      {"p1*z", 2}, {"p1 ", 2},  {"t9", 50},
        {"a0", 52},       {"f3;", 95}, {"f9", 101}, {"d9\r\nz=z", 91},
        {" p 0", 1},      {"p1x", 0},  {"x1", 0},   {"z=a3$", 0},
        {"p", 0},         {"", 0},     {";p0", 0},  {"z=z*z+c", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CompileResult r = fresh(c.text);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.reference, c.type);
        EXPECT_EQ(builtintype(c.text), c.type);
        if (c.type != 0) {
            // No program, and nothing added to the stores.
            EXPECT_EQ(r.count, 0);
            EXPECT_FALSE(prog.compiled);
            EXPECT_EQ(p.uf.opcodecount, 0);
            EXPECT_EQ(p.uf.varcount, 0);
        }
    }
}

TEST_F(Compiler, LoopStartOnlyInPrimaryMode) {
    ASSERT_TRUE(fresh("c#=z^(z-1): z=c#*fn1(z)+pixel").ok);
    EXPECT_TRUE(prog.hasloop);
    EXPECT_EQ(prog.looptoken, 8);   // the statement end after c#=z^(z-1)
    EXPECT_EQ(prog.loopopcode, 4);  // o9 ^ o9 S
    // Only the first colon counts.
    ASSERT_TRUE(fresh("a=1:b=2:c=3").ok);
    EXPECT_EQ(prog.looptoken, 2);
    // In secondary mode a colon only ends the statement.
    ASSERT_TRUE(fresh("z=pixel: z=z*z", true).ok);
    EXPECT_FALSE(prog.hasloop);
    EXPECT_EQ(listing(p.uf, prog), "z= o12 , z= o9 m o9 ,");
}

TEST_F(Compiler, ProgramsShareTheStores) {
    resetformulas(p.uf);
    FormulaProgram init, main;
    ASSERT_TRUE(formulacompile(p.uf, "n=0, z=pixel", true, fns(), init).ok);
    ASSERT_TRUE(formulacompile(p.uf, "n=n+1, z=z*z+pixel", false, fns(), main).ok);
    EXPECT_EQ(init.opstart, 0);
    EXPECT_EQ(main.opstart, 1);  // after init's operand byte
    EXPECT_EQ(listing(p.uf, init), "=v0 v1 , z= o12 ,");
    EXPECT_EQ(listing(p.uf, main), "=v0 v0 A v2 , z= o9 m o9 A o12 ,");

    // The pi, i and e cells go back to their values at every primary compilation.
    p.uf.picell = {5, 5};
    ASSERT_TRUE(formulacompile(p.uf, "z=pi", true, fns(), main).ok);
    EXPECT_EQ(p.uf.picell.re, 5);
    ASSERT_TRUE(formulacompile(p.uf, "z=pi", false, fns(), main).ok);
    EXPECT_EQ(p.uf.picell.re, kPi);
    EXPECT_EQ(p.uf.ecell.re, 2.718282);
}

TEST_F(Compiler, Failures) {
    struct Case {
        std::string text;
        const char* caption;
        std::string message;
    };
    std::string names, numbers, mods;
    for (int k = 0; k < 501; ++k) names += (k ? "+v" : "v") + std::to_string(k);
    for (int k = 0; k < 501; ++k) numbers += k ? "+1" : "1";
    for (int k = 0; k < 205; ++k) mods += k ? "+|z|" : "|z|";
    const Case cases[] = {
        {"z=F1#+1", kCaptionSyntax, "z=F1#"},        {"z=z\nF3#==2", kCaptionSyntax, "z=z,F3#"},
        {"z=f4#", kCaptionSyntax, "z=f4#"},          {names, kCaptionVariables, names},
        {numbers, kCaptionVariables, kTextLimit500}, {mods, kCaptionTooLong, kTextTooManyMods},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const CompileResult r = fresh(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.count, 0);
        EXPECT_FALSE(prog.compiled);
        EXPECT_EQ(r.error.caption, c.caption);
        EXPECT_EQ(r.error.text, c.message);
    }
    // One mod fewer fits: 204 bars make 1019 characters.
    mods = mods.substr(0, mods.size() - 4);
    EXPECT_TRUE(fresh(mods).ok);
    // 500 names fit; so does a 501st use of a known name.
    names = names.substr(0, names.rfind('+')) + "+v0";
    EXPECT_TRUE(fresh(names).ok);
    EXPECT_EQ(p.uf.varcount, 500);
}

TEST_F(Compiler, FullOpcodeBufferDropsTokensSilently) {
    std::string text = "z=z";
    for (int k = 0; k < 600; ++k) text += "+z";
    const CompileResult r = fresh(text);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(p.uf.opcodecount, kOpcodeBufferSize);
    // z= and 1000 of the 1201 byte tokens, and the statement end.
    EXPECT_EQ(r.count, 1 + kOpcodeBufferSize + 1);
    // A later program keeps only its tokens without bytes.
    FormulaProgram more;
    ASSERT_TRUE(formulacompile(p.uf, "a=2*z", false, fns(), more).ok);
    EXPECT_EQ(listing(p.uf, more), "=v0 v1 ,");
}

}  // namespace
}  // namespace fylex
