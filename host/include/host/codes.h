// The host's code tables. The numbers are part of the interface with the host.
#pragma once

#include <cstdint>

namespace host {

enum ItemKind : std::int32_t {
    kVariableKind = 0,
    kCommandKind = 1,
    kMenuKind = 2,
    kEditDisplayKind = 3,
    kMethodKind = 4,
    kRefreshRelationKind = 5,
    kUnitRelationKind = 6,
    kWriteAsOneRelationKind = 7,
    kItemArrayKind = 8,
    kCollectionKind = 9,
};

enum VariableTypeCode : std::int32_t {
    kFloat = 0,
    kInteger = 2,
    kUnsignedInteger = 3,
    kEnumerated = 4,
    kBitEnumerated = 5,
    kIndex = 6,
    kAscii = 7,
    kPackedAscii = 8,
    kDate = 11,
};

// Index of IClassFlags::Flag; 13 flags, 0 to 12. Flag 0 has no name.
enum ClassFlag : std::int32_t {
    kClassFlag0 = 0,
    kClassFlag1 = 1,
    kRanging = 2,
    kLocalDisplay = 3,
    kAnalogOutput = 4,
    kClassFlag5 = 5,
    kClassFlag6 = 6,
    kHart = 7,
    kDevice = 8,
    kDynamic = 9,
    kDiagnostic = 10,
    kClassFlag11 = 11,
    kLocal = 12,
};
inline constexpr std::int32_t kClassFlagCount = 13;

enum HandlingFlag : std::int32_t { kWrite = 0, kRead = 1 };

enum StatusClass : std::int32_t {
    kHardware = 0,
    kProcess = 2,
    kMisc = 5,
    kCorrectable = 9,
    kMore = 13,
    kIgnoreInTemporaryMaster = 15,
};

enum OutputClassKind : std::int32_t { kDynamicVariable = 0, kAnalogOutputClass = 2 };

enum OutputClassFlag : std::int32_t { kManual = 0, kBad = 1 };

enum CommandOperation : std::int32_t { kReadOp = 0, kWriteOp = 1, kCommandOp = 2 };

enum DataItemKind : std::int32_t { kConstantItem = 0, kReferenceItem = 1 };

enum ResponseCodeType : std::int32_t {
    kSuccess = 0,
    kDataEntryWarning = 1,
    kMiscWarning = 2,
    kDataEntryError = 3,
    kModeError = 4,
    kProcessError = 5,
    kMiscError = 6,
};

enum MenuItemQualifier : std::int32_t { kDisplayValue = 0, kReadOnly = 1 };

}  // namespace host
