// fylex-cli: Fylex without a window. Renders figures to PNG and bitmap files and imports
// Fractint parameter files. The commands live in the fylexcli library (cli.h); this file
// only connects them to the process: arguments, terminal, signals.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace {

// The signal that asked the plot to stop; 0 while none has.
volatile std::sig_atomic_t caughtsignal = 0;

extern "C" void onsignal(int sig) {
    caughtsignal = sig;
    // A second Ctrl+C ends the program at once.
    std::signal(sig, SIG_DFL);
}

// Stops the plot on `sig`, unless the signal is ignored (as for a program started in the
// background by a shell), which it stays.
void catchsignal(int sig) {
    if (std::signal(sig, onsignal) == SIG_IGN) std::signal(sig, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    fylex::cli::Console console;
    console.progress = isatty(fileno(stderr)) != 0;

    catchsignal(SIGINT);
    catchsignal(SIGTERM);
    const int status = fylex::cli::runcli(args, console, &caughtsignal);
    if (caughtsignal != 0) {
        // Die of the signal after cleaning up, so that a calling shell or script sees
        // that the user stopped us and stops too.
        std::fflush(nullptr);
        std::signal(caughtsignal, SIG_DFL);
        std::raise(caughtsignal);
    }
    return status;
}
