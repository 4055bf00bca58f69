// Helpers for the formula tests: a plot context to compile into and run on, and a
// readable listing of a compiled program.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/plotter.h"
#include "platform/headlesshost.h"
#include "userformula/compiler.h"
#include "userformula/interpreter.h"

namespace fylex::testing {

// The program as text: one word per token, with the byte it owns.
//   ","  "("  ")"  "if"  "F1=".."F4="  "c#=" "e=" "i=" "pixel=" "pi=" "x#=" "y#=" "z="
//   "vN" (read entry N)  "=vN" (assign entry N)  "oN" (operand code N)  the operator byte
//   "stepN" (type index N)  "fnN"  "mod" "flip" "real" "imag" "cc#"
inline std::string listing(const UserFormulas& uf, const FormulaProgram& prog) {
    std::string out;
    int ri = prog.opstart;
    auto word = [&](const char* w, int n) {
        out += w;
        out += std::to_string(n);
    };
    auto byte = [&]() { return ri < kOpcodeBufferSize ? uf.opcodebuffer[ri++] : 0; };
    for (const int16_t t : prog.tokens) {
        if (!out.empty()) out += ' ';
        if (t >= kTokVarRead) {
            word("v", t - kTokVarRead);
            continue;
        }
        if (t >= kTokVarTarget) {
            word("=v", t - kTokVarTarget);
            continue;
        }
        switch (t) {
            case kTokEnd: out += ','; break;
            case kTokOpen: out += '('; break;
            case kTokClose: out += ')'; break;
            case kTokIf: out += "if"; break;
            case kTokF1:
            case kTokF1 + 1:
            case kTokF1 + 2:
            case kTokF1 + 3:
                word("F", t - kTokF1 + 1);
                out += '=';
                break;
            case kTokCTarget: out += "c#="; break;
            case kTokETarget: out += "e="; break;
            case kTokITarget: out += "i="; break;
            case kTokPixelTarget: out += "pixel="; break;
            case kTokPiTarget: out += "pi="; break;
            case kTokXTarget: out += "x#="; break;
            case kTokYTarget: out += "y#="; break;
            case kTokZTarget: out += "z="; break;
            case kTokOperand: word("o", byte()); break;
            case kTokOperator: out += static_cast<char>(byte()); break;
            case kTokStep: word("step", byte()); break;
            case kTokFunction: word("fn", byte()); break;
            case kTokMod:
                byte();
                out += "mod";
                break;
            case kTokFlip:
                byte();
                out += "flip";
                break;
            case kTokReal:
                byte();
                out += "real";
                break;
            case kTokImag:
                byte();
                out += "imag";
                break;
            case kTokCc: out += "cc#"; break;
            default: word("?", t); break;
        }
    }
    return out;
}

// A plot context (16 x 12 start-up figure) to compile formulas into and run them on.
struct FormulaFixture : ::testing::Test {
    Session s{16, 12};
    HeadlessHost host;
    Plotter p{s, host};
    FormulaProgram prog;

    FormulaFixture() { resetformulas(p.uf); }

    std::array<int16_t, 4> fns() const { return {s.fig.fn1, s.fig.fn2, s.fig.fn3, s.fig.fn4}; }

    CompileResult compile(const std::string& text, bool secondary = false) {
        return formulacompile(p.uf, text, secondary, fns(), prog);
    }

    // Compiles into a fresh set of stores.
    CompileResult fresh(const std::string& text, bool secondary = false) {
        resetformulas(p.uf);
        return compile(text, secondary);
    }

    void setz(Complex z) {
        p.o.zreal = z.re;
        p.o.zimag = z.im;
    }
    void setc(Complex c) {
        p.o.creal = c.re;
        p.o.cimag = c.im;
    }
    Complex z() const { return {p.o.zreal, p.o.zimag}; }
    Complex c() const { return {p.o.creal, p.o.cimag}; }

    // One run, as the loop makes it: the program, then z = the new orbit value; the
    // main program's first run ends the first pass.
    int step() {
        const int r = formularun(p, p.uf, prog);
        if (!p.secondarymode) p.uf.firstpass = false;
        p.o.zreal = p.o.newreal;
        p.o.zimag = p.o.newimag;
        return r;
    }

    // The value of a user variable by name (lower case), or NaN when there is none.
    Complex var(const char* name) const {
        for (int k = 0; k < p.uf.varcount; ++k)
            if (!p.uf.vartable[k].number && std::string(p.uf.vartable[k].name) == name)
                return p.uf.vartable[k].value;
        return {std::nan(""), std::nan("")};
    }

    std::vector<HeadlessHost::Message> messages() const { return host.messages(); }
};

}  // namespace fylex::testing
