// The first half of the "Manual Setup" branch: process variable, analog output, scaled variable
// and display. A linear scaled variable shows its offset and its second data pair; any other
// transfer function its low-flow cutoff and the first pair alone.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

// clang-format off

// manual_setup_hh_menu
constexpr MenuEntry kManualSetupHhMenu[] = {
    Menu("manual_setup_process_variable_hh_menu"),
    Menu("manual_setup_analog_output_hh_menu"),
    Menu("manual_setup_scaled_variable_hh_menu"),
    Menu("manual_setup_configure_display_hh_menu"),
    Menu("manual_setup_hart_hh_menu"),
    Menu("manual_setup_security_hh_menu"),
    Menu("manual_setup_device_information_hh_menu"),
};
// Each string names the MenuDesc of the same identifier. The HART, security and device information
// entries point to the menus of the second half of this branch.
constexpr MenuDesc manual_setup_hh_menu{"Manual Setup", kManualSetupHhMenu};

// manual_setup_process_variable_hh_menu
constexpr MenuEntry kManualSetupProcessVariableHhMenu[] = {
    Menu("manual_setup_process_variable_pressure_hh_menu"),
    Menu("manual_setup_process_variable_temperature_hh_menu"),
};
constexpr MenuDesc manual_setup_process_variable_hh_menu{"Process Variable", kManualSetupProcessVariableHhMenu};

// manual_setup_process_variable_pressure_hh_menu
constexpr MenuEntry kManualSetupProcessVariablePressureHhMenu[] = {
    Variable("pressure_value", DisplayValue | ReadOnly),
    Variable("upperRange_value", DisplayValue | ReadOnly),
    Variable("lowerRange_value", DisplayValue | ReadOnly),
    Variable("pressure_units", DisplayValue | ReadOnly),
    Variable("pressure_damping", DisplayValue),
    Variable("transfer_function", DisplayValue),
    Method("method_change_pressure_units"),
};
// The first four rows are read only. Damping and transfer function are displayed without ReadOnly,
// and the unit-change method comes last.
constexpr MenuDesc manual_setup_process_variable_pressure_hh_menu{"Pressure Setup", kManualSetupProcessVariablePressureHhMenu};

// manual_setup_process_variable_temperature_hh_menu
constexpr MenuEntry kManualSetupProcessVariableTemperatureHhMenu[] = {
    Variable("temperature_value", DisplayValue | ReadOnly),
    Variable("temperature_units", DisplayValue | ReadOnly),
    Method("method_change_temp_units"),
};
// Both variable rows are read only, followed by the unit-change method.
constexpr MenuDesc manual_setup_process_variable_temperature_hh_menu{"Sensor Temperature Setup", kManualSetupProcessVariableTemperatureHhMenu};

// manual_setup_analog_output_hh_menu
constexpr MenuEntry kManualSetupAnalogOutputHhMenu[] = {
    Menu("analog_output_set_range_points_hh_menu"),
    Method("applied_rerange"),
    Menu("analog_output_sensor_limits_hh_menu"),
    Menu("analog_output_readings_hh_menu"),
    Menu("alert_setup_alarm_saturation_hh_menu"),
};
// It mixes submenus with the applied_rerange method, and its last entry is the shared alarm and
// saturation menu.
constexpr MenuDesc manual_setup_analog_output_hh_menu{"Analog Output", kManualSetupAnalogOutputHhMenu};

// analog_output_set_range_points_hh_menu
constexpr MenuEntry kAnalogOutputSetRangePointsHhMenu[] = {
    Variable("primary_variable_code", ReadOnly),
    Variable("upperRange_value"),
    Variable("lowerRange_value"),
};
// Only the two range values lack ReadOnly. primary_variable_code is read only and carries no
// DisplayValue.
constexpr MenuDesc analog_output_set_range_points_hh_menu{"Set Range Points", kAnalogOutputSetRangePointsHhMenu};

