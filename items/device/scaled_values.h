// The scaled variable's value, limits, damping and minimum span, its user-defined unit and the unit
// relation of the values in that unit.
#pragma once

#include "recipes/relation.h"
#include "recipes/variable.h"

namespace items {

extern const recipes::VarDesc scaled_value;
extern const recipes::VarDesc scaled_usl;
extern const recipes::VarDesc scaled_lsl;
extern const recipes::VarDesc scaled_damping;
extern const recipes::VarDesc scaled_minSpan;
extern const recipes::VarDesc scaled_variable_units;

// A unit relation, whatever its name says.
extern const recipes::UnitRelationDesc scaled_units_refresh;

}  // namespace items
