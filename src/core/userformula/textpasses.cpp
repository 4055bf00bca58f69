/*
 * Turns formula text into the form the tokenizer reads in two passes: cleantext strips blanks and
 * comments, then rewritetext works on that result to rewrite signs, modulus bars, line ends and
 * separators. typereference checks a cleaned text for a built-in step code instead of a formula.
 */
#include "userformula/textpasses.h"

#include "userformula/program.h"

namespace fylex {

std::string cleantext(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool comment = false;
    for (const char c : text) {
        if (c == '\0') break;
        if (comment) {
            // A comment ends at CR or LF, and that line end is kept so the rewrite pass still sees
            // the statement break; e.g. "z = z*z ;sq\n" gives "z=z*z\n".
            if (c == '\r' || c == '\n') {
                comment = false;
                out += c;
            }
            continue;
        }
        if (c == ';')
            comment = true;
        else if (c != ' ' && c != '\t')
            out += c;
    }
    return out;
}

int stepindex(char letter, char digit) {
    if (!isdigit10(digit)) return -1;
    int base;
    switch (lower(letter)) {
        case 'p': base = 0; break;
        case 'r': base = 10; break;
        case 'e': base = 20; break;
        case 's': base = 30; break;
        case 't': base = 40; break;
        // The bases jump from 40 to 51, so t9 gives 49 and a0 gives 51, leaving index 50 to the
        // sphere entry; e.g. 'B','3' gives 64.
        case 'a': base = 51; break;
        case 'b': base = 61; break;
        case 'c': base = 71; break;
        case 'd': base = 81; break;
        case 'f': base = 91; break;
        default: return -1;
    }
    return base + (digit - '0');
}

int typereference(std::string_view cleaned) {
    if (cleaned.size() < 2) return 0;
    const int index = stepindex(cleaned[0], cleaned[1]);
    if (index < 0) return 0;
    // A letter or digit after the code means a longer name such as "a0x", which is a formula and
    // not a type; "a0," still gives 52.
    if (cleaned.size() > 2 && isalnum10(cleaned[2])) return 0;
    return index + 1;
}

bool rewritetext(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size() + s.size() / 2 + 2);
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool baropen = false;
    bool grew = false;
    // After ">", "<", "!", "=" or "(" (and after the "=" of ">=", "<=", "!=", "==", "(=")
    // a minus is the unary minus and a plus means nothing.
    auto signafter = [&]() {
        if (i < n && s[i] == '=') {
            out += '=';
            ++i;
        }
        // Only one sign is taken, so "=--1" becomes "=~-1".
        if (i < n && s[i] == '-') {
            out += '~';
            ++i;
        } else if (i < n && s[i] == '+') {
            ++i;
        }
    };
    while (i < n) {
        const char c = s[i];
        if (c == '|') {
            if (i + 1 < n && s[i + 1] == '|') {
                out += '%';
                i += 2;
                continue;
            }
            ++i;
            // Bars pair up in order, each second one closing the open one: "|z|" gives the marker
            // followed by "(z)".
            if (baropen) {
                out += ')';
                baropen = false;
                continue;
            }
            // |x| is the squared modulus of x: marker and an opening parenthesis.
            out += kModMarker;
            out += '(';
            baropen = true;
            grew = true;
            signafter();
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            if (c == '\r' && i < n && s[i] == '\n') ++i;
            const char prev = out.empty() ? '\0' : out.back();
            // A line end becomes a comma unless the output already ends in a separator, and CRLF
            // counts once, so "a\r\n\r\nb" gives "a,b".
            if (prev != ':' && prev != ',' && prev != ';') out += ',';
            continue;
        }
        out += c;
        ++i;
        if (c == '>' || c == '<' || c == '!' || c == '=' || c == '(') signafter();
    }
    // Only texts that gained a marker and parenthesis are held to kMaxRewritten, and the length is
    // checked before trailing separators are trimmed.
    if (grew && out.size() > static_cast<std::size_t>(kMaxRewritten)) return false;
    // Trailing separators are replaced by exactly one comma, so an empty text gives ",".
    while (!out.empty() && (out.back() == ',' || out.back() == ':' || out.back() == ';'))
        out.pop_back();
    out += ',';
    return true;
}

}  // namespace fylex
