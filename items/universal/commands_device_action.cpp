// Device actions and status: commands 38, 40, 41, 42, 43, 45, 46 and 48.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// reset_configuration_change_flag: command 38.
constexpr auto kResetConfigurationChangeFlagReply = AfterStatus(kNoItems);
constexpr ResponseCodeDesc kResetConfigurationChangeFlagCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kResetConfigurationChangeFlagTransactions[] = {
    {0, kNoItems, kResetConfigurationChangeFlagReply},
};

// enter_exit_fixed_pv_current_mode: command 40.
constexpr DataItemDesc kEnterExitFixedPvCurrentModeRequest[] = {
    Var("loopCurrent"),
};
constexpr auto kEnterExitFixedPvCurrentModeReply = AfterStatus(kEnterExitFixedPvCurrentModeRequest);
constexpr ResponseCodeDesc kEnterExitFixedPvCurrentModeCodes[] = {
    rc::kNoSpecificError,
    rc::kValueWasTooHigh,
    rc::kValueWasTooLow,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kInMultidropMode,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kEnterExitFixedPvCurrentModeTransactions[] = {
    {0, kEnterExitFixedPvCurrentModeRequest, kEnterExitFixedPvCurrentModeReply},
};

// perform_self_test: command 41.
constexpr ResponseCodeDesc kPerformSelfTestCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kAccessRestricted,
    rc::kBusy,
};

// set_pv_zero: command 43.
constexpr ResponseCodeDesc kSetPvZeroCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAppliedProcessTooHigh,
    rc::kAppliedProcessTooLow,
    rc::kAccessRestricted,
    rc::kBusy,
};

// trim_pv_current_dac_zero: command 45.
constexpr ResponseCodeDesc kTrimCodes[] = {
    rc::kNoSpecificError,
    rc::kValueWasTooHigh,
    rc::kValueWasTooLow,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kNotInFixedCurrentMode,
    rc::kInMultidropMode,
    rc::kAccessRestricted,
    rc::kBusy,
};

// read_additional_device_status: command 48.
constexpr auto kReadAdditionalDeviceStatusReply = AfterStatus({
    Var("device_specific_status_0"),
    Var("device_specific_status_1"),
    Var("device_specific_status_2"),
    Var("device_specific_status_3"),
    Var("device_specific_status_4"),
});
constexpr ResponseCodeDesc kReadAdditionalDeviceStatusCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kUpdateInProgress,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kReadAdditionalDeviceStatusTransactions[] = {
    {0, kNoItems, kReadAdditionalDeviceStatusReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc reset_configuration_change_flag{"reset_configuration_change_flag", 38, host::kCommandOp,
                                                      kResetConfigurationChangeFlagTransactions,
                                                      kResetConfigurationChangeFlagCodes};
constexpr CommandDesc enter_exit_fixed_pv_current_mode{"enter_exit_fixed_pv_current_mode", 40, host::kCommandOp,
                                                       kEnterExitFixedPvCurrentModeTransactions,
                                                       kEnterExitFixedPvCurrentModeCodes};
constexpr CommandDesc perform_self_test{"perform_self_test", 41, host::kCommandOp,
                                        kResetConfigurationChangeFlagTransactions, kPerformSelfTestCodes};
constexpr CommandDesc perform_device_reset{"perform_device_reset", 42, host::kCommandOp,
                                           kResetConfigurationChangeFlagTransactions, kPerformSelfTestCodes};
constexpr CommandDesc set_pv_zero{"set_pv_zero", 43, host::kCommandOp, kResetConfigurationChangeFlagTransactions,
                                  kSetPvZeroCodes};
constexpr CommandDesc trim_pv_current_dac_zero{"trim_pv_current_dac_zero", 45, host::kCommandOp,
                                               kEnterExitFixedPvCurrentModeTransactions, kTrimCodes};
constexpr CommandDesc trim_pv_current_dac_gain{"trim_pv_current_dac_gain", 46, host::kCommandOp,
                                               kEnterExitFixedPvCurrentModeTransactions, kTrimCodes};
constexpr CommandDesc read_additional_device_status{"read_additional_device_status", 48, host::kReadOp,
                                                    kReadAdditionalDeviceStatusTransactions,
                                                    kReadAdditionalDeviceStatusCodes};

}  // namespace items
