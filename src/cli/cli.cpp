/*
 * Runs one command line. runcli passes the arguments to parseargs. A failed parse prints its
 * message, adds the usage text when the parser asked for it, and returns kExitUsage. Otherwise it
 * dispatches on the alternative held in the command variant. The other functions build and print
 * the one-line messages the commands use for failed files and missing pictures.
 */
#include "cli/cli.h"

#include <type_traits>

namespace fylex::cli {

// A missing file is checked first, then a bad file, and anything else is the general disk error.
// The optional detail goes in parentheses, or after a comma inside the I/O Error parentheses for a
// bad file.
std::string filemessage(const std::string& what, const std::string& name, const FileStatus& st) {
    const std::string detail = st.detail.empty() ? "" : " (" + st.detail + ")";
    // The texts are those of the window's message boxes, with the error code.
    if (st.filemissing)
        return "cannot open " + what + " '" + name + "': Can't locate file." + detail;
    if (st.badfile)
        return "'" + name +
               "' is not a valid Fylex file: Can't load this file. (I/O Error: " + st.errorcode() +
               (st.detail.empty() ? "" : ", " + st.detail) + ")";
    return what + " '" + name + "': I/O Error: " + st.errorcode() +
           ": Problem with disk read/write." + detail;
}

std::string nopicturemessage(const std::string& name, const FileStatus& st) {
    return "no picture beside '" + name + "'" + (st.detail.empty() ? "" : " (" + st.detail + ")");
}

void printerror(const Console& console, const std::string& message) {
    std::fprintf(console.err, "fylex-cli: %s\n", message.c_str());
}

int runcli(const std::vector<std::string>& args, const Console& console,
           const volatile std::sig_atomic_t* interrupt) {
    const ParsedArgs parsed = parseargs(args);
    if (!parsed) {
        printerror(console, parsed.error);
        if (parsed.showusage) std::fprintf(console.err, "\n%s", usagetext());
        return kExitUsage;
    }
    // The static_assert in the last branch makes a new command type fail to compile until it gets
    // its own branch here.
    return std::visit(
        [&](const auto& command) -> int {
            using T = std::decay_t<decltype(command)>;
            if constexpr (std::is_same_v<T, ShowHelp>) {
                std::fputs(
                    command.command.empty() ? usagetext() : commandhelp(command.command).c_str(),
                    console.out);
                return kExitOk;
            } else if constexpr (std::is_same_v<T, ShowVersion>) {
                std::fprintf(console.out, "fylex-cli %s\n", FYLEX_VERSION);
                return kExitOk;
            } else if constexpr (std::is_same_v<T, RenderOptions>) {
                return runrender(command, console, interrupt);
            } else if constexpr (std::is_same_v<T, ZoomOptions>) {
                return runzoom(command, console, interrupt);
            } else if constexpr (std::is_same_v<T, ResaveOptions>) {
                return runresave(command, console);
            } else if constexpr (std::is_same_v<T, ImportOptions>) {
                return runimport(command, console);
            } else {
                static_assert(std::is_same_v<T, ListingOptions>);
                return runlisting(command, console);
            }
        },
        parsed.command);
}

}  // namespace fylex::cli
