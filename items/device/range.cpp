// The range values: the primary variable's values at 20 mA and at 4 mA, whose formats follow the
// quantity that the primary variable carries, and the relation that gives them its unit.
#include "items/device/loop_range.h"
#include "recipes/problem_lines.h"
#include "recipes/value.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {

constexpr std::int32_t kRanging[] = {host::kRanging};

// While the pressure is the primary variable (primary_variable_code 0) the pressure format table,
// for any other value the magnitude format ladder of the scaled variable. The test is made again
// for each format.
std::string ChooseRangeValueFormat(const Kernel& kernel) {
    if (CurrentValue(kernel, "primary_variable_code").Is(0)) return ChoosePressureFormat(kernel);
    return ChooseMagnitudeFormat(kernel);
}

// Everything but the texts; no handling, no unit (the range unit relation gives it).
constexpr VarDesc RangeValue(std::string_view name, std::string_view label, std::string_view help) {
    return {
        .name = name,
        .order = order::kLabelHelpClassType,
        .label = label,
        .help = help,
        .classFlags = kRanging,
        .typeCode = host::kFloat,
        .displayFrom = ChooseRangeValueFormat,
        .editFrom = ChooseRangeValueFormat,
    };
}

constexpr std::string_view kRangeValues[] = {"upperRange_value", "lowerRange_value"};

}  // namespace

constexpr VarDesc upperRange_value = RangeValue(
    "upperRange_value", "Upper Range Value (20mA)",
    "Defines the high point of the analog value (20mA) and the 100% point of the percent of range.");
constexpr VarDesc lowerRange_value = RangeValue(
    "lowerRange_value", "Lower Range Value (4mA)",
    "Defines the low point of the analog value (4mA) and the 0% point of the percent of range.");

// The unit variable is the DIGITAL_UNITS member of the device-variable record mapped to the primary
// variable, which must be a variable.
constexpr UnitRelationDesc pv_units_relation{
    .name = "pv_units_relation",
    .unit = Computed({"pvVariables", "primary_variable_code", "DIGITAL_UNITS", lines::kMain_675_40}),
    .dependents = kRangeValues,
};

// clang-format on

}  // namespace items
