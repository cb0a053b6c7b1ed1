// The sensor trim and the alerts of the pressure device variable, and its record, which names
// them together with the pressure measurement and status variables.
#pragma once

#include "recipes/record.h"
#include "recipes/variable.h"

namespace items {

// The points of the last lower and upper sensor trim.
extern const recipes::VarDesc pressure_lower_trim_point;
extern const recipes::VarDesc pressure_upper_trim_point;

// Which trim points the device supports, and the limits it sets on them.
extern const recipes::VarDesc pressure_trim_support;
extern const recipes::VarDesc pressure_minimumLTP;
extern const recipes::VarDesc pressure_maximumLTP;
extern const recipes::VarDesc pressure_minimumUTP;
extern const recipes::VarDesc pressure_maximumUTP;
extern const recipes::VarDesc pressure_minimum_trim_diff;

// The pressure alert, valid while the device's alerts are enabled.
extern const recipes::VarDesc pressure_alert_mode;
extern const recipes::VarDesc pressure_alert_hi_level;
extern const recipes::VarDesc pressure_alert_low_level;

extern const recipes::CollectionDesc devPressure;

}  // namespace items
