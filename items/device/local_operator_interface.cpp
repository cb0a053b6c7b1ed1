// The local operator interface: which meter the device has, its password protection and
// password, and the language of the local display; command 133 reads them, 134 writes the
// language.
#include "items/device/device_response_codes.h"
#include "items/device/device_settings.h"
#include "items/universal/command_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

// The one device class shared by all four variables of this file, so changing it moves them all
// together.
constexpr std::int32_t kDevice[] = {host::kDevice};

// Codes 0 to 2 that loi_meter_type reports through command 133; no command in this file writes
// them.
constexpr EnumEntry kMeterTypes[] = {
    {0, "None", ""},
    {1, "LOI",  ""},
    {2, "LCD",  ""},
};
// Codes for the protection switch; loi_password_protection is read by command 133 here and written
// by command 190 together with loi_password.
constexpr EnumEntry kPasswordProtection[] = {
    {0, "Disabled", ""},
    {1, "Enabled",  ""},
};
// Language codes for loi_language; display_language_device_configuration names the same two
// languages as bit masks 1 and 2, so the two encodings differ and must not be mixed.
constexpr EnumEntry kLanguages[] = {
    {0, "English", ""},
    {1, "Russian", ""},
};

// read_loi_configuration: command 133.
constexpr auto kReadLoiConfigurationReply = AfterStatus({
    Var("loi_meter_type"),
    Var("loi_password_protection"),
    Var("loi_language"),
});
// One transaction, number 0, with an empty request; the reply holds meter type, protection and
// language in that order after the status.
constexpr TransactionDesc kReadLoiConfigurationTransactions[] = {
    {0, kNoItems, kReadLoiConfigurationReply},
};
// Only the no-error code is declared for command 133.
constexpr ResponseCodeDesc kReadLoiConfigurationCodes[] = {
    rc::kNoSpecificError,
};

// write_display_language: command 134.
constexpr DataItemDesc kDisplayLanguageRequest[] = {
    Var("loi_language"),
};
// The reply reuses the request row, so the written language comes back after the status.
constexpr auto kDisplayLanguageReply = AfterStatus(kDisplayLanguageRequest);
constexpr TransactionDesc kWriteDisplayLanguageTransactions[] = {
    {0, kDisplayLanguageRequest, kDisplayLanguageReply},
};
// Write errors of command 134; only this table lists kLanguageNotSupported.
constexpr ResponseCodeDesc kWriteDisplayLanguageCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
    device_rc::kLanguageNotSupported,
};

}  // namespace

// Read only, without help.
constexpr VarDesc loi_meter_type{
    .name = "loi_meter_type",
    .order = order::kLabelClassHandlingType,
    .label = "Meter Type",
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kMeterTypes,
};

// Read and written; its enum codes are shared by command 133's reply and by command 190's request
// and reply.
constexpr VarDesc loi_password_protection{
    .name = "loi_password_protection",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Password Protection",
    .help = "If password protection is enabled, the password is required to access the local operator interface "
            "(LOI). The password consists of 4 numerical digits.",
    .classFlags = kDevice,
    .handling = Handling::ReadWrite,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kPasswordProtection,
};

// Written only, without help; four characters of any kind, as the device takes them.
constexpr VarDesc loi_password{
    .name = "loi_password",
    .order = order::kLabelClassHandlingType,
    .label = "Password",
    .classFlags = kDevice,
    .handling = Handling::Write,
    .typeCode = host::kAscii,
    .size = 4,
};

// Written alone by command 134 and read by command 133.
constexpr VarDesc loi_language{
    .name = "loi_language",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Language",
    .help = "Language choice for the local display.",
    .classFlags = kDevice,
    .handling = Handling::ReadWrite,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kLanguages,
};

// clang-format on

constexpr CommandDesc read_loi_configuration{"read_loi_configuration", 133, host::kReadOp,
                                             kReadLoiConfigurationTransactions, kReadLoiConfigurationCodes};
// Sent with kWriteOp; its request and reply both come from kDisplayLanguageRequest.
constexpr CommandDesc write_display_language{"write_display_language", 134, host::kWriteOp,
                                             kWriteDisplayLanguageTransactions, kWriteDisplayLanguageCodes};

}  // namespace items
