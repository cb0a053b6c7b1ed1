// The analog output's alarm and saturation levels in mA and the type of the level set; command
// 142 reads all five, 143 writes the two alarm levels and 144 the two saturation levels.
#include "items/device/device_response_codes.h"
#include "items/device/device_settings.h"
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;
using recipes::Handling;

namespace {
// clang-format off

constexpr std::int32_t kAnalogOutput[] = {host::kAnalogOutput};

// A level: read and write, a new FLOAT type shown with four decimals, the unit "mA".
constexpr VarDesc Level(std::string_view name, std::string_view label, std::string_view help) {
    return {
        .name = name,
        .order = order::kLabelHelpClassHandlingTypeUnit,
        .label = label,
        .help = help,
        .classFlags = kAnalogOutput,
        .handling = Handling::ReadWrite,
        .typeCode = host::kFloat,
        .displayFormat = ".4f",
        .constantUnit = "mA",
    };
}

constexpr EnumEntry kLevelTypes[] = {
    {0, "Standard",       ""},
    {1, "User Specified", ""},
};

// read_new_alarm_and_saturation_levels: command 142.
constexpr auto kReadLevelsReply = AfterStatus({
    Var("high_alarm_level"),
    Var("low_alarm_level"),
    Var("high_saturation_level"),
    Var("low_saturation_level"),
    Var("alarm_and_saturation_level_type"),
});
constexpr TransactionDesc kReadLevelsTransactions[] = {
    {0, kNoItems, kReadLevelsReply},
};
constexpr ResponseCodeDesc kReadLevelsCodes[] = {
    rc::kNoSpecificError,
};

// write_alarm_levels and write_saturation_levels: commands 143 and 144, the high level first.
constexpr DataItemDesc kAlarmLevels[] = {
    Var("high_alarm_level"),
    Var("low_alarm_level"),
};
constexpr DataItemDesc kSaturationLevels[] = {
    Var("high_saturation_level"),
    Var("low_saturation_level"),
};
constexpr auto kAlarmLevelsReply = AfterStatus(kAlarmLevels);
constexpr auto kSaturationLevelsReply = AfterStatus(kSaturationLevels);
constexpr TransactionDesc kWriteAlarmLevelsTransactions[] = {
    {0, kAlarmLevels, kAlarmLevelsReply},
};
constexpr TransactionDesc kWriteSaturationLevelsTransactions[] = {
    {0, kSaturationLevels, kSaturationLevelsReply},
};
// The two commands share their numbers and types; codes 9 to 13 and 28 name their own levels.
constexpr ResponseCodeDesc kWriteAlarmLevelsCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    {9,  host::kDataEntryError, "Low Alarm Value too High"},
    {10, host::kDataEntryError, "Low Alarm Value too Low"},
    {11, host::kDataEntryError, "High Alarm Value too High"},
    {12, host::kDataEntryError, "High Alarm Value too Low"},
    {13, host::kDataEntryError, "High Alarm less than High Saturation/Separation"},
    rc::kAccessRestricted,
    {28, host::kDataEntryError, "Low Alarm greater than Low Saturation/Separation"},
    device_rc::kNvFailure,
};
constexpr ResponseCodeDesc kWriteSaturationLevelsCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    {9,  host::kDataEntryError, "Low Saturation Value too High"},
    {10, host::kDataEntryError, "Low Saturation Value too Low"},
    {11, host::kDataEntryError, "High Saturation Value too High"},
    {12, host::kDataEntryError, "High Saturation Value too Low"},
    {13, host::kDataEntryError, "High Saturation greater than High Alarm/Separation"},
    rc::kAccessRestricted,
    {28, host::kDataEntryError, "Low Saturation less than Low Alarm/Separation"},
    device_rc::kNvFailure,
};

}  // namespace

constexpr VarDesc high_alarm_level = Level(
    "high_alarm_level", "High Alarm",
    "The selected high analog output value for the field device under an alarm condition. The alarm direction on the "
    "transmitter electronics must be set to high to use the high alarm value, must be at least 0.1mA higher than the "
    "high saturation level.");
constexpr VarDesc low_alarm_level = Level(
    "low_alarm_level", "Low Alarm",
    "The selected low analog output value for the field device under an alarm condition. The alarm direction must be "
    "set to low to use the low alarm value.");
constexpr VarDesc high_saturation_level = Level(
    "high_saturation_level", "High Saturation",
    "The maximum analog output value if the pressure exceeds the 4-20mA range points. Must be 0.1mA lower than high "
    "alarm level.");
constexpr VarDesc low_saturation_level = Level(
    "low_saturation_level", "Low Saturation",
    "The minimum analog output value if the pressure exceeds the 4-20mA range points. Must be 0.1mA higher than low "
    "alarm level.");

// Read only and without help; it stands only in the reply of command 142.
constexpr VarDesc alarm_and_saturation_level_type{
    .name = "alarm_and_saturation_level_type",
    .order = order::kLabelClassHandlingType,
    .label = "Alarm/Saturation Type",
    .classFlags = kAnalogOutput,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kLevelTypes,
};

// clang-format on

constexpr CommandDesc read_new_alarm_and_saturation_levels{"read_new_alarm_and_saturation_levels", 142, host::kReadOp,
                                                           kReadLevelsTransactions, kReadLevelsCodes};
constexpr CommandDesc write_alarm_levels{"write_alarm_levels", 143, host::kWriteOp, kWriteAlarmLevelsTransactions,
                                         kWriteAlarmLevelsCodes};
constexpr CommandDesc write_saturation_levels{"write_saturation_levels", 144, host::kWriteOp,
                                              kWriteSaturationLevelsTransactions, kWriteSaturationLevelsCodes};

}  // namespace items
