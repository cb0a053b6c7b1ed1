// The primary-variable reads: commands 1, 2 and 3. The units and values are members of the
// device-variable record that the current mapping codes select.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// read_pv: command 1.
constexpr auto kReadPvReply = AfterStatus({
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kUniv5_2_369_52),
    DeviceVariable("primary_variable_code", "DIGITAL_VALUE", lines::kUniv5_2_369_106),
});
constexpr ResponseCodeDesc kPvReadCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kUpdateFail,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kReadPvTransactions[] = {
    {0, kNoItems, kReadPvReply},
};

// read_pv_current_and_percent_range: command 2.
constexpr auto kReadPvCurrentAndPercentRangeReply = AfterStatus({
    Var("loopCurrent"),
    Var("percentRange"),
});
constexpr TransactionDesc kReadPvCurrentAndPercentRangeTransactions[] = {
    {0, kNoItems, kReadPvCurrentAndPercentRangeReply},
};

// read_dynamic_variables_and_pv_current: command 3.
constexpr auto kReadDynamicVariablesAndPvCurrentReply = AfterStatus({
    Var("loopCurrent"),
    DeviceVariable("primary_variable_code", "DIGITAL_UNITS", lines::kUniv5_2_415_52),
    DeviceVariable("primary_variable_code", "DIGITAL_VALUE", lines::kUniv5_2_415_106),
    DeviceVariable("secondary_variable_code", "DIGITAL_UNITS", lines::kUniv5_2_416_54),
    DeviceVariable("secondary_variable_code", "DIGITAL_VALUE", lines::kUniv5_2_416_110),
    DeviceVariable("tertiary_variable_code", "DIGITAL_UNITS", lines::kUniv5_2_417_53),
    DeviceVariable("tertiary_variable_code", "DIGITAL_VALUE", lines::kUniv5_2_417_108),
    DeviceVariable("quaternary_variable_code", "DIGITAL_UNITS", lines::kUniv5_2_418_55),
    DeviceVariable("quaternary_variable_code", "DIGITAL_VALUE", lines::kUniv5_2_418_112),
});
constexpr TransactionDesc kReadDynamicVariablesAndPvCurrentTransactions[] = {
    {0, kNoItems, kReadDynamicVariablesAndPvCurrentReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc read_pv{"read_pv", 1, host::kReadOp, kReadPvTransactions, kPvReadCodes};
constexpr CommandDesc read_pv_current_and_percent_range{"read_pv_current_and_percent_range", 2, host::kReadOp,
                                                        kReadPvCurrentAndPercentRangeTransactions, kPvReadCodes};
constexpr CommandDesc read_dynamic_variables_and_pv_current{"read_dynamic_variables_and_pv_current", 3, host::kReadOp,
                                                            kReadDynamicVariablesAndPvCurrentTransactions,
                                                            kPvReadCodes};

}  // namespace items
