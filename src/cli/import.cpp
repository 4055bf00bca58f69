// fylex-cli import: lists the entries of a Fractint parameter file, or converts one entry
// into a function file that `render` plots.
#include <string>
#include <vector>

#include "cli/cli.h"
#include "figure/codes.h"
#include "figure/figureops.h"
#include "files/fractintimport.h"
#include "files/functionfile.h"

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

}  // namespace

int runimport(const ImportOptions& o, const Console& console) {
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
