// The compiled form of a program against the plain walk over its tokens. Both run side by
// side in two plot contexts that start equal: after every run each value a program can
// touch (orbit, constants, variables, cells, function numbers, flags, the context of the
// complex library), the floating-point fault flags it raised, its return value and its
// messages must be equal to the last bit.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formulatestutil.h"
#include "randomformula.h"
#include "userformula/lowering.h"

namespace fylex {
namespace {

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

// One plot context with a figure of its own.
struct Side {
    explicit Side(const Session& base) : s(base), p(s, host) { resetformulas(p.uf); }
    Session s;
    HeadlessHost host;
    Plotter p;
    std::vector<FormulaProgram> progs;
};

// A value bit by bit. A NaN is only a NaN: which operand's NaN a commutative operation
// passes on depends on how the compiler ordered the operands, and nothing that reads a
// value (no comparison, escape test or colour) can tell one NaN from another.
void put(std::ostringstream& out, const char* name, double v) {
    out << name << '=';
    if (std::isnan(v))
        out << "nan ";
    else
        out << std::hex << std::bit_cast<uint64_t>(v) << std::dec << ' ';
}
void put(std::ostringstream& out, const char* name, Complex v) {
    out << name << ":";
    put(out, "re", v.re);
    put(out, "im", v.im);
}

// Everything a run may change, written out bit by bit.
std::string state(const Side& side) {
    const Plotter& p = side.p;
    const OrbitState& o = p.o;
    const Figure& f = p.f;
    const UserFormulas& uf = p.uf;
    std::ostringstream out;
    put(out, "z", Complex{o.zreal, o.zimag});
    put(out, "c", Complex{o.creal, o.cimag});
    put(out, "new", Complex{o.newreal, o.newimag});
    put(out, "old", Complex{o.oldreal, o.oldimag});
    put(out, "pixel", Complex{o.pixelreal, o.pixelimag});
    put(out, "cjk", Complex{o.cjval, o.ckval});
    put(out, "bail", o.bailvalue);
    put(out, "map", o.mapvalue);
    put(out, "level", o.levelvalue);
    put(out, "hz", Complex{o.hz.re, o.hz.im});
    put(out, "hzjk", Complex{o.hz.j, o.hz.k});
    out << "attractor=" << o.attractor << " selfconv=" << o.selfconv << '\n';
    out << "overflow=" << p.m.overflowflag << " squaresok=" << p.m.squaresok
        << " halley=" << p.m.halleyflag << ' ';
    put(out, "mz", p.m.z);
    put(out, "mc", p.m.c);
    out << "\nfn=" << f.fn1 << ',' << f.fn2 << ',' << f.fn3 << ',' << f.fn4
        << " newflag=" << f.newflag << " qflag=" << f.qflag << ' ';
    put(out, "limit", f.limit);
    put(out, "arglimit", f.arglimit);
    out << "\nstop=" << p.stopflag << " result=" << uf.resultflag << " first=" << uf.firstpass
        << " roots=" << p.rootsknown << '\n';
    put(out, "pi", uf.picell);
    put(out, "i", uf.icell);
    put(out, "e", uf.ecell);
    for (int k = 0; k < uf.varcount; ++k) {
        out << "\nv" << k << ' ';
        put(out, "", uf.vartable[static_cast<std::size_t>(k)].value);
    }
    out << "\nassigned";
    for (std::size_t k = 0; k < uf.assignedflags.size(); ++k)
        if (uf.assignedflags[k]) out << ' ' << k;
    for (const HeadlessHost::Message& m : side.host.messages())
        out << "\nbox " << m.caption << ": " << m.text;
    return out.str();
}

// Two contexts, one running the compiled forms, the other the token walk.
struct Pair {
    Pair(const Session& base, bool guard) : fast(base), plain(base) {
        for (Side* s : {&fast, &plain}) {
            configuremath(s->p.m, guard, s->s.fig.limit, s->s.fig.si, s->s.fig.arglimit,
                          s->s.fig.z3);
        }
    }

