// The transmitter's five detailed status bytes; every bit has a status record with one status
// class, and the bits come from the top down.
#include "items/universal/universal.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kDeviceDiagnosticDynamic[] = {host::kDevice, host::kDiagnostic, host::kDynamic};

constexpr std::int32_t kHardware[] = {host::kHardware};
constexpr std::int32_t kProcess[] = {host::kProcess};
constexpr std::int32_t kMisc[] = {host::kMisc};

// A named bit and its status class; an unused bit says so in its help too.
constexpr BitEntry Bit(std::int32_t mask, std::string_view text, std::span<const std::int32_t> statusClass) {
    return {mask, text, "", Copy::None, "", true, statusClass};
}
constexpr BitEntry Unused(std::int32_t mask) { return {mask, "Unused", "Unused", Copy::None, "", true, kMisc}; }

constexpr BitEntry kByte0[] = {
    Unused(128),
    Unused(64),
    Unused(32),
    Bit(16, "Electronics Board Failure", kHardware),
    Unused(8),
    Bit(4, "No Temperature Updates", kHardware),
    Bit(2, "No Pressure Updates", kHardware),
    Unused(1),
};

constexpr BitEntry kByte1[] = {
    Unused(128), Unused(64), Unused(32), Unused(16), Unused(8), Unused(4), Unused(2), Unused(1),
};

constexpr BitEntry kByte2[] = {
    Unused(128),
    Bit(64, "Sensor Failure", kHardware),
    Unused(32),
    Unused(16),
    Bit(8, "Critical Sensor Data Error", kHardware),
    Bit(4, "Critical Electronics Data Error", kHardware),
    Bit(2, "Sensor Parameter Warning", kHardware),
    Bit(1, "Non-Critical User Data Warning", kHardware),
};

constexpr BitEntry kByte3[] = {
    Bit(128, "Incompatible Electronics and Sensor", kHardware),
    Bit(64, "Power Advisory Diagnostic", kHardware),
    Unused(32),
    Unused(16),
    Bit(8, "Sensor Temperature Beyond Limits", kProcess),
    Bit(4, "Temperature Alert", kProcess),
    Bit(2, "Pressure Alert", kProcess),
    Bit(1, "Pressure Out of Limits", kProcess),
};

constexpr BitEntry kByte4[] = {
    Unused(128),
    Unused(64),
    Unused(32),
    Bit(16, "Configuration Buttons Operator Error", kHardware),
    Bit(8, "Electronics Board Parameter Error", kHardware),
    Bit(4, "LCD Display Update Failure", kHardware),
    Unused(2),
    Bit(1, "Electronics Temperature Beyond Limits", kProcess),
};

constexpr VarDesc StatusByte(std::string_view name, std::string_view label, std::span<const BitEntry> bits) {
    return {
        .name = name,
        .order = order::kLabelHelpClassHandlingType,
        .label = label,
        .help = "",
        .classFlags = kDeviceDiagnosticDynamic,
        .handling = Handling::Read,
        .typeCode = host::kBitEnumerated,
        .size = 1,
        .bits = bits,
    };
}

}  // namespace

constexpr VarDesc device_specific_status_0 = StatusByte("device_specific_status_0", "Detailed Status Byte 0", kByte0);
constexpr VarDesc device_specific_status_1 = StatusByte("device_specific_status_1", "Detailed Status Byte 1", kByte1);
constexpr VarDesc device_specific_status_2 = StatusByte("device_specific_status_2", "Detailed Status Byte 2", kByte2);
constexpr VarDesc device_specific_status_3 = StatusByte("device_specific_status_3", "Detailed Status Byte 3", kByte3);
constexpr VarDesc device_specific_status_4 = StatusByte("device_specific_status_4", "Detailed Status Byte 4", kByte4);

// clang-format on

}  // namespace items
