#include "engine/typecode.h"

#include <cctype>

namespace fylex {

int typenumber(char letter, char digit) {
    if (digit < '0' || digit > '9') return 0;
    int base;
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'p': base = 1; break;
        case 'r': base = 11; break;
        case 'e': base = 21; break;
        case 's': base = 31; break;
        case 't': base = 41; break;
        case 'a': base = 52; break;
        case 'b': base = 62; break;
        case 'c': base = 72; break;
        case 'd': base = 82; break;
        case 'f': base = 92; break;
        default: return 0;
    }
    return base + (digit - '0');
}

int builtintype(const std::string& text) {
    if (text.size() < 2) return 0;
    const int n = typenumber(text[0], text[1]);
    if (n == 0) return 0;
    if (text.size() > 2 && std::isalnum(static_cast<unsigned char>(text[2]))) return 0;
    return n;
}

}  // namespace fylex