    // Compiles `text` into both; false when it yields no program.
    bool compile(const std::string& text, bool secondarymode) {
        const std::array<int16_t, 4> fns{fast.s.fig.fn1, fast.s.fig.fn2, fast.s.fig.fn3,
                                         fast.s.fig.fn4};
        FormulaProgram a, b;
        const CompileResult ra = formulacompile(fast.p.uf, text, secondarymode, fns, a);
        const CompileResult rb = formulacompile(plain.p.uf, text, secondarymode, fns, b);
        EXPECT_EQ(ra.ok, rb.ok);
        EXPECT_EQ(ra.count, rb.count);
        if (!ra.ok || ra.count == 0) return false;
        fast.progs.push_back(std::move(a));
        plain.progs.push_back(std::move(b));
        secondary.push_back(secondarymode);
        return true;
    }

    void startpixel(Complex z, Complex c) {
        for (Side* s : {&fast, &plain}) {
            fylex::startpixel(s->p.uf);
            s->p.o.zreal = z.re;
            s->p.o.zimag = z.im;
            s->p.o.creal = c.re;
            s->p.o.cimag = c.im;
            s->p.o.pixelreal = c.re;
            s->p.o.pixelimag = c.im;
            s->p.o.bailvalue = 1;
        }
    }

    // One iteration: every program once, as the loop runs them, compared after each run.
    // Returns the number of runs that took the compiled form.
    int iterate(int it) {
        int compiled = 0;
        for (std::size_t k = 0; k < secondary.size(); ++k) {
            SCOPED_TRACE("program " + std::to_string(k) + ", iteration " + std::to_string(it));
            if (usescompiledform(fast.p.uf, fast.progs[k])) ++compiled;
            int results[2], faults[2];
            Side* sides[2] = {&fast, &plain};
            for (int j = 0; j < 2; ++j) {
                Plotter& p = sides[j]->p;
                p.iterreal = it;
                p.secondarymode = secondary[k];
                std::feclearexcept(FE_ALL_EXCEPT);
                results[j] = j == 0 ? formularun(p, p.uf, sides[j]->progs[k])
                                    : formularunreference(p, p.uf, sides[j]->progs[k]);
                faults[j] = std::fetestexcept(kFaultFlags);
                if (!p.secondarymode) p.uf.firstpass = false;
                p.secondarymode = false;
            }
            EXPECT_EQ(results[0], results[1]);
            EXPECT_EQ(faults[0], faults[1]);
            EXPECT_EQ(state(fast), state(plain));
        }
        for (Side* s : {&fast, &plain}) {
            s->p.o.oldreal = s->p.o.zreal;
            s->p.o.oldimag = s->p.o.zimag;
            s->p.o.zreal = s->p.o.newreal;
            s->p.o.zimag = s->p.o.newimag;
        }
        return compiled;
    }

    bool stopped() const { return fast.p.stopflag || plain.p.stopflag; }

