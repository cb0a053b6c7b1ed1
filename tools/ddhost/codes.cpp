/*
 * Turns the numeric codes a component writes into the names ddhost shows beside them. Each Code
 * kind has its own table of number and name pairs; Table picks it, and CodeName searches it line
 * by line. WithName joins a number and its name. WithHex shows masks and bit values in
 * hexadecimal, with a negative value shown as 32 bits.
 */
#include "ddhost/codes.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <utility>

#include "host/codes.h"

namespace ddhost {

namespace {

using Names = std::span<const std::pair<std::int32_t, const char*>>;

// clang-format off
constexpr std::pair<std::int32_t, const char*> kTypeCodes[] = {
    {host::kFloat, "FLOAT"},           {host::kInteger, "INTEGER"},     {host::kUnsignedInteger, "UNSIGNED_INTEGER"},
    {host::kEnumerated, "ENUMERATED"}, {host::kBitEnumerated, "BIT_ENUMERATED"},
    {host::kIndex, "INDEX"},           {host::kAscii, "ASCII"},         {host::kPackedAscii, "PACKED_ASCII"},
    {host::kDate, "DATE"},
};
// Flags 0, 1, 5, 6 and 11 have no name.
constexpr std::pair<std::int32_t, const char*> kClassFlags[] = {
    {host::kRanging, "RANGING"}, {host::kLocalDisplay, "LOCAL_DISPLAY"}, {host::kAnalogOutput, "ANALOG_OUTPUT"},
    {host::kHart, "HART"},       {host::kDevice, "DEVICE"},              {host::kDynamic, "DYNAMIC"},
    {host::kDiagnostic, "DIAGNOSTIC"}, {host::kLocal, "LOCAL"},
};
// Each table pairs a host code constant with its printed name; because CodeName stops at the first
// match, the order matters only if a number appears twice.
constexpr std::pair<std::int32_t, const char*> kStatusClasses[] = {
    {host::kHardware, "HARDWARE"},       {host::kProcess, "PROCESS"}, {host::kMisc, "MISC"},
    {host::kCorrectable, "CORRECTABLE"}, {host::kMore, "MORE"},
    {host::kIgnoreInTemporaryMaster, "IGNORE_IN_TEMPORARY_MASTER"},
};
constexpr std::pair<std::int32_t, const char*> kOutputClassKinds[] = {
    {host::kDynamicVariable, "DYNAMIC_VARIABLE"}, {host::kAnalogOutputClass, "ANALOG_OUTPUT"},
};
constexpr std::pair<std::int32_t, const char*> kOperations[] = {
    {host::kReadOp, "READ"}, {host::kWriteOp, "WRITE"}, {host::kCommandOp, "COMMAND"},
};
constexpr std::pair<std::int32_t, const char*> kDataItemKinds[] = {
    {host::kConstantItem, "CONSTANT"}, {host::kReferenceItem, "REFERENCE"},
};
constexpr std::pair<std::int32_t, const char*> kResponseCodeTypes[] = {
    {host::kSuccess, "SUCCESS"},                  {host::kDataEntryWarning, "DATA_ENTRY_WARNING"},
    {host::kMiscWarning, "MISC_WARNING"},         {host::kDataEntryError, "DATA_ENTRY_ERROR"},
    {host::kModeError, "MODE_ERROR"},             {host::kProcessError, "PROCESS_ERROR"},
    {host::kMiscError, "MISC_ERROR"},
};
// clang-format on

Names Table(Code code) {
    // Each Code enumerator has its own table, so a table added for a new enumerator needs its own
    // case here.
    switch (code) {
        case Code::TypeCode:
            return kTypeCodes;
        case Code::ClassFlag:
            return kClassFlags;
        case Code::StatusClass:
            return kStatusClasses;
        case Code::OutputClassKind:
            return kOutputClassKinds;
        case Code::Operation:
            return kOperations;
        case Code::DataItemKind:
            return kDataItemKinds;
        case Code::ResponseCodeType:
            return kResponseCodeTypes;
    }
    // Reached only for a value outside the enumeration; the empty span makes CodeName find no
    // name.
    return {};
}

}  // namespace

std::optional<std::string> CodeName(Code code, std::int64_t value) {
    // A linear search, which is enough for tables of at most nine rows; a number absent from the
    // table yields nullopt.
    for (const auto& [number, name] : Table(code))
        if (number == value) return name;
    return std::nullopt;
}

std::string WithName(Code code, std::int64_t value) {
    const auto name = CodeName(code, value);
    // With no name the number stands alone, with no empty parentheses after it.
    return std::to_string(value) + (name ? " (" + *name + ")" : std::string());
}

std::string WithHex(std::int64_t value) {
    char buf[32];
    // A negative value shows its 32 bits as the host holds them.
    const std::uint64_t bits = value < 0 ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    // "%02llX" pads to at least two digits, so 5 shows as "5 (0x05)"; -1 arrives as the 32 bits
    // 0xFFFFFFFF and shows as "-1 (0xFFFFFFFF)". The 32 byte buffer holds the longest form, 16
    // digits plus "0x".
    std::snprintf(buf, sizeof buf, "0x%02llX", static_cast<unsigned long long>(bits));
    return std::to_string(value) + " (" + buf + ")";
}

}  // namespace ddhost
