// The power-advisory diagnostic and what it works from: the notification it gives on a terminal
// voltage deviation and the clearing of its event, the power-consumption diagnostic mode, the
// off-line loop characterization with its baselines, the terminal voltage and its deviation
// limits. Each variable is valid only while its feature flag reads 1. The read commands of these
// diagnostics carry the device's own status byte where the others carry device_status.
#include "items/device/device_response_codes.h"
#include "items/device/display_diagnostics.h"
#include "items/universal/command_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

// Feature flag named as validity by every variable built with Measured, and by the notification,
// cleared-events and operating-region variables.
constexpr std::string_view kPowerAdvisory = "power_advisory_device_configuration";
// Feature flag named as validity only by power_consumption_diagnostic_mode.
constexpr std::string_view kPowerConsumption = "power_consumption_device_configuration";

// Class flag 0 is used only by power_consumption_diagnostic_mode.
constexpr std::int32_t kFlag0[] = {host::kClassFlag0};
constexpr std::int32_t kDevice[] = {host::kDevice};
// Only terminal_voltage, read by command 217, adds the dynamic class; the baselines, threshold and
// limits use kDevice.
constexpr std::int32_t kDeviceDynamic[] = {host::kDevice, host::kDynamic};
// Class of the notification action and of the cleared events.
constexpr std::int32_t kDiagnostic[] = {host::kDiagnostic};

// Code 11 with this text is shared by the writes 206 and 219; command 215 gives code 11 another
// text, so it lists its own entry.
constexpr ResponseCodeDesc kLoopNotCharacterized{11, host::kModeError, "Loop hasn't been characterized"};
// All six read commands here, 205, 208, 216, 217, 218 and 220, use this two-entry table.
constexpr ResponseCodeDesc kReadDiagnosticCodes[] = {
    rc::kNoSpecificError,
    device_rc::kCommandNotImplemented,
};

// A value of the power-advisory diagnostic in volts or ohms; only its display format is its own.
constexpr VarDesc Measured(std::string_view name, std::string_view label, std::string_view help,
                           std::span<const std::int32_t> flags, std::string_view display, std::string_view unit,
                           Handling handling = Handling::Read) {
    // The order group follows help: an empty help, as for the two deviation limits, picks the
    // group without Help, and any other help picks the one with it. Validity and the float type
    // code are fixed for every value built here.
    return {
        .name = name,
        .order = help.empty() ? std::span<const Group>(order::kValidityLabelClassHandlingTypeUnit)
                              : std::span<const Group>(order::kValidityLabelHelpClassHandlingTypeUnit),
        .validity = kPowerAdvisory,
        .label = label,
        .help = help,
        .classFlags = flags,
        .handling = handling,
        .typeCode = host::kFloat,
        .displayFormat = display,
        .constantUnit = unit,
    };
}

// Shared by the last and previous resistance baselines, which differ only in label.
constexpr std::string_view kResistanceHelp =
    "The baseline loop resistance value recorded during the loop characterization.";
// Shared by the last and previous supply-voltage baselines.
constexpr std::string_view kSupplyHelp = "The baseline power supply value recorded during the loop characterization.";

// ---- the notification and the clearing of its event -------------------------------------------

// There is no action 3.
constexpr EnumEntry kNotifications[] = {
    {0, "None",            ""},
    {1, "Alert Latched",   ""},
    {2, "Alarm Unlatched", ""},
    {4, "Alert Unlatched", ""},
};
// A single event, code 1, is all that command 207 can clear.
constexpr EnumEntry kClearedEvents[] = {
    {1, "Power Advisory Diagnostics Event", ""},
};
// Codes 0 and 1 of the power-consumption diagnostic mode.
constexpr EnumEntry kOffOn[] = {
    {0, "Off", ""},
    {1, "On",  ""},
};

