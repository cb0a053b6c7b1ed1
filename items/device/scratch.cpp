// The placeholder variables, which stand in a record member where the device has no variable of
// its own, and the scratch record of a device variable that does not exist.
#include "items/device/loop_range.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kDevice[] = {host::kDevice};

// Read only, of the DEVICE class, without label or help.
constexpr VarDesc Placeholder(std::string_view name, std::int32_t typeCode, std::int16_t size) {
    return {
        .name = name,
        .order = order::kClassHandlingType,
        .classFlags = kDevice,
        .handling = Handling::Read,
        .typeCode = typeCode,
        .size = size,
    };
}

// Values and limits on the FLOAT placeholder, codes and states on the one-byte one, the serial
// number on the three-byte one. No member has a description or a help.
constexpr MemberDesc kScratchData[] = {
    {"DIGITAL_VALUE",        VariableRef("dummy_variable_float")},
    {"DIGITAL_UNITS",        VariableRef("dummy_variable")},
    {"DATA_QUALITY",         VariableRef("dummy_variable")},
    {"LIMIT_STATUS",         VariableRef("dummy_variable")},
    {"DEVICE_FAMILY_STATUS", VariableRef("dummy_variable")},
    {"CLASSIFICATION",       VariableRef("dummy_variable")},
    {"DEVICE_FAMILY",        VariableRef("dummy_variable")},
    {"UPPER_SENSOR_LIMIT",   VariableRef("dummy_variable_float")},
    {"LOWER_SENSOR_LIMIT",   VariableRef("dummy_variable_float")},
    {"MINIMUM_SPAN",         VariableRef("dummy_variable_float")},
    {"DAMPING_VALUE",        VariableRef("dummy_variable_float")},
    {"SENSOR_SERIAL_NUMBER", VariableRef("dummy_variable_unsigned_3")},
};

}  // namespace

constexpr VarDesc dummy_variable            = Placeholder("dummy_variable",            host::kUnsignedInteger, 1);
constexpr VarDesc dummy_variable_float      = Placeholder("dummy_variable_float",      host::kFloat,           0);
constexpr VarDesc dummy_variable_unsigned_3 = Placeholder("dummy_variable_unsigned_3", host::kUnsignedInteger, 3);

// A label and no help.
constexpr CollectionDesc scratchData{.name = "scratchData", .label = "Scratch Data", .members = kScratchData};

// clang-format on

}  // namespace items
