// The meanings of the codes a component writes into host objects, as ddhost shows them beside
// the numbers: TypeCode 4 (ENUMERATED), Operation 1 (WRITE), Mask 240 (0xF0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ddhost {

enum class Code {
    TypeCode,          // VariableTypeCode
    ClassFlag,         // the index of a class flag
    StatusClass,       // the index of a status class of a status record
    OutputClassKind,   // the Kind of an output class
    Operation,         // CommandOperation
    DataItemKind,      // the Kind of a request or reply data item
    ResponseCodeType,  // the Type of a response code
};

// The name of a code, or nullopt for a code that has none (class flag 0, a number the contract
// does not know).
std::optional<std::string> CodeName(Code code, std::int64_t value);

// "4 (ENUMERATED)"; the number alone where the code has no name.
std::string WithName(Code code, std::int64_t value);

// A mask or bit value in hexadecimal beside the decimal: "240 (0xF0)".
std::string WithHex(std::int64_t value);

}  // namespace ddhost
