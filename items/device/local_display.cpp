// The local operator interface: which variables the display shows, what the external buttons do,
// and the commands that read both, write the display selection and write the password protection
// with the password.
#include "items/device/device_response_codes.h"
#include "items/device/display_diagnostics.h"
#include "items/universal/command_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kLocalDisplay[] = {host::kLocalDisplay};
constexpr std::int32_t kHardware[] = {host::kHardware};

// A shown variable: a status record with the hardware class and no output class.
constexpr BitEntry Shown(std::int32_t bit, std::string_view description) {
    return {.mask = bit, .description = description, .help = "", .statusRecord = true, .statusClasses = kHardware};
}

// No entry for bits 32 and 64.
constexpr BitEntry kDisplayCodes[] = {
    Shown(1,   "Pressure"),
    Shown(2,   "Percent of Range"),
    Shown(4,   "Scaled Variable"),
    Shown(8,   "Sensor Temperature"),
    Shown(16,  "Analog Output"),
    Shown(128, "Review Parameters at Startup"),
};

constexpr EnumEntry kButtonAssignments[] = {
    {0, "Not Present",       ""},
    {1, "Zero/Span",         ""},
    {2, "Zero Trim",         ""},
    {3, "LOI Scroll/Select", ""},
};

// read_additional_static_data: command 188; a constant 0 stands between the two settings.
constexpr auto kStaticDataReply = AfterStatus({
    Var("lcd_display_codes"),
    Const(0),
    Var("external_buttons_assigment"),
});
constexpr TransactionDesc kReadStaticDataTransactions[] = {
    {0, kNoItems, kStaticDataReply},
};

// write_lcd_display_code: command 189.
constexpr DataItemDesc kDisplayCode[] = {
    Var("lcd_display_codes"),
};
constexpr auto kDisplayCodeReply = AfterStatus(kDisplayCode);
constexpr ResponseCodeDesc kWriteDisplayCodeCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    {8, host::kDataEntryWarning, "Set to default"},
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWriteDisplayCodeTransactions[] = {
    {0, kDisplayCode, kDisplayCodeReply},
};

// write_loi_password_protection: command 190. The device echoes the password in its reply; that
// echo is for information only, so that a host never takes the secret into its copy of the
// write-only password. The reply keeps every item in its place.
constexpr DataItemDesc kPasswordRequest[] = {
    Var("loi_password_protection"),
    Var("loi_password"),
};
constexpr auto kPasswordReply = AfterStatus({
    Var("loi_password_protection"),
    Info("loi_password"),
});
constexpr ResponseCodeDesc kWritePasswordCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    {65, host::kDataEntryError, "Invalid Password"},
    device_rc::kNvFailure,
};
constexpr TransactionDesc kWritePasswordTransactions[] = {
    {0, kPasswordRequest, kPasswordReply},
};

}  // namespace

constexpr VarDesc lcd_display_codes{
    .name = "lcd_display_codes",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Configure Display",
    .help = "Configures which variables are shown on the local display.",
    .classFlags = kLocalDisplay,
    .handling = Handling::ReadWrite,
    .typeCode = host::kBitEnumerated,
    .size = 1,
    .bits = kDisplayCodes,
};

// The host knows this variable by this name, "assigment" included.
constexpr VarDesc external_buttons_assigment{
    .name = "external_buttons_assigment",
    .order = order::kLabelHelpClassHandlingType,
    .label = "External Buttons",
    .help = "Defines the function of the external configuration buttons. Options are Zero/Span, Zero Trim or LOI "
            "Scroll/Select.",
    .classFlags = kLocalDisplay,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kButtonAssignments,
};

constexpr CommandDesc read_additional_static_data{
    "read_additional_static_data", 188, host::kReadOp, kReadStaticDataTransactions, device_rc::kNoSpecificErrorOnly};
constexpr CommandDesc write_lcd_display_code{
    "write_lcd_display_code", 189, host::kWriteOp, kWriteDisplayCodeTransactions, kWriteDisplayCodeCodes};
constexpr CommandDesc write_loi_password_protection{
    "write_loi_password_protection", 190, host::kWriteOp, kWritePasswordTransactions, kWritePasswordCodes};

// clang-format on

}  // namespace items
