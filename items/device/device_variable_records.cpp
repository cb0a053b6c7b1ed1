// The percent of range (code 244) and the analog output (code 245) as device variables: their
// own limits, units and value, the unit relation of the analog output, and their records; and
// the record of the scaled variable (code 2), whose variables are items of their own. Every
// record opens with the twelve members of a device-variable record; a member for which the
// device variable has no variable of its own names a placeholder.
#include "items/device/device_variable_rows.h"
#include "items/device/device_variables.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kDevice[] = {host::kDevice};
constexpr std::int32_t kDeviceDynamic[] = {host::kDevice, host::kDynamic};

// A sensor limit of the percent of range: reported by the device, the default formats.
constexpr VarDesc PercentLimit(std::string_view name, std::string_view label, std::string_view help) {
    return rows::DeviceReported(name, label, help, host::kFloat);
}

// A unit code with one value: class first, an empty label, no help and no handling.
constexpr VarDesc FixedUnit(std::string_view name, std::span<const EnumEntry> entry) {
    return {
        .name = name,
        .order = order::kClassLabelType,
        .classFlags = kDevice,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = entry,
    };
}

constexpr EnumEntry kPercent[] = {{57, "%|kt|%", ""}};
constexpr EnumEntry kMilliampere[] = {{39, "mA", ""}};  // plain, unlike units_code's entry 39

constexpr MemberDesc kPercentRangeMembers[] = {
    {"DIGITAL_VALUE",        VariableRef("percentRange")},
    {"DIGITAL_UNITS",        VariableRef("percent_range_units")},
    {"DATA_QUALITY",         VariableRef("percent_range_data_quality")},
    {"LIMIT_STATUS",         VariableRef("percent_range_limit_status")},
    {"DEVICE_FAMILY_STATUS", VariableRef("percent_range_family_status")},
    {"CLASSIFICATION",       VariableRef("dummy_variable")},
    {"DEVICE_FAMILY",        VariableRef("dummy_variable")},
    {"UPPER_SENSOR_LIMIT",   VariableRef("percent_range_usl")},
    {"LOWER_SENSOR_LIMIT",   VariableRef("percent_range_lsl")},
    {"MINIMUM_SPAN",         VariableRef("dummy_variable_float")},
    {"DAMPING_VALUE",        VariableRef("dummy_variable_float")},
    {"SENSOR_SERIAL_NUMBER", VariableRef("dummy_variable_unsigned_3")},
};

constexpr MemberDesc kAnalogOutputMembers[] = {
    {"DIGITAL_VALUE",        VariableRef("ao_value")},
    {"DIGITAL_UNITS",        VariableRef("ao_units")},
    {"DATA_QUALITY",         VariableRef("ao_data_quality")},
    {"LIMIT_STATUS",         VariableRef("ao_limit_status")},
    {"DEVICE_FAMILY_STATUS", VariableRef("ao_family_status")},
    {"CLASSIFICATION",       VariableRef("dummy_variable")},
    {"DEVICE_FAMILY",        VariableRef("dummy_variable")},
    {"UPPER_SENSOR_LIMIT",   VariableRef("dummy_variable_float")},
    {"LOWER_SENSOR_LIMIT",   VariableRef("dummy_variable_float")},
    {"MINIMUM_SPAN",         VariableRef("dummy_variable_float")},
    {"DAMPING_VALUE",        VariableRef("dummy_variable_float")},
    {"SENSOR_SERIAL_NUMBER", VariableRef("dummy_variable_unsigned_3")},
};

// The scaled variable alone adds a thirteenth member, its transfer function.
constexpr MemberDesc kScaledMembers[] = {
    {"DIGITAL_VALUE",        VariableRef("scaled_value")},
    {"DIGITAL_UNITS",        VariableRef("scaled_variable_units"),    "Units"},
    {"DATA_QUALITY",         VariableRef("scaled_data_quality")},
    {"LIMIT_STATUS",         VariableRef("scaled_limit_status")},
    {"DEVICE_FAMILY_STATUS", VariableRef("scaled_family_status")},
    {"CLASSIFICATION",       VariableRef("scaled_classification")},
    {"DEVICE_FAMILY",        VariableRef("scaled_family")},
    {"UPPER_SENSOR_LIMIT",   VariableRef("scaled_usl"),               "Upper Limit"},
    {"LOWER_SENSOR_LIMIT",   VariableRef("scaled_lsl"),               "Lower Limit"},
    {"MINIMUM_SPAN",         VariableRef("scaled_minSpan"),           "Minimum Span"},
    {"DAMPING_VALUE",        VariableRef("scaled_damping")},
    {"SENSOR_SERIAL_NUMBER", VariableRef("scaled_serialNum")},
    {"TRANSFER_FUNCTION",    VariableRef("scaled_transfer_function")},
};

constexpr std::string_view kInAnalogOutputUnits[] = {"ao_value"};

}  // namespace

constexpr VarDesc percent_range_usl = PercentLimit(
    "percent_range_usl", "Upper", "Defines the maximum usable value for the Upper Range Value.");
constexpr VarDesc percent_range_lsl = PercentLimit(
    "percent_range_lsl", "Lower", "Defines the minimum usable value for the Lower Range Value.");
constexpr VarDesc percent_range_units = FixedUnit("percent_range_units", kPercent);

// The loop current as a device variable: loopCurrent's texts and formats, the DEVICE class, and
// its unit from ao_units through ao_relation.
constexpr VarDesc ao_value{
    .name = "ao_value",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Analog Output",
    .help = "Value that tracks the digital value representation, under normal operating modes.",
    .classFlags = kDeviceDynamic,
    .handling = Handling::Read,
    .typeCode = host::kFloat,
    .displayFormat = ".3f",
    .editFormat = "8.3f",
};
constexpr VarDesc ao_units = FixedUnit("ao_units", kMilliampere);

constexpr UnitRelationDesc ao_relation{
    .name = "ao_relation",
    .unit = VariableRef("ao_units"),
    .dependents = kInAnalogOutputUnits,
};

// Each record has a label and no help.
constexpr CollectionDesc devPercentRange{.name = "devPercentRange", .label = "Percent of Range", .members = kPercentRangeMembers};
constexpr CollectionDesc devAO{.name = "devAO", .label = "Loop Current", .members = kAnalogOutputMembers};
constexpr CollectionDesc devScaled{.name = "devScaled", .label = "Scaled Variable", .members = kScaledMembers};

// clang-format on

}  // namespace items
