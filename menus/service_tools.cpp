// The "Service Tools" branch: active alerts, the values of the device variables, maintenance and
// the loop test.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

// clang-format off

// diagnostic_root_menu
constexpr MenuEntry kDiagnosticRootMenu[] = {
    Menu("active_alerts_hh_menu"),
    Menu("variables_hh_menu"),
    Menu("maintenance_hh_menu"),
    Menu("simulate_hh_menu"),
};
// diagnostic_root_wha_menu below reuses this array, so any edit here changes both menus; sharing
// works because these entries hold no resolved reference that would need a per-site problem-lines
// row.
constexpr MenuDesc diagnostic_root_menu{"Service Tools", kDiagnosticRootMenu};

// diagnostic_root_wha_menu: the entries of diagnostic_root_menu.
constexpr MenuDesc diagnostic_root_wha_menu{"Service Tools", kDiagnosticRootMenu};

// active_alerts_hh_menu
constexpr MenuEntry kActiveAlertsHhMenu[] = {
    Method("refresh_alerts"),
    Method("clear_configuration_changed_status_method"),
    Variable("device_status", DisplayValue | ReadOnly),
    Variable("device_specific_status_0", DisplayValue | ReadOnly),
    Variable("device_specific_status_1", DisplayValue | ReadOnly),
    Variable("device_specific_status_2", DisplayValue | ReadOnly),
    Variable("device_specific_status_3", DisplayValue | ReadOnly),
    Variable("device_specific_status_4", DisplayValue | ReadOnly),
};
// The same eight entries as device_status_hh_menu in Overview, with DisplayValue added to each
// status variable.
constexpr MenuDesc active_alerts_hh_menu{"Active Alerts", kActiveAlertsHhMenu};

// variables_hh_menu
constexpr MenuEntry kVariablesHhMenu[] = {
    Menu("variables_pressure_hh_menu"),
    Menu("variables_scaled_variable_hh_menu"),
    Menu("variables_analog_output_hh_menu"),
    Menu("variables_percent_range_hh_menu"),
    Menu("variables_sensor_temperature_hh_menu"),
};
// Five submenus, each holding a single variable marked DisplayValue and ReadOnly.
constexpr MenuDesc variables_hh_menu{"Variables", kVariablesHhMenu};

// variables_pressure_hh_menu
constexpr MenuEntry kVariablesPressureHhMenu[] = {
    Variable("pressure_value", DisplayValue | ReadOnly),
};
constexpr MenuDesc variables_pressure_hh_menu{"Pressure", kVariablesPressureHhMenu};

// variables_scaled_variable_hh_menu
constexpr MenuEntry kVariablesScaledVariableHhMenu[] = {
    Variable("scaled_value", DisplayValue | ReadOnly),
};
constexpr MenuDesc variables_scaled_variable_hh_menu{"Scaled Variable", kVariablesScaledVariableHhMenu};

// variables_analog_output_hh_menu
constexpr MenuEntry kVariablesAnalogOutputHhMenu[] = {
    Variable("loopCurrent", DisplayValue | ReadOnly),
};
constexpr MenuDesc variables_analog_output_hh_menu{"Analog Output", kVariablesAnalogOutputHhMenu};

// variables_percent_range_hh_menu
constexpr MenuEntry kVariablesPercentRangeHhMenu[] = {
    Variable("percentRange", DisplayValue | ReadOnly),
};
constexpr MenuDesc variables_percent_range_hh_menu{"Percent of Range", kVariablesPercentRangeHhMenu};

// variables_sensor_temperature_hh_menu
constexpr MenuEntry kVariablesSensorTemperatureHhMenu[] = {
    Variable("temperature_value", DisplayValue | ReadOnly),
};
constexpr MenuDesc variables_sensor_temperature_hh_menu{"Sensor Temperature", kVariablesSensorTemperatureHhMenu};

// maintenance_hh_menu
constexpr MenuEntry kMaintenanceHhMenu[] = {
    Menu("pressure_calibration_hh_menu"),
    Method("analog_output_calibration_method"),
    Method("factory_trim_recall_method"),
    Menu("manual_setup_security_hh_menu"),
    Method("device_master_reset"),
};
// Links manual_setup_security_hh_menu rather than Overview's read-only
// device_information_security_hh_menu, and ends with the device_master_reset method.
constexpr MenuDesc maintenance_hh_menu{"Maintenance", kMaintenanceHhMenu};

// pressure_calibration_hh_menu
constexpr MenuEntry kPressureCalibrationHhMenu[] = {
    Method("upper_trim"),
    Method("lower_trim"),
    Method("zero_trim"),
    Variable("pressure_damping", DisplayValue),
    Variable("transfer_function", DisplayValue),
    Menu("last_calibration_points_hh_menu"),
    Menu("calibration_sensor_limits_hh_menu"),
};
// pressure_damping and transfer_function are the only variables in this file marked DisplayValue
// without ReadOnly; the three trim methods come before them.
constexpr MenuDesc pressure_calibration_hh_menu{"Pressure Calibration", kPressureCalibrationHhMenu};

// last_calibration_points_hh_menu
constexpr MenuEntry kLastCalibrationPointsHhMenu[] = {
    Variable("pressure_upper_trim_point", DisplayValue | ReadOnly),
    Variable("pressure_lower_trim_point", DisplayValue | ReadOnly),
};
// Two read-only variables, the upper trim point before the lower, in the same order as the upper
// and lower trim methods of pressure_calibration_hh_menu.
constexpr MenuDesc last_calibration_points_hh_menu{"Last Calibration Points", kLastCalibrationPointsHhMenu};

// calibration_sensor_limits_hh_menu
constexpr MenuEntry kCalibrationSensorLimitsHhMenu[] = {
    Resolved(DeviceVariables("UPPER_SENSOR_LIMIT", lines::kMenuBasic_1191_48), DisplayValue | ReadOnly),
    Resolved(DeviceVariables("LOWER_SENSOR_LIMIT", lines::kMenuBasic_1192_48), DisplayValue | ReadOnly),
    Resolved(DeviceVariables("MINIMUM_SPAN", lines::kMenuBasic_1193_48), DisplayValue | ReadOnly),
};
// Unlike the plain variables elsewhere in this file, these three are resolved through
// deviceVariables[primary_variable_code], the record mapped to the primary variable; each carries
// its own problem-lines row, so an entry moves together with its row.
constexpr MenuDesc calibration_sensor_limits_hh_menu{"Sensor Limits", kCalibrationSensorLimitsHhMenu};

// simulate_hh_menu
constexpr MenuEntry kSimulateHhMenu[] = {
    Method("transmitter_loop_test"),
};
// The last submenu of the branch, holding only the transmitter_loop_test method.
constexpr MenuDesc simulate_hh_menu{"Simulate", kSimulateHhMenu};

// clang-format on

}  // namespace menus
