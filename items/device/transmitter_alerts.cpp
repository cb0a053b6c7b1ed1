// Transmitter alerts: commands 145 to 147 carry the alert mode, units and levels of the device
// variable that device_variable_alert_code selects. Each alert setting is the member of the
// record that alertVariables holds at that code, resolved at every request; a setting that does
// not resolve to a variable is reported at its own source position and goes over empty.
// my_device_status stands where most replies carry device_status.
#include "items/device/device_response_codes.h"
#include "items/device/device_settings.h"
#include "items/device/device_variable_lines.h"
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;
using recipes::Handling;

namespace {
// clang-format off

constexpr std::int32_t kLocal[] = {host::kLocal};

// Eight blank bits, the highest first.
constexpr BitEntry kBlankBits[] = {
    {128, "", ""}, {64, "", ""}, {32, "", ""}, {16, "", ""}, {8, "", ""}, {4, "", ""}, {2, "", ""}, {1, "", ""},
};

// A member of the alert device variable's record, with the lines of its own position.
constexpr DataItemDesc Alert(std::string_view member, const ProblemLines& l, Qualifiers q = Qualifiers::None) {
    return Expr({"alertVariables", "device_variable_alert_code", member, l}, q);
}

constexpr DataItemDesc kAlertCode = InfoIndex("device_variable_alert_code");

// read_transmitter_alert_info: command 145.
constexpr DataItemDesc kReadAlertInfoRequest[] = {
    kAlertCode,
};
constexpr auto kReadAlertInfoReply = AfterOwnStatus({
    kAlertCode,
    Alert("ALERT_MODE",      lines::kPressureSpec_1136_56),
    Alert("ALERT_UNITS",     lines::kPressureSpec_1137_56),
    Alert("ALERT_HI_LEVEL",  lines::kPressureSpec_1138_56),
    Alert("ALERT_LOW_LEVEL", lines::kPressureSpec_1139_56),
});
constexpr TransactionDesc kReadAlertInfoTransactions[] = {
    {0, kReadAlertInfoRequest, kReadAlertInfoReply},
};

// write_transmitter_alert_levels: command 146; the units carry INFO in both lists.
constexpr DataItemDesc kAlertLevelsRequest[] = {
    kAlertCode,
    Alert("ALERT_UNITS",     lines::kPressureSpec_1160_56, Qualifiers::Info),
    Alert("ALERT_HI_LEVEL",  lines::kPressureSpec_1161_56),
    Alert("ALERT_LOW_LEVEL", lines::kPressureSpec_1162_56),
};
constexpr auto kAlertLevelsReply = AfterStatus({
    kAlertCode,
    Alert("ALERT_UNITS",     lines::kPressureSpec_1168_56, Qualifiers::Info),
    Alert("ALERT_HI_LEVEL",  lines::kPressureSpec_1169_56),
    Alert("ALERT_LOW_LEVEL", lines::kPressureSpec_1170_56),
});
constexpr TransactionDesc kWriteAlertLevelsTransactions[] = {
    {0, kAlertLevelsRequest, kAlertLevelsReply},
};

// write_transmitter_alert_mode: command 147.
constexpr DataItemDesc kAlertModeRequest[] = {
    kAlertCode,
    Alert("ALERT_MODE", lines::kPressureSpec_1200_56),
};
constexpr auto kAlertModeReply = AfterStatus({
    kAlertCode,
    Alert("ALERT_MODE", lines::kPressureSpec_1206_56),
});
constexpr TransactionDesc kWriteAlertModeTransactions[] = {
    {0, kAlertModeRequest, kAlertModeReply},
};

// A code has the same type and text in all three commands.
constexpr ResponseCodeDesc kHighAlertValueTooHigh{9,  host::kDataEntryError, "High Alert value too high"};
constexpr ResponseCodeDesc kLowAlertValueTooLow{10, host::kDataEntryError, "Low Alert value too low"};
constexpr ResponseCodeDesc kLowAlertNotBelowHigh{13, host::kDataEntryError, "Low Alert must be less than High Alert"};

constexpr ResponseCodeDesc kReadAlertInfoCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    device_rc::kInvalidFieldDeviceVariableCode,
    device_rc::kCommandNotImplemented,
};
constexpr ResponseCodeDesc kWriteAlertLevelsCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    kHighAlertValueTooHigh,
    kLowAlertValueTooLow,
    device_rc::kInvalidFieldDeviceVariableCode,
    rc::kInvalidUnit,
    kLowAlertNotBelowHigh,
    rc::kSpanTooSmall,
    rc::kAccessRestricted,
    device_rc::kSpanTooSmallError,
    device_rc::kCommandNotImplemented,
    device_rc::kNvFailure,
};
constexpr ResponseCodeDesc kWriteAlertModeCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    device_rc::kInvalidFieldDeviceVariableCode,
    rc::kAccessRestricted,
    device_rc::kCommandNotImplemented,
    device_rc::kNvFailure,
};

// clang-format on
}  // namespace

// An empty label, no help; the type the variable holds, with no arithmetic defaults.
constexpr VarDesc my_device_status{
    .name = "my_device_status",
    .order = order::kLabelClassHandlingType,
    .label = "",
    .classFlags = kLocal,
    .handling = Handling::Read,
    .typeCode = host::kBitEnumerated,
    .size = 1,
    .bits = kBlankBits,
};

constexpr CommandDesc read_transmitter_alert_info{"read_transmitter_alert_info", 145, host::kReadOp,
                                                  kReadAlertInfoTransactions, kReadAlertInfoCodes};
constexpr CommandDesc write_transmitter_alert_levels{"write_transmitter_alert_levels", 146, host::kWriteOp,
                                                     kWriteAlertLevelsTransactions, kWriteAlertLevelsCodes};
constexpr CommandDesc write_transmitter_alert_mode{"write_transmitter_alert_mode", 147, host::kWriteOp,
                                                   kWriteAlertModeTransactions, kWriteAlertModeCodes};

}  // namespace items
