// What the configuration and alert methods share besides the runtime: the check of a device
// feature flag.
#pragma once

#include <string_view>

#include "methods/method_runtime.h"

namespace methods {

inline constexpr std::string_view kFeatureMissing = "This feature is not available in this transmitter.";

// Only a flag that reads 0 turns the method away: the message, then ProcessAbort. Any other
// value lets the body go on at once.
inline void FeatureCheck(MethodRun& run, std::string_view flag) {
    if (run.GetIntValue(flag) == 0) {
        run.Acknowledge(kFeatureMissing);
        run.ProcessAbort();
    }
}

}  // namespace methods
