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

extern "C" void onsignal(int sig) { caughtsignal = sig; }

// Stops the plot on `sig`, unless the signal is ignored (as for a program started in the
// background by a shell), which it stays. The handler is reset when it runs, so a second
// Ctrl+C ends the program at once; no SA_RESTART, so a call blocked in the kernel (an open
// or a read) returns instead of waiting on.
void catchsignal(int sig) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction act {};
    act.sa_handler = onsignal;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESETHAND;
    sigaction(sig, &act, nullptr);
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
