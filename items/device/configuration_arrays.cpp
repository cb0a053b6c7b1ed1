// Two arrays that list configuration variables under a fixed index: what the factory protects,
// and what a change of which puts the loop at risk. Every element names a variable and has
// neither a description nor a help.
#include "items/device/device_variables.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {

// Pairs fixed indexes with configuration variables named through VariableRef. The
// factory-protection table runs 0 to 36 and the loop-warning table 0 to 19, each without a gap.
// Several variables appear in both tables under different indexes, such as high_alarm_level at 12
// and 4 or scaled_offset at 18 and 18, so an index means something only within its own array.
constexpr ElementDesc kFactoryProtection[] = {
    {0,  VariableRef("model_number_1")},
    {1,  VariableRef("model_number_2")},
    {2,  VariableRef("model_number_3")},
    {3,  VariableRef("drain_vent_material_code")},
    {4,  VariableRef("final_assembly_number")},
    {5,  VariableRef("flange_material_code")},
    {6,  VariableRef("flange_type_code")},
    {7,  VariableRef("number_of_remote_seals_code")},
    {8,  VariableRef("oring_material_code")},
    {9,  VariableRef("remote_seal_fill_fluid_code")},
    {10, VariableRef("remote_seal_isolator_material_code")},
    {11, VariableRef("remote_seal_type_code")},
    {12, VariableRef("high_alarm_level")},
    {13, VariableRef("low_alarm_level")},
    {14, VariableRef("high_saturation_level")},
    {15, VariableRef("low_saturation_level")},
    {16, VariableRef("scaled_transfer_function")},
    {17, VariableRef("scaled_variable_units")},
    {18, VariableRef("scaled_offset")},
    {19, VariableRef("scaled_low_flow_cutoff_mode")},
    {20, VariableRef("scaled_low_flow_cutoff")},
    {21, VariableRef("scaled_point_x_1")},
    {22, VariableRef("scaled_point_x_2")},
    {23, VariableRef("scaled_point_y_1")},
    {24, VariableRef("scaled_point_y_2")},
    {25, VariableRef("pressure_alert_mode")},
    {26, VariableRef("pressure_alert_hi_level")},
    {27, VariableRef("pressure_alert_low_level")},
    {28, VariableRef("temperature_alert_mode")},
    {29, VariableRef("temperature_alert_hi_level")},
    {30, VariableRef("temperature_alert_low_level")},
    {31, VariableRef("terminal_voltage_deviation")},
    {32, VariableRef("power_advisory_diagnostic_notification")},
    {33, VariableRef("loop_resistance_last")},
    {34, VariableRef("loop_resistance_previous")},
    {35, VariableRef("supply_voltage_last")},
    {36, VariableRef("supply_voltage_previous")},
};

// The names must match the variables exactly as spelled, including the mixed-case lowerRange_value
// and upperRange_value. primary_variable_code and polling_address appear only here, not in the
// factory table.
constexpr ElementDesc kLoopWarning[] = {
    {0,  VariableRef("transfer_function")},
    {1,  VariableRef("scaled_transfer_function")},
    {2,  VariableRef("polling_address")},
    {3,  VariableRef("primary_variable_code")},
    {4,  VariableRef("high_alarm_level")},
    {5,  VariableRef("low_alarm_level")},
    {6,  VariableRef("high_saturation_level")},
    {7,  VariableRef("low_saturation_level")},
    {8,  VariableRef("pressure_damping")},
    {9,  VariableRef("pressure_units")},
    {10, VariableRef("lowerRange_value")},
    {11, VariableRef("upperRange_value")},
    {12, VariableRef("scaled_low_flow_cutoff_mode")},
    {13, VariableRef("scaled_low_flow_cutoff")},
    {14, VariableRef("scaled_point_x_1")},
    {15, VariableRef("scaled_point_x_2")},
    {16, VariableRef("scaled_point_y_1")},
    {17, VariableRef("scaled_point_y_2")},
    {18, VariableRef("scaled_offset")},
    {19, VariableRef("temperature_units")},
};

}  // namespace

// Each array takes its elements from the table above. Adding a variable means adding a row with
// the next unused index in that table.
constexpr ArrayDesc factory_protection_array{.name = "factory_protection_array", .elements = kFactoryProtection};
constexpr ArrayDesc loop_warning_variables{.name = "loop_warning_variables", .elements = kLoopWarning};

// clang-format on

}  // namespace items
