// fylex-cli import: lists the entries of a Fractint parameter file, or converts one entry
// into a function file that `render` plots.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "figure/codes.h"
#include "figure/figureops.h"
#include "files/fractintimport.h"
#include "files/functionfile.h"
#include "files/parfile.h"

namespace fylex::cli {

namespace {

// What an imported figure is, in one line per topic.
void describe(std::FILE* out, const Figure& f) {
    if (f.code1 == functiontype::Formula) {
        std::string text = f.formula;
        for (char& c : text)
            if (c == '\r' || c == '\n') c = ' ';
        std::fprintf(out, "  formula: %s\n", text.c_str());
    } else {
        std::fprintf(out, "  fun #1: %s   fun #2: %s   Arg: %s   Type %d\n", f.z.c_str(),
                     f.z2.c_str(), f.z3.c_str(), static_cast<int>(f.code1));
    }
    std::fprintf(out, "  plot type %d, c = (%.17g, %.17g), fn %d/%d/%d/%d\n", f.julia, f.cr, f.ci,
                 f.fn1, f.fn2, f.fn3, f.fn4);
    std::fprintf(out,
                 "  plane: top left (%.17g, %.17g), top right (%.17g, %.17g), "
                 "bottom right (%.17g, %.17g), rotation %d\n",
                 f.rmin, f.imax, f.rtl, f.itl, f.rmax, f.imin, f.rotation);
    std::fprintf(out, "  iterations %d, escape radius %d, map %d\n", f.iterations, f.zlimit,
                 f.limitflag);
}

std::string parmessage(const ParStatus& st) {
    return st.caption + ": " + st.text + " (" + st.detail + ")";
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A formula file (.frm) is made of entries too, so it would list as if it held
// parameter entries. It is told apart by its extension or, under another name, by
// entries without a single key of a parameter entry ("type=" or "reset").
bool isformulafile(const std::string& path) {
    if (lowered(std::filesystem::path(path).extension().string()) == ".frm") return true;
    // Only a regular file is looked into: opening a pipe would wait for a writer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;  // the reader says why
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;  // the reader says what is wrong with it
    std::string bytes;
    bytes.resize(kParFileLimit);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    ParText t(bytes);
    if (listparentries(t).empty()) return false;
    const std::string text = lowered(bytes);
    return text.find("type=") == std::string::npos && text.find("reset") == std::string::npos;
}

}  // namespace

int runimport(const ImportOptions& o, const Console& console) {
    if (isformulafile(o.parfile)) {
        printerror(console, "'" + o.parfile +
                                "' is a formula file, not a parameter file: import reads "
                                "the entries of a Fractint parameter file (.par); the "
                                "formulas it names are read from here when it is imported");
        return kExitFailure;
    }
    if (o.list || o.entry.empty()) {
        std::vector<std::string> titles;
        const ParStatus st = listparfile(o.parfile, titles);
        if (!st) {
            printerror(console, parmessage(st));
            return kExitFailure;
        }
        if (titles.empty()) {
            printerror(console, "'" + o.parfile + "' holds no parameter entries");
            return kExitFailure;
        }
        for (const std::string& t : titles) std::fprintf(console.out, "%s\n", t.c_str());
        return kExitOk;
    }

    Session s(o.width, o.height);
    setstartupdefaults(s);
    const ParStatus st = importparentry(s, o.parfile, o.entry);
    if (!st) {
        printerror(console, parmessage(st));
        return kExitFailure;
    }
    for (const std::string& n : st.notes) printerror(console, "note: " + n);
    const FileStatus saved = savefunction(s, o.output);
    if (!saved) {
        printerror(console, filemessage("function file", o.output, saved));
        return kExitFailure;
    }
    if (!o.quiet) {
        std::fprintf(console.out, "%s\n", o.output.c_str());
        describe(console.out, s.fig);
    }
    return kExitOk;
}

}  // namespace fylex::cli
