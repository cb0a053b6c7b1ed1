// libFuzzer target: every item computed while the host hands out hostile values and may hand
// back no object. A failure of a request is a correct outcome; a crash, a hang, undefined
// behaviour or a leak is a finding.
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::HostileItems(data, size);
    return 0;
}
