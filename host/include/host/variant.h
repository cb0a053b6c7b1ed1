// The host's tagged value, with the automation comparison and conversion rules in one place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/object.h"

namespace host {

// Automation Boolean: 16 bits wide, true -1 and false 0; any non-zero value reads as true.
using Bool16 = std::int16_t;
inline constexpr Bool16 kTrue = -1;
inline constexpr Bool16 kFalse = 0;
constexpr Bool16 ToBool16(bool b) {
    return b ? kTrue : kFalse;
}
constexpr bool IsTrue(Bool16 b) {
    return b != 0;
}

enum class VarType { Empty, Null, Boolean, Byte, Integer, Long, Single, Double, String, Object, LongArray };

const char* VarTypeName(VarType t);

using LongArray = std::vector<std::int32_t>;

class Variant {
public:
    Variant() = default;  // Empty

    static Variant Null();
    static Variant Boolean(bool b);
    static Variant Byte(std::uint8_t v);
    static Variant Integer(std::int16_t v);
    static Variant Long(std::int32_t v);
    static Variant Single(float v);
    static Variant Double(double v);
    static Variant String(std::string s);
    static Variant FromObject(Object o);
    // A Long array passed by reference: the variant designates the caller's array.
    static Variant LongArrayRef(std::shared_ptr<LongArray> a);

    [[nodiscard]] VarType Type() const { return type_; }
    [[nodiscard]] bool IsEmpty() const { return type_ == VarType::Empty; }
    [[nodiscard]] bool IsNull() const { return type_ == VarType::Null; }
    // Empty, Boolean, Byte, Integer, Long, Single and Double take part in arithmetic comparisons.
    [[nodiscard]] bool IsNumeric() const;

    // Raw payloads; each fails with a Failure when the variant holds another type.
    [[nodiscard]] bool AsBoolean() const;
    [[nodiscard]] std::int64_t AsInteger() const;  // Byte, Integer, Long, Boolean (-1/0)
    [[nodiscard]] double AsNumber() const;         // any numeric subtype, Empty as 0
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const Object& AsObject() const;
    [[nodiscard]] const std::shared_ptr<LongArray>& AsLongArray() const;

    // Automation equality of this value with an integer constant: numeric values compare by
    // value (Empty counts as 0, a Boolean as -1 or 0); text, objects and arrays are never equal;
    // Null gives no answer (nullopt), which a condition reads as false.
    [[nodiscard]] std::optional<bool> EqualsInteger(std::int32_t k) const;
    // The same, with Null read as false: the condition of a validity or a conditional attribute.
    [[nodiscard]] bool Is(std::int32_t k) const { return EqualsInteger(k).value_or(false); }

    // Ordering against a numeric threshold: -1, 0 or 1; Null propagates (nullopt); a value that
    // is not numeric fails with a type-mismatch Failure.
    [[nodiscard]] std::optional<int> CompareWith(double threshold) const;

    // Conversion to text as automation does it: numbers in their shortest general form,
    // Booleans "True"/"False", Empty "". Null, objects and arrays cannot be converted (Failure).
    [[nodiscard]] std::string ToText() const;

    // How the value shows in a transcript: value and subtype, as 1:Integer, "abc":String, Empty.
    [[nodiscard]] std::string Describe() const;

    friend bool operator==(const Variant& a, const Variant& b);  // same subtype and same value

private:
    VarType type_ = VarType::Empty;
    std::int64_t i_ = 0;
    double d_ = 0;
    std::string s_;
    Object o_;
    std::shared_ptr<LongArray> a_;
};

// Quotes a string for a transcript: double quotes, with backslash, quote and control
// characters escaped.
std::string Quote(const std::string& s);

}  // namespace host
