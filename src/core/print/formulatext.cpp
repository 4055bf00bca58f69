// Breaking a formula text into printed rows.
//
// The row is built character by character. When an ordinary character makes it 81
// characters long the row is broken at its last blank: the blank goes, and the
// characters after it (never blanks, never tab fill) are read again for the next row.
// A row without a blank after its indent is cut at 80 characters instead, with the
// 81st character carried over, so a long unbroken word still makes progress.
#include "print/formulatext.h"

namespace fylex {
namespace {

constexpr int kIndent = 4;

class RowBuilder {
  public:
    explicit RowBuilder(std::vector<std::string>& out) : out_(out) {}

    void character(char c) {
        switch (c) {
            case '\n': return;
            case '\r': end(); return;
            case '\t': tab(); return;
            default: ordinary(c); return;
        }
    }

    // Prints the row being built and starts the next one.
    void end() {
        out_.push_back(row_);
        row_.assign(kIndent, ' ');
    }

  private:
    // Blanks up to one less than a multiple of 8, at least one; a row that then holds
    // the full width is cut to it and ended.
    void tab() {
        do row_ += ' ';
        while (row_.size() % 8 != 7);
        if (row_.size() >= static_cast<size_t>(kListingWidth)) {
            row_.resize(kListingWidth);
            end();
        }
    }

    void ordinary(char c) {
        row_ += c;
        if (row_.size() <= static_cast<size_t>(kListingWidth)) return;
        const size_t blank = row_.find_last_of(' ');
        std::string carried;
        if (blank != std::string::npos && blank >= static_cast<size_t>(kIndent)) {
            carried = row_.substr(blank + 1);
            row_.resize(blank);
        } else {
            carried = row_.substr(kListingWidth);
            row_.resize(kListingWidth);
        }
        end();
        // At most 76 characters: they fit on the fresh row without another break.
        for (char k : carried) ordinary(k);
    }

    std::vector<std::string>& out_;
    std::string row_ = std::string(kIndent, ' ');
};

}  // namespace

std::vector<std::string> formularows(std::string_view text) {
    std::vector<std::string> rows;
    RowBuilder b(rows);
    for (char c : text) b.character(c);
    b.end();
    return rows;
}

}  // namespace fylex
