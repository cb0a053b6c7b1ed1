// The local display and buttons, the power-advisory notification, the power-consumption
// diagnostic, the loop characterization and terminal-voltage diagnostics, and the transmitter's
// feature flags, whose values decide at every request which of these items are valid.
#pragma once

#include "recipes/command.h"
#include "recipes/variable.h"

namespace items {

// The local display and the external buttons.
extern const recipes::VarDesc lcd_display_codes;
extern const recipes::VarDesc external_buttons_assigment;
extern const recipes::CommandDesc read_additional_static_data;
extern const recipes::CommandDesc write_lcd_display_code;
extern const recipes::CommandDesc write_loi_password_protection;

// The power-advisory notification and the power-consumption diagnostic.
extern const recipes::VarDesc power_advisory_diagnostic_notification;
extern const recipes::VarDesc cleared_diagnostic_events;
extern const recipes::VarDesc power_consumption_diagnostic_mode;
extern const recipes::CommandDesc read_selectable_notification_codes;
extern const recipes::CommandDesc write_selectable_notification_codes;
extern const recipes::CommandDesc clear_notification;
extern const recipes::CommandDesc read_power_consumption_diagnostic_mode;
extern const recipes::CommandDesc write_power_consumption_diagnostic_mode;

// The loop characterization, its baselines and the terminal voltage with its deviation limits.
extern const recipes::VarDesc loop_resistance_previous;
extern const recipes::VarDesc loop_resistance_last;
extern const recipes::VarDesc supply_voltage_last;
extern const recipes::VarDesc supply_voltage_previous;
extern const recipes::VarDesc terminal_voltage;
extern const recipes::VarDesc terminal_voltage_deviation;
extern const recipes::VarDesc minimum_terminal_voltage_deviation_limit;
extern const recipes::VarDesc maximum_terminal_voltage_deviation_limit;
extern const recipes::VarDesc operating_region_configuration_mode;
extern const recipes::CommandDesc enter_off_line_loop_characterization_mode;
extern const recipes::CommandDesc cmd_read_loop_baselines;
extern const recipes::CommandDesc read_loop_diagnostics_values;
extern const recipes::CommandDesc read_terminal_voltage_deviation;
extern const recipes::CommandDesc write_terminal_voltage_deviation;
extern const recipes::CommandDesc read_terminal_voltage_deviation_limits;

// The feature flags and the command that reads them.
extern const recipes::VarDesc alerts_device_configuration;
extern const recipes::VarDesc power_advisory_device_configuration;
extern const recipes::VarDesc display_language_device_configuration;
extern const recipes::VarDesc power_consumption_device_configuration;
extern const recipes::CommandDesc read_transmitter_features;

}  // namespace items
