// Compiled user formulas: the token programs, the stores they share, and the flags that
// the interpreter keeps between runs.
//
// A plot compiles up to five texts (Init, Arg, Formula or fun #1, fun #2, Bail) into the
// same stores: `opcodebuffer` (the operator, operand and function bytes of all programs,
// one after the other) and `vartable` (numbers and user variables of all programs, so
// that Init can hand values to the main formula). Each text gets its own token array and
// records where its bytes start. Everything here belongs to one plot; nothing is global.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "complex/complex.h"
#include "userformula/compiledform.h"

namespace fylex {

inline constexpr int kOpcodeBufferSize = 1000;
inline constexpr int kVarTableSize = 500;
inline constexpr int kVarNameLength = 10;
inline constexpr int kStackSize = 20;       // both interpreter stacks, entry 0 included
inline constexpr int kMaxRewritten = 1020;  // longest text after the modulus bars grew it

// Token values. Tokens that own a byte of `opcodebuffer` are the negative ones except
// kTokCc (which reads as an operand and owns none).
enum : int16_t {
    kTokOpen = 40,
    kTokClose = 41,
    kTokEnd = 44,       // statement end: ",", ":" and then#
    kTokIf = 63,        // if# and "?"
    kTokF1 = 65,        // F1#= .. F4#= are 65..68
    kTokCTarget = 99,   // c#=
    kTokETarget = 101,  // e=
    kTokITarget = 105,  // i=
    kTokPixelTarget = 109,
    kTokPiTarget = 112,
    kTokXTarget = 120,    // x#=
    kTokYTarget = 121,    // y#=
    kTokZTarget = 122,    // z=
    kTokVarTarget = 200,  // 200 + n: assignment to vartable entry n
    kTokVarRead = 300,    // 300 + n: value of vartable entry n
    kTokOperand = -33,    // byte: operand code 0..18
    kTokOperator = -36,   // byte: operator character
    kTokStep = -38,       // byte: built-in type index (type number - 1)
    kTokFunction = -76,   // byte: function number
    kTokMod = -77,        // byte 'd': squared modulus
    kTokFlip = -75,       // byte 'd': exchange of the parts
    kTokReal = -57,       // byte 'd'
    kTokImag = -56,       // byte 'd'
    kTokCc = -9,          // cc#: reads as (0, 0)
};

// True for the tokens that own one byte of `opcodebuffer` (the interpreter advances its
// read index past that byte when it meets them).
inline bool ownsbyte(int16_t t) {
    switch (t) {
        case kTokOperand:
        case kTokOperator:
        case kTokStep:
        case kTokFunction:
        case kTokMod:
        case kTokFlip:
        case kTokReal:
        case kTokImag: return true;
        default: return false;
    }
}

// Target codes of the interpreter's target list and of `assignedflags`.
enum : int {
    kTargetC = 0,
    kTargetZ = 1,
    kTargetX = 2,
    kTargetY = 3,
    kTargetPixel = 4,
    kTargetPi = 5,
    kTargetI = 6,
    kTargetE = 7,
    kTargetF1 = 8,  // F1#..F4# are 8..11
    kTargetIf = 12,
    kTargetVar = 13,  // 13 + n: vartable entry n
    kTargetCount = kTargetVar + kVarTableSize,
};

// The texts of the message boxes.
inline constexpr const char* kCaptionSyntax = "Syntax Error:";
inline constexpr const char* kCaptionStack = "Stack Overflow:";
inline constexpr const char* kCaptionRange = "Out of Range:";
inline constexpr const char* kCaptionVariables = "Too Many Variables:";
inline constexpr const char* kCaptionTooLong = "Formula too long:";
inline constexpr const char* kTextLimit500 = "The limit is 500";
inline constexpr const char* kTextTooManyMods = "Too many mod operations";
inline constexpr const char* kTextMissingOperand = "Missing operand or parenthesis";
inline constexpr const char* kTextExtraClose = "Extra closing parenthesis";
inline constexpr const char* kTextNestedValues = "Too many nested parenthesis/variables";
inline constexpr const char* kTextNestedOperators = "Too many nested operators";

// One compiled text.
struct FormulaProgram {
    bool compiled = false;
    std::vector<int16_t> tokens;
    int opstart = 0;  // index in `opcodebuffer` of this program's first byte
    // The first ":" of a text compiled in primary mode: the index of its statement-end
    // token and the `opcodebuffer` index at that point. Each program keeps its own, so
    // that a colon in fun #2 cannot move the jump of fun #1.
    bool hasloop = false;
    int looptoken = 0;
    int loopopcode = 0;

    // The same program with its stack work done in advance (lowering.cpp).
    CompiledForm form;

    int count() const { return static_cast<int>(tokens.size()); }
};

struct VarEntry {
    Complex value;
    bool number = false;                 // a number's entry has no name and is never looked up
    char name[kVarNameLength + 1] = {};  // lower case, NUL-terminated
};

// The stores of one plot's compilation and the flags the interpreter shares between the
// programs and across iterations.
struct UserFormulas {
    UserFormulas();

    std::array<uint8_t, kOpcodeBufferSize> opcodebuffer{};
    int opcodecount = 0;
    // Counts the resets of the stores: a compiled form serves only the stores it was built
    // against.
    uint32_t generation = 0;
    std::vector<VarEntry> vartable;  // kVarTableSize entries, the first varcount in use
    int varcount = 0;

    // The cells read by the operands pi, i and e, which a program may assign.
    Complex picell{kPi, 0.0};
    Complex icell{0.0, 1.0};
    Complex ecell{2.718282, 0.0};

    // Per pixel.
    std::array<uint8_t, kTargetCount> assignedflags{};
    bool firstpass = true;    // the main program has not run yet at this pixel
    bool resultflag = false;  // a run ended with a bare expression (its value is bailvalue)

    // Scratch of the interpreter: room for the targets of the longest statement.
    std::vector<int16_t> targets;

    // Copy of the values a pixel may change, for computing a pixel again.
    std::vector<Complex> saved;
    Complex savedcells[3];
};

// Empties the stores before a plot's texts are compiled.
void resetformulas(UserFormulas& uf);

// Start of a pixel: no target assigned yet, the main program not yet run, no result.
void startpixel(UserFormulas& uf);

// Keep and put back the variable values and the pi/i/e cells around a recomputed pixel.
void saveformulavalues(UserFormulas& uf);
void restoreformulavalues(UserFormulas& uf);

}  // namespace fylex
