// The variables of the universal and common-practice libraries that identify the device and
// carry its status, revisions, tag, mapping codes and burst settings.
#pragma once

#include "recipes/variable.h"

namespace items {

// Identity enumerations.
extern const recipes::VarDesc manufacturer_id;
extern const recipes::VarDesc private_label_distributor;
extern const recipes::VarDesc device_type;
extern const recipes::VarDesc write_protect;
extern const recipes::VarDesc physical_signaling_code;
extern const recipes::VarDesc operatingMode;
extern const recipes::VarDesc loop_current_mode;
extern const recipes::VarDesc device_flags;
extern const recipes::VarDesc burst_mode_select;

// Revisions and numbers.
extern const recipes::VarDesc request_preambles;
extern const recipes::VarDesc universal_revision;
extern const recipes::VarDesc transmitter_revision;
extern const recipes::VarDesc software_revision;
extern const recipes::VarDesc hardware_revision;
extern const recipes::VarDesc device_id;
extern const recipes::VarDesc response_preambles;
extern const recipes::VarDesc polling_address;
extern const recipes::VarDesc final_assembly_number;

// The status bytes at the head of every reply.
extern const recipes::VarDesc response_code;
extern const recipes::VarDesc comm_status;
extern const recipes::VarDesc device_status;

// The device-specific status bytes.
extern const recipes::VarDesc device_specific_status_0;
extern const recipes::VarDesc device_specific_status_1;
extern const recipes::VarDesc device_specific_status_2;
extern const recipes::VarDesc device_specific_status_3;
extern const recipes::VarDesc device_specific_status_4;

// Tag, message, descriptor and date.
extern const recipes::VarDesc tag;
extern const recipes::VarDesc message;
extern const recipes::VarDesc descriptor;
extern const recipes::VarDesc date;

// Device-variable mapping and burst settings.
extern const recipes::VarDesc device_variable_code_1;
extern const recipes::VarDesc device_variable_code_2;
extern const recipes::VarDesc device_variable_code_3;
extern const recipes::VarDesc device_variable_code_4;
extern const recipes::VarDesc primary_variable_code;
extern const recipes::VarDesc secondary_variable_code;
extern const recipes::VarDesc tertiary_variable_code;
extern const recipes::VarDesc quaternary_variable_code;
extern const recipes::VarDesc device_variable_code;
extern const recipes::VarDesc burst_variable_code_1;
extern const recipes::VarDesc burst_variable_code_2;
extern const recipes::VarDesc burst_variable_code_3;
extern const recipes::VarDesc burst_variable_code_4;
extern const recipes::VarDesc burst_command_number;

}  // namespace items
