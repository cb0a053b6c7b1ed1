// The device's construction and settings data: sensor and module construction codes, the local
// operator interface, factory trim recall, alarm and saturation levels, transmitter alerts and
// model numbers, with the device-specific commands that read and write them.
#pragma once

#include "recipes/command.h"
#include "recipes/variable.h"

namespace items {

// Sensor and module construction codes, in registration order.
extern const recipes::VarDesc flange_type_code;
extern const recipes::VarDesc flange_material_code;
extern const recipes::VarDesc oring_material_code;
extern const recipes::VarDesc meter_installation_code;
extern const recipes::VarDesc drain_vent_material_code;
extern const recipes::VarDesc remote_seal_type_code;
extern const recipes::VarDesc remote_seal_fill_fluid_code;
extern const recipes::VarDesc remote_seal_isolator_material_code;
extern const recipes::VarDesc number_of_remote_seals_code;
extern const recipes::VarDesc module_fill_fluid_code;
extern const recipes::VarDesc module_isolator_material_code;
extern const recipes::VarDesc module_type_code;
extern const recipes::VarDesc module_range_code;
extern const recipes::VarDesc local_keys_mode_control_code;
extern const recipes::VarDesc module_configuration_type_code;

// Static data and sensor trims: commands 128 to 132.
extern const recipes::CommandDesc read_static_data;
extern const recipes::CommandDesc write_static_data;
extern const recipes::CommandDesc write_upper_sensor_trim;
extern const recipes::CommandDesc write_lower_sensor_trim;
extern const recipes::CommandDesc local_keys_mode_control;

// The local operator interface and commands 133 and 134.
extern const recipes::VarDesc loi_meter_type;
extern const recipes::VarDesc loi_password_protection;
extern const recipes::VarDesc loi_password;
extern const recipes::VarDesc loi_language;
extern const recipes::CommandDesc read_loi_configuration;
extern const recipes::CommandDesc write_display_language;

// Factory trim recall: command 138.
extern const recipes::VarDesc factory_trim_recall_location;
extern const recipes::CommandDesc perform_factory_trim_recall;

// Alarm and saturation levels: commands 142 to 144.
extern const recipes::VarDesc high_alarm_level;
extern const recipes::VarDesc low_alarm_level;
extern const recipes::VarDesc high_saturation_level;
extern const recipes::VarDesc low_saturation_level;
extern const recipes::VarDesc alarm_and_saturation_level_type;
extern const recipes::CommandDesc read_new_alarm_and_saturation_levels;
extern const recipes::CommandDesc write_alarm_levels;
extern const recipes::CommandDesc write_saturation_levels;

// Transmitter alerts: commands 145 to 147, and the status byte of some device-specific replies.
extern const recipes::VarDesc my_device_status;
extern const recipes::CommandDesc read_transmitter_alert_info;
extern const recipes::CommandDesc write_transmitter_alert_levels;
extern const recipes::CommandDesc write_transmitter_alert_mode;

// Model numbers: commands 148, 149 and 160 to 163.
extern const recipes::VarDesc model_number_1;
extern const recipes::VarDesc model_number_2;
extern const recipes::VarDesc model_number_3;
extern const recipes::CommandDesc read_model_number_1;
extern const recipes::CommandDesc write_model_number_1;
extern const recipes::CommandDesc read_model_number_2;
extern const recipes::CommandDesc write_model_number_2;
extern const recipes::CommandDesc read_model_number_3;
extern const recipes::CommandDesc write_model_number_3;

}  // namespace items
