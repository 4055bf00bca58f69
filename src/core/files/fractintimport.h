// Importing an entry of a Fractint parameter file (.PAR) into the current figure.
//
// The entry's type becomes one of the built-in formulas (or a typed formula, read for
// the type "formula" from the formula file the entry names), its corners or centre and
// magnification become the plane, and its options the matching working parameters. The
// colour map, when there is one, becomes the colours of the palette shown. The result is
// packed into the current figure's slot.
//
// The steps are public so that each can be checked on its own; the program calls
// listparfile, importparentry and loadparpalette.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "figure/session.h"
#include "files/parfile.h"
#include "platform/host.h"

namespace fylex {

// Texts and captions of the import's messages.
inline constexpr const char* kParIoCaption = "I/O Error";
inline constexpr const char* kParMissingText = "Can't locate file.";
inline constexpr const char* kParDiskText = "Problem with disk read/write.";
inline constexpr const char* kParUnsupportedCaption = "Unsupported type/param";
inline constexpr const char* kParUnsupportedText = "Can't load function.";
inline constexpr const char* kParNoPaletteCaption = "Par File:";
inline constexpr const char* kParNoPaletteText = "No palette in file";

// The outcome of an import step. On failure (and for the information "No palette in
// file") `text` and `caption` are the message box to show; `detail` says in plain words
// what went wrong, and `notes` list what an import could not carry over.
struct ParStatus {
    bool ok = false;
    bool information = false;  // the message is an information, not an error
    std::string caption, text;
    std::string detail;
    std::vector<std::string> notes;

    explicit operator bool() const { return ok; }
};

// The entry names of a parameter file, in file order.
ParStatus listparfile(const std::filesystem::path& file, std::vector<std::string>& titles);

// Reads the entry `title` of `file` and converts it into the current figure.
ParStatus importparentry(Session& s, const std::filesystem::path& file, std::string_view title);

// Reads the entry `title` of `file` and makes its colour map the colours of the palette
// shown, without touching the figure. An entry without colours gives the information
// "No palette in file"; a colour map that cannot be decoded is ignored.
ParStatus loadparpalette(Session& s, const std::filesystem::path& file, std::string_view title);

// Converts a parsed entry into the current figure. `basedir` is the directory of the
// parameter file, where a formula file is looked for. An unknown type, or a formula that
// cannot be read, fails and leaves the figure as it was.
ParStatus convertpar(Session& s, const ParEntry& e, const std::filesystem::path& basedir);

// The plane from corners or centre and magnification; nothing when neither was given.
void applyparcorners(Figure& f, const ParEntry& e);

// The options of the entry (bailout, inside, outside, potential, inversion, biomorph,
// periodicity, maxiter, passes, decomposition, colours), in that order. `e` is a working
// copy: potential and decomposition change its biomorph, decomp and insidecolor.
void applyparoptions(Session& s, ParEntry& e);

// The formula `e.formulaname` of the formula file `e.formulafile`. Only the file's name
// counts (a directory written before it, in either slash style, is dropped), and the
// file is looked for in `basedir`: with the name as written, else with any name that
// equals it without regard to case. Nothing (and the reason in `why`) on failure.
std::optional<std::string> loadformulaentry(const ParEntry& e, const std::filesystem::path& basedir,
                                            std::string& why);

// The path a formula file name stands for in `basedir` (see loadformulaentry); empty
// when there is no such regular file.
std::filesystem::path findformulafile(const std::filesystem::path& basedir, std::string_view name);

// Shows the message of a status that has one.
void showparstatus(PlotHost& host, const ParStatus& st);

}  // namespace fylex
