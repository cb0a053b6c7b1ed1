// Burst mode: commands 107, 108 and 109, which list the same response codes.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// write_burst_device_variables: command 107.
constexpr DataItemDesc kWriteBurstDeviceVariablesRequest[] = {
    Var("burst_variable_code_1"),
    Var("burst_variable_code_2"),
    Var("burst_variable_code_3"),
    Var("burst_variable_code_4"),
};
constexpr auto kWriteBurstDeviceVariablesReply = AfterStatus(kWriteBurstDeviceVariablesRequest);
constexpr ResponseCodeDesc kBurstCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kWriteBurstDeviceVariablesTransactions[] = {
    {0, kWriteBurstDeviceVariablesRequest, kWriteBurstDeviceVariablesReply},
};

// write_burst_command_number: command 108.
constexpr DataItemDesc kWriteBurstCommandNumberRequest[] = {
    Var("burst_command_number"),
};
constexpr auto kWriteBurstCommandNumberReply = AfterStatus(kWriteBurstCommandNumberRequest);
constexpr TransactionDesc kWriteBurstCommandNumberTransactions[] = {
    {0, kWriteBurstCommandNumberRequest, kWriteBurstCommandNumberReply},
};

// burst_mode_control: command 109.
constexpr DataItemDesc kBurstModeControlRequest[] = {
    Var("burst_mode_select"),
};
constexpr auto kBurstModeControlReply = AfterStatus(kBurstModeControlRequest);
constexpr TransactionDesc kBurstModeControlTransactions[] = {
    {0, kBurstModeControlRequest, kBurstModeControlReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc write_burst_device_variables{"write_burst_device_variables", 107, host::kWriteOp,
                                                   kWriteBurstDeviceVariablesTransactions, kBurstCodes};
constexpr CommandDesc write_burst_command_number{"write_burst_command_number", 108, host::kWriteOp,
                                                 kWriteBurstCommandNumberTransactions, kBurstCodes};
constexpr CommandDesc burst_mode_control{"burst_mode_control", 109, host::kWriteOp, kBurstModeControlTransactions,
                                         kBurstCodes};

}  // namespace items
