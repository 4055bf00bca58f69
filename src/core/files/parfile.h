// Reading Fractint parameter files (.PAR) and the formula files (.FRM) they name.
//
// Both are plain text: a sequence of entries, each a name followed by a block in braces.
// A name runs up to the first blank or "{"; a name that begins with ";" is a comment up
// to the end of its line. In a parameter file the block holds items separated by blanks,
// "key=value" sets a key, anything without "=" is ignored, and "}" closes the block; a
// value runs up to the next blank, and a backslash joins it with the next line. In a
// formula file the block is the formula itself.
//
// The reader works on the file's bytes in memory. A byte 255 ends the text (as the end
// of the file), and DOS line ends read as one newline. Nothing here trusts the text:
// long names and values are cut to their capacity, numbers saturate, and every read
// stops at the end of the text.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fylex {

inline constexpr size_t kParValueCapacity = 1023;  // a key, a value or a name
inline constexpr size_t kParColorsCapacity = 999;  // the colour map
inline constexpr size_t kFormulaBodyCapacity = 1000;
inline constexpr size_t kParFileLimit = 16u << 20;  // more of a file is never read
inline constexpr size_t kParMaxTitles = 32767;      // entries a listing holds at most

// One parsed entry. Every field starts at its reset value for each entry.
struct ParEntry {
    std::string type;  // the Fractint type name
    std::string formulafile, formulaname;

    // corners (xmin/xmax/ymin/ymax/x3rd/y3rd) or center-mag (x/y/magnification/
    // x-magnification factor/rotation/skew): one list of up to six values, the number of
    // values given, and whether the last of the two keys was center-mag.
    std::array<double, 6> corners{};
    int cornercount = 0;
    bool centermag = false;

    std::array<double, 6> params{};  // P0..P5
    int maxiter = 0;
    std::string inside, outside;
    std::array<double, 3> potential{};  // maximum colour / slope / bailout
    bool haspotential = false;
    int biomorph = -1;
    int periodicity = 1;
    int decomp = 0;
    std::array<double, 3> invert{};  // radius / x centre / y centre
    bool hasinvert = false;
    int bailout = 0;  // trunc(sqrt(v) + 0.95) of the value v when v >= 1, else 0
    std::string bailoutest;
    int fillcolor = 0;
    bool hasfill = false;
    char passes = 0;  // the first character of the value; 0 when none was given
    std::array<std::string, 4> functions;
    int functioncount = 0;
    std::string colors;  // the colour map
    bool hascolors = false;
    int insidecolor = -1;  // set by the conversion from a numeric inside value
};

// The text of a parameter or formula file, with a read position.
class ParText {
  public:
    // Copies the bytes up to the first byte 255, with each carriage return that comes
    // before a newline dropped.
    explicit ParText(std::string_view bytes);

    bool atend() const { return pos_ >= text_.size(); }
    int peek() const { return atend() ? -1 : static_cast<unsigned char>(text_[pos_]); }
    int get() { return atend() ? -1 : static_cast<unsigned char>(text_[pos_++]); }
    size_t position() const { return pos_; }
    void rewind() { pos_ = 0; }

    // Skips blanks (space, tab, carriage return, newline).
    void skipblanks();
    // Moves past the next occurrence of `c`; false (at the end) when there is none.
    bool skippast(char c);
    // Moves to the next newline (not past it).
    void skipline();

  private:
    std::string text_;
    size_t pos_ = 0;
};

bool isparblank(int c);

// Case-insensitive equality of two texts (ASCII letters only).
bool sameword(std::string_view a, std::string_view b);

// The names of the entries, in file order (comments and nameless blocks left out), at
// most kParMaxTitles of them: a real file holds a few hundred, and a list of millions of
// tiny entries would only exhaust memory.
std::vector<std::string> listparentries(ParText& t);

// Moves to just after the name of the first entry whose name equals `title` without
// regard to case. A name is also found by its part before "(" (formula files write
// "Name(XAXIS) {"). False at the end of the text.
bool findparentry(ParText& t, std::string_view title);

// Parses the block that follows the current position. True when "}" closed it (or the
// key colors ended it) and a type was given. The end of the text inside the block fails.
bool parseparentry(ParText& t, ParEntry& e);

// Reads a formula body: skips to the first "{" and stores everything up to "}", each
// newline as carriage return and newline; a backslash is dropped together with the
// character after it; at most kFormulaBodyCapacity bytes are stored. Nothing (and the
// reason) when the text ends before "}" or the body is empty.
std::optional<std::string> readformulabody(ParText& t, std::string* why = nullptr);

// Numbers as the file gives them. Integers: optional blanks and sign, then decimal
// digits; no digits give 0; the value saturates at the limits of int. Doubles: a decimal
// number (digits, ".", exponent); no number, an infinite or a not-a-number value give 0.
int parseparint(std::string_view text);
double parsepardouble(std::string_view text);

// How reading a file went.
enum class ParFileResult { ok, missing, unreadable };

// The first kParFileLimit bytes of a regular file. Anything that is not a regular file
// (a directory, a device, a pipe) is not opened for reading: it counts as missing.
// `why` receives the reason of a failure.
ParFileResult readparfile(const std::filesystem::path& file, std::string& bytes,
                          std::string* why = nullptr);

}  // namespace fylex
