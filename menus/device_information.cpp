// Revision numbers, the construction data of the sensor module, flange and remote seals, and the
// alarm and saturation levels. The "_ro" twins of the flange and remote-seal menus add read only
// to every entry.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

// clang-format off

// device_information_revisions_hh_menu
constexpr MenuEntry kDeviceInformationRevisionsHhMenu[] = {
    Variable("universal_revision", DisplayValue | ReadOnly),
    Variable("transmitter_revision", DisplayValue | ReadOnly),
    Variable("software_revision", DisplayValue | ReadOnly),
    Variable("hardware_revision", DisplayValue | ReadOnly),
    Method("dd_revision_method"),
};
// Each variable row carries DisplayValue and ReadOnly; the trailing method row is the only entry
// without them.
constexpr MenuDesc device_information_revisions_hh_menu{"Revision Numbers", kDeviceInformationRevisionsHhMenu};

// sensor_information_hh_menu
constexpr MenuEntry kSensorInformationHhMenu[] = {
    Variable("pressure_serialNum", DisplayValue | ReadOnly),
    Variable("module_type_code", DisplayValue | ReadOnly),
    Variable("module_configuration_type_code", DisplayValue | ReadOnly),
    Variable("module_range_code", DisplayValue | ReadOnly),
    Resolved(DeviceVariables("UPPER_SENSOR_LIMIT", lines::kMenuBasic_821_48), DisplayValue | ReadOnly),
    Resolved(DeviceVariables("LOWER_SENSOR_LIMIT", lines::kMenuBasic_822_48), DisplayValue | ReadOnly),
    Variable("module_isolator_material_code", DisplayValue | ReadOnly),
    Variable("module_fill_fluid_code", DisplayValue | ReadOnly),
};
// The two sensor limits come through Resolved device-variable lookups rather than plain variable
// names. Every row is displayed and read only.
constexpr MenuDesc sensor_information_hh_menu{"Sensor Module Info", kSensorInformationHhMenu};

// manual_setup_sensor_information_hh_menu
constexpr MenuEntry kManualSetupSensorInformationHhMenu[] = {
    Variable("module_configuration_type_code", DisplayValue | ReadOnly),
    Variable("module_type_code", DisplayValue | ReadOnly),
    Variable("module_range_code", DisplayValue | ReadOnly),
    Resolved(DeviceVariables("UPPER_SENSOR_LIMIT", lines::kMenuBasic_836_48), DisplayValue | ReadOnly),
    Resolved(DeviceVariables("LOWER_SENSOR_LIMIT", lines::kMenuBasic_837_48), DisplayValue | ReadOnly),
    Variable("module_isolator_material_code", DisplayValue | ReadOnly),
    Variable("module_fill_fluid_code", DisplayValue | ReadOnly),
};
// It differs from sensor_information_hh_menu in three ways: it has no serial number row, its first
// two codes swap order, and its Resolved rows use their own lines constants.
constexpr MenuDesc manual_setup_sensor_information_hh_menu{"Sensor Module Info", kManualSetupSensorInformationHhMenu};

// flange_information_hh_menu
constexpr MenuEntry kFlangeInformationHhMenu[] = {
    Variable("flange_type_code", DisplayValue),
    Variable("flange_material_code", DisplayValue),
    Variable("oring_material_code", DisplayValue),
    Variable("drain_vent_material_code", DisplayValue),
};
// Rows show their values but lack ReadOnly. The Manual Setup Device Information menu opens this
// variant, not the _ro one.
constexpr MenuDesc flange_information_hh_menu{"Flange Info", kFlangeInformationHhMenu};

// flange_information_hh_menu_ro: the entries of flange_information_hh_menu, each also read only.
constexpr auto kFlangeInformationHhMenuRo = WithReadOnly(kFlangeInformationHhMenu);
// WithReadOnly derives these rows from the array above, so a row added there appears here too,
// read only.
constexpr MenuDesc flange_information_hh_menu_ro{"Flange Info", kFlangeInformationHhMenuRo};

// remote_seal_information_hh_menu
constexpr MenuEntry kRemoteSealInformationHhMenu[] = {
    Variable("number_of_remote_seals_code", DisplayValue),
    Variable("remote_seal_type_code", DisplayValue),
    Variable("remote_seal_fill_fluid_code", DisplayValue),
    Variable("remote_seal_isolator_material_code", DisplayValue),
};
// Like the flange menu, it is displayed without ReadOnly, and Device Information opens this one
// rather than the _ro twin.
constexpr MenuDesc remote_seal_information_hh_menu{"Remote Seal Info", kRemoteSealInformationHhMenu};

// remote_seal_information_hh_menu_ro: the entries of remote_seal_information_hh_menu, each also read only.
constexpr auto kRemoteSealInformationHhMenuRo = WithReadOnly(kRemoteSealInformationHhMenu);
// It is derived with WithReadOnly, so it follows the base array row for row.
constexpr MenuDesc remote_seal_information_hh_menu_ro{"Remote Seal Info", kRemoteSealInformationHhMenuRo};

// alert_setup_hh_menu
constexpr MenuEntry kAlertSetupHhMenu[] = {
    Menu("alert_setup_alarm_saturation_hh_menu"),
};
// It holds only the alarm and saturation menu, the same one that Basic Setup and the Manual Setup
// analog output menu list.
constexpr MenuDesc alert_setup_hh_menu{"Alert Setup", kAlertSetupHhMenu};

// alert_setup_alarm_saturation_hh_menu
constexpr MenuEntry kAlertSetupAlarmSaturationHhMenu[] = {
    Variable("loop_alarm_code", DisplayValue | ReadOnly),
    Variable("high_alarm_level", DisplayValue | ReadOnly),
    Variable("high_saturation_level", DisplayValue | ReadOnly),
    Variable("low_saturation_level", DisplayValue | ReadOnly),
    Variable("low_alarm_level", DisplayValue | ReadOnly),
    Method("configure_alarm_and_saturation_method"),
};
// The five levels are displayed read only; the configure method is the only entry here without
// ReadOnly.
constexpr MenuDesc alert_setup_alarm_saturation_hh_menu{"Alarm/Saturation Levels", kAlertSetupAlarmSaturationHhMenu};

// clang-format on

}  // namespace menus
