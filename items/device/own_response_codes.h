// The response codes that the device's scaled-variable, display and diagnostic commands share
// where they differ from the standard commands' codes of the same text: code 5 is a MISC_ERROR
// here, and "NV Failure" is the device's own. A code that only one family uses stands in that
// family's table.
#pragma once

#include "items/universal/response_codes.h"

namespace items::own_rc {

using recipes::ResponseCodeDesc;

// clang-format off
// The list of a command whose only code is success.
inline constexpr ResponseCodeDesc kNoSpecificErrorOnly[] = {rc::kNoSpecificError};
inline constexpr ResponseCodeDesc kTooFewDataBytesReceived{
    5, host::kMiscError, rc::kTooFewDataBytesReceived.description};
inline constexpr ResponseCodeDesc kNvFailure{70, host::kMiscError, "NV Failure"};
inline constexpr ResponseCodeDesc kCommandNotImplemented{64, host::kModeError, "Command not implemented"};
// clang-format on

}  // namespace items::own_rc