    Side fast, plain;
    std::vector<bool> secondary;
};

Session basesession() {
    Session s{16, 12};
    s.fig.cr = 0.5;
    s.fig.ci = -0.25;
    s.fig.limit = 2.5;  // p7 floors it
    s.fig.si = 0.5;
    s.fig.arglimit = 3;
    s.fig.convlimit = 0.001;
    s.fig.fn1 = 0;
    s.fig.fn2 = 7;
    s.fig.fn3 = 14;
    s.fig.fn4 = 36;
    return s;
}

// Runs `texts` (compiled in order, the first in primary mode unless `secondary`) for two
// pixels of a few iterations; returns the runs that took the compiled form.
int runside(const std::vector<std::string>& texts, bool secondary, bool guard, Complex z, Complex c,
            int iterations = 5) {
    Pair pair(basesession(), guard);
    for (std::size_t k = 0; k < texts.size(); ++k) pair.compile(texts[k], secondary || k > 0);
    int compiled = 0;
    for (int pixel = 0; pixel < 2; ++pixel) {
        pair.startpixel(z, c);
        for (int it = 0; it < iterations && !pair.stopped(); ++it) compiled += pair.iterate(it);
        if (::testing::Test::HasFailure()) break;
    }
    return compiled;
}

struct Case {
    const char* text;
    Complex z;
};

// Formulas where a shortcut could change a result.
const Case kCases[] = {
    // The common steps.
    {"z=z*z+c#", {0.1, 0.2}},
    {"z=sqr(z)+c#", {0.1, 0.2}},
    {"z=z^2+c#", {0.1, 0.2}},
    {"z=z*z*z+c#", {0.3, -0.2}},
    {"z=(z*z)+c#", {0.1, 0.2}},
    {"z=c#+z*z", {0.1, 0.2}},
    {"z=z*(z+c#)", {0.1, 0.2}},
    {"z=z*z+pixel", {0.1, 0.2}},
    {"z=z*z+c#, c#=c#/2+z", {0.3, -0.2}},
    {"z=z*z+c#\r\n|z|<4", {0.5, 0.5}},
    // Precedence and grouping.
    {"z=2^3^2", {0, 0}},
    {"z=1+2*3^2", {0, 0}},
    {"z=-z^2", {1, 2}},
    {"z=-(z^2)+-z", {1, 2}},
    {"z=1-2-3*z/4^2", {1, 2}},
    {"z=z*z/z-z+c#*2", {1, 2}},
    {"z=(z+1)*(z-1)/(z*z+1)", {0.5, 0.5}},
    {"z=2*-3+z", {1, 1}},
    {"z=z*-z", {1, 1}},
    {"z=1<2==1", {0, 0}},
    {"z=x#<1&&y#>0||x#==y#", {0.5, 0.5}},
    {"z=1+2<3*4, z=z+(2>=2)+(3<=1)+(z!=1)", {0, 0}},
    {"z=(((z+1)*2)-c#)/(3-(z*(z-1)))", {0.3, 0.1}},
    {"z=z+1 2", {1, 1}},  // an operand that follows another without an operator
    {"z=1+", {0, 0}},
    {"z=(1+2", {0, 0}},
    {"z=", {3, 4}},
    {"z=~", {3, 4}},
    {"z=sin()", {3, 4}},
    {"z=-", {3, 4}},
    // Constants, folded or not: faults and guards must stay where they were.
    {"z=1/0+z", {1, 1}},
    {"z=0/0+z", {1, 1}},
    {"z=(0,0)/(0,0)", {1, 1}},
    {"z=log(0)+z", {1, 1}},
    {"z=z+1/3", {1, 1}},
    {"z=pi/2*z", {1, 1}},
    {"z=sqrt(2)*z", {1, 1}},
    {"z=0^0+z", {1, 1}},
    {"z=0^z", {1, 1}},
    {"z=z^0", {1, 1}},
    {"z=1.5^2.5+z", {1, 1}},
    {"z=1E300*1E300+z", {1, 1}},
    {"z=1E300^2+z", {1, 1}},
    {"z=.1E300/1E300/1E300/1E300+z", {1, 1}},
    {"z=exp(1000)+z", {1, 1}},
    {"z=exp(50)+sin(100)+cos(0,30)", {1, 1}},
    {"z=asin(2)+acos(5)+atan(0,1)+z", {1, 1}},
    {"z=abs(~3)+|1,2|+mod(3,4)+flip(1,2)+real(1,2)+imag(1,2)", {1, 1}},
    {"z=-0*z+~0", {1, 1}},
    {"z=cc#+cc#*z", {1, 1}},
    {"z=fun8(2)+fun9(3)+fun23(1)+fun38(1)+fun40(2)", {0.5, 0.5}},
    {"z=fn1(1)+fn2(2)+fn3(3)+fn4(0.5)+z", {1, 1}},
    {"z=(1<2)+(2&&0)+(0||3)+(1==1)+z", {1, 1}},
    // Assignments inside the formula, and variables read before and after them.
    {"c#=z, z=c#*c#+pixel", {0.3, 0.2}},
    {"z=z+1, z=z*z, z=z-c#", {0.3, 0.2}},
    {"x#=x#*x#-y#*y#+j#, y#=2*x#*y#+k#", {0.3, 0.2}},
    {"n=z, z=n*n+c#, n=n+z", {0.3, 0.2}},
    {"t=z*2, z=t+t, t=z, z=z+t", {0.3, 0.2}},
    {"a=a+1, z=a*z+c#", {0.3, 0.2}},
    {"pixel=pixel*2, z=z*z+pixel", {0.3, 0.2}},
    {"pi=pi+1, i=i*i, e=z, z=pi+i+e+z", {0.3, 0.2}},
    {"y#=z=(1,2)", {0.3, 0.2}},
    {"c#=x#=z", {0.3, 0.2}},
    {"x#=y#=z", {0.3, 0.2}},
    {"y#=x#=z*z", {0.3, 0.2}},
    {"a=b=z*2, z=a+b", {0.3, 0.2}},
    {"z=c#=z*z+c#", {0.3, 0.2}},
    {"One=|z|, y#=(2-One)*x#, x#=(2-One)*y#", {0.3, 0.2}},
    {"z=z, F1#=3, z=fn1(z)+z, F2#=fn2(1)", {0.3, 0.2}},
    // Conditions.
    {"if#=x#<0, z=z+1, z=z*z", {-0.5, 0.2}},
    {"if#=x#<0, z=z+1, z=z*z", {0.5, 0.2}},
    {"if#=1, z=5", {0.3, 0.2}},
    {"?0.9999, z=5", {0.3, 0.2}},
    {"if#=2, z=5, z=z+1", {0.3, 0.2}},
    {"z=if#=x#>0, z=z+3, z=z*2", {0.3, 0.2}},
    {"z=z+1, if#=x#>2", {0.3, 0.2}},
    {"if#=x#<0 then# z=z-1, z=z+1 then# z=z*2", {-0.3, 0.2}},
    {"if#=0, z=z, |z|<4", {3, 0}},
    // The part before the first colon runs once per pixel.
    {"c#=z^(z-1): z=c#*fn1(z)+pixel", {0.5, 0.25}},
    {"n=0: n=n+1, z=n", {0, 0}},
    {"if#=0, n=1: z=z+1", {0, 0}},
    {"z=z*z: c#=c#+z", {0.1, 0.1}},
    {"a=1 b=2 : z=a+b+z", {0.1, 0.1}},
    {"z=sin(z) c#=z: z=z+c#", {0.1, 0.1}},
    {"if#=x#<1, z=2: z=z/2: z=z+1", {0.1, 0.1}},
    {"w=p0$ z=w: z=z+w", {0.1, 0.1}},
    // Built-in steps inside a formula; the operands around them are read in order.
    {"z=p0$", {0.1, 0.2}},
    {"z=p0$+c#*p0$", {0.1, 0.2}},
    {"z=s#*p7$+s#", {0.1, 0.2}},
    {"z=z+a3$*z+c#", {0.1, 0.2}},
    {"z=r2$+e5$+t9$", {0.1, 0.2}},
    {"z=s5$+z", {0.4, 0.2}},
    {"z=(c#+(x#*(q#-p7$)))+s#", {0.4, 0.2}},
    // Errors, after effects that must still happen.
    {"z=((((((((((((((((((((z))))))))))))))))))))", {1, 1}},
    {"z=sin(sin(sin(sin(sin(sin(sin(sin(sin(sin(z))))))))))", {1, 1}},
    {"z=1)", {1, 1}},
    {"z=z, -(<1)", {1, 1}},
    {"z=z*z, F2#=43", {1, 1}},
    {"z=z, F3#=-1, z=5", {1, 1}},
    {"z=z, F4#=1e300", {1, 1}},
    {"z=z, F1#=42.5+1", {1, 1}},
    {"z=z*z, n=p0$+((((((((((((((((((z))))))))))))))))))", {1, 1}},
    {"z=z+1, a=1/0*(((((((((((((((((((2)))))))))))))))))))", {1, 1}},
};

TEST(CompiledForm, TableMatchesTheTokenWalk) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        for (bool guard : {false, true}) {
            for (bool secondary : {false, true}) {
                SCOPED_TRACE(guard ? "guard mode" : "plain mode");
                SCOPED_TRACE(secondary ? "secondary" : "primary");
                const int compiled = runside({c.text}, secondary, guard, c.z, {0.25, -0.5});
                // Every program of the table runs compiled.
                EXPECT_GT(compiled, 0);
            }
            // After an Init program, so that the bytes and entries sit further on.
            runside({"n=n+1, m=c#*2", c.text}, false, guard, c.z, {0.25, -0.5});
        }
        if (::testing::Test::HasFailure()) break;
    }
}

