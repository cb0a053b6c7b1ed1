// The device's 67 menus and its one edit display, as descriptions for the menu routine and the
// edit-display routine (recipes::ComputeMenu, recipes::ComputeEditDisplay).
#pragma once

#include "recipes/menu.h"

namespace menus {

// The top menus: the root, the hot key and the variables written on upload.
extern const recipes::MenuDesc upload_variables;
// Three submenus in order, process_variables_root_menu, device_root_menu and diagnostic_root_menu,
// each named by that string; its label carries alternatives for other languages, each after a tag
// set between bars.
extern const recipes::MenuDesc root_menu;
// Its one entry is EditDisplay("rerange"), which names the edit display declared at the end of
// this header.
extern const recipes::MenuDesc hot_key;
// Overview.
extern const recipes::MenuDesc process_variables_root_menu;
// Same six entries as process_variables_root_menu, in an array of its own because its resolved
// primary-value entry takes the problem-lines row kMenuBasic_73_48 instead of kMenuBasic_56_48.
extern const recipes::MenuDesc process_variables_root_wha_menu;
// Two methods, then device_status and the five device_specific_status variables, read-only but
// without DisplayValue; active_alerts_hh_menu repeats these eight entries with DisplayValue added.
extern const recipes::MenuDesc device_status_hh_menu;
// Reached from both Overview menus; for identification, flange and remote seal it opens the _ro
// declarations, not the plain ones.
extern const recipes::MenuDesc device_information_hh_menu;
extern const recipes::MenuDesc device_information_alarm_levels_hh_menu;
// Three read-only variables, then a conditional entry built from loi_meter_type and the value 1,
// whose one entry is security_loi_hh_menu.
extern const recipes::MenuDesc device_information_security_hh_menu;
// Holds only loi_password_protection, read-only; in the Overview branch it is reached through the
// condition in device_information_security_hh_menu.
extern const recipes::MenuDesc security_loi_hh_menu;
// Configure, guided setup and basic setup.
extern const recipes::MenuDesc device_root_menu;
extern const recipes::MenuDesc device_root_wha_menu;
extern const recipes::MenuDesc guided_setup_hh_menu;
extern const recipes::MenuDesc basic_setup_hh_menu;
extern const recipes::MenuDesc basic_setup_device_tagging_hh_menu;
extern const recipes::MenuDesc basic_setup_units_of_measure_damping_hh_menu;
extern const recipes::MenuDesc basic_setup_units_of_measure_hh_menu;
extern const recipes::MenuDesc basic_setup_variable_mapping_hh_menu;
extern const recipes::MenuDesc basic_setup_analog_output_hh_menu;
extern const recipes::MenuDesc guided_setup_configure_display_hh_menu;
extern const recipes::MenuDesc guided_setup_configure_burst_mode_hh_menu;
// Manual setup: process variable, analog output, scaled variable and display.
extern const recipes::MenuDesc manual_setup_hh_menu;
extern const recipes::MenuDesc manual_setup_process_variable_hh_menu;
extern const recipes::MenuDesc manual_setup_process_variable_pressure_hh_menu;
extern const recipes::MenuDesc manual_setup_process_variable_temperature_hh_menu;
extern const recipes::MenuDesc manual_setup_analog_output_hh_menu;
extern const recipes::MenuDesc analog_output_set_range_points_hh_menu;
extern const recipes::MenuDesc analog_output_sensor_limits_hh_menu;
extern const recipes::MenuDesc analog_output_readings_hh_menu;
extern const recipes::MenuDesc manual_setup_scaled_variable_hh_menu;
extern const recipes::MenuDesc scaled_data_pairs_hh_menu;
extern const recipes::MenuDesc manual_setup_configure_display_hh_menu;
// Manual setup: HART, security and device information; the read-only identification menus.
extern const recipes::MenuDesc manual_setup_hart_hh_menu;
extern const recipes::MenuDesc manual_setup_hart_variable_mapping_hh_menu;
extern const recipes::MenuDesc manual_setup_hart_communication_settings_hh_menu;
extern const recipes::MenuDesc manual_setup_burst_mode_configuration_hh_menu;
extern const recipes::MenuDesc configure_burst_mode_variables_hh_menu;
// Also linked from maintenance_hh_menu in the Service Tools branch, so changes here show up in
// both places.
extern const recipes::MenuDesc manual_setup_security_hh_menu;
extern const recipes::MenuDesc manual_setup_security_loi_hh_menu;
extern const recipes::MenuDesc manual_setup_device_information_hh_menu;
extern const recipes::MenuDesc device_information_identification_hh_menu;
// The _ro pairs here and below are what device_information_hh_menu opens; menu_rows.h offers
// WithReadOnly to build such a twin, the same entries in the same order with ReadOnly added to
// each.
extern const recipes::MenuDesc device_information_identification_hh_menu_ro;
extern const recipes::MenuDesc model_numbers_hh_menu;
extern const recipes::MenuDesc model_numbers_hh_menu_ro;
// Device information, sensor and alert setup.
extern const recipes::MenuDesc device_information_revisions_hh_menu;
extern const recipes::MenuDesc sensor_information_hh_menu;
extern const recipes::MenuDesc manual_setup_sensor_information_hh_menu;
extern const recipes::MenuDesc flange_information_hh_menu;
extern const recipes::MenuDesc flange_information_hh_menu_ro;
extern const recipes::MenuDesc remote_seal_information_hh_menu;
extern const recipes::MenuDesc remote_seal_information_hh_menu_ro;
extern const recipes::MenuDesc alert_setup_hh_menu;
extern const recipes::MenuDesc alert_setup_alarm_saturation_hh_menu;
// Service tools.
extern const recipes::MenuDesc diagnostic_root_menu;
// Shares the entry array of diagnostic_root_menu, so both always list the same four submenus in
// the same order.
extern const recipes::MenuDesc diagnostic_root_wha_menu;
extern const recipes::MenuDesc active_alerts_hh_menu;
extern const recipes::MenuDesc variables_hh_menu;
extern const recipes::MenuDesc variables_pressure_hh_menu;
extern const recipes::MenuDesc variables_scaled_variable_hh_menu;
extern const recipes::MenuDesc variables_analog_output_hh_menu;
extern const recipes::MenuDesc variables_percent_range_hh_menu;
extern const recipes::MenuDesc variables_sensor_temperature_hh_menu;
extern const recipes::MenuDesc maintenance_hh_menu;
extern const recipes::MenuDesc pressure_calibration_hh_menu;
extern const recipes::MenuDesc last_calibration_points_hh_menu;
// Three resolved deviceVariables entries, each paired with its own problem-lines row, 1191 to
// 1193.
extern const recipes::MenuDesc calibration_sensor_limits_hh_menu;
// Its one entry is the transmitter_loop_test method; diagnostic_root_menu lists it last.
extern const recipes::MenuDesc simulate_hh_menu;

// The edit display of the range values.
extern const recipes::EditDisplayDesc rerange;

}  // namespace menus