// analog_output_sensor_limits_hh_menu
constexpr MenuEntry kAnalogOutputSensorLimitsHhMenu[] = {
    Resolved(DeviceVariables("UPPER_SENSOR_LIMIT", lines::kMenuBasic_423_48), DisplayValue | ReadOnly),
    Resolved(DeviceVariables("LOWER_SENSOR_LIMIT", lines::kMenuBasic_424_48), DisplayValue | ReadOnly),
    Resolved(DeviceVariables("MINIMUM_SPAN", lines::kMenuBasic_425_48), DisplayValue | ReadOnly),
};
// Each limit is a Resolved device-variable lookup with its own lines constant, displayed and read
// only.
constexpr MenuDesc analog_output_sensor_limits_hh_menu{"Sensor Limits", kAnalogOutputSensorLimitsHhMenu};

// analog_output_readings_hh_menu
constexpr MenuEntry kAnalogOutputReadingsHhMenu[] = {
    Variable("loopCurrent", ReadOnly),
    Variable("percentRange", ReadOnly),
};
// Both rows are read only but carry no DisplayValue, unlike most rows in this branch.
constexpr MenuDesc analog_output_readings_hh_menu{"Readings", kAnalogOutputReadingsHhMenu};

// manual_setup_scaled_variable_hh_menu
constexpr MenuEntry kLinearScaled[] = {
    Variable("scaled_offset", ReadOnly),
};
// These are the rows for the otherwise case of kIfScaledIsLinear.
constexpr MenuEntry kSquareRootScaled[] = {
    Variable("scaled_low_flow_cutoff_mode", ReadOnly),
    Variable("scaled_low_flow_cutoff", ReadOnly),
};
// When scaled_transfer_function is 0, the menu shows kLinearScaled; any other value shows
// kSquareRootScaled. So 0 gives the offset row alone, and 1 gives both cutoff rows.
constexpr MenuCondition kIfScaledIsLinear{"scaled_transfer_function", 0, kLinearScaled, kSquareRootScaled};
// The If row sits after scaled_transfer_function, so the rows it adds follow the variable they
// test and come before the configure method.
constexpr MenuEntry kManualSetupScaledVariableHhMenu[] = {
    Menu("scaled_data_pairs_hh_menu"),
    Variable("scaled_units_string_long", ReadOnly),
    Variable("scaled_transfer_function", ReadOnly),
    If(kIfScaledIsLinear),
    Method("configure_scaled_variable_method"),
};
// Guided Setup lists this same menu by name.
constexpr MenuDesc manual_setup_scaled_variable_hh_menu{"Scaled Variable", kManualSetupScaledVariableHhMenu};

// scaled_data_pairs_hh_menu
constexpr MenuEntry kSecondDataPair[] = {
    Variable("scaled_point_x_2", DisplayValue | ReadOnly),
    Variable("scaled_point_y_2", DisplayValue | ReadOnly),
};
// There is no otherwise array, so for a non-zero transfer function this menu shows only the first
// data pair.
constexpr MenuCondition kIfScaledIsLinearSecondPair{"scaled_transfer_function", 0, kSecondDataPair};
constexpr MenuEntry kScaledDataPairsHhMenu[] = {
    Variable("scaled_point_x_1", DisplayValue | ReadOnly),
    Variable("scaled_point_y_1", DisplayValue | ReadOnly),
    If(kIfScaledIsLinearSecondPair),
};
// It is reached from the Scaled Variable menu through its first entry.
constexpr MenuDesc scaled_data_pairs_hh_menu{"SV Data Points", kScaledDataPairsHhMenu};

// manual_setup_configure_display_hh_menu
constexpr MenuEntry kManualSetupConfigureDisplayHhMenu[] = {
    Variable("lcd_display_codes", DisplayValue),
    Variable("loi_language", DisplayValue),
};
// It has the same variables as the guided display menu, here with DisplayValue on both.
constexpr MenuDesc manual_setup_configure_display_hh_menu{"Display", kManualSetupConfigureDisplayHhMenu};

// clang-format on

}  // namespace menus
