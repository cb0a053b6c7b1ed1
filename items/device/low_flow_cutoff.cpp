// The two low-flow cutoffs: the analog output's own, in percent, and the scaled variable's, in
// the scaled variable's unit, whose formats follow the magnitude of the two scaled outputs. Each
// has a mode that switches it off or on; both pairs carry the same labels.
#include "items/device/device_response_codes.h"
#include "items/device/scaled_variable.h"
#include "items/universal/command_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

// The one class flag that every variable in this file carries, through CutoffMode and the two
// cutoff values alike.
constexpr std::int32_t kFlag0[] = {host::kClassFlag0};

// Codes 0 and 1 are the only values either mode offers, so changing this table changes both modes
// at once.
constexpr EnumEntry kOffOn[] = {
    {0, "Off", ""},
    {1, "On",  ""},
};

// A cutoff mode: the same in both pairs but for its help.
constexpr VarDesc CutoffMode(std::string_view name, std::string_view help) {
    // An enumerated value of size 1 with no display or edit format; the label is fixed, so the
    // analog output's mode shows "SV Cutoff Mode" too.
    return {
        .name = name,
        .order = order::kLabelHelpClassHandlingType,
        .label = "SV Cutoff Mode",
        .help = help,
        .classFlags = kFlag0,
        .handling = Handling::ReadWrite,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = kOffOn,
    };
}

// Codes 9 and 10 belong only to the two commands that write a cutoff value (171 and 185); the
// mode-only write, 187, lists neither.
constexpr ResponseCodeDesc kCutoffTooLarge{9, host::kDataEntryError, "Cutoff value too large"};
constexpr ResponseCodeDesc kCutoffTooSmall{10, host::kDataEntryError, "Cutoff value too small"};

// read_ao_low_flow_cutoff: command 170; write_ao_low_flow_cutoff: command 171.
constexpr DataItemDesc kAoCutoff[] = {
    Var("ao_low_flow_cutoff"),
    Var("ao_low_flow_cutoff_mode"),
};
// Both 170 and 171 reply with this list, so the write's reply has the same layout as the read's.
constexpr auto kAoCutoffReply = AfterStatus(kAoCutoff);
constexpr ResponseCodeDesc kReadAoCutoffCodes[] = {
    rc::kNoSpecificError,
    device_rc::kNvReadFailure,
};
// Command 170 sends no data and gets back the cutoff, then its mode.
constexpr TransactionDesc kReadAoCutoffTransactions[] = {
    {0, kNoItems, kAoCutoffReply},
};
// kInvalidSelection appears because the request carries the mode; the two cutoff codes cover a
// value out of range.
constexpr ResponseCodeDesc kWriteAoCutoffCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    kCutoffTooLarge,
    kCutoffTooSmall,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
// The request and the reply are built from the same kAoCutoff list, so reordering it moves both
// the sent and the returned bytes.
constexpr TransactionDesc kWriteAoCutoffTransactions[] = {
    {0, kAoCutoff, kAoCutoffReply},
};

// write_scaled_low_flow_cutoff: command 185, the cutoff alone, without a unit code.
constexpr DataItemDesc kScaledCutoff[] = {
    Var("scaled_low_flow_cutoff"),
};
// Unlike the other two write lists, this one has no kInvalidSelection, since command 185 carries
// no enumerated item.
constexpr ResponseCodeDesc kWriteScaledCutoffCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    kCutoffTooLarge,
    kCutoffTooSmall,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
// The reply returns the cutoff alone; the mode comes back only from 186 or 187.
constexpr auto kScaledCutoffReply = AfterStatus(kScaledCutoff);
constexpr TransactionDesc kWriteScaledCutoffTransactions[] = {
    {0, kScaledCutoff, kScaledCutoffReply},
};

