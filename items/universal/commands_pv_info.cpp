// The polling address and the primary variable's sensor and output information: commands 6, 14
// and 15.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// write_polling_address: command 6.
constexpr DataItemDesc kWritePollingAddressRequest[] = {
    Var("polling_address"),
};
constexpr auto kWritePollingAddressReply = AfterStatus(kWritePollingAddressRequest);
constexpr ResponseCodeDesc kWritePollingAddressCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidPollAddressSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kInvalidModeSelection,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kWritePollingAddressTransactions[] = {
    {0, kWritePollingAddressRequest, kWritePollingAddressReply},
};

// read_pv_sensor_info: command 14.
constexpr auto kReadPvSensorInfoReply = AfterStatus({
    DeviceVariable("primary_variable_code", "SENSOR_SERIAL_NUMBER", lines::kUniv5_2_506_52),
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kUniv5_2_507_52),
    DeviceVariable("primary_variable_code", "UPPER_SENSOR_LIMIT", lines::kUniv5_2_508_52),
    DeviceVariable("primary_variable_code", "LOWER_SENSOR_LIMIT", lines::kUniv5_2_509_52),
    DeviceVariable("primary_variable_code", "MINIMUM_SPAN", lines::kUniv5_2_510_52),
});
constexpr ResponseCodeDesc kPvInfoReadCodes[] = {
    rc::kNoSpecificError,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kReadPvSensorInfoTransactions[] = {
    {0, kNoItems, kReadPvSensorInfoReply},
};

// read_pv_output_info: command 15.
constexpr auto kReadPvOutputInfoReply = AfterStatus({
    Var("loop_alarm_code"),
    Var("transfer_function"),
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kUniv5_2_533_52),
    Var("upperRange_value"),
    Var("lowerRange_value"),
    DeviceVariable("primary_variable_code", "DAMPING_VALUE", lines::kUniv5_2_536_52),
    Var("write_protect"),
    Var("private_label_distributor"),
});
constexpr TransactionDesc kReadPvOutputInfoTransactions[] = {
    {0, kNoItems, kReadPvOutputInfoReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc write_polling_address{"write_polling_address", 6, host::kWriteOp,
                                            kWritePollingAddressTransactions, kWritePollingAddressCodes};
constexpr CommandDesc read_pv_sensor_info{"read_pv_sensor_info", 14, host::kReadOp, kReadPvSensorInfoTransactions,
                                          kPvInfoReadCodes};
constexpr CommandDesc read_pv_output_info{"read_pv_output_info", 15, host::kReadOp, kReadPvOutputInfoTransactions,
                                          kPvInfoReadCodes};

}  // namespace items