// Every function of the table (and the numbers past it, which read as flip) on a constant,
// which is folded when that is safe, and on z, at values inside and outside the guards.
TEST(CompiledForm, EveryFunctionMatchesTheTokenWalk) {
    const char* arguments[] = {"0.5,-0.25", "0", "~1", "100,100", "z", "z*1E200", "1E-200"};
    for (int n = 0; n < 100; n += n < 45 ? 1 : 27) {
        for (const char* arg : arguments) {
            const std::string text = "z=fun" + std::to_string(n) + "(" + arg + ")+z*0.5, a=fun" +
                                     std::to_string(n) + "(fun" + std::to_string(n) + "(" + arg +
                                     "))";
            SCOPED_TRACE(text);
            for (bool guard : {false, true})
                EXPECT_GT(runside({text}, false, guard, {0.4, -0.3}, {0.25, -0.5}, 3), 0);
        }
        if (::testing::Test::HasFailure()) break;
    }
}

// An operator at the very end of a program looks at the first byte of the program that is
// compiled after it: the compiled form notices that the byte changed and leaves the run to
// the token walk, which reads it.
TEST(CompiledForm, ByteOfTheNextProgram) {
    for (const char* next : {"x=^3", "x=z", "x=*3"}) {
        SCOPED_TRACE(next);
        runside({"z=z*z+1 n", next}, false, false, {0.5, 0.5}, {0.25, -0.5});
        runside({"z=z<1 n", next}, false, false, {0.5, 0.5}, {0.25, -0.5});
    }
    Session s = basesession();
    HeadlessHost host;
    Plotter p(s, host);
    resetformulas(p.uf);
    FormulaProgram first, second;
    ASSERT_TRUE(formulacompile(p.uf, "z=z*z+1 n", false, {}, first).ok);
    EXPECT_TRUE(usescompiledform(p.uf, first));
    ASSERT_TRUE(formulacompile(p.uf, "x=^3", true, {}, second).ok);
    EXPECT_FALSE(usescompiledform(p.uf, first));
    EXPECT_TRUE(usescompiledform(p.uf, second));
}

