// The commands of fylex-cli. Each takes its parsed options (options.h), writes through a
// Console and returns the exit status; none of them ends the process.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include "cli/clihost.h"
#include "cli/options.h"
#include "figure/session.h"
#include "files/filestatus.h"

namespace fylex::cli {

// Plots a figure and writes its picture files. `interrupt`, raised by a signal handler,
// stops the plot; nothing is written then.
int runrender(const RenderOptions& o, const Console& console,
              const volatile std::sig_atomic_t* interrupt = nullptr);

// Renders the frames of a zoom as PNG files or, through ffmpeg, a movie (zoom.h).
int runzoom(const ZoomOptions& z, const Console& console,
            const volatile std::sig_atomic_t* interrupt = nullptr);

// Renders each function file of o.batch into the folder o.outputdir, named after it.
// Goes on after a file that fails; the status is then kExitFailure.
int runbatch(const RenderOptions& o, const Console& console,
             const volatile std::sig_atomic_t* interrupt = nullptr);

// Renders a picture larger than the window's image, or supersampled, in tiles streamed
// into a PNG (poster.h).
int runposter(const RenderOptions& o, const Console& console,
              const volatile std::sig_atomic_t* interrupt = nullptr);

// Sets up the session as a render's options ask: palettes, the file and its figure or the
// example, iterations, palette shown, threads. Returns false after printing why.
bool preparesession(Session& s, const RenderOptions& o, const Console& console);

// Lists the entries of a Fractint parameter file or converts one into a function file.
int runimport(const ImportOptions& o, const Console& console);

// Loads a function file with its bitmap and saves both under another name.
int runresave(const ResaveOptions& o, const Console& console);

// Prints the parameter listing of a function file's figures on the console.
int runlisting(const ListingOptions& o, const Console& console);

// Parses the arguments after the program name and runs the command.
int runcli(const std::vector<std::string>& args, const Console& console,
           const volatile std::sig_atomic_t* interrupt = nullptr);

// One line on a failed file operation: `what` names the kind of file ("function file"),
// with the program's message and the error code.
std::string filemessage(const std::string& what, const std::string& name, const FileStatus& st);

// The warning for a function file whose figures were read but whose picture was not, with
// the reason (missing, not a regular file, damaged).
std::string nopicturemessage(const std::string& name, const FileStatus& st);

// Prints "fylex-cli: " and the message, with a newline, on the console's error stream.
void printerror(const Console& console, const std::string& message);

}  // namespace fylex::cli
