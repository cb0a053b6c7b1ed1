// Rows that several device variables state alike: the alert mode, the variables the device
// reports (enumerations and limits) and the damping in seconds.
#pragma once

#include <optional>
#include <string_view>

#include "recipes/variable.h"

namespace items::rows {

// The device's alert feature flag: an alert setting is valid while it holds 1.
inline constexpr std::string_view kAlertsEnabled = "alerts_device_configuration";

// The help of a high alert value, whatever the device variable.
inline constexpr std::string_view kHighAlertHelp =
    "A user defined value at which the transmitter will output a HART Alert message to the LCD or Communicator when "
    "exceeded.";

inline constexpr std::int32_t kClass0[] = {host::kClassFlag0};
inline constexpr std::int32_t kDevice[] = {host::kDevice};

inline constexpr recipes::EnumEntry kOffOn[] = {
    {0, "Off", ""},
    {1, "On", ""},
};

// Off or On, valid while the alerts are enabled.
constexpr recipes::VarDesc AlertMode(std::string_view name, std::string_view help) {
    return {
        .name = name,
        .order = recipes::order::kValidityLabelHelpClassHandlingType,
        .validity = kAlertsEnabled,
        .label = "Alert Mode",
        .help = help,
        .classFlags = kClass0,
        .handling = recipes::Handling::ReadWrite,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = kOffOn,
    };
}

// A variable that the device reports: its class first, read only, of the DEVICE class.
constexpr recipes::VarDesc DeviceReported(std::string_view name, std::string_view label, std::string_view help,
                                          std::int32_t typeCode) {
    return {
        .name = name,
        .order = recipes::order::kClassLabelHelpHandlingType,
        .label = label,
        .help = help,
        .classFlags = kDevice,
        .handling = recipes::Handling::Read,
        .typeCode = typeCode,
    };
}

// An enumeration of one byte, its entries on the type object the variable has.
constexpr recipes::VarDesc DeviceEnumeration(std::string_view name, std::string_view label, std::string_view help,
                                             std::span<const recipes::EnumEntry> entries) {
    auto d = DeviceReported(name, label, help, host::kEnumerated);
    d.size = 1;
    d.enums = entries;
    return d;
}

// A limit of a device variable (a sensor limit, the minimum span, a limit of the sensor trim): a
// FLOAT whose display format is its own, or the one a chooser picks at every request; its edit
// format is the type's own.
constexpr recipes::VarDesc DeviceLimit(std::string_view name, std::string_view label, std::string_view help,
                                       std::string_view display) {
    auto d = DeviceReported(name, label, help, host::kFloat);
    d.displayFormat = display;
    return d;
}
constexpr recipes::VarDesc DeviceLimit(std::string_view name, std::string_view label, std::string_view help,
                                       recipes::FormatChooser display) {
    auto d = DeviceReported(name, label, help, host::kFloat);
    d.displayFrom = display;
    return d;
}

// A damping time constant with the constant unit "Seconds": its display and edit format are the
// one given, or the type's own where none is given.
constexpr recipes::VarDesc SecondsDamping(std::string_view name, std::optional<std::string_view> formats = {}) {
    return {
        .name = name,
        .order = recipes::order::kClassLabelHelpHandlingTypeUnit,
        .label = "Damping",
        .help =
            "Damping time constant that is applied to both the digital value and the analog value of the primary "
            "purpose variable. Damping is used to reduce the effect of errant measurements or measurements that "
            "experience constant fluctuations. The damping value is always expressed in seconds.",
        .classFlags = kDevice,
        .handling = recipes::Handling::ReadWrite,
        .typeCode = host::kFloat,
        .displayFormat = formats,
        .editFormat = formats,
        .constantUnit = "Seconds",
    };
}

}  // namespace items::rows
