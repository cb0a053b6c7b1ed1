// The device variables by their HART codes: the item arrays that map a code to the record of its
// device variable, the percent-of-range and analog-output device variables with their records,
// the scaled variable's record, the two arrays of configuration variables and the local choice
// variables of the methods.
#pragma once

#include "recipes/item_array.h"
#include "recipes/record.h"
#include "recipes/relation.h"
#include "recipes/variable.h"

namespace items {

// The records of the device variables by code; deviceVariables and burstVariables also follow
// the current mapping of the four dynamic variables (codes 246 to 249).
extern const recipes::ArrayDesc pvVariables;
extern const recipes::ArrayDesc mappableVariables;
extern const recipes::ArrayDesc trimVariables;
extern const recipes::ArrayDesc alertVariables;
extern const recipes::ArrayDesc deviceVariables;
extern const recipes::ArrayDesc burstVariables;

// The device variable whose alert settings commands 145 to 147 carry.
extern const recipes::VarDesc device_variable_alert_code;

// The percent of range (code 244).
extern const recipes::VarDesc percent_range_usl;
extern const recipes::VarDesc percent_range_lsl;
extern const recipes::VarDesc percent_range_units;
extern const recipes::CollectionDesc devPercentRange;

// The analog output (code 245).
extern const recipes::VarDesc ao_value;
extern const recipes::VarDesc ao_units;
extern const recipes::UnitRelationDesc ao_relation;
extern const recipes::CollectionDesc devAO;

// The scaled variable (code 2).
extern const recipes::CollectionDesc devScaled;

// Configuration variables under a fixed index.
extern const recipes::ArrayDesc factory_protection_array;
extern const recipes::ArrayDesc loop_warning_variables;

// The local choices of the methods.
extern const recipes::VarDesc alarm_saturation_type_local;
extern const recipes::VarDesc alarm_saturation_type_ext_local;
extern const recipes::VarDesc perform_loop_characterization;

}  // namespace items
