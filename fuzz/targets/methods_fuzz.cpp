// libFuzzer target: every method run against a hostile method context. A run that goes on
// without a prompt beyond the bound would not end: that is a finding, like a crash, undefined
// behaviour or a leak.
#include <cstdio>
#include <cstdlib>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (fuzz::HostileMethod(data, size).boundReached) {
        std::fprintf(stderr, "a method run made more than %d builtin calls without a prompt\n",
                     fuzz::kCallsWithoutPrompt);
        std::abort();
    }
    return 0;
}