// read_scaled_low_flow_cutoff: command 186, the unit code for information, the cutoff, the mode.
constexpr auto kReadScaledCutoffReply = AfterStatus({
    Info("scaled_variable_units"),
    Var("scaled_low_flow_cutoff"),
    Var("scaled_low_flow_cutoff_mode"),
});
// Command 186 is the only command here whose reply carries scaled_variable_units; its one code is
// success (device_rc::kNoSpecificErrorOnly).
constexpr TransactionDesc kReadScaledCutoffTransactions[] = {
    {0, kNoItems, kReadScaledCutoffReply},
};

// write_scaled_low_flow_cutoff_mode: command 187.
constexpr DataItemDesc kScaledCutoffMode[] = {
    Var("scaled_low_flow_cutoff_mode"),
};
// A mode write can fail on its selection but has no value to range-check, so codes 9 and 10 are
// left out.
constexpr ResponseCodeDesc kWriteScaledCutoffModeCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
constexpr auto kScaledCutoffModeReply = AfterStatus(kScaledCutoffMode);
constexpr TransactionDesc kWriteScaledCutoffModeTransactions[] = {
    {0, kScaledCutoffMode, kScaledCutoffModeReply},
};

}  // namespace

// The analog output's cutoff, although it carries the scaled variable's labels.
constexpr VarDesc ao_low_flow_cutoff{
    .name = "ao_low_flow_cutoff",
    .order = order::kLabelHelpClassHandlingTypeUnit,
    .label = "SV Low Cutoff",
    .help = "",
    .classFlags = kFlag0,
    .handling = Handling::ReadWrite,
    .typeCode = host::kFloat,
    .displayFormat = ".2f",
    .editFormat = ".2f",
    .constantUnit = "Percent|fr|Pourcentage|de|Prozent|kt|pa-sennto",
};
// An empty help; the label matches the scaled mode's label.
constexpr VarDesc ao_low_flow_cutoff_mode = CutoffMode("ao_low_flow_cutoff_mode", "");

// There is no constantUnit, so the order omits the unit group; the display and edit formats are
// chosen by ChooseMagnitudeFormat when requested, not fixed.
constexpr VarDesc scaled_low_flow_cutoff{
    .name = "scaled_low_flow_cutoff",
    .order = order::kLabelHelpClassHandlingType,
    .label = "SV Low Cutoff",
    .help = "Displays the user entered value which drives the scaled variable output to zero flow. If the scaled "
            "variable is set to primary variable, this value will drive the mA output to 4mA. This variable is only "
            "used when the scaled variable transfer function is set to square root.",
    .classFlags = kFlag0,
    .handling = Handling::ReadWrite,
    .typeCode = host::kFloat,
    .displayFrom = ChooseMagnitudeFormat,
    .editFrom = ChooseMagnitudeFormat,
};
constexpr VarDesc scaled_low_flow_cutoff_mode =
    CutoffMode("scaled_low_flow_cutoff_mode", "Displays whether the scaled variable low flow cutoff is on or off.");

// Each command gives its name, number, operation, transactions and response codes in that order.
constexpr CommandDesc read_ao_low_flow_cutoff{
    "read_ao_low_flow_cutoff", 170, host::kReadOp, kReadAoCutoffTransactions, kReadAoCutoffCodes};
constexpr CommandDesc write_ao_low_flow_cutoff{
    "write_ao_low_flow_cutoff", 171, host::kWriteOp, kWriteAoCutoffTransactions, kWriteAoCutoffCodes};
constexpr CommandDesc write_scaled_low_flow_cutoff{
    "write_scaled_low_flow_cutoff", 185, host::kWriteOp, kWriteScaledCutoffTransactions, kWriteScaledCutoffCodes};
constexpr CommandDesc read_scaled_low_flow_cutoff{
    "read_scaled_low_flow_cutoff", 186, host::kReadOp, kReadScaledCutoffTransactions, device_rc::kNoSpecificErrorOnly};
constexpr CommandDesc write_scaled_low_flow_cutoff_mode{
    "write_scaled_low_flow_cutoff_mode", 187, host::kWriteOp, kWriteScaledCutoffModeTransactions,
    kWriteScaledCutoffModeCodes};

// clang-format on

}  // namespace items
