// The formula compiler: cleaning and rewriting (textpasses.cpp), then the tokenizer.
#include "userformula/compiler.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "userformula/lowering.h"
#include "userformula/textpasses.h"

namespace fylex {
namespace {

// What a reserved word produces.
enum class Kind {
    Function,   // -76 with a function number
    FnSlot,     // -76 with the current fn1..fn4 (value 0..3)
    Operand,    // -33 with an operand code
    Target,     // an assignment target token
    Plain,      // a token without a byte (statement end, if#, cc#)
    ByteToken,  // -77, -75, -57, -56 with the byte 'd'
    FTarget,    // F1#..F4#: a target when "=" follows, else a syntax error
    // The number comes from the digits after the word, read in word(), so this entry's value is
    // unused.
    Fun,        // fun followed by one or two digits
};

// What must follow a reserved word for it to count.
enum class Follow {
    Any,
    Terminated,  // no letter or digit
    Assign,      // a single "=" (not "==")
    Operand,     // no letter or digit, and no single "="
};

// One reserved word: matches() compares its letters case-insensitively and its "#" and digits
// exactly, then applies the follow rule to the character just after it.
struct Word {
    const char* text;  // lower case; "#" and digits match exactly
    Kind kind;
    // Meaning depends on kind: a function number, an fn slot index, an operand code, the token
    // itself (Target, Plain, ByteToken), or the F-target index added to kTokF1.
    int value;
    Follow follow;
};

// Tried in this order among the words of the same initial letter; the first match wins.
// Targets come before the operand of the same name so that "x#=" assigns and "x#==" reads.
constexpr Word kWords[] = {
    {"abs", Kind::Function, 13, Follow::Terminated},
    {"acotan", Kind::Function, 31, Follow::Terminated},
    {"acos", Kind::Function, 27, Follow::Terminated},
    {"asin", Kind::Function, 25, Follow::Terminated},
    {"atan", Kind::Function, 29, Follow::Terminated},
    {"c#", Kind::Target, kTokCTarget, Follow::Assign},
    {"c#", Kind::Operand, 16, Follow::Any},
    {"cl#", Kind::Operand, 7, Follow::Any},
    {"cc#", Kind::Plain, kTokCc, Follow::Any},
    {"cosh", Kind::Function, 3, Follow::Terminated},
    {"cotan", Kind::Function, 21, Follow::Terminated},
    {"cos", Kind::Function, 2, Follow::Terminated},
    {"cabs", Kind::Function, 13, Follow::Terminated},
    {"conj", Kind::Function, 16, Follow::Terminated},
    {"e", Kind::Target, kTokETarget, Follow::Assign},
    {"exp", Kind::Function, 6, Follow::Terminated},
    {"e", Kind::Operand, 6, Follow::Operand},
    {"fn1", Kind::FnSlot, 0, Follow::Terminated},
    {"fn2", Kind::FnSlot, 1, Follow::Terminated},
    {"fn3", Kind::FnSlot, 2, Follow::Terminated},
    {"fn4", Kind::FnSlot, 3, Follow::Terminated},
    {"f1#", Kind::FTarget, 0, Follow::Any},
    {"f2#", Kind::FTarget, 1, Follow::Any},
    {"f3#", Kind::FTarget, 2, Follow::Any},
    {"f4#", Kind::FTarget, 3, Follow::Any},
    {"flip", Kind::ByteToken, kTokFlip, Follow::Terminated},
    {"fun", Kind::Fun, 0, Follow::Any},
    {"if#", Kind::Plain, kTokIf, Follow::Any},
    {"imag", Kind::ByteToken, kTokImag, Follow::Terminated},
    {"iter#", Kind::Operand, 18, Follow::Any},
    {"i", Kind::Target, kTokITarget, Follow::Assign},
    {"i", Kind::Operand, 5, Follow::Operand},
    {"j#", Kind::Operand, 14, Follow::Any},
    {"k#", Kind::Operand, 13, Follow::Any},
    {"l#", Kind::Operand, 8, Follow::Any},
    {"log", Kind::Function, 7, Follow::Terminated},
    {"mod", Kind::ByteToken, kTokMod, Follow::Terminated},
    {"m#", Kind::Operand, 12, Follow::Any},
    {"pixel", Kind::Target, kTokPixelTarget, Follow::Assign},
    {"pixel", Kind::Operand, 12, Follow::Terminated},
    {"pi", Kind::Target, kTokPiTarget, Follow::Assign},
    {"pi", Kind::Operand, 4, Follow::Terminated},
    {"p1", Kind::Operand, 3, Follow::Any},
    {"p2", Kind::Operand, 2, Follow::Any},
    {"p3", Kind::Operand, 17, Follow::Any},
    {"p#", Kind::Operand, 1, Follow::Any},
    {"q#", Kind::Operand, 0, Follow::Any},
    {"real", Kind::ByteToken, kTokReal, Follow::Any},
    {"sqrt", Kind::Function, 14, Follow::Any},
    {"sqr", Kind::Function, 11, Follow::Terminated},
    {"sinh", Kind::Function, 1, Follow::Terminated},
    {"sin", Kind::Function, 0, Follow::Terminated},
    {"s#", Kind::Operand, 2, Follow::Any},
    {"then#", Kind::Plain, kTokEnd, Follow::Any},
    {"tanh", Kind::Function, 5, Follow::Terminated},
    {"tan", Kind::Function, 4, Follow::Terminated},
    {"x#", Kind::Target, kTokXTarget, Follow::Assign},
    {"x#", Kind::Operand, 11, Follow::Any},
    {"y#", Kind::Target, kTokYTarget, Follow::Assign},
    {"y#", Kind::Operand, 10, Follow::Any},
    {"z", Kind::Target, kTokZTarget, Follow::Assign},
    {"zn#", Kind::Operand, 15, Follow::Any},
    {"z", Kind::Operand, 9, Follow::Operand},
};

// Longest number run, including the sign of a negative number: readnumber allows one character
// fewer when there is a sign, so "~" plus 19 digits is the most it reads.
constexpr int kNumberLength = 20;

// Scans the rewritten text once, left to right, and appends tokens to prog_. Byte tokens also take
// the next byte of the shared uf_.opcodebuffer, and numbers and new names take vartable entries.
// The string, fns and program are held by reference and must outlive the tokenizer.
class Tokenizer {
  public:
    Tokenizer(UserFormulas& uf, const std::string& s, bool secondary,
              const std::array<int16_t, 4>& fns, FormulaProgram& prog)
        : uf_(uf), s_(s), n_(s.size()), secondary_(secondary), fns_(fns), prog_(prog) {}