// A compiled form belongs to the stores it was compiled into.
TEST(CompiledForm, OnlyForItsOwnStores) {
    Session s = basesession();
    HeadlessHost host;
    Plotter p(s, host), q(s, host);
    resetformulas(p.uf);
    FormulaProgram prog;
    ASSERT_TRUE(formulacompile(p.uf, "z=z*(2+3)+c#", false, {}, prog).ok);
    EXPECT_TRUE(usescompiledform(p.uf, prog));
    EXPECT_FALSE(usescompiledform(q.uf, prog));
    resetformulas(p.uf);
    EXPECT_FALSE(usescompiledform(p.uf, prog));
}

// Constants fold when nothing can tell: the arithmetic left for run time.
TEST(CompiledForm, ConstantsFoldOnlyWhenNothingCanTell) {
    struct Fold {
        const char* text;
        int arithmetic;  // instructions that compute
    } cases[] = {
        {"z=z*z+c#", 2},        {"z=z*(2*3)+c#", 2},
        {"z=z*(1/4+3/2)", 1},   {"z=z*(1/4+pi/2)", 3},  // pi may be assigned
        {"z=z*sqrt(2)", 1},     {"z=z+1/0", 2},         // the zero divisor's guard stays
        {"z=z+1E300*1E300", 2},                         // so does the overflow
        {"z=z+fun8(2)", 2},                             // reads c
        {"z=2^3^2", 0},
    };
    for (const Fold& c : cases) {
        SCOPED_TRACE(c.text);
        Session s = basesession();
        HeadlessHost host;
        Plotter p(s, host);
        resetformulas(p.uf);
        FormulaProgram prog;
        ASSERT_TRUE(formulacompile(p.uf, c.text, false, {}, prog).ok);
        ASSERT_TRUE(usescompiledform(p.uf, prog));
        int arithmetic = 0;
        for (const Instr& in : prog.form.code)
            if (in.op <= Op::Word) arithmetic += in.op == Op::MulAdd || in.op == Op::AddMul ? 2 : 1;
        EXPECT_EQ(arithmetic, c.arithmetic);
    }
}

