// Recognises a text that names a built-in formula type ("p0; z^2+c", "P0", "a3").
#pragma once

#include <string>

namespace fylex {

// The type number (1..101) that a text names, or 0 when it names none. This is the
// formula compiler's rule: after spaces and ";" comments are dropped, a letter from
// p, r, e, s, t, a, b, c, d, f (either case) and a digit at the start of the text,
// followed by the end of the text or a character that is neither letter nor digit.
int builtintype(const std::string& text);

// Type number of a code letter and digit, or 0.
int typenumber(char letter, char digit);

}  // namespace fylex
