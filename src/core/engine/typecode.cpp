/*
 * Turns a formula text, or a code letter and digit, into a built-in type number.
 */
#include "engine/typecode.h"

#include "userformula/textpasses.h"

namespace fylex {

int typenumber(char letter, char digit) { return stepindex(letter, digit) + 1; }

// The text is cleaned before its type reference is read.
int builtintype(const std::string& text) { return typereference(cleantext(text)); }

}  // namespace fylex
