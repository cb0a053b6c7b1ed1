// The status variables of the device variables: data quality, limit status, device-family status
// and, for the measured device variables, classification, device family and sensor serial number.
// Every device variable states them alike; they are one family of rows, one row per device variable.
#pragma once

#include "recipes/variable.h"

namespace items {

// Pressure.
extern const recipes::VarDesc pressure_data_quality;
extern const recipes::VarDesc pressure_limit_status;
extern const recipes::VarDesc pressure_family_status;
extern const recipes::VarDesc pressure_classification;
extern const recipes::VarDesc pressure_family;
extern const recipes::VarDesc pressure_serialNum;

// Sensor temperature.
extern const recipes::VarDesc temperature_data_quality;
extern const recipes::VarDesc temperature_limit_status;
extern const recipes::VarDesc temperature_family_status;
extern const recipes::VarDesc temperature_classification;
extern const recipes::VarDesc temperature_family;
extern const recipes::VarDesc temperature_serialNum;

// Scaled variable.
extern const recipes::VarDesc scaled_data_quality;
extern const recipes::VarDesc scaled_limit_status;
extern const recipes::VarDesc scaled_family_status;
extern const recipes::VarDesc scaled_classification;
extern const recipes::VarDesc scaled_family;
extern const recipes::VarDesc scaled_serialNum;

// Percent of range and analog output: the first three only, their data quality read only.
extern const recipes::VarDesc percent_range_data_quality;
extern const recipes::VarDesc percent_range_limit_status;
extern const recipes::VarDesc percent_range_family_status;
extern const recipes::VarDesc ao_data_quality;
extern const recipes::VarDesc ao_limit_status;
extern const recipes::VarDesc ao_family_status;

}  // namespace items
