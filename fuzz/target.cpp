// A libFuzzer target; FYLEX_FUZZ_ENTRY names the entry point it drives.
#include <cstddef>
#include <cstdint>

#include "entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fylex::fuzz::FYLEX_FUZZ_ENTRY(data, size);
    return 0;
}
