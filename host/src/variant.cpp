#include "host/variant.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace host {

namespace {
[[noreturn]] void Mismatch(const char* want, VarType have) {
    throw Failure(kFail, std::string("type mismatch: ") + want + " wanted, " + VarTypeName(have) + " held");
}

// The shortest general form with the given number of significant digits, as automation
// prints a Single (7) or a Double (15).
std::string General(double v, int digits) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return buf;
}
}  // namespace

const char* VarTypeName(VarType t) {
    switch (t) {
        case VarType::Empty:
            return "Empty";
        case VarType::Null:
            return "Null";
        case VarType::Boolean:
            return "Boolean";
        case VarType::Byte:
            return "Byte";
        case VarType::Integer:
            return "Integer";
        case VarType::Long:
            return "Long";
        case VarType::Single:
            return "Single";
        case VarType::Double:
            return "Double";
        case VarType::String:
            return "String";
        case VarType::Object:
            return "Object";
        case VarType::LongArray:
            return "Long()";
    }
    return "?";
}

Variant Variant::Null() {
    Variant v;
    v.type_ = VarType::Null;
    return v;
}
Variant Variant::Boolean(bool b) {
    Variant v;
    v.type_ = VarType::Boolean;
    v.i_ = b ? -1 : 0;
    return v;
}
Variant Variant::Byte(std::uint8_t x) {
    Variant v;
    v.type_ = VarType::Byte;
    v.i_ = x;
    return v;
}
Variant Variant::Integer(std::int16_t x) {
    Variant v;
    v.type_ = VarType::Integer;
    v.i_ = x;
    return v;
}
Variant Variant::Long(std::int32_t x) {
    Variant v;
    v.type_ = VarType::Long;
    v.i_ = x;
    return v;
}
Variant Variant::Single(float x) {
    Variant v;
    v.type_ = VarType::Single;
    v.d_ = x;
    return v;
}
Variant Variant::Double(double x) {
    Variant v;
    v.type_ = VarType::Double;
    v.d_ = x;
    return v;
}
Variant Variant::String(std::string s) {
    Variant v;
    v.type_ = VarType::String;
    v.s_ = std::move(s);
    return v;
}
Variant Variant::FromObject(Object o) {
    Variant v;
    v.type_ = VarType::Object;
    v.o_ = std::move(o);
    return v;
}
Variant Variant::LongArrayRef(std::shared_ptr<LongArray> a) {
    Variant v;
    v.type_ = VarType::LongArray;
    v.a_ = std::move(a);
    return v;
}

bool Variant::IsNumeric() const {
    switch (type_) {
        case VarType::Empty:
        case VarType::Boolean:
        case VarType::Byte:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
            return true;
        default:
            return false;
    }
}

bool Variant::AsBoolean() const {
    if (type_ != VarType::Boolean) Mismatch("Boolean", type_);
    return i_ != 0;
}

std::int64_t Variant::AsInteger() const {
    switch (type_) {
        case VarType::Boolean:
        case VarType::Byte:
        case VarType::Integer:
        case VarType::Long:
            return i_;
        default:
            Mismatch("an integer", type_);
    }
}

double Variant::AsNumber() const {
    switch (type_) {
        case VarType::Empty:
            return 0;
        case VarType::Boolean:
        case VarType::Byte:
        case VarType::Integer:
        case VarType::Long:
            return static_cast<double>(i_);
        case VarType::Single:
        case VarType::Double:
            return d_;
        default:
            Mismatch("a number", type_);
    }
}

const std::string& Variant::AsString() const {
    if (type_ != VarType::String) Mismatch("String", type_);
    return s_;
}

const Object& Variant::AsObject() const {
    if (type_ != VarType::Object) Mismatch("Object", type_);
    return o_;
}

const std::shared_ptr<LongArray>& Variant::AsLongArray() const {
    if (type_ != VarType::LongArray) Mismatch("Long()", type_);
    return a_;
}

std::optional<bool> Variant::EqualsInteger(std::int32_t k) const {
    if (type_ == VarType::Null) return std::nullopt;
    if (!IsNumeric()) return false;
    return AsNumber() == static_cast<double>(k);
}

std::optional<int> Variant::CompareWith(double threshold) const {
    if (type_ == VarType::Null) return std::nullopt;
    if (!IsNumeric()) Mismatch("a number", type_);
    const double v = AsNumber();
    if (std::isnan(v) || std::isnan(threshold)) return std::nullopt;
    return v < threshold ? -1 : (v > threshold ? 1 : 0);
}

std::string Variant::ToText() const {
    switch (type_) {
        case VarType::Empty:
            return "";
        case VarType::Boolean:
            return i_ ? "True" : "False";
        case VarType::Byte:
        case VarType::Integer:
        case VarType::Long:
            return std::to_string(i_);
        case VarType::Single:
            return General(d_, 7);
        case VarType::Double:
            return General(d_, 15);
        case VarType::String:
            return s_;
        case VarType::Null:
            throw Failure(kFail, "invalid use of Null");
        default:
            Mismatch("a value convertible to text", type_);
    }
}

std::string Variant::Describe() const {
    switch (type_) {
        case VarType::Empty:
            return "Empty";
        case VarType::Null:
            return "Null";
        case VarType::Boolean:
            return std::string(i_ ? "True" : "False") + ":Boolean";
        case VarType::String:
            return Quote(s_) + ":String";
        case VarType::Object:
            return o_ ? "Object" : "Nothing";
        case VarType::LongArray: {
            std::string out = "[";
            if (a_) {
                for (std::size_t n = 0; n < a_->size(); ++n) {
                    if (n) out += ",";
                    out += std::to_string((*a_)[n]);
                }
            }
            return out + "]:Long()";
        }
        default:
            return ToText() + ":" + VarTypeName(type_);
    }
}

bool operator==(const Variant& a, const Variant& b) {
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case VarType::Empty:
        case VarType::Null:
            return true;
        case VarType::Single:
        case VarType::Double:
            return a.d_ == b.d_;
        case VarType::String:
            return a.s_ == b.s_;
        case VarType::Object:
            return a.o_ == b.o_;
        case VarType::LongArray:
            return a.a_ == b.a_;
        default:
            return a.i_ == b.i_;
    }
}

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace host
