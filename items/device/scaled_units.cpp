// The scaled variable's transfer function and its custom unit: the function with the local
// companion that the configuration procedure offers, the unit as the user enters it (five
// characters), as the device shows it (six) and its lead character, the refresh relations that
// tie the texts to each other and to the unit variable, and the commands that write and read them.
#include "items/device/device_response_codes.h"
#include "items/device/scaled_variable.h"
#include "items/universal/command_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kFlag0[] = {host::kClassFlag0};
constexpr std::int32_t kRanging[] = {host::kRanging};
constexpr std::int32_t kLocal[] = {host::kLocal};

constexpr std::string_view kTransferFunctionHelp =
    "The selected transfer function for the scaled variable output; linear or square root.";
constexpr std::string_view kUnitHelp = "The custom engineering unit, defined and entered by the user.";

// The local companion offers a third entry, with which the procedure ends.
constexpr EnumEntry kTransferFunctions[] = {
    {0, "Linear",      ""},
    {1, "Square Root", ""},
    {2, "Exit",        ""},
};

constexpr VarDesc TransferFunction(std::string_view name, std::span<const std::int32_t> flags,
                                   std::span<const EnumEntry> entries) {
    return {
        .name = name,
        .order = order::kLabelHelpClassHandlingType,
        .label = "SV Transfer Function",
        .help = kTransferFunctionHelp,
        .classFlags = flags,
        .handling = Handling::ReadWrite,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = entries,
    };
}

constexpr VarDesc UnitText(std::string_view name, Handling handling, std::int16_t size) {
    return {
        .name = name,
        .order = order::kLabelHelpClassHandlingType,
        .label = "SV Units",
        .help = kUnitHelp,
        .classFlags = kFlag0,
        .handling = handling,
        .typeCode = host::kAscii,
        .size = size,
    };
}

constexpr std::string_view kLongText[] = {"scaled_units_string_long"};
constexpr std::string_view kShortText[] = {"scaled_units_string_short"};
constexpr std::string_view kShortAndLongText[] = {"scaled_units_string_short", "scaled_units_string_long"};
constexpr std::string_view kUnitVariable[] = {"scaled_variable_units"};

// write_scaled_transfer_function: command 178.
constexpr DataItemDesc kTransferFunction[] = {
    Var("scaled_transfer_function"),
};
constexpr auto kTransferFunctionReply = AfterStatus(kTransferFunction);
constexpr ResponseCodeDesc kWriteTransferFunctionCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWriteTransferFunctionTransactions[] = {
    {0, kTransferFunction, kTransferFunctionReply},
};

// read_scaled_data: command 179. Two readings of one nine-byte reply: the unit as one six-character
// text, or as its lead character and the five characters the user enters.
constexpr auto kUnitAsOneText = AfterStatus({
    Var("scaled_transfer_function"),
    Var("scaled_units_string_long"),
});
constexpr auto kUnitAsLeadAndText = AfterStatus({
    Var("scaled_transfer_function"),
    Var("scaled_units_string_star"),
    Var("scaled_units_string_short"),
});
constexpr TransactionDesc kReadScaledDataTransactions[] = {
    {0, kNoItems, kUnitAsOneText},
    {1, kNoItems, kUnitAsLeadAndText},
};

// write_scaled_string: command 180.
constexpr DataItemDesc kShortUnit[] = {
    Var("scaled_units_string_short"),
};
constexpr auto kShortUnitReply = AfterStatus(kShortUnit);
constexpr ResponseCodeDesc kWriteScaledStringCodes[] = {
    rc::kNoSpecificError,
    {2, host::kDataEntryError, "Invalid Character in String"},
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWriteScaledStringTransactions[] = {
    {0, kShortUnit, kShortUnitReply},
};

}  // namespace

constexpr VarDesc scaled_transfer_function =
    TransferFunction("scaled_transfer_function", kRanging, std::span(kTransferFunctions).first(2));
constexpr VarDesc scaled_transfer_function_ext_local =
    TransferFunction("scaled_transfer_function_ext_local", kLocal, kTransferFunctions);

// The lead character has an empty label and leaves the help as the host holds it.
constexpr VarDesc scaled_units_string_star{
    .name = "scaled_units_string_star",
    .order = order::kLabelClassHandlingType,
    .label = "",
    .classFlags = kFlag0,
    .handling = Handling::Read,
    .typeCode = host::kAscii,
    .size = 1,
};
constexpr VarDesc scaled_units_string_short = UnitText("scaled_units_string_short", Handling::ReadWrite, 5);
constexpr VarDesc scaled_units_string_long = UnitText("scaled_units_string_long", Handling::Read, 6);

constexpr RefreshRelationDesc scaled_units_string_short_refresh{
    .name = "scaled_units_string_short_refresh",
    .watchItems = kLongText,
    .updateItems = kShortText,
};
constexpr RefreshRelationDesc scaled_units_string_refresh{
    .name = "scaled_units_string_refresh",
    .watchItems = kShortAndLongText,
    .updateItems = kUnitVariable,
};

constexpr CommandDesc write_scaled_transfer_function{
    "write_scaled_transfer_function", 178, host::kWriteOp, kWriteTransferFunctionTransactions,
    kWriteTransferFunctionCodes};
constexpr CommandDesc read_scaled_data{
    "read_scaled_data", 179, host::kReadOp, kReadScaledDataTransactions, device_rc::kNoSpecificErrorOnly};
constexpr CommandDesc write_scaled_string{
    "write_scaled_string", 180, host::kWriteOp, kWriteScaledStringTransactions, kWriteScaledStringCodes};

// clang-format on

}  // namespace items
