// The pressure measurement: the pressure value, its sensor limits, minimum span and damping, the
// pressure units (of the value, the alerts and the sensor trim) and the pressure unit relation.
#pragma once

#include "recipes/relation.h"
#include "recipes/variable.h"

namespace items {

extern const recipes::VarDesc pressure_value;
extern const recipes::VarDesc pressure_usl;
extern const recipes::VarDesc pressure_lsl;
extern const recipes::VarDesc pressure_damping;
extern const recipes::VarDesc pressure_minSpan;
extern const recipes::VarDesc pressure_units;
extern const recipes::VarDesc pressure_alert_units;
extern const recipes::VarDesc pressure_trim_units;

extern const recipes::UnitRelationDesc pressure_relation;

}  // namespace items
