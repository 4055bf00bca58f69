// fylex-thumbnails OUTDIR: plots the thumbnail of every formula example and writes
// them as bitmap files named by their resource names (for looking at) and as the
// C++ source of examplethumbnail() (for building into the program).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "examples/examples.h"
#include "thumbnails/thumbnailplot.h"

namespace {

bool writefile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string bytesarray(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string s = "const uint8_t ";
    s += name;
    s += "[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0) s += "\n   ";
        s += ' ';
        s += std::to_string(bytes[i]);
        s += ',';
    }
    s += "\n};\n\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fylex-thumbnails OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    std::string arrays, entries;
    for (int n = 1; n <= fylex::kExampleCount; ++n) {
        const std::string name = fylex::thumbnailname(n);
        if (name.empty()) continue;
        const std::vector<uint8_t> bytes = fylex::plotthumbnail(n);
        if (bytes.empty()) {
            std::fprintf(stderr, "fylex-thumbnails: the example of type %d did not plot\n", n);
            return 1;
        }
        const std::string bmp(bytes.begin(), bytes.end());
        if (!writefile(dir / (name + ".bmp"), bmp)) {
            std::fprintf(stderr, "fylex-thumbnails: cannot write %s.bmp\n", name.c_str());
            return 1;
        }
        arrays += bytesarray(name, bytes);
        entries += "        {\"";
        entries += name;
        entries += "\", {";
        entries += name;
        entries += ", sizeof ";
        entries += name;
        entries += "}},\n";
    }
    std::string source =
        "// Written by fylex-thumbnails while the program is built; do not edit.\n"
        "#include \"thumbnails/examplethumbnails.h\"\n\n"
        "#include <utility>\n\n"
        "namespace fylex {\n\nnamespace {\n\n";
    source += arrays;
    source +=
        "}  // namespace\n\n"
        "std::span<const uint8_t> examplethumbnail(std::string_view name) {\n"
        "    static const std::pair<std::string_view, std::span<const uint8_t>> kThumbs[] = {\n";
    source += entries;
    source +=
        "    };\n"
        "    for (const auto& [key, bytes] : kThumbs)\n"
        "        if (key == name) return bytes;\n"
        "    return {};\n"
        "}\n\n}  // namespace fylex\n";
    const std::filesystem::path cpp = dir / "examplethumbnails.cpp";
    if (!writefile(cpp, source)) {
        std::fprintf(stderr, "fylex-thumbnails: cannot write %s\n", cpp.string().c_str());
        return 1;
    }
    return 0;
}
