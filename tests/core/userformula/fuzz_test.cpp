// Arbitrary and hostile texts through compile and a few runs: no crash, no read or write
// outside the stores (the sanitizer build checks), and the stores' invariants hold.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "../engine/enginetestutil.h"
#include "formulatestutil.h"
#include "randomformula.h"
#include "userformula/textpasses.h"

namespace fylex {
namespace {

// The stores and the program are consistent: every byte token reads inside the buffer,
// every variable token names an existing entry, and the tokens are no more than the
// characters of the rewritten text.
void checkprogram(const UserFormulas& uf, const FormulaProgram& prog, const std::string& text) {
    ASSERT_LE(uf.opcodecount, kOpcodeBufferSize);
    ASSERT_LE(uf.varcount, kVarTableSize);
    // The token bound is only checked when the text passes both cleaning and rewriting; the
    // compiled program then holds no more tokens than the rewritten text has characters.
    std::string rewritten;
    if (rewritetext(cleantext(text), rewritten)) {
        EXPECT_LE(prog.count(), static_cast<int>(rewritten.size()));
    }
    // Even an empty text compiles to a single statement end, so a compiled program has at least
    // one token and always closes with kTokEnd.
    ASSERT_GE(prog.count(), 1);
    EXPECT_EQ(prog.tokens.back(), kTokEnd);
    // Walks the opcode bytes the way listing does: start at the program's opstart and move one
    // byte for each token that owns one, so the end must not pass the bytes the stores hold.
    int ri = prog.opstart;
    for (const int16_t t : prog.tokens) {
        // Read tokens lie above target tokens, so the read range must be tested first or a read
        // would pass as a target.
        if (t >= kTokVarRead) {
            EXPECT_LT(t - kTokVarRead, uf.varcount);
        } else if (t >= kTokVarTarget) {
            EXPECT_LT(t - kTokVarTarget, uf.varcount);
        }
        if (ownsbyte(t)) ++ri;
    }
    EXPECT_LE(ri, uf.opcodecount);
    // The loop start recorded for a primary program must point at a statement end within the
    // tokens and at a byte already in the buffer.
    if (prog.hasloop) {
        ASSERT_LT(prog.looptoken, prog.count());
        EXPECT_EQ(prog.tokens[static_cast<std::size_t>(prog.looptoken)], kTokEnd);
        EXPECT_LE(prog.loopopcode, uf.opcodecount);
    }
}

struct Fuzz : testing::FormulaFixture {};

TEST_F(Fuzz, ArbitraryTextsCompileAndRun) {
    // A fixed seed makes any failing round reproducible.
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<int> coin(0, 3);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    std::size_t stopped = 0;
    for (int round = 0; round < 15000; ++round) {
        resetformulas(p.uf);
        p.stopflag = false;
        // Up to three texts into the same stores, as a plot compiles them.
        std::vector<FormulaProgram> progs;
        std::vector<bool> secondary;
        // coin gives 0 to 3, so texts is 1, 2, 3 or 1: one text in half the rounds.
        const int texts = 1 + coin(rng) % 3;
        for (int k = 0; k < texts; ++k) {
            // Every tenth round asks randomtext for 1100 instead of 120, so the long-text paths
            // also get reached.
            const std::string text = testing::randomtext(rng, round % 10 == 0 ? 1100 : 120);
            SCOPED_TRACE(::testing::PrintToString(text));
            FormulaProgram compiled;
            const bool sec = coin(rng) == 0;
            const CompileResult r = formulacompile(p.uf, text, sec, fns(), compiled);
            // A failed compile or a built-in type reference leaves the program uncompiled, so it
            // is not run; entries it added stay in the shared stores.
            if (!r.ok || r.reference != 0) {
                EXPECT_FALSE(compiled.compiled);
                continue;
            }
            checkprogram(p.uf, compiled, text);
            progs.push_back(std::move(compiled));
            secondary.push_back(sec);
        }
        // A pixel of a few iterations.
        startpixel(p.uf);
        setz({value(rng), value(rng)});
        setc({value(rng), value(rng)});
        // The run stops early once a program has stopped the plot.
        for (int it = 0; it < 4 && !p.stopflag; ++it) {
            p.iterreal = it;
            for (std::size_t k = 0; k < progs.size(); ++k) {
                p.secondarymode = secondary[k];
                const int r = formularun(p, p.uf, progs[k]);
                EXPECT_TRUE(r == 0 || r == 1);
                // As in step(), the first primary run ends the first pass.
                if (!p.secondarymode) p.uf.firstpass = false;
            }
            // After every program of an iteration, z takes the new orbit value, as the plot loop
            // does.
            p.secondarymode = false;
            p.o.zreal = p.o.newreal;
            p.o.zimag = p.o.newimag;
        }
        if (p.stopflag) ++stopped;
        // Compiling must leave the fn1 to fn4 slots inside 0 to 42.
        for (int16_t fn : {s.fig.fn1, s.fig.fn2, s.fig.fn3, s.fig.fn4}) {
            EXPECT_GE(fn, 0);
            EXPECT_LE(fn, 42);
        }
    }
    // Every stopped pixel showed one box, the first error's; later errors found the plot
    // stopping already.
    EXPECT_EQ(messages().size(), stopped);
    // This seed must stop at least one pixel, so the error path is exercised.
    EXPECT_GT(stopped, 0u);
}

TEST_F(Fuzz, HostileTexts) {
    auto repeat = [](const std::string& piece, int n) {
        std::string t;
        for (int k = 0; k < n; ++k) t += piece;
        return t;
    };
    std::string names;
    // 3000 distinct names and 3000 numbers each go well past the 500 entries the variable table
    // takes.
    for (int k = 0; k < 3000; ++k) names += "+n" + std::to_string(k);
    std::string numbers;
    for (int k = 0; k < 3000; ++k) numbers += "+1";
    const std::string texts[] = {
        repeat("|", 1000),         repeat("|z", 1000),
        repeat("|z|", 1000),       "z=" + repeat("(", 1000),
        "z=" + repeat(")", 1000),  "z=" + repeat("sin(", 250),
        "z=" + repeat("~", 1000),  repeat("=", 1000),
        repeat("z=", 500),         "z=z" + names,
        "z=z" + numbers,           repeat("a3$", 400),
        repeat("1,", 600),         repeat("(1,2)", 300),
        repeat("if#=0,", 200),     repeat(":", 1000),
        repeat("\r\n", 600),       repeat("fun99(", 200),
        repeat("-", 1000),         repeat("x#=y#=", 200) + "1",
        repeat("F1#=", 300) + "7",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 30));
        // Each text is compiled in both primary and secondary mode into fresh stores.
        for (bool sec : {false, true}) {
            resetformulas(p.uf);
            p.stopflag = false;
            const CompileResult r = compile(text, sec);
            if (!r.ok || r.reference != 0) continue;
            checkprogram(p.uf, prog, text);
            startpixel(p.uf);
            setz({0.5, 0.5});
            // step() runs the program and moves z forward, so three runs follow the orbit.
            for (int it = 0; it < 3; ++it) step();
        }
    }
}

