// The Fractint fixtures: parameter and formula files from outside the project, in the
// folder that the CMake cache variable FYLEX_FIXTURES_DIR names (tests/CMakeLists.txt).
//
// A test that reads them starts with FYLEX_NEED_FIXTURES(dir). When the folder is
// missing the test is skipped with a message that says where it looked, unless the
// fixtures are required: then it fails, so that a wrong path cannot pass for a run
// without fixtures. They are required when the build says so (FYLEX_REQUIRE_FIXTURES)
// or when the environment variable FYLEX_REQUIRE_FIXTURES is set to anything but 0.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fylex::testing {

// The Fractint files (parameter files, formula file).
inline std::filesystem::path fractintfixtures() {
    return std::filesystem::path(FYLEX_FIXTURES) / "fractint";
}

inline bool fixturesrequired() {
    const char* env = std::getenv("FYLEX_REQUIRE_FIXTURES");
    if (env != nullptr && *env != '\0') return std::strcmp(env, "0") != 0;
    return FYLEX_REQUIRE_FIXTURES != 0;
}

}  // namespace fylex::testing

#define FYLEX_NEED_FIXTURES(dir)                                         \
    do {                                                                 \
        if (!std::filesystem::is_directory(dir)) {                       \
            if (::fylex::testing::fixturesrequired())                    \
                FAIL() << "the fixtures are required but " << (dir)      \
                       << " is not a folder (FYLEX_FIXTURES_DIR)";       \
            GTEST_SKIP() << "no fixtures at " << (dir)                   \
                         << " (set FYLEX_FIXTURES_DIR to their folder)"; \
        }                                                                \
    } while (0)