    bool run(FormulaError& err) {
        prog_.tokens.reserve(n_ + 1);
        // Stops at the first failure; the partial tokens left in prog_ are discarded by
        // formulacompile.
        while (i_ < n_) {
            if (!next(err)) return false;
        }
        return true;
    }

  private:
    // Reads past the end as '\0', so lookahead near the last character needs no bounds test; for
    // example, at(k + 1) == '=' is simply false there.
    char at(std::size_t k) const { return k < n_ ? s_[k] : '\0'; }

    // A single "=" at k: the assignment sign, as opposed to the comparison "==".
    bool assignat(std::size_t k) const { return at(k) == '=' && at(k + 1) != '='; }

    // Plain tokens take no byte; only bytetoken touches the shared buffer.
    void token(int16_t t) { prog_.tokens.push_back(t); }

    // A token that owns a byte; dropped once the buffer is full.
    void bytetoken(int16_t t, int byte) {
        // With the buffer full, the byte and its token are both dropped without an error, so the
        // program compiles without that token.
        if (uf_.opcodecount >= kOpcodeBufferSize) return;
        // Bytes are taken in emission order, so opstart and loopopcode, which record opcodecount,
        // mark positions in this one sequence shared by every program compiled into uf.
        uf_.opcodebuffer[static_cast<std::size_t>(uf_.opcodecount++)] = static_cast<uint8_t>(byte);
        prog_.tokens.push_back(t);
    }

    // All operators share one token kind and are told apart by the byte; for example, '+' is
    // stored as 'A' and '*' as 'm'.
    void op(char c) { bytetoken(kTokOperator, static_cast<unsigned char>(c)); }

