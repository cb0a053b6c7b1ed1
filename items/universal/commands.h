// The standard HART commands of the universal and common-practice libraries, as descriptions
// for the one command routine (recipes::ComputeCommand).
#pragma once

#include "recipes/command.h"

namespace items {

// Identity.
extern const recipes::CommandDesc read_unique_identifier;
extern const recipes::CommandDesc read_unique_identifier_with_tag;
// Primary-variable reads.
extern const recipes::CommandDesc read_pv;
extern const recipes::CommandDesc read_pv_current_and_percent_range;
extern const recipes::CommandDesc read_dynamic_variables_and_pv_current;
// Polling address and PV information.
extern const recipes::CommandDesc write_polling_address;
extern const recipes::CommandDesc read_pv_sensor_info;
extern const recipes::CommandDesc read_pv_output_info;
// Message, tag, descriptor, date and final assembly number.
extern const recipes::CommandDesc read_message;
extern const recipes::CommandDesc write_message;
extern const recipes::CommandDesc read_tag_descriptor_date;
extern const recipes::CommandDesc write_tag_descriptor_date;
extern const recipes::CommandDesc read_final_assembly_number;
extern const recipes::CommandDesc write_final_assembly_number;
// Device-variable reads.
extern const recipes::CommandDesc read_device_variables;
extern const recipes::CommandDesc read_device_variable_information;
extern const recipes::CommandDesc read_all_dynamic_variables;
// PV configuration writes.
extern const recipes::CommandDesc write_pv_damping_value;
extern const recipes::CommandDesc write_pv_range_values;
extern const recipes::CommandDesc set_pv_upper_range_value;
extern const recipes::CommandDesc set_pv_lower_range_value;
extern const recipes::CommandDesc write_pv_units;
extern const recipes::CommandDesc write_pv_transfer_function;
// Device actions and status.
extern const recipes::CommandDesc reset_configuration_change_flag;
extern const recipes::CommandDesc enter_exit_fixed_pv_current_mode;
extern const recipes::CommandDesc perform_self_test;
extern const recipes::CommandDesc perform_device_reset;
extern const recipes::CommandDesc set_pv_zero;
extern const recipes::CommandDesc trim_pv_current_dac_zero;
extern const recipes::CommandDesc trim_pv_current_dac_gain;
extern const recipes::CommandDesc read_additional_device_status;
// Device-variable configuration.
extern const recipes::CommandDesc read_device_variable_assignments;
extern const recipes::CommandDesc write_device_variable_assignments;
extern const recipes::CommandDesc set_device_variable_zero;
extern const recipes::CommandDesc write_device_variable_units;
extern const recipes::CommandDesc write_device_variable_damping_value;
extern const recipes::CommandDesc write_number_of_response_preambles;
// Burst mode.
extern const recipes::CommandDesc write_burst_device_variables;
extern const recipes::CommandDesc write_burst_command_number;
extern const recipes::CommandDesc burst_mode_control;

}  // namespace items
