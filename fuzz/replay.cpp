// Runs every file of the given corpus directories (or single files) through the entry
// point of a fuzz target, as the fuzzer would, with the ordinary compiler. A fault or a
// failed check ends the program abnormally; the test then fails.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "entries.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET CORPUS-DIR-OR-FILE...\n", argv[0]);
        return 2;
    }
    const fylex::fuzz::Entry entry = fylex::fuzz::entrybyname(argv[1]);
    if (entry == nullptr) {
        std::fprintf(stderr, "unknown fuzz target '%s'\n", argv[1]);
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        const fs::path p = argv[i];
        if (fs::is_directory(p)) {
            for (const fs::directory_entry& e : fs::directory_iterator(p))
                if (e.is_regular_file() && e.path().filename().string()[0] != '.')
                    files.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no inputs for '%s'\n", argv[1]);
        return 1;
    }
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "%s\n", f.c_str());
        entry(data.data(), data.size());
    }
    std::printf("%zu inputs of %s replayed\n", files.size(), argv[1]);
    return 0;
}