// read_selectable_notification_codes: command 205; write_selectable_notification_codes: 206.
constexpr DataItemDesc kNotification[] = {
    Var("power_advisory_diagnostic_notification"),
};
// kNotification serves as the read reply body, the write request and the write reply body, so an
// item added there changes commands 205 and 206 together.
constexpr auto kReadNotificationReply = AfterOwnStatus(kNotification);
// Command 205 sends no data.
constexpr TransactionDesc kReadNotificationTransactions[] = {
    {0, kNoItems, kReadNotificationReply},
};
// The write reply echoes the written action after the status.
constexpr auto kWriteNotificationReply = AfterStatus(kNotification);
// Code 11 here lets the device refuse an action while the loop has not been characterized.
constexpr ResponseCodeDesc kWriteNotificationCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    kLoopNotCharacterized,
    rc::kAccessRestricted,
    device_rc::kCommandNotImplemented,
    device_rc::kNvFailure,
};
// One transaction; request and reply carry the same single item.
constexpr TransactionDesc kWriteNotificationTransactions[] = {
    {0, kNotification, kWriteNotificationReply},
};

// clear_notification: command 207.
constexpr DataItemDesc kClearedEvent[] = {
    Var("cleared_diagnostic_events"),
};
// The reply echoes the cleared event after the status.
constexpr auto kClearedEventReply = AfterStatus(kClearedEvent);
// No write-protect or non-volatile memory entry, unlike every other write of this file.
constexpr ResponseCodeDesc kClearNotificationCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kAccessRestricted,
    device_rc::kCommandNotImplemented,
};
constexpr TransactionDesc kClearNotificationTransactions[] = {
    {0, kClearedEvent, kClearedEventReply},
};

// read_power_consumption_diagnostic_mode: command 208; write_...: 209.
constexpr DataItemDesc kConsumptionMode[] = {
    Var("power_consumption_diagnostic_mode"),
};
// kConsumptionMode plays the same three roles for commands 208 and 209 that kNotification plays
// for 205 and 206.
constexpr auto kReadConsumptionModeReply = AfterOwnStatus(kConsumptionMode);
constexpr TransactionDesc kReadConsumptionModeTransactions[] = {
    {0, kNoItems, kReadConsumptionModeReply},
};
// The write reply echoes the mode.
constexpr auto kWriteConsumptionModeReply = AfterStatus(kConsumptionMode);
// No code 11 is listed, unlike the notification and threshold writes.
constexpr ResponseCodeDesc kWriteConsumptionModeCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kCommandNotImplemented,
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWriteConsumptionModeTransactions[] = {
    {0, kConsumptionMode, kWriteConsumptionModeReply},
};

// ---- the loop characterization ------------------------------------------------------------------

// enter_off_line_loop_characterization_mode: command 215.
constexpr auto kStatusOnly = AfterStatus(kNoItems);
// Code 11 here reads "Loop Current Not Active", a different text from kLoopNotCharacterized; there
// is no selection or length error because the request is empty.
constexpr ResponseCodeDesc kEnterCharacterizationCodes[] = {
    rc::kNoSpecificError,
    rc::kInWriteProtectMode,
    {11, host::kModeError, "Loop Current Not Active"},
    rc::kAccessRestricted,
    device_rc::kCommandNotImplemented,
};
// Command 215 sends nothing and gets back only the status.
constexpr TransactionDesc kEnterCharacterizationTransactions[] = {
    {0, kNoItems, kStatusOnly},
};

// cmd_read_loop_baselines: command 216, last then previous, resistance before supply voltage.
constexpr auto kBaselinesReply = AfterOwnStatus({
    Var("loop_resistance_last"),
    Var("supply_voltage_last"),
    Var("loop_resistance_previous"),
    Var("supply_voltage_previous"),
});
// The reply order set by kBaselinesReply decides which field each baseline takes; swapping two Var
// entries swaps their values.
constexpr TransactionDesc kReadBaselinesTransactions[] = {
    {0, kNoItems, kBaselinesReply},
};

// read_loop_diagnostics_values: command 217.
constexpr auto kTerminalVoltageReply = AfterOwnStatus({
    Var("terminal_voltage"),
});
// Command 217 returns terminal_voltage alone.
constexpr TransactionDesc kReadLoopDiagnosticsTransactions[] = {
    {0, kNoItems, kTerminalVoltageReply},
};

// ---- the terminal-voltage deviation -------------------------------------------------------------