    // Always returns false, so callers can write return fail(...).
    bool fail(FormulaError& err, const char* caption, std::string text) {
        err.caption = caption;
        err.text = std::move(text);
        return false;
    }

    // The working copy up to `end`, as the message boxes show it.
    std::string shown(std::size_t end) const {
        // The min keeps substr within the text when end lies past it; kModMarker characters are
        // shown as '|'.
        std::string t = s_.substr(0, std::min(end, n_));
        for (char& c : t)
            if (c == kModMarker) c = '|';
        return t;
    }

    bool next(FormulaError& err) {
        const char c = s_[i_];
        switch (c) {
            // ',' and ':' (and the word then#) all end a statement with the same kTokEnd.
            case ',':
                token(kTokEnd);
                ++i_;
                return true;
            case ':':
                // The first colon of a primary text ends the part that runs once per pixel.
                if (!secondary_ && !prog_.hasloop) {
                    // Only the first colon of a primary text counts. looptoken is the index that
                    // the end token pushed below will take, and loopopcode is the number of buffer
                    // bytes used before it.
                    prog_.hasloop = true;
                    prog_.looptoken = prog_.count();
                    prog_.loopopcode = uf_.opcodecount;
                }
                token(kTokEnd);
                ++i_;
                return true;
            case '(':
                token(kTokOpen);
                ++i_;
                return true;
            case ')':
                token(kTokClose);
                ++i_;
                return true;
            // '?' gives the same token as the word if#.
            case '?':
                token(kTokIf);
                ++i_;
                return true;
            case '+':
                op('A');
                ++i_;
                return true;
            case '-':
                op('S');
                ++i_;
                return true;
            case '*':
                op('m');
                ++i_;
                return true;
            case '/':
                op('d');
                ++i_;
                return true;
            case '^':
                op('^');
                ++i_;
                return true;
            case '%':
                op('%');
                ++i_;
                return true;
            case '~':
                // A '~' directly before a digit or '.' starts a negative literal: "~2.5" becomes
                // one constant, -2.5. Otherwise '~' becomes the operator byte '~'.
                if (isdigit10(at(i_ + 1)) || at(i_ + 1) == '.') return number(err);
                op('~');
                ++i_;
                return true;
            case '<':
            case '>':
                // "<=" and ">=" become the single bytes '#' and '$', so every comparison is one
                // operator byte.
                if (at(i_ + 1) == '=') {
                    op(c == '<' ? '#' : '$');
                    i_ += 2;
                } else {
                    op(c);
                    ++i_;
                }
                return true;
            case '=':
            case '!':
                // "==" and "!=" compare; a single "=" belongs to the target before it and
                // a single "!" means nothing.
                if (at(i_ + 1) == '=') {
                    op(c);
                    i_ += 2;
                } else {
                    ++i_;
                }
                return true;
            case '&':
                // "&&" is the byte '&'; a lone '&' is dropped, like a lone '!'.
                if (at(i_ + 1) == '&') {
                    op('&');
                    i_ += 2;
                } else {
                    ++i_;
                }
                return true;
            case kModMarker:
                // The modulus marker gives the same token and byte as the word "mod".
                bytetoken(kTokMod, 'd');
                ++i_;
                return true;
            default: break;
        }
        if (isdigit10(c) || c == '.') return number(err);
        if (isletter(c)) return word(err);
        ++i_;  // anything else is ignored
        return true;
    }

    // A number run from k: digits and "." with at most one exponent letter.
    std::size_t numberend(std::size_t k, int room) const {
        // Takes digits and dots, plus only the first 'e' or 'E', up to room characters. "12.5e3x"
        // stops before 'x'; "1.2.3" is taken whole and convert then reads only 1.2.
        bool exponent = false;
        std::size_t j = k;
        while (j < n_ && static_cast<int>(j - k) < room) {
            const char c = s_[j];
            if (isdigit10(c) || c == '.') {
                ++j;
            } else if ((c == 'e' || c == 'E') && !exponent) {
                exponent = true;
                ++j;
            } else {
                break;
            }
        }
        return j;
    }

