// The identity commands: 0 and 11 reply with the device's identity, the constant 254 and two
// masked revision bits included; 11 asks for it by tag.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// read_unique_identifier: command 0.
constexpr auto kReadUniqueIdentifierReply = AfterStatus({
    Const(254),
    Var("manufacturer_id"),
    Var("device_type"),
    Var("request_preambles"),
    Var("universal_revision"),
    Var("transmitter_revision"),
    Var("software_revision"),
    Var("hardware_revision", 0xF8),
    Var("physical_signaling_code", 0x07),
    Var("device_flags"),
    Var("device_id"),
});
constexpr ResponseCodeDesc kReadUniqueIdentifierCodes[] = {
    rc::kNoSpecificError,
    rc::kFieldDeviceSpecificError,
    rc::kAccessRestricted,
};
constexpr TransactionDesc kReadUniqueIdentifierTransactions[] = {
    {0, kNoItems, kReadUniqueIdentifierReply},
};

// read_unique_identifier_with_tag: command 11.
constexpr DataItemDesc kReadUniqueIdentifierWithTagRequest[] = {
    Var("tag"),
};
constexpr ResponseCodeDesc kReadUniqueIdentifierWithTagCodes[] = {
    rc::kNoSpecificError,
};
constexpr TransactionDesc kReadUniqueIdentifierWithTagTransactions[] = {
    {0, kReadUniqueIdentifierWithTagRequest, kReadUniqueIdentifierReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc read_unique_identifier{"read_unique_identifier", 0, host::kReadOp,
                                             kReadUniqueIdentifierTransactions, kReadUniqueIdentifierCodes};
constexpr CommandDesc read_unique_identifier_with_tag{"read_unique_identifier_with_tag", 11, host::kCommandOp,
                                                      kReadUniqueIdentifierWithTagTransactions,
                                                      kReadUniqueIdentifierWithTagCodes};

}  // namespace items
