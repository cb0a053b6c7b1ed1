// The second half of the "Manual Setup" branch: HART, security and device information, with the
// read-only twins of the identification menus that the "Overview" branch shows.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

// clang-format off

// manual_setup_hart_hh_menu
constexpr MenuEntry kManualSetupHartHhMenu[] = {
    Menu("manual_setup_hart_variable_mapping_hh_menu"),
    Menu("manual_setup_hart_communication_settings_hh_menu"),
    Menu("manual_setup_burst_mode_configuration_hh_menu"),
};
// It groups three submenus, and the burst one shares its variables menu with Guided Setup.
constexpr MenuDesc manual_setup_hart_hh_menu{"HART", kManualSetupHartHhMenu};

// manual_setup_hart_variable_mapping_hh_menu
constexpr MenuEntry kManualSetupHartVariableMappingHhMenu[] = {
    Variable("primary_variable_code", DisplayValue),
    Variable("secondary_variable_code", DisplayValue),
    Variable("tertiary_variable_code", DisplayValue),
    Variable("quaternary_variable_code", DisplayValue),
};
// It has the same variables as the Basic Setup mapping menu, here each with DisplayValue.
constexpr MenuDesc manual_setup_hart_variable_mapping_hh_menu{"Variable Mapping", kManualSetupHartVariableMappingHhMenu};

// manual_setup_hart_communication_settings_hh_menu
constexpr MenuEntry kManualSetupHartCommunicationSettingsHhMenu[] = {
    Variable("polling_address", DisplayValue),
    Variable("universal_revision", DisplayValue | ReadOnly),
    Method("change_hart_revision_basic_method"),
};
// The polling address is displayed without ReadOnly; the universal revision is read only, with the
// revision-change method after it.
constexpr MenuDesc manual_setup_hart_communication_settings_hh_menu{"Communication Settings", kManualSetupHartCommunicationSettingsHhMenu};

// manual_setup_burst_mode_configuration_hh_menu
constexpr MenuEntry kManualSetupBurstModeConfigurationHhMenu[] = {
    Variable("burst_mode_select"),
    Variable("burst_command_number"),
    Menu("configure_burst_mode_variables_hh_menu"),
};
// Its rows match guided_setup_configure_burst_mode_hh_menu, and both open
// configure_burst_mode_variables_hh_menu.
constexpr MenuDesc manual_setup_burst_mode_configuration_hh_menu{"Burst Mode Configuration", kManualSetupBurstModeConfigurationHhMenu};

// configure_burst_mode_variables_hh_menu
constexpr MenuEntry kConfigureBurstModeVariablesHhMenu[] = {
    Variable("burst_variable_code_1"),
    Variable("burst_variable_code_2"),
    Variable("burst_variable_code_3"),
    Variable("burst_variable_code_4"),
};
// It has four burst variable slots with no flags, and both burst mode menus list it.
constexpr MenuDesc configure_burst_mode_variables_hh_menu{"Message 1 Variables", kConfigureBurstModeVariablesHhMenu};

// manual_setup_security_hh_menu
constexpr MenuEntry kLoiPassword[] = {
    Menu("manual_setup_security_loi_hh_menu"),
};
// It adds the LOI password menu only when loi_meter_type is 1. With no otherwise array, any other
// value adds nothing.
constexpr MenuCondition kIfMeterIsLoi{"loi_meter_type", 1, kLoiPassword};
// The If row is last, so the password submenu, when shown, ends the menu.
constexpr MenuEntry kManualSetupSecurityHhMenu[] = {
    Variable("write_protect", DisplayValue | ReadOnly),
    Variable("external_buttons_assigment", DisplayValue | ReadOnly),
    Variable("local_keys_mode_control_code", DisplayValue),
    If(kIfMeterIsLoi),
};
constexpr MenuDesc manual_setup_security_hh_menu{"Security", kManualSetupSecurityHhMenu};

// manual_setup_security_loi_hh_menu
constexpr MenuEntry kManualSetupSecurityLoiHhMenu[] = {
    Variable("loi_password_protection", DisplayValue | ReadOnly),
    Method("configure_password_basic_method"),
};
// The protection state is read only; the method is the only entry without ReadOnly.
constexpr MenuDesc manual_setup_security_loi_hh_menu{"LOI Password Protection", kManualSetupSecurityLoiHhMenu};

// manual_setup_device_information_hh_menu
constexpr MenuEntry kManualSetupDeviceInformationHhMenu[] = {
    Menu("device_information_identification_hh_menu"),
    Menu("device_information_revisions_hh_menu"),
    Menu("manual_setup_sensor_information_hh_menu"),
    Menu("flange_information_hh_menu"),
    Menu("remote_seal_information_hh_menu"),
};
// It opens the editable flange and remote seal menus and manual_setup_sensor_information_hh_menu,
// not the _ro twins or sensor_information_hh_menu.
constexpr MenuDesc manual_setup_device_information_hh_menu{"Device Information", kManualSetupDeviceInformationHhMenu};

// device_information_identification_hh_menu
constexpr MenuEntry kDeviceInformationIdentificationHhMenu[] = {
    Variable("tag", DisplayValue),
    Variable("device_type", DisplayValue | ReadOnly),
    Variable("final_assembly_number", DisplayValue),
    Variable("date", DisplayValue),
    Variable("descriptor", DisplayValue),
    Variable("message", DisplayValue),
    Menu("model_numbers_hh_menu"),
    Variable("manufacturer_id", DisplayValue | ReadOnly),
};
// Only device_type and manufacturer_id are read only, and the Menu row opens the editable model
// numbers menu.
constexpr MenuDesc device_information_identification_hh_menu{"Identification", kDeviceInformationIdentificationHhMenu};

// device_information_identification_hh_menu_ro
constexpr MenuEntry kDeviceInformationIdentificationHhMenuRo[] = {
    Variable("tag", DisplayValue | ReadOnly),
    Variable("device_type", DisplayValue | ReadOnly),
    Variable("final_assembly_number", DisplayValue | ReadOnly),
    Variable("date", DisplayValue | ReadOnly),
    Variable("descriptor", DisplayValue | ReadOnly),
    Variable("message", DisplayValue | ReadOnly),
    Menu("model_numbers_hh_menu_ro"),
    Variable("manufacturer_id", DisplayValue | ReadOnly),
};
// It is written out in full rather than derived with WithReadOnly, and its Menu row names
// model_numbers_hh_menu_ro, so the read-only chain reaches the model numbers. A row added to the
// editable identification menu must be added here by hand.
constexpr MenuDesc device_information_identification_hh_menu_ro{"Identification", kDeviceInformationIdentificationHhMenuRo};

// model_numbers_hh_menu
constexpr MenuEntry kModelNumbersHhMenu[] = {
    Variable("model_number_1", DisplayValue),
    Variable("model_number_2", DisplayValue),
    Variable("model_number_3", DisplayValue),
};
// It has three model number rows, displayed without ReadOnly.
constexpr MenuDesc model_numbers_hh_menu{"Model Numbers", kModelNumbersHhMenu};

// model_numbers_hh_menu_ro: the entries of model_numbers_hh_menu, each also read only.
constexpr auto kModelNumbersHhMenuRo = WithReadOnly(kModelNumbersHhMenu);
// WithReadOnly derives it row for row from kModelNumbersHhMenu.
constexpr MenuDesc model_numbers_hh_menu_ro{"Model Numbers", kModelNumbersHhMenuRo};

// clang-format on

}  // namespace menus
