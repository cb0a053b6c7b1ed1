// The analog output loop: the loop current, the alarm direction, the channel flags, the percent
// of range and the transfer function.
#include "items/device/loop_range.h"
#include "recipes/value.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kAnalogOutput[] = {host::kAnalogOutput};
// Only loopCurrent adds the dynamic class to the analog-output class; loop_alarm_code and
// loop_flags use kAnalogOutput alone.
constexpr std::int32_t kAnalogOutputDynamic[] = {host::kAnalogOutput, host::kDynamic};
constexpr std::int32_t kRanging[] = {host::kRanging};
// percentRange takes ranging plus dynamic, while transfer_function has kRanging alone.
constexpr std::int32_t kRangingDynamic[] = {host::kRanging, host::kDynamic};

// Low is code 1 and High is code 0; the list puts Low first, not in code order.
constexpr EnumEntry kAlarmDirections[] = {
    {1, "Low",  ""},
    {0, "High", ""},
};

// Square Root is code 1 and Linear is code 0, listed in the same reversed order.
constexpr EnumEntry kTransferFunctions[] = {
    {1, "Square Root", ""},
    {0, "Linear",      ""},
};

// The one bit: its description is the one that the host holds for entry 1 of the common table.
constexpr BitEntry kChannelFlags[] = {
    {1, "", "", Copy::TableEntry, "analog_channel_flags"},
};

// Read and write while the pressure is the primary variable, read only otherwise.
void SetHandling_transfer_function(const Kernel& kernel, const Model&, const Ptr<host::IVariable>& obj) {
    // Is(0) tests the host's current value of primary_variable_code at the moment the hook runs;
    // any other code, such as 2, leaves pressureIsPv false.
    const bool pressureIsPv = CurrentValue(kernel, "primary_variable_code").Is(0);
    // Read is granted first and unconditionally, so the variable stays readable whatever is
    // mapped.
    obj->SetHandling(host::kRead, host::kTrue);
    // With code 0 the variable ends up read and write; with code 2 only the read set on the line
    // above applies.
    if (pressureIsPv) obj->SetHandling(host::kWrite, host::kTrue);
}

}  // namespace

// Read only, with a constant unit; .3f shows 12 as 12.000, and the edit format 8.3f pads that to
// width 8.
constexpr VarDesc loopCurrent{
    .name = "loopCurrent",
    .order = order::kLabelHelpClassHandlingTypeUnit,
    .label = "Analog Output",
    .help = "Value that tracks the digital value representation, under normal operating modes.",
    .classFlags = kAnalogOutputDynamic,
    .handling = Handling::Read,
    .typeCode = host::kFloat,
    .displayFormat = ".3f",
    .editFormat = "8.3f",
    .constantUnit = "mA|kt|.b.mA.e.",
};

// Read only: the help text gives a hardware switch as what sets the direction.
constexpr VarDesc loop_alarm_code{
    .name = "loop_alarm_code",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Alarm Direction",
    .help = "Defines how the analog output will respond (hi or lo) when the device detects that the "
            "output may not be tracking the primary variable. The analog output alarm direction is configurable as hi "
            "or lo by a hardware switch located on the transmitter electronics. NOTE - The digital value may not be "
            "accurate.",
    .classFlags = kAnalogOutput,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kAlarmDirections,
};

// Size 1 with a single mask, so only bit 1 of the byte carries a description.
constexpr VarDesc loop_flags{
    .name = "loop_flags",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Channel flags",
    .help = "Analog Channel Flags- Defines the characteristics of the Analog Channel.",
    .classFlags = kAnalogOutput,
    .handling = Handling::Read,
    .typeCode = host::kBitEnumerated,
    .size = 1,
    .bits = kChannelFlags,
};

// Read only, so it has a display format but no edit format; .3f shows 50 as 50.000.
constexpr VarDesc percentRange{
    .name = "percentRange",
    .order = order::kLabelHelpClassHandlingTypeUnit,
    .label = "Percent of Range",
    .help = "Variable that reports the digital value with respect to the range defined by the Lower Range "
            "Value and Upper Range Value, for normal operating modes.",
    .classFlags = kRangingDynamic,
    .handling = Handling::Read,
    .typeCode = host::kFloat,
    .displayFormat = ".3f",
    .constantUnit = "%|kt|%",
};

// Conditional handling leaves read and write to handlingHook, which sets them on the host object
// from the primary variable code.
constexpr VarDesc transfer_function{
    .name = "transfer_function",
    .order = order::kLabelHelpClassHandlingType,
    .label = "AO Transfer Function",
    .help = "Defines the transfer function that will be applied from the primary variable to the analog "
            "output, and percent range. The Transfer Function does not affect the digital value representation.",
    .classFlags = kRanging,
    .handling = Handling::Conditional,
    .handlingHook = SetHandling_transfer_function,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kTransferFunctions,
};

// clang-format on

}  // namespace items
