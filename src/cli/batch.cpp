// fylex-cli render FILE... -o DIR/: a gallery in one command. Each function file is
// rendered as render would render it alone, into DIR with its own name and the
// extension of --format (default png). A file that fails is reported and the others
// are still rendered; the status is then 1. Ctrl+C stops the whole run.
#include <filesystem>
#include <system_error>

#include "cli/cli.h"

namespace fylex::cli {

int runbatch(const RenderOptions& o, const Console& console,
             const volatile std::sig_atomic_t* interrupt) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Made if missing: several runs at once (GNU parallel) may all try; that is fine.
    fs::create_directories(o.outputdir, ec);
    if (!fs::is_directory(o.outputdir)) {
        printerror(console, "cannot make the folder '" + o.outputdir + "'" +
                                (ec ? ": " + ec.message() : std::string()));
        return kExitFailure;
    }
    int failed = 0;
    for (const std::string& input : o.batch) {
        RenderOptions one = o;
        one.batch.clear();
        one.outputdir.clear();
        one.input = input;
        one.output.path = (fs::path(o.outputdir) / fs::path(input).stem()).string() +
                          formatextension(o.output.format);
        const int status = runrender(one, console, interrupt);
        if (status == kExitInterrupted) return status;
        if (status != kExitOk) {
            ++failed;
            if (o.batch.size() > 1) printerror(console, "'" + input + "' was not rendered");
        }
    }
    if (failed > 0 && o.batch.size() > 1)
        printerror(console, std::to_string(failed) + " of " + std::to_string(o.batch.size()) +
                                " files were not rendered");
    return failed > 0 ? kExitFailure : kExitOk;
}

}  // namespace fylex::cli
