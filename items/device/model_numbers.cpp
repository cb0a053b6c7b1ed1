// The three free-text model numbers of 32 packed characters, each read and written by its own
// pair of commands: 148 and 149, 160 and 161, 162 and 163.
#include "items/device/device_response_codes.h"
#include "items/device/device_settings.h"
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;
using recipes::Handling;

namespace {
// clang-format off

constexpr std::int32_t kDevice[] = {host::kDevice};

// The type before the handling.
constexpr VarDesc ModelNumber(std::string_view name, std::string_view label, std::string_view help) {
    // Every model number is a read-write, device-class packed-ASCII value of 32 characters; only
    // the name, label and help differ.
    return {
        .name = name,
        .order = order::kLabelHelpClassTypeHandling,
        .label = label,
        .help = help,
        .classFlags = kDevice,
        .handling = Handling::ReadWrite,
        .typeCode = host::kPackedAscii,
        .size = 32,
    };
}

// Numbers 2 and 3 share this help; number 1 passes its own.
constexpr std::string_view kFreeFormHelp =
    "A 32 character free-form text field; typically used to describe the field device model number.";

// Each one-item list serves as the write request and, wrapped by AfterStatus, as the reply of both
// commands of its pair.
constexpr DataItemDesc kModelNumber1[] = {Var("model_number_1")};
constexpr DataItemDesc kModelNumber2[] = {Var("model_number_2")};
constexpr DataItemDesc kModelNumber3[] = {Var("model_number_3")};
constexpr auto kModelNumber1Reply = AfterStatus(kModelNumber1);
constexpr auto kModelNumber2Reply = AfterStatus(kModelNumber2);
constexpr auto kModelNumber3Reply = AfterStatus(kModelNumber3);

// A read sends no data, and a write sends its model number; both get the same reply, so a write
// echoes the stored text.
constexpr TransactionDesc kReadModelNumber1[]  = {{0, kNoItems,      kModelNumber1Reply}};
constexpr TransactionDesc kWriteModelNumber1[] = {{0, kModelNumber1, kModelNumber1Reply}};
constexpr TransactionDesc kReadModelNumber2[]  = {{0, kNoItems,      kModelNumber2Reply}};
constexpr TransactionDesc kWriteModelNumber2[] = {{0, kModelNumber2, kModelNumber2Reply}};
constexpr TransactionDesc kReadModelNumber3[]  = {{0, kNoItems,      kModelNumber3Reply}};
constexpr TransactionDesc kWriteModelNumber3[] = {{0, kModelNumber3, kModelNumber3Reply}};

// One read list serves 148, 160 and 162.
constexpr ResponseCodeDesc kReadCodes[] = {
    rc::kNoSpecificError,
    device_rc::kNvReadFailure,
};
// One write list serves 149, 161 and 163; it has no range or selection codes, because the only
// item is free text.
constexpr ResponseCodeDesc kWriteCodes[] = {
    rc::kNoSpecificError,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};

}  // namespace

constexpr VarDesc model_number_1 = ModelNumber(
    "model_number_1", "Model Number 1",
    "References the type of field device, usually an advertised model number, that is unique to a single "
    "manufacturer.");
constexpr VarDesc model_number_2 = ModelNumber("model_number_2", "Model Number 2", kFreeFormHelp);
constexpr VarDesc model_number_3 = ModelNumber("model_number_3", "Model Number 3", kFreeFormHelp);

// The pairs are 148/149, 160/161 and 162/163; the numbers are not consecutive across pairs.
constexpr CommandDesc read_model_number_1 {"read_model_number_1",  148, host::kReadOp,  kReadModelNumber1,  kReadCodes};
constexpr CommandDesc write_model_number_1{"write_model_number_1", 149, host::kWriteOp, kWriteModelNumber1, kWriteCodes};
constexpr CommandDesc read_model_number_2 {"read_model_number_2",  160, host::kReadOp,  kReadModelNumber2,  kReadCodes};
constexpr CommandDesc write_model_number_2{"write_model_number_2", 161, host::kWriteOp, kWriteModelNumber2, kWriteCodes};
constexpr CommandDesc read_model_number_3 {"read_model_number_3",  162, host::kReadOp,  kReadModelNumber3,  kReadCodes};
constexpr CommandDesc write_model_number_3{"write_model_number_3", 163, host::kWriteOp, kWriteModelNumber3, kWriteCodes};

// clang-format on

}  // namespace items
