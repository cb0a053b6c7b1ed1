// The primary variable's configuration writes: commands 34, 35, 36, 37, 44 and 47.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// write_pv_damping_value: command 34.
constexpr DataItemDesc kWritePvDampingValueRequest[] = {
    DeviceVariable("primary_variable_code", "DAMPING_VALUE", lines::kCmn7_4_1718_52),
};
constexpr auto kWritePvDampingValueReply = AfterStatus({
    DeviceVariable("primary_variable_code", "DAMPING_VALUE", lines::kCmn7_4_1722_82),
});
constexpr ResponseCodeDesc kWritePvDampingValueCodes[] = {
    rc::kNoSpecificError,
    rc::kValueWasTooHigh,
    rc::kValueWasTooLow,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kSetToNearestPossibleValue,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWritePvDampingValueTransactions[] = {
    {0, kWritePvDampingValueRequest, kWritePvDampingValueReply},
};

// write_pv_range_values: command 35.
constexpr DataItemDesc kWritePvRangeValuesRequest[] = {
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_115_52, Qualifiers::Info),
    Var("upperRange_value"),
    Var("lowerRange_value"),
};
constexpr auto kWritePvRangeValuesReply = AfterStatus({
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_120_52, Qualifiers::Info),
    Var("upperRange_value"),
    Var("lowerRange_value"),
});
constexpr ResponseCodeDesc kWritePvRangeValuesCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kLowerRangeValueTooHigh,
    rc::kLowerRangeValueTooLow,
    rc::kUpperRangeValueTooHigh,
    rc::kUpperRangeValueTooLow,
    rc::kRangeValuesOutOfLimits,
    rc::kSpanTooSmall,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWritePvRangeValuesTransactions[] = {
    {0, kWritePvRangeValuesRequest, kWritePvRangeValuesReply},
};

// set_pv_upper_range_value: command 36.
constexpr auto kSetPvUpperRangeValueReply = AfterStatus(kNoItems);
constexpr ResponseCodeDesc kSetPvUpperRangeValueCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAppliedProcessTooHigh,
    rc::kAppliedProcessTooLow,
    rc::kSpanTooSmall,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kSetPvUpperRangeValueTransactions[] = {
    {0, kNoItems, kSetPvUpperRangeValueReply},
};

// set_pv_lower_range_value: command 37.
constexpr ResponseCodeDesc kSetPvLowerRangeValueCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAppliedProcessTooHigh,
    rc::kAppliedProcessTooLow,
    rc::kUrvPushedOverUpperSensorLimit,
    rc::kAccessRestricted,
    rc::kBusy,
};

// write_pv_units: command 44.
constexpr DataItemDesc kWritePvUnitsRequest[] = {
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_1771_52),
};
constexpr auto kWritePvUnitsReply = AfterStatus({
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_1775_82),
});
constexpr ResponseCodeDesc kWritePvUnitsCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWritePvUnitsTransactions[] = {
    {0, kWritePvUnitsRequest, kWritePvUnitsReply},
};

// write_pv_transfer_function: command 47.
constexpr DataItemDesc kWritePvTransferFunctionRequest[] = {
    Var("transfer_function"),
};
constexpr auto kWritePvTransferFunctionReply = AfterStatus(kWritePvTransferFunctionRequest);
constexpr TransactionDesc kWritePvTransferFunctionTransactions[] = {
    {0, kWritePvTransferFunctionRequest, kWritePvTransferFunctionReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc write_pv_damping_value{"write_pv_damping_value", 34, host::kWriteOp,
                                             kWritePvDampingValueTransactions, kWritePvDampingValueCodes};
constexpr CommandDesc write_pv_range_values{"write_pv_range_values", 35, host::kWriteOp,
                                            kWritePvRangeValuesTransactions, kWritePvRangeValuesCodes};
constexpr CommandDesc set_pv_upper_range_value{"set_pv_upper_range_value", 36, host::kCommandOp,
                                               kSetPvUpperRangeValueTransactions, kSetPvUpperRangeValueCodes};
constexpr CommandDesc set_pv_lower_range_value{"set_pv_lower_range_value", 37, host::kCommandOp,
                                               kSetPvUpperRangeValueTransactions, kSetPvLowerRangeValueCodes};
constexpr CommandDesc write_pv_units{"write_pv_units", 44, host::kWriteOp, kWritePvUnitsTransactions,
                                     kWritePvUnitsCodes};
constexpr CommandDesc write_pv_transfer_function{"write_pv_transfer_function", 47, host::kWriteOp,
                                                 kWritePvTransferFunctionTransactions, kWritePvUnitsCodes};

}  // namespace items
