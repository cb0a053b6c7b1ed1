// The analog loop, the range values and the records of the dynamic variables: their variables,
// records, item array and the range unit relation.
#pragma once

#include "recipes/item_array.h"
#include "recipes/record.h"
#include "recipes/relation.h"
#include "recipes/variable.h"

namespace items {

// The loop and analog-output variables.
extern const recipes::VarDesc loopCurrent;
extern const recipes::VarDesc loop_alarm_code;
extern const recipes::VarDesc loop_flags;
extern const recipes::VarDesc percentRange;
extern const recipes::VarDesc transfer_function;

// The range values, with the formats of the quantity that the primary variable carries.
extern const recipes::VarDesc upperRange_value;
extern const recipes::VarDesc lowerRange_value;

// The placeholders that stand where a device variable has no variable of its own.
extern const recipes::VarDesc dummy_variable;
extern const recipes::VarDesc dummy_variable_float;
extern const recipes::VarDesc dummy_variable_unsigned_3;

// Records.
extern const recipes::CollectionDesc analog_io;
extern const recipes::CollectionDesc scaling;
extern const recipes::CollectionDesc primary_variable;
extern const recipes::CollectionDesc secondary_variable;
extern const recipes::CollectionDesc tertiary_variable;
extern const recipes::CollectionDesc quaternary_variable;
extern const recipes::CollectionDesc scratchData;

// The four dynamic-variable records by position.
extern const recipes::ArrayDesc dynamic_variables;

// The unit of the range values: that of the device variable mapped to the primary variable.
extern const recipes::UnitRelationDesc pv_units_relation;

}  // namespace items
