// The response codes of the device's own commands that differ from those of the standard
// commands in type or text. Where a code has the same number, type and text as a standard one,
// the commands use the standard row (items/universal/response_codes.h).
#pragma once

#include "items/universal/response_codes.h"

namespace items::device_rc {

using recipes::ResponseCodeDesc;

// clang-format off

// The standard texts under another type.
inline constexpr ResponseCodeDesc kTooFewDataBytesReceived{5, host::kMiscError, rc::kTooFewDataBytesReceived.description};
inline constexpr ResponseCodeDesc kInvalidFieldDeviceVariableCode{11, host::kMiscError, rc::kInvalidFieldDeviceVariableCode.description};
inline constexpr ResponseCodeDesc kSpanTooSmallError{29, host::kDataEntryError, rc::kSpanTooSmall.description};

// The device's own texts.
inline constexpr ResponseCodeDesc kExcessCorrection{
    11, host::kMiscError,
    "Excess correction"
    "|fr|Correction excessive"
    "|de|Korrektur zu gro?"
    "|kt|hoseidekimasenn"};
inline constexpr ResponseCodeDesc kNvFailure{70, host::kMiscError, "NV Failure"};
inline constexpr ResponseCodeDesc kNvReadFailure{112, host::kMiscWarning, "NV Read Failure"};
inline constexpr ResponseCodeDesc kLanguageNotSupported{72, host::kDataEntryError, "Language not supported by this device"};
inline constexpr ResponseCodeDesc kSensorIncompatible{9, host::kDataEntryError, "Sensor Incompatible"};
inline constexpr ResponseCodeDesc kBadFactoryData{13, host::kMiscError, "Bad Factory Data"};
inline constexpr ResponseCodeDesc kCommandNotImplemented{64, host::kModeError, "Command not implemented"};

// The list of a command whose only code is success.
inline constexpr ResponseCodeDesc kNoSpecificErrorOnly[] = {rc::kNoSpecificError};

// clang-format on

}  // namespace items::device_rc
