// The device-variable reads: commands 33, 54 and 110.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// read_device_variables: command 33.
constexpr DataItemDesc kReadDeviceVariablesRequest[] = {
    InfoIndex("device_variable_code_1"),
    InfoIndex("device_variable_code_2"),
    InfoIndex("device_variable_code_3"),
    InfoIndex("device_variable_code_4"),
};
constexpr auto kReadDeviceVariablesReply = AfterStatus({
    InfoIndex("device_variable_code_1"),
    DeviceVariable("device_variable_code_1", "DIGITAL_UNITS", lines::kCmn7_4_1872_53),
    DeviceVariable("device_variable_code_1", "DIGITAL_VALUE", lines::kCmn7_4_1873_53),
    InfoIndex("device_variable_code_2"),
    DeviceVariable("device_variable_code_2", "DIGITAL_UNITS", lines::kCmn7_4_1875_53),
    DeviceVariable("device_variable_code_2", "DIGITAL_VALUE", lines::kCmn7_4_1876_53),
    InfoIndex("device_variable_code_3"),
    DeviceVariable("device_variable_code_3", "DIGITAL_UNITS", lines::kCmn7_4_1878_53),
    DeviceVariable("device_variable_code_3", "DIGITAL_VALUE", lines::kCmn7_4_1879_53),
    InfoIndex("device_variable_code_4"),
    DeviceVariable("device_variable_code_4", "DIGITAL_UNITS", lines::kCmn7_4_1881_53),
    DeviceVariable("device_variable_code_4", "DIGITAL_VALUE", lines::kCmn7_4_1882_53),
});
constexpr ResponseCodeDesc kReadDeviceVariablesCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kUpdateFail,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kReadDeviceVariablesTransactions[] = {
    {0, kReadDeviceVariablesRequest, kReadDeviceVariablesReply},
};

// read_device_variable_information: command 54.
constexpr DataItemDesc kReadDeviceVariableInformationRequest[] = {
    InfoIndex("device_variable_code"),
};
constexpr auto kReadDeviceVariableInformationReply = AfterStatus({
    InfoIndex("device_variable_code"),
    DeviceVariable("device_variable_code", "SENSOR_SERIAL_NUMBER", lines::kCmn7_4_1981_51),
    DeviceVariable("device_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_1982_51),
    DeviceVariable("device_variable_code", "UPPER_SENSOR_LIMIT", lines::kCmn7_4_1983_51),
    DeviceVariable("device_variable_code", "LOWER_SENSOR_LIMIT", lines::kCmn7_4_1984_51),
    DeviceVariable("device_variable_code", "DAMPING_VALUE", lines::kCmn7_4_1985_51),
    DeviceVariable("device_variable_code", "MINIMUM_SPAN", lines::kCmn7_4_1986_51),
});
constexpr ResponseCodeDesc kReadDeviceVariableInformationCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kReadDeviceVariableInformationTransactions[] = {
    {0, kReadDeviceVariableInformationRequest, kReadDeviceVariableInformationReply},
};

// read_all_dynamic_variables: command 110.
constexpr auto kReadAllDynamicVariablesReply = AfterStatus({
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_3146_52),
    DeviceVariable("primary_variable_code", "DIGITAL_VALUE", lines::kCmn7_4_3146_106),
    DeviceVariable("secondary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_3147_54),
    DeviceVariable("secondary_variable_code", "DIGITAL_VALUE", lines::kCmn7_4_3147_110),
    DeviceVariable("tertiary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_3148_53),
    DeviceVariable("tertiary_variable_code", "DIGITAL_VALUE", lines::kCmn7_4_3148_108),
    DeviceVariable("quaternary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_3149_55),
    DeviceVariable("quaternary_variable_code", "DIGITAL_VALUE", lines::kCmn7_4_3149_112),
});
constexpr ResponseCodeDesc kReadAllDynamicVariablesCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kUpdateFail,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kReadAllDynamicVariablesTransactions[] = {
    {0, kNoItems, kReadAllDynamicVariablesReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc read_device_variables{"read_device_variables", 33, host::kReadOp,
                                            kReadDeviceVariablesTransactions, kReadDeviceVariablesCodes};
constexpr CommandDesc read_device_variable_information{"read_device_variable_information", 54, host::kReadOp,
                                                       kReadDeviceVariableInformationTransactions,
                                                       kReadDeviceVariableInformationCodes};
constexpr CommandDesc read_all_dynamic_variables{"read_all_dynamic_variables", 110, host::kReadOp,
                                                 kReadAllDynamicVariablesTransactions, kReadAllDynamicVariablesCodes};

}  // namespace items
