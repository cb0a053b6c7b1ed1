// The configuration of the scaled variable and the low-flow cutoffs: the analog output's own
// cutoff, the scaled variable's transfer function, custom unit texts, data points, linear offset
// and low-flow cutoff, with their records, item array, refresh relations and commands.
#pragma once

#include "recipes/command.h"
#include "recipes/item_array.h"
#include "recipes/record.h"
#include "recipes/relation.h"
#include "recipes/variable.h"

namespace items {

// The analog output's low-flow cutoff.
extern const recipes::VarDesc ao_low_flow_cutoff;
extern const recipes::VarDesc ao_low_flow_cutoff_mode;
extern const recipes::CommandDesc read_ao_low_flow_cutoff;
extern const recipes::CommandDesc write_ao_low_flow_cutoff;

// The transfer function, the custom unit texts and the command that reads both.
extern const recipes::VarDesc scaled_transfer_function;
extern const recipes::VarDesc scaled_transfer_function_ext_local;
extern const recipes::VarDesc scaled_units_string_star;
extern const recipes::VarDesc scaled_units_string_short;
extern const recipes::VarDesc scaled_units_string_long;
extern const recipes::RefreshRelationDesc scaled_units_string_short_refresh;
extern const recipes::RefreshRelationDesc scaled_units_string_refresh;
extern const recipes::CommandDesc write_scaled_transfer_function;
extern const recipes::CommandDesc read_scaled_data;
extern const recipes::CommandDesc write_scaled_string;

// The two data points, their records and array, the commands that carry one pair, and the linear
// offset.
extern const recipes::VarDesc scaled_index;
extern const recipes::VarDesc scaled_max_index;
extern const recipes::VarDesc scaled_index_used;
extern const recipes::VarDesc scaled_point_x_1;
extern const recipes::VarDesc scaled_point_x_2;
extern const recipes::VarDesc scaled_point_y_1;
extern const recipes::VarDesc scaled_point_y_2;
extern const recipes::CollectionDesc scaled_point_1;
extern const recipes::CollectionDesc scaled_point_2;
extern const recipes::ArrayDesc scaled_data_points;
extern const recipes::CommandDesc write_scaled_data_pair;
extern const recipes::CommandDesc scaled_data_pair;
extern const recipes::VarDesc scaled_offset;
extern const recipes::CommandDesc write_scaled_offset;
extern const recipes::CommandDesc read_scaled_offset;

// The scaled variable's low-flow cutoff.
extern const recipes::VarDesc scaled_low_flow_cutoff;
extern const recipes::VarDesc scaled_low_flow_cutoff_mode;
extern const recipes::CommandDesc write_scaled_low_flow_cutoff;
extern const recipes::CommandDesc read_scaled_low_flow_cutoff;
extern const recipes::CommandDesc write_scaled_low_flow_cutoff_mode;

}  // namespace items
