// The passes over a formula text before it is tokenized: cleaning (spaces and ";"
// comments), the built-in type reference, and the rewriting of unary signs, "||",
// modulus bars, line ends and trailing separators.
#pragma once

#include <string>
#include <string_view>

namespace fylex {

// The character that stands for an opening modulus bar after rewriting; the tokenizer
// reads it as the squared-modulus function.
inline constexpr char kModMarker = '\x01';

// ASCII classes (the formula language knows no other letters).
inline bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isdigit10(char c) { return c >= '0' && c <= '9'; }
inline bool isalnum10(char c) { return isletter(c) || isdigit10(c); }
inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Pass 1: drops spaces and tabs and the comments from ";" to the end of the line (the
// line end stays). The text ends at its first NUL.
std::string cleantext(std::string_view text);

// Type index (0..100) of a step code: a letter from p, r, e, s, t, a, b, c, d, f and a
// digit; -1 for anything else. The type number is the index plus 1 (the lists hold the
// sphere entry, index 50, between t9 and a0).
int stepindex(char letter, char digit);

// The built-in type that a cleaned text names: a step code at its very start followed by
// the end of the text or a character that is neither letter nor digit. Returns the type
// number (1..101), or 0 when the text is a formula.
int typereference(std::string_view cleaned);

// Pass 2. Returns false when the modulus bars made the text longer than the limit.
bool rewritetext(std::string_view cleaned, std::string& out);

}  // namespace fylex
