// fylex-cli: Fylex without a window.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* kUsage =
    "Usage: fylex-cli [--help] [--version] <command> [options]\n"
    "\n"
    "Fylex plots complex-number functions and fractals. This is its headless tool.\n"
    "\n"
    "Options:\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd == "--version" || cmd == "-V") {
        std::printf("fylex-cli %s\n", FYLEX_VERSION);
        return 0;
    }
    std::fprintf(stderr, "fylex-cli: unknown command '%s'\n\n%s", cmd.c_str(), kUsage);
    return 2;
}
