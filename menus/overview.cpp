// The "Overview" branch: the device's status, its primary value with the loop current and the
// range values, and the read-only device information. The twin of the branch root differs only
// in the source position of its resolved entry.
#include "menus/menu_rows.h"

namespace menus {

using namespace recipes;

// clang-format off

// process_variables_root_menu
constexpr MenuEntry kProcessVariablesRootMenu[] = {
    Menu("device_status_hh_menu"),
    Resolved(DeviceVariables("DIGITAL_VALUE", lines::kMenuBasic_56_48), DisplayValue | ReadOnly),
    Variable("loopCurrent", ReadOnly),
    Variable("upperRange_value", ReadOnly),
    Variable("lowerRange_value", ReadOnly),
    Menu("device_information_hh_menu"),
};
// The primary value is not a named variable but
// deviceVariables[primary_variable_code].DIGITAL_VALUE, shown as a value and read-only; its row
// kMenuBasic_56_48 holds the two problem lines for this use site.
constexpr MenuDesc process_variables_root_menu{"Overview", kProcessVariablesRootMenu};

// process_variables_root_wha_menu
constexpr MenuEntry kProcessVariablesRootWhaMenu[] = {
    Menu("device_status_hh_menu"),
    Resolved(DeviceVariables("DIGITAL_VALUE", lines::kMenuBasic_73_48), DisplayValue | ReadOnly),
    Variable("loopCurrent", ReadOnly),
    Variable("upperRange_value", ReadOnly),
    Variable("lowerRange_value", ReadOnly),
    Menu("device_information_hh_menu"),
};
// Kept as a separate array rather than sharing kProcessVariablesRootMenu, since the resolved
// entry's row differs; any change to the other five entries has to be made in both arrays to keep
// the twins alike.
constexpr MenuDesc process_variables_root_wha_menu{"Overview", kProcessVariablesRootWhaMenu};

// device_status_hh_menu
constexpr MenuEntry kDeviceStatusHhMenu[] = {
    Method("refresh_alerts"),
    Method("clear_configuration_changed_status_method"),
    Variable("device_status", ReadOnly),
    Variable("device_specific_status_0", ReadOnly),
    Variable("device_specific_status_1", ReadOnly),
    Variable("device_specific_status_2", ReadOnly),
    Variable("device_specific_status_3", ReadOnly),
    Variable("device_specific_status_4", ReadOnly),
};
// Entries here carry ReadOnly alone; active_alerts_hh_menu in Service Tools lists the same eight
// with DisplayValue added.
constexpr MenuDesc device_status_hh_menu{"Device Status", kDeviceStatusHhMenu};

// device_information_hh_menu
constexpr MenuEntry kDeviceInformationHhMenu[] = {
    Menu("device_information_identification_hh_menu_ro"),
    Menu("device_information_revisions_hh_menu"),
    Menu("sensor_information_hh_menu"),
    Menu("flange_information_hh_menu_ro"),
    Menu("remote_seal_information_hh_menu_ro"),
    Menu("device_information_alarm_levels_hh_menu"),
    Menu("device_information_security_hh_menu"),
};
// Three of its seven submenus are the _ro forms, not the plain menus of the same name.
constexpr MenuDesc device_information_hh_menu{"Device Information", kDeviceInformationHhMenu};

// device_information_alarm_levels_hh_menu
constexpr MenuEntry kDeviceInformationAlarmLevelsHhMenu[] = {
    Variable("loop_alarm_code", ReadOnly),
    Variable("high_alarm_level", ReadOnly),
    Variable("high_saturation_level", ReadOnly),
    Variable("low_saturation_level", ReadOnly),
    Variable("low_alarm_level", ReadOnly),
};
// Five read-only variables: the alarm code, then the levels from high alarm down through the
// saturation levels to low alarm.
constexpr MenuDesc device_information_alarm_levels_hh_menu{"Alarm Levels", kDeviceInformationAlarmLevelsHhMenu};

// device_information_security_hh_menu
constexpr MenuEntry kMeterIsLoi[] = {
    Menu("security_loi_hh_menu"),
};
// If() keeps only the address of this condition, so it has to be an object with static storage
// like this one, never a temporary; its entries kMeterIsLoi hold the one submenu it can add.
constexpr MenuCondition kIfMeterIsLoi{"loi_meter_type", 1, kMeterIsLoi};
constexpr MenuEntry kDeviceInformationSecurityHhMenu[] = {
    Variable("write_protect", ReadOnly),
    Variable("external_buttons_assigment", ReadOnly),
    Variable("local_keys_mode_control_code", ReadOnly),
    If(kIfMeterIsLoi),
};
constexpr MenuDesc device_information_security_hh_menu{"Security", kDeviceInformationSecurityHhMenu};

// security_loi_hh_menu
constexpr MenuEntry kSecurityLoiHhMenu[] = {
    Variable("loi_password_protection", ReadOnly),
};
// In this file it is reached through kIfMeterIsLoi; its one variable is read-only.
constexpr MenuDesc security_loi_hh_menu{"LOI Password Protection", kSecurityLoiHhMenu};

// clang-format on

}  // namespace menus
