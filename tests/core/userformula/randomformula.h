// Random formula texts: the words and signs of the language, fragments on the edges of its
// rules and noise, strung together.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace fylex::testing {

// Pieces the generator strings together: the language's words and signs, fragments that
// sit on the edges of its rules, and noise.
inline const std::vector<std::string> kPieces = {
    "z",
    "z=",
    "c#",
    "c#=",
    "x#",
    "x#=",
    "y#",
    "y#=",
    "pixel",
    "pixel=",
    "pi",
    "pi=",
    "i",
    "i=",
    "e",
    "e=",
    "p1",
    "p2",
    "p3",
    "p#",
    "q#",
    "s#",
    "cl#",
    "l#",
    "m#",
    "k#",
    "j#",
    "zn#",
    "iter#",
    "cc#",
    "if#",
    "if#=",
    "?",
    "then#",
    "F1#=",
    "F2#=",
    "F3#",
    "F4#=",
    "fn1(",
    "fn2",
    "fn3(",
    "fn4",
    "fun",
    "fun7(",
    "fun99",
    "sin(",
    "sinh",
    "cos(",
    "cosh(",
    "cotan",
    "tan(",
    "tanh",
    "exp(",
    "log(",
    "sqr(",
    "sqrt",
    "abs(",
    "cabs(",
    "conj",
    "asin(",
    "acos",
    "atan(",
    "acotan(",
    "flip(",
    "real",
    "imag(",
    "mod(",
    "|",
    "||",
    "(",
    ")",
    "((",
    "))",
    "+",
    "-",
    "*",
    "/",
    "^",
    "~",
    "<",
    "<=",
    ">",
    ">=",
    "==",
    "!=",
    "!",
    "=",
    "&&",
    "&",
    "%",
    ",",
    ":",
    ";",
    " ",
    "\t",
    "\r\n",
    "\n",
    "\r",
    "0",
    "1",
    "2.5",
    ".",
    "1E5",
    "1e-5",
    "1E",
    "12345678901234567890123",
    "(1,2)",
    "1.5,-2",
    ",-",
    "-.",
    "a3$",
    "p0$",
    "f9$",
    "e1",
    "One",
    "one",
    "abcdefghijklmno",
    "var",
    "$",
    "#",
    "@",
    "\x01",
    "\x7f",
    "\xff",
    "\x80",
    "{",
    "}",
    "\"",
    "'",
};

inline std::string randomtext(std::mt19937& rng, std::size_t maxlen) {
    std::uniform_int_distribution<std::size_t> len(0, maxlen);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> coin(0, 9);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::size_t n = len(rng);
    std::string t;
    while (t.size() < n) {
        if (coin(rng) == 0)
            t += static_cast<char>(byte(rng));
        else
            t += kPieces[piece(rng)];
    }
    return t;
}

}  // namespace fylex::testing
