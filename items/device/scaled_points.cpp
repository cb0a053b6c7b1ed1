// The scaled variable's two data points, each a pressure input paired with a scaled output: the
// seven variables, the two records and the array that holds them by index, the two commands that
// carry the pair the index selects, and the linear offset. The pressure inputs and the offset take
// their formats from the pressure format table; the pair commands resolve the selected record's
// members at every request.
#include "items/device/device_response_codes.h"
#include "items/device/scaled_problem_lines.h"
#include "items/device/scaled_variable.h"
#include "items/universal/command_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kFlag0[] = {host::kClassFlag0};
constexpr std::int32_t kLocal[] = {host::kLocal};

// An index over the data points that the device reports, read only.
constexpr VarDesc IndexCount(std::string_view name, std::string_view label) {
    return {
        .name = name,
        .order = order::kLabelClassHandlingType,
        .label = label,
        .classFlags = kFlag0,
        .handling = Handling::Read,
        .typeCode = host::kInteger,
        .size = 1,
    };
}

// A value in the pressure unit, its formats chosen from the pressure format table.
constexpr VarDesc InPressureUnit(std::string_view name, std::string_view label, std::string_view help) {
    return {
        .name = name,
        .order = order::kLabelHelpClassHandlingType,
        .label = label,
        .help = help,
        .classFlags = kFlag0,
        .handling = Handling::ReadWrite,
        .typeCode = host::kFloat,
        .displayFrom = ChoosePressureFormat,
        .editFrom = ChoosePressureFormat,
    };
}

constexpr VarDesc ScaledOutput(std::string_view name, std::string_view label, std::string_view help) {
    return {
        .name = name,
        .order = order::kLabelHelpClassHandlingType,
        .label = label,
        .help = help,
        .classFlags = kFlag0,
        .handling = Handling::ReadWrite,
        .typeCode = host::kFloat,
        .displayFormat = "8.6f",
        .editFormat = "8.6f",
    };
}

constexpr MemberDesc kPoint1[] = {
    {"X_DATA", VariableRef("scaled_point_x_1"), "", ""},
    {"Y_DATA", VariableRef("scaled_point_y_1"), "", ""},
};
constexpr MemberDesc kPoint2[] = {
    {"X_DATA", VariableRef("scaled_point_x_2"), "", ""},
    {"Y_DATA", VariableRef("scaled_point_y_2"), "", ""},
};
constexpr ElementDesc kPoints[] = {
    {0, RecordRef("scaled_point_1"), "", ""},
    {1, RecordRef("scaled_point_2"), "", ""},
};

// A member of the data point that scaled_index selects.
constexpr DataItemDesc SelectedPoint(std::string_view member, const ProblemLines& lines) {
    return Expr({"scaled_data_points", "scaled_index", member, lines});
}

// write_scaled_data_pair: command 181. The index and the pressure unit for information, then the
// pair; no unit code goes with the scaled output.
constexpr DataItemDesc kWritePairRequest[] = {
    InfoIndex("scaled_index"),
    Info("pressure_units"),
    SelectedPoint("X_DATA", lines::kPressureSpec_1811_46),
    SelectedPoint("Y_DATA", lines::kPressureSpec_1812_46),
};
constexpr auto kWritePairReply = AfterStatus({
    InfoIndex("scaled_index"),
    Info("pressure_units"),
    SelectedPoint("X_DATA", lines::kPressureSpec_1819_46),
    SelectedPoint("Y_DATA", lines::kPressureSpec_1820_46),
});
constexpr ResponseCodeDesc kWritePairCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    {9,  host::kDataEntryError, "Pressure value too large"},
    {10, host::kDataEntryError, "Pressure value too small"},
    {11, host::kDataEntryError, "Scaled Variable value too large"},
    {12, host::kDataEntryError, "Scaled Variable value too small"},
    {15, host::kDataEntryError, rc::kInvalidSelection.description},
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWritePairTransactions[] = {
    {0, kWritePairRequest, kWritePairReply},
};

