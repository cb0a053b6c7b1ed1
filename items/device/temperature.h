// The sensor temperature device variable: its value, limits, damping, minimum span and unit, its
// alert settings, the unit relation of the values in its unit, and its record.
#pragma once

#include "recipes/record.h"
#include "recipes/relation.h"
#include "recipes/variable.h"

namespace items {

extern const recipes::VarDesc temperature_value;
extern const recipes::VarDesc sensor_temperature_usl;
extern const recipes::VarDesc sensor_temperature_lsl;
extern const recipes::VarDesc temperature_damping;
extern const recipes::VarDesc temperature_minSpan;
extern const recipes::VarDesc temperature_units;

// Valid while the device's alerts are enabled.
extern const recipes::VarDesc temperature_alert_units;
extern const recipes::VarDesc temperature_alert_mode;
extern const recipes::VarDesc temperature_alert_hi_level;
extern const recipes::VarDesc temperature_alert_low_level;

extern const recipes::UnitRelationDesc temperature_relation;

extern const recipes::CollectionDesc devTemperature;

}  // namespace items
