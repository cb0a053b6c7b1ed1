// The pressure measurement: the measured pressure, its sensor limits and minimum span, whose
// formats follow the sensor module and the pressure unit, and the damping.
#include "items/device/device_variable_rows.h"
#include "items/device/pressure.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kDeviceDynamic[] = {host::kDevice, host::kDynamic};

// A sensor limit or the minimum span: reported by the device, formats from the table.
constexpr VarDesc SensorLimit(std::string_view name, std::string_view label, std::string_view help) {
    auto d = rows::DeviceReported(name, label, help, host::kFloat);
    d.displayFrom = ChoosePressureFormat;
    d.editFrom = ChoosePressureFormat;
    return d;
}

// The variables whose values are given in the unit that pressure_units holds.
constexpr std::string_view kInPressureUnits[] = {
    "pressure_value",
    "pressure_usl",
    "pressure_lsl",
    "pressure_minSpan",
    "pressure_minimumLTP",
    "pressure_maximumLTP",
    "pressure_minimumUTP",
    "pressure_maximumUTP",
    "pressure_minimum_trim_diff",
    "pressure_upper_trim_point",
    "pressure_lower_trim_point",
    "pressure_alert_hi_level",
    "pressure_alert_low_level",
    "scaled_point_x_1",
    "scaled_point_x_2",
    "scaled_offset",
};

}  // namespace

constexpr VarDesc pressure_value{
    .name = "pressure_value",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Pressure",
    .help = "The pressure value measured by the field device.",
    .classFlags = kDeviceDynamic,
    .handling = Handling::ReadWrite,
    .typeCode = host::kFloat,
    .displayFrom = ChoosePressureFormat,
    .editFrom = ChoosePressureFormat,
};

constexpr VarDesc pressure_usl = SensorLimit(
    "pressure_usl", "Upper", "Defines the maximum usable value for the Upper Range Value.");
constexpr VarDesc pressure_lsl = SensorLimit(
    "pressure_lsl", "Lower", "Defines the minimum usable value for the Lower Range Value.");
constexpr VarDesc pressure_minSpan = SensorLimit(
    "pressure_minSpan", "Minimum Span",
    "Defines the smallest allowable difference between the Upper Range Value and the Lower Range Value.");

constexpr VarDesc pressure_damping = rows::SecondsDamping("pressure_damping", ".2f");

// A fixed unit variable and the sixteen variables in its unit.
constexpr UnitRelationDesc pressure_relation{
    .name = "pressure_relation",
    .unit = VariableRef("pressure_units"),
    .dependents = kInPressureUnits,
};

// clang-format on

}  // namespace items