    // The run converted as atof converts it: the longest prefix that is a number, 0 when
    // there is none.
    static double convert(std::string_view run) {
        // from_chars leaves v untouched on an error, so each error case returns its own value. An
        // exponent that is too large, as in "1e400", gives infinity; a run with no leading number,
        // such as ".", gives 0.
        double v = 0.0;
        const auto r =
            std::from_chars(run.data(), run.data() + run.size(), v, std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
        if (r.ec != std::errc{}) return 0.0;
        return v;
    }

    // Reads a (possibly negative) number at i_ and moves past it.
    double readnumber() {
        // '-' is only met here through number(), for the imaginary part after "1.5,".
        const bool negative = s_[i_] == '~' || s_[i_] == '-';
        const std::size_t start = negative ? i_ + 1 : i_;
        const std::size_t end = numberend(start, negative ? kNumberLength - 1 : kNumberLength);
        const double v = convert(std::string_view(s_).substr(start, end - start));
        i_ = end;
        return negative ? -v : v;
    }

    bool number(FormulaError& err) {
        Complex value{readnumber(), 0.0};
        // "1.5,-2" right after a number is the complex constant 1.5 - 2i.
        if (at(i_) == ',') {
            const char d = at(i_ + 1);
            const char e = at(i_ + 2);
            if (isdigit10(d) || d == '.' || (d == '-' && (isdigit10(e) || e == '.'))) {
                ++i_;
                value.im = readnumber();
            }
        }
        // Each literal takes its own entry, even when the same number appears again, so a long
        // text can run out of entries.
        if (uf_.varcount >= kVarTableSize) return fail(err, kCaptionVariables, kTextLimit500);
        VarEntry& v = uf_.vartable[static_cast<std::size_t>(uf_.varcount)];
        v = VarEntry{};
        v.value = value;
        v.number = true;
        // The token carries the entry index: kTokVarRead + index.
        token(static_cast<int16_t>(kTokVarRead + uf_.varcount));
        ++uf_.varcount;
        return true;
    }

    // Letters in the text are lowered before comparison. Examples: "sine" fails "sin" because a
    // letter follows, and becomes a variable. "e==3" fails the target "e" (no single "=") and
    // matches the operand "e". "e2" matches neither and becomes a variable.
    bool matches(const Word& w, std::size_t& end) const {
        const std::size_t len = std::strlen(w.text);
        for (std::size_t k = 0; k < len; ++k) {
            const char have = at(i_ + k);
            const char want = w.text[k];
            if (isletter(want) ? lower(have) != want : have != want) return false;
        }
        const std::size_t j = i_ + len;
        switch (w.follow) {
            case Follow::Any: break;
            case Follow::Terminated:
                if (isalnum10(at(j))) return false;
                break;
            case Follow::Assign:
                if (!assignat(j)) return false;
                break;
            case Follow::Operand:
                if (isalnum10(at(j)) || assignat(j)) return false;
                break;
        }
        end = j;
        return true;
    }

    bool word(FormulaError& err) {
        // A built-in step call: code letter, digit, "$".
        const int index = stepindex(s_[i_], at(i_ + 1));
        if (index >= 0 && at(i_ + 2) == '$') {
            bytetoken(kTokStep, index);
            i_ += 3;
            return true;
        }
        const char first = lower(s_[i_]);
        // Only entries with the same first letter are tried, in table order, so "sinh" is met
        // before "sin" and targets before their operands.
        for (const Word& w : kWords) {
            if (w.text[0] != first) continue;
            std::size_t end = 0;
            if (!matches(w, end)) continue;
            switch (w.kind) {
                case Kind::Function: bytetoken(kTokFunction, w.value); break;
                case Kind::FnSlot: {
                    const int fn = fns_[static_cast<std::size_t>(w.value)];
                    // The current fn1..fn4 choice is baked in as the low byte of a function token,
                    // so changing fns later takes effect only after compiling again.
                    bytetoken(kTokFunction, fn & 0xff);
                    break;
                }
                case Kind::Operand: bytetoken(kTokOperand, w.value); break;
                case Kind::Target:
                // The word's value is the token itself, and no byte is taken.
                case Kind::Plain: token(static_cast<int16_t>(w.value)); break;
                case Kind::ByteToken: bytetoken(static_cast<int16_t>(w.value), 'd'); break;
                case Kind::FTarget:
                    // F1#..F4# without a single "=" after them fails, and the message shows the
                    // text up to the end of the word.
                    if (!assignat(end)) return fail(err, kCaptionSyntax, shown(end));
                    token(static_cast<int16_t>(kTokF1 + w.value));
                    break;
                case Kind::Fun:
                    // fun7, fun42: that function number, not checked; a bare "fun" is dropped.
                    if (isdigit10(at(end))) {
                        int number = at(end) - '0';
                        ++end;
                        if (isdigit10(at(end))) {
                            number = number * 10 + (at(end) - '0');
                            ++end;
                        }
                        bytetoken(kTokFunction, number);
                    }
                    break;
            }
            i_ = end;
            return true;
        }
        // No reserved word matched, so the letters name a user variable.
        return variable(err);
    }

    bool variable(FormulaError& err) {
        std::size_t j = i_;
        char name[kVarNameLength + 1] = {};
        int len = 0;
        while (j < n_ && len < kVarNameLength && isalnum10(s_[j])) name[len++] = lower(s_[j++]);
        int n = -1;
        for (int k = 0; k < uf_.varcount; ++k) {
            const VarEntry& v = uf_.vartable[static_cast<std::size_t>(k)];
            // Number entries are skipped, so a name never matches a literal; names compare
            // case-insensitively because both are lowered.
            if (!v.number && std::strcmp(v.name, name) == 0) {
                n = k;
                break;
            }
        }
        if (n < 0) {
            if (uf_.varcount >= kVarTableSize) return fail(err, kCaptionVariables, shown(j));
            n = uf_.varcount++;
            VarEntry& v = uf_.vartable[static_cast<std::size_t>(n)];
            v = VarEntry{};
            std::memcpy(v.name, name, sizeof name);
        }
        // A single "=" right after the name makes it an assignment target: kTokVarTarget + n;
        // otherwise it is a read.
        token(static_cast<int16_t>((assignat(j) ? kTokVarTarget : kTokVarRead) + n));
        i_ = j;
        return true;
    }

    UserFormulas& uf_;
    const std::string& s_;
    const std::size_t n_;
    const bool secondary_;
    const std::array<int16_t, 4>& fns_;
    FormulaProgram& prog_;
    // Index of the next unread character of s_.
    std::size_t i_ = 0;
};

}  // namespace

CompileResult formulacompile(UserFormulas& uf, std::string_view text, bool secondarymode,
                             const std::array<int16_t, 4>& fns, FormulaProgram& out) {
    // Runs in order: reset out, restore the cells for a primary text, clean, check for a type
    // reference, rewrite, tokenize, lower. A type reference returns with ok still true, count 0
    // and out empty.
    CompileResult r;
    out = FormulaProgram{};
    if (!secondarymode) {
        // Each primary compile resets the pi, i and e cells, which programs can assign through
        // their targets.
        uf.picell = {kPi, 0.0};
        uf.icell = {0.0, 1.0};
        uf.ecell = {2.718282, 0.0};
    }
    const std::string cleaned = cleantext(text);
    if (const int type = typereference(cleaned); type != 0) {
        r.reference = type;
        return r;
    }
    std::string s;
    if (!rewritetext(cleaned, s)) {
        r.ok = false;
        r.error = {kCaptionTooLong, kTextTooManyMods};
        return r;
    }
    // opstart marks where this program's bytes begin in the shared buffer.
    out.opstart = uf.opcodecount;
    Tokenizer t(uf, s, secondarymode, fns, out);
    if (!t.run(r.error)) {
        r.ok = false;
        // Only out is reset: the bytes and vartable entries the tokenizer already appended stay in
        // uf.
        out = FormulaProgram{};
        return r;
    }
    out.compiled = true;
    // lowerprogram builds the compiled form from the finished tokens against uf's current stores.
    lowerprogram(uf, out);
    // targets only grows, so it holds at least one entry per token of the longest program compiled
    // into uf.
    if (uf.targets.size() < out.tokens.size()) uf.targets.resize(out.tokens.size());
    r.count = out.count();
    return r;
}

}  // namespace fylex