// Random texts from the pieces of the language, several programs into the same stores.
TEST(CompiledForm, RandomTextsMatchTheTokenWalk) {
    std::mt19937 rng(20261213);
    std::uniform_int_distribution<int> coin(0, 3);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    int compiled = 0;
    for (int round = 0; round < 3000; ++round) {
        Pair pair(basesession(), coin(rng) == 0);
        const int texts = 1 + coin(rng) % 3;
        std::vector<std::string> shown;
        for (int k = 0; k < texts; ++k) {
            const std::string text = testing::randomtext(rng, 120);
            shown.push_back(text);
            pair.compile(text, coin(rng) == 0);
        }
        SCOPED_TRACE(::testing::PrintToString(shown));
        pair.startpixel({value(rng), value(rng)}, {value(rng), value(rng)});
        for (int it = 0; it < 4 && !pair.stopped(); ++it) compiled += pair.iterate(it);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(compiled, 1000);
}

// Random well-formed formulas: expressions of every operator, function and operand over
// statements with targets, conditions and a colon.
std::string expression(std::mt19937& rng, int depth) {
    static const char* const kLeaves[] = {"z",  "c#",    "pixel", "x#", "y#",    "zn#",   "p1",
                                          "s#", "iter#", "pi",    "i",  "e",     "a",     "b",
                                          "2",  "0.5",   "3",     "0",  "(1,2)", "(0,0)", "1E300"};
    static const char* const kBinary[] = {
        "+", "-", "*", "/", "^", "<", "<=", ">", ">=", "==", "!=", "&&", "||"};
    static const char* const kUnary[] = {"sin",   "cos",   "exp",   "log",  "sqr", "sqrt", "abs",
                                         "flip",  "real",  "imag",  "mod",  "fn1", "fn2",  "fun9",
                                         "fun23", "fun36", "fun41", "p0$*", "-"};
    std::uniform_int_distribution<int> pick(0, 9);
    const int kind = depth > 3 ? 0 : pick(rng);
    auto any = [&](const auto& list) {
        std::uniform_int_distribution<std::size_t> k(0, std::size(list) - 1);
        return std::string(list[k(rng)]);
    };
    if (kind < 3) return any(kLeaves);
    if (kind < 7) return expression(rng, depth + 1) + any(kBinary) + expression(rng, depth + 1);
    if (kind < 9) {
        const std::string u = any(kUnary);
        if (u == "-") return "(-" + expression(rng, depth + 1) + ")";
        if (u == "p0$*") return u + expression(rng, depth + 1);
        return u + "(" + expression(rng, depth + 1) + ")";
    }
    return "(" + expression(rng, depth + 1) + ")";
}

TEST(CompiledForm, RandomFormulasMatchTheTokenWalk) {
    std::mt19937 rng(1213);
    std::uniform_int_distribution<int> pick(0, 7);
    std::uniform_real_distribution<double> value(-1.5, 1.5);
    static const char* const kTargets[] = {"z=", "c#=", "x#=", "y#=", "a=", "b=", "if#=", "z=a="};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int statements = 1 + pick(rng) % 4;
        for (int k = 0; k < statements; ++k) {
            if (k > 0) text += pick(rng) == 0 ? ":" : ",";
            text += kTargets[pick(rng)];
            text += expression(rng, 0);
        }
        if (pick(rng) == 0) text += ", |z|<4";
        SCOPED_TRACE(text);
        EXPECT_GT(runside({text}, pick(rng) == 0, pick(rng) == 0, {value(rng), value(rng)},
                          {value(rng), value(rng)}, 4),
                  0);
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace fylex
