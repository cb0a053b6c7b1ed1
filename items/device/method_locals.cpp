// The local choice variables of the methods: the host keeps their values; no command carries
// them. alarm_saturation_type_ext_local is the choice of the alarm and saturation method, with
// EXIT to leave it.
#include "items/device/device_variables.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {

constexpr std::int32_t kLocal[] = {host::kLocal};

constexpr EnumEntry kAlarmSaturationTypes[] = {
    {0, "NAMUR",     ""},
    {1, "QUELLMARK", ""},
    {2, "OTHER",     ""},
    {3, "EXIT",      ""},
};
constexpr EnumEntry kNoYes[] = {
    {0, "No",  ""},
    {1, "Yes", ""},
};

// A choice with an empty help.
constexpr VarDesc AlarmSaturationChoice(std::string_view name, std::span<const EnumEntry> entries) {
    return {
        .name = name,
        .order = order::kLabelHelpClassType,
        .label = "Alarm/Saturation Type",
        .help = "",
        .classFlags = kLocal,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = entries,
    };
}

}  // namespace

constexpr VarDesc alarm_saturation_type_local =
    AlarmSaturationChoice("alarm_saturation_type_local", std::span(kAlarmSaturationTypes).first(3));
constexpr VarDesc alarm_saturation_type_ext_local =
    AlarmSaturationChoice("alarm_saturation_type_ext_local", kAlarmSaturationTypes);

// No help at all.
constexpr VarDesc perform_loop_characterization{
    .name = "perform_loop_characterization",
    .order = order::kLabelClassType,
    .label = "Perform Loop Characterization",
    .classFlags = kLocal,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kNoYes,
};

// clang-format on

}  // namespace items