constexpr EnumEntry kOperatingRegions[] = {
    {0, "Inside Allowable Limits",       ""},
    {1, "Below Lower Limit",             ""},
    {2, "Above Upper Limit",             ""},
    {3, "Characterization Not Complete", ""},
};

// read_terminal_voltage_deviation: command 218; write_terminal_voltage_deviation: 219.
constexpr DataItemDesc kDeviation[] = {
    Var("terminal_voltage_deviation"),
};
// The read reply of command 218 holds the threshold alone.
constexpr auto kReadDeviationReply = AfterOwnStatus(kDeviation);
constexpr TransactionDesc kReadDeviationTransactions[] = {
    {0, kNoItems, kReadDeviationReply},
};
// The write reply echoes the threshold after the status.
constexpr auto kWriteDeviationReply = AfterStatus(kDeviation);
// Codes 9 and 10 reject a threshold that is too high or too low; code 11 is shared with command
// 206.
constexpr ResponseCodeDesc kWriteDeviationCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    {9,  host::kDataEntryError, "Value too high"},
    {10, host::kDataEntryError, "Value too low"},
    kLoopNotCharacterized,
    rc::kAccessRestricted,
    device_rc::kCommandNotImplemented,
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWriteDeviationTransactions[] = {
    {0, kDeviation, kWriteDeviationReply},
};

// read_terminal_voltage_deviation_limits: command 220.
constexpr auto kDeviationLimitsReply = AfterOwnStatus({
    Var("minimum_terminal_voltage_deviation_limit"),
    Var("maximum_terminal_voltage_deviation_limit"),
    Var("operating_region_configuration_mode"),
});
// Command 220 returns both limits and the operating region in one reply, minimum first.
constexpr TransactionDesc kReadDeviationLimitsTransactions[] = {
    {0, kNoItems, kDeviationLimitsReply},
};

}  // namespace

// Read by command 205, written by 206, and classed as a diagnostic.
constexpr VarDesc power_advisory_diagnostic_notification{
    .name = "power_advisory_diagnostic_notification",
    .order = order::kValidityLabelHelpClassHandlingType,
    .validity = kPowerAdvisory,
    .label = "Action",
    .help = "Defines what action the diagnostic will take upon a detection of terminal voltage deviation. Options are "
            "None, Alert Latched, Alarm Unlatched, and Alert Unlatched. Default is None.",
    .classFlags = kDiagnostic,
    .handling = Handling::ReadWrite,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kNotifications,
};
// Write only, sent and echoed by command 207; its label and help are set empty.
constexpr VarDesc cleared_diagnostic_events{
    .name = "cleared_diagnostic_events",
    .order = order::kValidityLabelHelpClassHandlingType,
    .validity = kPowerAdvisory,
    .label = "",
    .help = "",
    .classFlags = kDiagnostic,
    .handling = Handling::Write,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kClearedEvents,
};
// Unlike the other variables here, it is gated by the power-consumption flag; read by command 208
// and written by 209.
constexpr VarDesc power_consumption_diagnostic_mode{
    .name = "power_consumption_diagnostic_mode",
    .order = order::kValidityLabelHelpClassHandlingType,
    .validity = kPowerConsumption,
    .label = "",
    .help = "",
    .classFlags = kFlag0,
    .handling = Handling::ReadWrite,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kOffOn,
};

// Second pair in the reply of command 216; both previous values come after both last ones.
constexpr VarDesc loop_resistance_previous =
    Measured("loop_resistance_previous", "Previous Baseline", kResistanceHelp, kDevice, ".2f", "Ohm");
constexpr VarDesc loop_resistance_last =
    Measured("loop_resistance_last", "Baseline", kResistanceHelp, kDevice, ".2f", "Ohm");
// Second field of command 216's reply, after the last resistance.
constexpr VarDesc supply_voltage_last =
    Measured("supply_voltage_last", "Baseline", kSupplyHelp, kDevice, ".2f", "V");
constexpr VarDesc supply_voltage_previous =
    Measured("supply_voltage_previous", "Previous Baseline", kSupplyHelp, kDevice, ".2f", "V");
