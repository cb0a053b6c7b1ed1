// The device's static data and its sensor trims: commands 128 to 132. Command 128 reads every
// construction code, the trim units and points and the module configuration; 129 writes nine
// construction codes, 130 and 131 send a trim point with its units, 132 the configuration-button
// mode.
#include "items/device/device_response_codes.h"
#include "items/device/device_settings.h"
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// read_static_data: command 128; the constant 250 stands in the 19th place of its reply.
constexpr auto kReadStaticDataReply = AfterStatus({
    Var("flange_type_code"),
    Var("flange_material_code"),
    Var("oring_material_code"),
    Var("meter_installation_code"),
    Var("drain_vent_material_code"),
    Var("remote_seal_type_code"),
    Var("remote_seal_fill_fluid_code"),
    Var("remote_seal_isolator_material_code"),
    Var("number_of_remote_seals_code"),
    Var("module_fill_fluid_code"),
    Var("module_isolator_material_code"),
    Var("module_type_code"),
    Var("module_range_code"),
    Var("pressure_trim_units"),
    Var("pressure_upper_trim_point"),
    Var("pressure_lower_trim_point"),
    Const(250),
    Var("local_keys_mode_control_code"),
    Var("module_configuration_type_code"),
});
// One transaction, number 0, with an empty request: the device is asked with no data bytes and
// answers with the nineteen items above after the status, the first nine of which are the codes
// that command 129 writes.
constexpr TransactionDesc kReadStaticDataTransactions[] = {
    {0, kNoItems, kReadStaticDataReply},
};
// Only the no-specific-error code is listed for this read, while each write below adds selection,
// write-protect, access and storage codes.
constexpr ResponseCodeDesc kReadStaticDataCodes[] = {
    rc::kNoSpecificError,
};

// write_static_data: command 129.
constexpr DataItemDesc kStaticDataRequest[] = {
    Var("flange_type_code"),
    Var("flange_material_code"),
    Var("oring_material_code"),
    Var("meter_installation_code"),
    Var("drain_vent_material_code"),
    Var("remote_seal_type_code"),
    Var("remote_seal_fill_fluid_code"),
    Var("remote_seal_isolator_material_code"),
    Var("number_of_remote_seals_code"),
};
// The reply echoes the request after the status, the same nine codes in the same order, so editing
// the request list changes the expected reply with it.
constexpr auto kWriteStaticDataReply = AfterStatus(kStaticDataRequest);
constexpr TransactionDesc kWriteStaticDataTransactions[] = {
    {0, kStaticDataRequest, kWriteStaticDataReply},
};
// Code 5 is a data-entry error here, as in the standard commands.
constexpr ResponseCodeDesc kWriteStaticDataCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};

// write_upper_sensor_trim and write_lower_sensor_trim: commands 130 and 131.
constexpr DataItemDesc kUpperTrimRequest[] = {
    Info("pressure_trim_units"),
    Var("pressure_upper_trim_point"),
};
// Both trim requests send the trim unit code ahead of the point, as Info rather than Var, while
// the point itself goes as a variable.
constexpr DataItemDesc kLowerTrimRequest[] = {
    Info("pressure_trim_units"),
    Var("pressure_lower_trim_point"),
};
// Each trim reply echoes its own request after the status, so the device hands back the unit and
// the point it took.
constexpr auto kUpperTrimReply = AfterStatus(kUpperTrimRequest);
constexpr auto kLowerTrimReply = AfterStatus(kLowerTrimRequest);
// The upper and lower trims differ only in the point variable they carry; both use the one
// response table below.
constexpr TransactionDesc kWriteUpperSensorTrimTransactions[] = {
    {0, kUpperTrimRequest, kUpperTrimReply},
};
constexpr TransactionDesc kWriteLowerSensorTrimTransactions[] = {
    {0, kLowerTrimRequest, kLowerTrimReply},
};
// Shared by commands 130 and 131: besides out-of-range values it lists applied-process limits,
// span too small and the device's own excess-correction code.
constexpr ResponseCodeDesc kSensorTrimCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    rc::kValueWasTooHigh,
    rc::kValueWasTooLow,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAppliedProcessTooHigh,
    rc::kAppliedProcessTooLow,
    device_rc::kExcessCorrection,
    rc::kSpanTooSmall,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};

// local_keys_mode_control: command 132.
constexpr DataItemDesc kLocalKeysRequest[] = {
    Var("local_keys_mode_control_code"),
};
// The reply echoes the single mode code, which command 128 also returns as the 18th item of its
// reply.
constexpr auto kLocalKeysReply = AfterStatus(kLocalKeysRequest);
constexpr TransactionDesc kLocalKeysModeControlTransactions[] = {
    {0, kLocalKeysRequest, kLocalKeysReply},
};
constexpr ResponseCodeDesc kLocalKeysModeControlCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};

// clang-format on
}  // namespace

// Each command pairs its name, number and operation with its transactions and then its response
// codes, in that order.
constexpr CommandDesc read_static_data{"read_static_data", 128, host::kReadOp, kReadStaticDataTransactions,
                                       kReadStaticDataCodes};
constexpr CommandDesc write_static_data{"write_static_data", 129, host::kWriteOp, kWriteStaticDataTransactions,
                                        kWriteStaticDataCodes};
constexpr CommandDesc write_upper_sensor_trim{"write_upper_sensor_trim", 130, host::kWriteOp,
                                              kWriteUpperSensorTrimTransactions, kSensorTrimCodes};
constexpr CommandDesc write_lower_sensor_trim{"write_lower_sensor_trim", 131, host::kWriteOp,
                                              kWriteLowerSensorTrimTransactions, kSensorTrimCodes};
// Command 132 is a write that carries one code, so it uses its own table rather than the trim one.
constexpr CommandDesc local_keys_mode_control{"local_keys_mode_control", 132, host::kWriteOp,
                                              kLocalKeysModeControlTransactions, kLocalKeysModeControlCodes};

}  // namespace items