// scaled_data_pair: command 182. The pair with both units, then how many points the device has and
// which it uses.
constexpr DataItemDesc kReadPairRequest[] = {
    InfoIndex("scaled_index"),
};
constexpr auto kReadPairReply = AfterStatus({
    InfoIndex("scaled_index"),
    Info("pressure_units"),
    SelectedPoint("X_DATA", lines::kPressureSpec_1854_46),
    Info("scaled_variable_units"),
    SelectedPoint("Y_DATA", lines::kPressureSpec_1856_46),
    Var("scaled_max_index"),
    Var("scaled_index_used"),
});
constexpr ResponseCodeDesc kReadPairCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
};
constexpr TransactionDesc kReadPairTransactions[] = {
    {0, kReadPairRequest, kReadPairReply},
};

// write_scaled_offset: command 183, the offset after its unit code; read_scaled_offset: command 184,
// which takes the unit code as it comes.
constexpr DataItemDesc kWriteOffsetRequest[] = {
    Info("pressure_units"),
    Var("scaled_offset"),
};
constexpr auto kWriteOffsetReply = AfterStatus(kWriteOffsetRequest);
constexpr ResponseCodeDesc kWriteOffsetCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    {9,  host::kDataEntryError, "Offset value too large"},
    {10, host::kDataEntryError, "Offset value too small"},
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWriteOffsetTransactions[] = {
    {0, kWriteOffsetRequest, kWriteOffsetReply},
};
constexpr auto kReadOffsetReply = AfterStatus({
    Var("pressure_units"),
    Var("scaled_offset"),
});
constexpr TransactionDesc kReadOffsetTransactions[] = {
    {0, kNoItems, kReadOffsetReply},
};

}  // namespace

// Selects a data point; its valid values are the indexes of the array's elements at the request.
constexpr VarDesc scaled_index{
    .name = "scaled_index",
    .order = order::kLabelClassHandlingType,
    .label = "SV index",
    .classFlags = kLocal,
    .handling = Handling::ReadWrite,
    .typeCode = host::kIndex,
    .size = 1,
    .indexedArray = "scaled_data_points",
};
constexpr VarDesc scaled_max_index = IndexCount("scaled_max_index", "SV max index");
constexpr VarDesc scaled_index_used = IndexCount("scaled_index_used", "SV index used");

constexpr VarDesc scaled_point_x_1 = InPressureUnit(
    "scaled_point_x_1", "Pressure Input 1",
    "The first pressure value which will be associated with the first scaled variable value.");
constexpr VarDesc scaled_point_x_2 = InPressureUnit(
    "scaled_point_x_2", "Pressure Input 2",
    "The second pressure value which will be associated with the second scaled variable value.");
constexpr VarDesc scaled_point_y_1 = ScaledOutput(
    "scaled_point_y_1", "Scaled Output 1",
    "The first scaled variable value which will be associated with the first pressure value.");
constexpr VarDesc scaled_point_y_2 = ScaledOutput(
    "scaled_point_y_2", "Scaled Output 2",
    "The second scaled variable value which will be associated with the second pressure value.");

constexpr CollectionDesc scaled_point_1{.name = "scaled_point_1", .label = "Scaled Point 1", .members = kPoint1};
constexpr CollectionDesc scaled_point_2{.name = "scaled_point_2", .label = "Scaled Point 2", .members = kPoint2};
constexpr ArrayDesc scaled_data_points{.name = "scaled_data_points", .label = "Scaled Data", .elements = kPoints};

constexpr CommandDesc write_scaled_data_pair{
    "write_scaled_data_pair", 181, host::kWriteOp, kWritePairTransactions, kWritePairCodes};
constexpr CommandDesc scaled_data_pair{
    "scaled_data_pair", 182, host::kReadOp, kReadPairTransactions, kReadPairCodes};

// Added to or subtracted from the scaled output while the transfer function is linear.
constexpr VarDesc scaled_offset = InPressureUnit(
    "scaled_offset", "SV Linear Offset",
    "Displays the user entered offset which is added or subtracted from the calculated scaled variable output. This "
    "value is only used when the scaled variable is set to Linear.");

constexpr CommandDesc write_scaled_offset{
    "write_scaled_offset", 183, host::kWriteOp, kWriteOffsetTransactions, kWriteOffsetCodes};
constexpr CommandDesc read_scaled_offset{
    "read_scaled_offset", 184, host::kReadOp, kReadOffsetTransactions, device_rc::kNoSpecificErrorOnly};

// clang-format on

}  // namespace items
