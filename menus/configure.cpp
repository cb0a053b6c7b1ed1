// The "Configure" branch down to the guided setup and the basic setup. None of these menus reads a
// value: every request gives the same menu.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

// clang-format off

// device_root_menu
constexpr MenuEntry kDeviceRootMenu[] = {
    Menu("guided_setup_hh_menu"),
    Menu("manual_setup_hh_menu"),
    Menu("alert_setup_hh_menu"),
};
// device_root_wha_menu reuses this same entry array, so a row changed here changes both menus.
constexpr MenuDesc device_root_menu{"Configure", kDeviceRootMenu};

// device_root_wha_menu: the entries of device_root_menu.
constexpr MenuDesc device_root_wha_menu{"Configure", kDeviceRootMenu};

// guided_setup_hh_menu
constexpr MenuEntry kGuidedSetupHhMenu[] = {
    Menu("basic_setup_hh_menu"),
    Method("zero_trim"),
    Menu("guided_setup_configure_display_hh_menu"),
    Menu("manual_setup_scaled_variable_hh_menu"),
    Menu("guided_setup_configure_burst_mode_hh_menu"),
};
// Each Menu string must equal the identifier of a MenuDesc. The scaled-variable entry is the very
// menu Manual Setup lists, not a copy.
constexpr MenuDesc guided_setup_hh_menu{"Guided Setup", kGuidedSetupHhMenu};

// basic_setup_hh_menu
constexpr MenuEntry kBasicSetupHhMenu[] = {
    Menu("basic_setup_device_tagging_hh_menu"),
    Menu("basic_setup_units_of_measure_damping_hh_menu"),
    Menu("basic_setup_variable_mapping_hh_menu"),
    Menu("basic_setup_analog_output_hh_menu"),
    Menu("alert_setup_alarm_saturation_hh_menu"),
};
// Its last entry is the alarm and saturation menu that Alert Setup and the Manual Setup analog
// output menu also list.
constexpr MenuDesc basic_setup_hh_menu{"Basic Setup", kBasicSetupHhMenu};

// basic_setup_device_tagging_hh_menu
constexpr MenuEntry kBasicSetupDeviceTaggingHhMenu[] = {
    Variable("tag", DisplayValue),
    Variable("descriptor", DisplayValue),
    Variable("message", DisplayValue),
    Variable("date", DisplayValue),
};
// All four rows carry DisplayValue, and none is read only.
constexpr MenuDesc basic_setup_device_tagging_hh_menu{"Device Tagging", kBasicSetupDeviceTaggingHhMenu};

// basic_setup_units_of_measure_damping_hh_menu
constexpr MenuEntry kBasicSetupUnitsOfMeasureDampingHhMenu[] = {
    Menu("basic_setup_units_of_measure_hh_menu"),
    Variable("pressure_damping"),
};
// A units submenu comes first, then damping as a row with no flags.
constexpr MenuDesc basic_setup_units_of_measure_damping_hh_menu{"Units of Measure/Damping", kBasicSetupUnitsOfMeasureDampingHhMenu};

// basic_setup_units_of_measure_hh_menu
constexpr MenuEntry kBasicSetupUnitsOfMeasureHhMenu[] = {
    Variable("pressure_units"),
    Variable("temperature_units"),
};
constexpr MenuDesc basic_setup_units_of_measure_hh_menu{"Units of Measure", kBasicSetupUnitsOfMeasureHhMenu};

// basic_setup_variable_mapping_hh_menu
constexpr MenuEntry kBasicSetupVariableMappingHhMenu[] = {
    Variable("primary_variable_code"),
    Variable("secondary_variable_code"),
    Variable("tertiary_variable_code"),
    Variable("quaternary_variable_code"),
};
// It has the same four variables as the HART variable mapping menu, but with no flags, where that
// one adds DisplayValue.
constexpr MenuDesc basic_setup_variable_mapping_hh_menu{"Variable Mapping", kBasicSetupVariableMappingHhMenu};

// basic_setup_analog_output_hh_menu
constexpr MenuEntry kBasicSetupAnalogOutputHhMenu[] = {
    Variable("primary_variable_code", ReadOnly),
    Variable("upperRange_value"),
    Variable("lowerRange_value"),
};
// Its rows match analog_output_set_range_points_hh_menu but sit in a separate array, so a change
// to one must be repeated in the other.
constexpr MenuDesc basic_setup_analog_output_hh_menu{"Analog Output", kBasicSetupAnalogOutputHhMenu};

// guided_setup_configure_display_hh_menu
constexpr MenuEntry kGuidedSetupConfigureDisplayHhMenu[] = {
    Variable("lcd_display_codes"),
    Variable("loi_language"),
};
// It has the same variables as manual_setup_configure_display_hh_menu, without that menu's
// DisplayValue flags.
constexpr MenuDesc guided_setup_configure_display_hh_menu{"Configure Display", kGuidedSetupConfigureDisplayHhMenu};

// guided_setup_configure_burst_mode_hh_menu
constexpr MenuEntry kGuidedSetupConfigureBurstModeHhMenu[] = {
    Variable("burst_mode_select"),
    Variable("burst_command_number"),
    Menu("configure_burst_mode_variables_hh_menu"),
};
// Its rows are identical to manual_setup_burst_mode_configuration_hh_menu, and both open the same
// burst variables menu.
constexpr MenuDesc guided_setup_configure_burst_mode_hh_menu{"Configure Burst Mode", kGuidedSetupConfigureBurstModeHhMenu};

// clang-format on

}  // namespace menus
