// The sensor temperature: its value, limits, damping and minimum span with fixed formats, its unit,
// its alert settings (valid while the device's alerts are enabled), the unit relation of the
// values shown in its unit, and its record under the member names of a device-variable record.
#include "items/device/temperature.h"

#include "items/device/device_variable_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;
using rows::kAlertsEnabled;

namespace {

constexpr std::int32_t kDeviceDynamic[] = {host::kDevice, host::kDynamic};

constexpr EnumEntry kTemperatureUnits[] = {
    {32, "degC", "Degrees Celsius"},
    {33, "degF", "Degrees Fahrenheit"},
};

// The unit and the alert unit are the same in every attribute but the validity; neither states a
// handling.
constexpr VarDesc TemperatureUnit(std::string_view name, std::span<const Group> order, std::string_view validity) {
    return {
        .name = name,
        .order = order,
        .validity = validity,
        .label = "Sensor Temp Units",
        .help = "Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range "
                "Value, Lower Range Value, Lower Sensor Limit and Upper Sensor Limit.",
        .classFlags = rows::kDevice,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = kTemperatureUnits,
    };
}

constexpr VarDesc AlertLevel(std::string_view name, std::string_view label, std::string_view help) {
    return {
        .name = name,
        .order = order::kValidityLabelHelpClassHandlingType,
        .validity = kAlertsEnabled,
        .label = label,
        .help = help,
        .classFlags = rows::kClass0,
        .handling = Handling::ReadWrite,
        .typeCode = host::kFloat,
        .displayFormat = "6.2f",
        .editFormat = "6.2f",
    };
}

// The variables whose values are given in the unit that temperature_units holds.
constexpr std::string_view kInTemperatureUnits[] = {
    "temperature_value",
    "sensor_temperature_usl",
    "sensor_temperature_lsl",
    "temperature_minSpan",
    "temperature_alert_hi_level",
    "temperature_alert_low_level",
};

constexpr MemberDesc kTemperatureMembers[] = {
    {"DIGITAL_VALUE",        VariableRef("temperature_value")},
    {"DIGITAL_UNITS",        VariableRef("temperature_units")},
    {"DATA_QUALITY",         VariableRef("temperature_data_quality")},
    {"LIMIT_STATUS",         VariableRef("temperature_limit_status")},
    {"DEVICE_FAMILY_STATUS", VariableRef("temperature_family_status")},
    {"CLASSIFICATION",       VariableRef("temperature_classification")},
    {"DEVICE_FAMILY",        VariableRef("temperature_family")},
    {"UPPER_SENSOR_LIMIT",   VariableRef("sensor_temperature_usl"),      "Upper Limit"},
    {"LOWER_SENSOR_LIMIT",   VariableRef("sensor_temperature_lsl"),      "Lower Limit"},
    {"MINIMUM_SPAN",         VariableRef("temperature_minSpan"),         "Minimum Span"},
    {"DAMPING_VALUE",        VariableRef("temperature_damping")},
    {"SENSOR_SERIAL_NUMBER", VariableRef("temperature_serialNum")},
    {"ALERT_MODE",           VariableRef("temperature_alert_mode")},
    {"ALERT_UNITS",          VariableRef("temperature_alert_units")},
    {"ALERT_HI_LEVEL",       VariableRef("temperature_alert_hi_level")},
    {"ALERT_LOW_LEVEL",      VariableRef("temperature_alert_low_level")},
};

}  // namespace

constexpr VarDesc temperature_value{
    .name = "temperature_value",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Sensor Temperature",
    .help = "Temperature of the sensor that is making the process measurement.",
    .classFlags = kDeviceDynamic,
    .handling = Handling::ReadWrite,
    .typeCode = host::kFloat,
    .displayFormat = "6.2f",
    .editFormat = "6.2f",
};

// The limits have a help, and it is empty.
constexpr VarDesc sensor_temperature_usl = rows::DeviceLimit("sensor_temperature_usl", "Upper", "", "6.2f");
constexpr VarDesc sensor_temperature_lsl = rows::DeviceLimit("sensor_temperature_lsl", "Lower", "", "6.2f");
constexpr VarDesc temperature_minSpan    = rows::DeviceLimit(
    "temperature_minSpan", "Minimum Span",
    "Defines the smallest allowable difference between the Upper Range Value and the Lower Range Value.", "6.2f");

constexpr VarDesc temperature_damping = rows::SecondsDamping("temperature_damping");

constexpr VarDesc temperature_units = TemperatureUnit("temperature_units", order::kClassLabelHelpType, "");
constexpr VarDesc temperature_alert_units =
    TemperatureUnit("temperature_alert_units", order::kValidityClassLabelHelpType, kAlertsEnabled);

constexpr VarDesc temperature_alert_mode = rows::AlertMode(
    "temperature_alert_mode", "Displays whether the Temperature Alert Mode is On or Off.");
constexpr VarDesc temperature_alert_hi_level = AlertLevel(
    "temperature_alert_hi_level", "High Alert Value", rows::kHighAlertHelp);
constexpr VarDesc temperature_alert_low_level = AlertLevel(
    "temperature_alert_low_level", "Low Alert Value",
    "A user defined value at which the transmitter will output a HART Alert message to the LCD or Communicator when "
    "the temperature goes below this value.");

// A fixed unit variable and the six variables in its unit; the damping and the alert unit are not
// among them.
constexpr UnitRelationDesc temperature_relation{
    .name = "temperature_relation",
    .unit = VariableRef("temperature_units"),
    .dependents = kInTemperatureUnits,
};

// A label and no help; no member has a help.
constexpr CollectionDesc devTemperature{
    .name = "devTemperature", .label = "Sensor Temperature", .members = kTemperatureMembers};

// clang-format on

}  // namespace items