TEST(FuzzPlot, RandomFormulasInSmallPlots) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coin(0, 4);
    for (int round = 0; round < 400; ++round) {
        Session s = testing::smallsession(6, 4);
        s.fig.iterations = 6;
        // code1 is 2 in about one round in five and 9 otherwise.
        s.fig.code1 = coin(rng) == 0 ? 2 : 9;
        s.fig.formula = testing::randomtext(rng, 200);
        // About one round in five uses the built-in type reference p0 in place of a random z text.
        s.fig.z = coin(rng) == 0 ? "p0" : testing::randomtext(rng, 80);
        s.fig.z2 = testing::randomtext(rng, 80);
        s.fig.z3 = testing::randomtext(rng, 60);
        if (coin(rng) == 0) s.fig.init = testing::randomtext(rng, 50);
        if (coin(rng) == 0) s.fig.bail = testing::randomtext(rng, 50);
        SCOPED_TRACE(::testing::PrintToString(s.fig.formula));
        HeadlessHost host;
        plotcommand(s, true);
        const PlotOutcome out = newplot(s, host);
        // Either it plotted to the end, or it stopped with exactly one message.
        if (!out.complete) {
            EXPECT_EQ(host.messages().size(), 1u);
        }
        // Every image byte must lie between 10 and 245.
        for (uint8_t b : s.image.bytes()) {
            EXPECT_GE(b, 10);
            EXPECT_LE(b, 245);
        }
    }
}

}  // namespace
}  // namespace fylex
