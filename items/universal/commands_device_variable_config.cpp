// Device-variable configuration: commands 50, 51, 52, 53, 55 and 59.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// read_device_variable_assignments: command 50.
constexpr auto kReadDeviceVariableAssignmentsReply = AfterStatus({
    Var("primary_variable_code"),
    Var("secondary_variable_code"),
    Var("tertiary_variable_code"),
    Var("quaternary_variable_code"),
});
constexpr ResponseCodeDesc kReadDeviceVariableAssignmentsCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kReadDeviceVariableAssignmentsTransactions[] = {
    {0, kNoItems, kReadDeviceVariableAssignmentsReply},
};

// write_device_variable_assignments: command 51.
constexpr DataItemDesc kWriteDeviceVariableAssignmentsRequest[] = {
    Var("primary_variable_code"),
    Var("secondary_variable_code"),
    Var("tertiary_variable_code"),
    Var("quaternary_variable_code"),
};
constexpr ResponseCodeDesc kWriteDeviceVariableAssignmentsCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWriteDeviceVariableAssignmentsTransactions[] = {
    {0, kWriteDeviceVariableAssignmentsRequest, kReadDeviceVariableAssignmentsReply},
};

// set_device_variable_zero: command 52.
constexpr DataItemDesc kSetDeviceVariableZeroRequest[] = {
    Var("device_variable_code"),
};
constexpr auto kSetDeviceVariableZeroReply = AfterStatus(kSetDeviceVariableZeroRequest);
constexpr ResponseCodeDesc kSetDeviceVariableZeroCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAppliedProcessTooHigh,
    rc::kAppliedProcessTooLow,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kSetDeviceVariableZeroTransactions[] = {
    {0, kSetDeviceVariableZeroRequest, kSetDeviceVariableZeroReply},
};

// write_device_variable_units: command 53.
constexpr DataItemDesc kWriteDeviceVariableUnitsRequest[] = {
    InfoIndex("device_variable_code"),
    DeviceVariable("device_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_1947_51),
};
constexpr auto kWriteDeviceVariableUnitsReply = AfterStatus({
    InfoIndex("device_variable_code"),
    DeviceVariable("device_variable_code", "DIGITAL_UNITS", lines::kCmn7_4_1952_51),
});
constexpr ResponseCodeDesc kWriteDeviceVariableUnitsCodes[] = {
    rc::kNoSpecificError,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kInvalidFieldDeviceVariableCode,
    rc::kInvalidUnit,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWriteDeviceVariableUnitsTransactions[] = {
    {0, kWriteDeviceVariableUnitsRequest, kWriteDeviceVariableUnitsReply},
};

// write_device_variable_damping_value: command 55.
constexpr DataItemDesc kWriteDeviceVariableDampingValueRequest[] = {
    InfoIndex("device_variable_code"),
    DeviceVariable("device_variable_code", "DAMPING_VALUE", lines::kCmn7_4_2009_51),
};
constexpr auto kWriteDeviceVariableDampingValueReply = AfterStatus({
    InfoIndex("device_variable_code"),
    DeviceVariable("device_variable_code", "DAMPING_VALUE", lines::kCmn7_4_2014_51),
});
constexpr ResponseCodeDesc kWriteDeviceVariableDampingValueCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kValueWasTooHigh,
    rc::kValueWasTooLow,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kSetToNearestPossibleValue,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWriteDeviceVariableDampingValueTransactions[] = {
    {0, kWriteDeviceVariableDampingValueRequest, kWriteDeviceVariableDampingValueReply},
};

// write_number_of_response_preambles: command 59.
constexpr DataItemDesc kWriteNumberOfResponsePreamblesRequest[] = {
    Var("response_preambles"),
};
constexpr auto kWriteNumberOfResponsePreamblesReply = AfterStatus(kWriteNumberOfResponsePreamblesRequest);
constexpr ResponseCodeDesc kWriteNumberOfResponsePreamblesCodes[] = {
    rc::kNoSpecificError,
    rc::kValueWasTooHigh,
    rc::kValueWasTooLow,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWriteNumberOfResponsePreamblesTransactions[] = {
    {0, kWriteNumberOfResponsePreamblesRequest, kWriteNumberOfResponsePreamblesReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc read_device_variable_assignments{"read_device_variable_assignments", 50, host::kReadOp,
                                                       kReadDeviceVariableAssignmentsTransactions,
                                                       kReadDeviceVariableAssignmentsCodes};
constexpr CommandDesc write_device_variable_assignments{"write_device_variable_assignments", 51, host::kWriteOp,
                                                        kWriteDeviceVariableAssignmentsTransactions,
                                                        kWriteDeviceVariableAssignmentsCodes};
constexpr CommandDesc set_device_variable_zero{"set_device_variable_zero", 52, host::kCommandOp,
                                               kSetDeviceVariableZeroTransactions, kSetDeviceVariableZeroCodes};
constexpr CommandDesc write_device_variable_units{"write_device_variable_units", 53, host::kWriteOp,
                                                  kWriteDeviceVariableUnitsTransactions,
                                                  kWriteDeviceVariableUnitsCodes};
constexpr CommandDesc write_device_variable_damping_value{"write_device_variable_damping_value", 55, host::kWriteOp,
                                                          kWriteDeviceVariableDampingValueTransactions,
                                                          kWriteDeviceVariableDampingValueCodes};
constexpr CommandDesc write_number_of_response_preambles{"write_number_of_response_preambles", 59, host::kWriteOp,
                                                         kWriteNumberOfResponsePreamblesTransactions,
                                                         kWriteNumberOfResponsePreamblesCodes};

}  // namespace items
