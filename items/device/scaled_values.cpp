// The scaled variable: its value and limits show as many decimals as the magnitudes of the two
// scaled data points allow, chosen at every request; its unit is the user's own text, which both
// unit codes take as their description at every request.
#include "items/device/scaled_values.h"

#include "items/device/device_variable_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kDeviceDynamic[] = {host::kDevice, host::kDynamic};

// Both codes are described by the custom unit text as it is now, read once for each.
constexpr EnumEntry kCustomUnits[] = {
    {240, "", "", Copy::VariableValue, "scaled_units_string_long"},
    {241, "", "", Copy::VariableValue, "scaled_units_string_long"},
};

// The variables whose values are given in the custom unit; the damping is not among them.
constexpr std::string_view kInScaledUnits[] = {
    "scaled_value",
    "scaled_usl",
    "scaled_lsl",
    "scaled_minSpan",
    "scaled_low_flow_cutoff",
};

}  // namespace

constexpr VarDesc scaled_value{
    .name = "scaled_value",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Scaled Variable",
    .help = "The variable calculated by converting a pressure value to a user defined value.",
    .classFlags = kDeviceDynamic,
    .handling = Handling::ReadWrite,
    .typeCode = host::kFloat,
    .displayFrom = ChooseMagnitudeFormat,
    .editFrom = ChooseMagnitudeFormat,
};

constexpr VarDesc scaled_usl = rows::DeviceLimit(
    "scaled_usl", "Upper", "Defines the maximum usable value for the Upper Range Value.", ChooseMagnitudeFormat);
constexpr VarDesc scaled_lsl = rows::DeviceLimit(
    "scaled_lsl", "Lower", "Defines the minimum usable value for the Lower Range Value.", ChooseMagnitudeFormat);
constexpr VarDesc scaled_minSpan = rows::DeviceLimit(
    "scaled_minSpan", "Minimum Span",
    "Defines the smallest allowable difference between the Upper Range Value and the Lower Range Value.",
    ChooseMagnitudeFormat);

constexpr VarDesc scaled_damping = rows::SecondsDamping("scaled_damping");

constexpr VarDesc scaled_variable_units = rows::DeviceEnumeration(
    "scaled_variable_units", "Units of Measure", "The custom engineering unit, defined and entered by the user.",
    kCustomUnits);

constexpr UnitRelationDesc scaled_units_refresh{
    .name = "scaled_units_refresh",
    .unit = VariableRef("scaled_variable_units"),
    .dependents = kInScaledUnits,
};

// clang-format on

}  // namespace items