// Format 2.3f, where the baselines use .2f, so 24.5 volts shows as 24.500.
constexpr VarDesc terminal_voltage =
    Measured("terminal_voltage", "Terminal Voltage", "Voltage measured at the terminals of the transmitter.",
             kDeviceDynamic, "2.3f", "V");

// The alert threshold is the one value of the deviation diagnostic that the user sets.
constexpr VarDesc terminal_voltage_deviation = Measured(
    "terminal_voltage_deviation", "Terminal Voltage Deviation Limit",
    "Alert threshold for allowable terminal voltage change. If the voltage deviates past this threshold, an alert or "
    "alarm will be generated.",
    kDevice, ".3f", "V", Handling::ReadWrite);
// With an empty help, Measured leaves Help out of its order group; read only by default.
constexpr VarDesc minimum_terminal_voltage_deviation_limit = Measured(
    "minimum_terminal_voltage_deviation_limit", "Minimum Allowable Voltage Deviation", "", kDevice, ".3f", "V");
// Read by command 220 right after the minimum.
constexpr VarDesc maximum_terminal_voltage_deviation_limit = Measured(
    "maximum_terminal_voltage_deviation_limit", "Maximum Allowable Voltage Deviation", "", kDevice, ".3f", "V");
// An enumeration, so not built with Measured, yet gated by the same power-advisory flag.
constexpr VarDesc operating_region_configuration_mode{
    .name = "operating_region_configuration_mode",
    .order = order::kValidityLabelClassHandlingType,
    .validity = kPowerAdvisory,
    .label = "Operating Region Configuration Mode",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kOperatingRegions,
};

// Each read from 205 to 220 uses kReadDiagnosticCodes; each write has its own table.
constexpr CommandDesc read_selectable_notification_codes{
    "read_selectable_notification_codes", 205, host::kReadOp, kReadNotificationTransactions, kReadDiagnosticCodes};
constexpr CommandDesc write_selectable_notification_codes{
    "write_selectable_notification_codes", 206, host::kWriteOp, kWriteNotificationTransactions,
    kWriteNotificationCodes};
// A write with a data byte but no read counterpart.
constexpr CommandDesc clear_notification{
    "clear_notification", 207, host::kWriteOp, kClearNotificationTransactions, kClearNotificationCodes};
constexpr CommandDesc read_power_consumption_diagnostic_mode{
    "read_power_consumption_diagnostic_mode", 208, host::kReadOp, kReadConsumptionModeTransactions,
    kReadDiagnosticCodes};
constexpr CommandDesc write_power_consumption_diagnostic_mode{
    "write_power_consumption_diagnostic_mode", 209, host::kWriteOp, kWriteConsumptionModeTransactions,
    kWriteConsumptionModeCodes};
// kCommandOp rather than read or write: it carries no data and only starts the characterization.
constexpr CommandDesc enter_off_line_loop_characterization_mode{
    "enter_off_line_loop_characterization_mode", 215, host::kCommandOp, kEnterCharacterizationTransactions,
    kEnterCharacterizationCodes};
constexpr CommandDesc cmd_read_loop_baselines{
    "cmd_read_loop_baselines", 216, host::kReadOp, kReadBaselinesTransactions, kReadDiagnosticCodes};
constexpr CommandDesc read_loop_diagnostics_values{
    "read_loop_diagnostics_values", 217, host::kReadOp, kReadLoopDiagnosticsTransactions, kReadDiagnosticCodes};
constexpr CommandDesc read_terminal_voltage_deviation{
    "read_terminal_voltage_deviation", 218, host::kReadOp, kReadDeviationTransactions, kReadDiagnosticCodes};
// The only write here with codes 9 and 10.
constexpr CommandDesc write_terminal_voltage_deviation{
    "write_terminal_voltage_deviation", 219, host::kWriteOp, kWriteDeviationTransactions, kWriteDeviationCodes};
// Last of the reads, replying with the limits and the operating region.
constexpr CommandDesc read_terminal_voltage_deviation_limits{
    "read_terminal_voltage_deviation_limits", 220, host::kReadOp, kReadDeviationLimitsTransactions,
    kReadDiagnosticCodes};

// clang-format on

}  // namespace items
