// libFuzzer target: ddhost's item names and --set values.
#include <cstdio>
#include <cstdlib>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::DdhostInput(data, size)) {
        std::fprintf(stderr, "a name of no item made the component call the host\n");
        std::abort();
    }
    return 0;
}
