// The sensor trim and the alerts of the pressure device variable: the trim points and alert levels
// show with the formats of the pressure format table; the trim support takes its entry descriptions
// from the common table of trim points at every request; the trim limits show three decimals.
#include "items/device/pressure_trim_alerts.h"

#include "items/device/device_variable_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;
using rows::kAlertsEnabled;

namespace {

// A pressure the user sets or the device keeps, in the formats of the pressure format table.
constexpr VarDesc PressureSetting(std::string_view name, std::span<const Group> order, std::string_view validity,
                                  std::string_view label, std::string_view help) {
    return {
        .name = name,
        .order = order,
        .validity = validity,
        .label = label,
        .help = help,
        .classFlags = rows::kClass0,
        .handling = Handling::ReadWrite,
        .typeCode = host::kFloat,
        .displayFrom = ChoosePressureFormat,
        .editFrom = ChoosePressureFormat,
    };
}

// A limit of the sensor trim, shown with three decimals.
constexpr VarDesc TrimLimit(std::string_view name, std::string_view label, std::string_view help) {
    return rows::DeviceLimit(name, label, help, ".3f");
}

// The entries 1 to 3 of the table; its entry 0 is not offered.
constexpr EnumEntry kTrimPoints[] = {
    {1, "", "", Copy::TableEntry, "trim_point_codes"},
    {2, "", "", Copy::TableEntry, "trim_point_codes"},
    {3, "", "", Copy::TableEntry, "trim_point_codes"},
};

}  // namespace

constexpr VarDesc pressure_lower_trim_point = PressureSetting(
    "pressure_lower_trim_point", order::kLabelHelpClassHandlingType, "",
    "Lower Calibration Point", "The pressure at which the last low sensor trim was performed.");
constexpr VarDesc pressure_upper_trim_point = PressureSetting(
    "pressure_upper_trim_point", order::kLabelHelpClassHandlingType, "",
    "Upper Calibration Point", "The pressure at which the last upper sensor trim was performed.");

constexpr VarDesc pressure_trim_support = rows::DeviceEnumeration(
    "pressure_trim_support", "Presure Trim Support",
    "Trim Points Supported- Indicates the trim points that are supported by the device variable during a trim "
    "procedure.",
    kTrimPoints);

constexpr VarDesc pressure_minimumLTP = TrimLimit(
    "pressure_minimumLTP", "Pressure Minimum Lower Trim",
    "Minimum Lower Trim Point- The lowest applied process value that can be used duirng a low trim procedure (ie, no "
    "value lower than this will be accepted by the instrument).");
constexpr VarDesc pressure_maximumLTP = TrimLimit(
    "pressure_maximumLTP", "Pressure Maximum Lower Trim",
    "Maximum Lower Trim Point- The highest applied process value that can be used duirng a low trim procedure (ie, no "
    "value higher than this will be accepted by the instrument).");
constexpr VarDesc pressure_minimumUTP = TrimLimit(
    "pressure_minimumUTP", "Pressure Minimum Upper Trim",
    "Minimum Upper Trim Point- The lowest applied process value that can be used duirng a high trim procedure (ie, no "
    "value lower than this will be accepted by the instrument).");
constexpr VarDesc pressure_maximumUTP = TrimLimit(
    "pressure_maximumUTP", "Pressure Maximum Upper Trim",
    "Maximum Upper Trim Point- The highest applied process value that can be used duirng a high trim procedure (ie, "
    "no value higher than this will be accepted by the instrument).");
constexpr VarDesc pressure_minimum_trim_diff = TrimLimit(
    "pressure_minimum_trim_diff", "Pressure Minimum Trim Diff",
    "Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim points.");

constexpr VarDesc pressure_alert_mode = rows::AlertMode(
    "pressure_alert_mode", "Displays whether the Pressure Alert Mode is On or Off.");
constexpr VarDesc pressure_alert_hi_level = PressureSetting(
    "pressure_alert_hi_level", order::kValidityLabelHelpClassHandlingType, kAlertsEnabled,
    "High Alert Value", rows::kHighAlertHelp);
constexpr VarDesc pressure_alert_low_level = PressureSetting(
    "pressure_alert_low_level", order::kValidityLabelHelpClassHandlingType, kAlertsEnabled,
    "Low Alert Value",
    "A user defined value at which the transmitter will output a HART Alert message to the LCD or Communicator when "
    "the pressure goes below this value.");

// clang-format on

}  // namespace items
