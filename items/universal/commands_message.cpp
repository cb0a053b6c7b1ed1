// Message, tag, descriptor, date and final assembly number: commands 12, 13, 16, 17, 18 and 19.
// A read and its write twin have the same reply.
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;

namespace {
// clang-format off

// read_message: command 12.
constexpr auto kReadMessageReply = AfterStatus({
    Var("message"),
});
constexpr ResponseCodeDesc kReadCodes[] = {
    rc::kNoSpecificError,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kReadMessageTransactions[] = {
    {0, kNoItems, kReadMessageReply},
};

// write_message: command 17.
constexpr DataItemDesc kWriteMessageRequest[] = {
    Var("message"),
};
constexpr ResponseCodeDesc kWriteCodes[] = {
    rc::kNoSpecificError,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWriteMessageTransactions[] = {
    {0, kWriteMessageRequest, kReadMessageReply},
};

// read_tag_descriptor_date: command 13.
constexpr auto kReadTagDescriptorDateReply = AfterStatus({
    Var("tag"),
    Var("descriptor"),
    Var("date"),
});
constexpr TransactionDesc kReadTagDescriptorDateTransactions[] = {
    {0, kNoItems, kReadTagDescriptorDateReply},
};

// write_tag_descriptor_date: command 18.
constexpr DataItemDesc kWriteTagDescriptorDateRequest[] = {
    Var("tag"),
    Var("descriptor"),
    Var("date"),
};
constexpr ResponseCodeDesc kWriteTagDescriptorDateCodes[] = {
    rc::kNoSpecificError,
    rc::kTooFewDataBytesReceived,
    rc::kFieldDeviceSpecificError,
    rc::kInWriteProtectMode,
    rc::kInvalidDateCodeDetected,
    rc::kAccessRestricted,
    rc::kBusy,
};
constexpr TransactionDesc kWriteTagDescriptorDateTransactions[] = {
    {0, kWriteTagDescriptorDateRequest, kReadTagDescriptorDateReply},
};

// read_final_assembly_number: command 16.
constexpr auto kReadFinalAssemblyNumberReply = AfterStatus({
    Var("final_assembly_number"),
});
constexpr TransactionDesc kReadFinalAssemblyNumberTransactions[] = {
    {0, kNoItems, kReadFinalAssemblyNumberReply},
};

// write_final_assembly_number: command 19.
constexpr DataItemDesc kWriteFinalAssemblyNumberRequest[] = {
    Var("final_assembly_number"),
};
constexpr TransactionDesc kWriteFinalAssemblyNumberTransactions[] = {
    {0, kWriteFinalAssemblyNumberRequest, kReadFinalAssemblyNumberReply},
};

// clang-format on
}  // namespace

constexpr CommandDesc read_message{"read_message", 12, host::kReadOp, kReadMessageTransactions, kReadCodes};
constexpr CommandDesc write_message{"write_message", 17, host::kWriteOp, kWriteMessageTransactions, kWriteCodes};
constexpr CommandDesc read_tag_descriptor_date{"read_tag_descriptor_date", 13, host::kReadOp,
                                               kReadTagDescriptorDateTransactions, kReadCodes};
constexpr CommandDesc write_tag_descriptor_date{"write_tag_descriptor_date", 18, host::kWriteOp,
                                                kWriteTagDescriptorDateTransactions, kWriteTagDescriptorDateCodes};
constexpr CommandDesc read_final_assembly_number{"read_final_assembly_number", 16, host::kReadOp,
                                                 kReadFinalAssemblyNumberTransactions, kReadCodes};
constexpr CommandDesc write_final_assembly_number{"write_final_assembly_number", 19, host::kWriteOp,
                                                  kWriteFinalAssemblyNumberTransactions, kWriteCodes};

}  // namespace items
