#include "fuzz/decisions.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace fuzz {

using host::Variant;

std::uint8_t Decisions::Byte() {
    return at_ < size_ ? data_[at_++] : std::uint8_t{0};
}

std::uint16_t Decisions::Word() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
}

std::uint32_t Decisions::Long() {
    const std::uint32_t low = Word();
    return low | (static_cast<std::uint32_t>(Word()) << 16);
}

std::uint64_t Decisions::Quad() {
    const std::uint64_t low = Long();
    return low | (static_cast<std::uint64_t>(Long()) << 32);
}

std::string Decisions::Text() {
    const std::size_t wanted = Byte();
    const std::size_t n = std::min(wanted, size_ - std::min(at_, size_));
    std::string s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
}

std::string Decisions::Name() {
    std::string s;
    while (at_ < size_ && data_[at_] != 0) s += static_cast<char>(data_[at_++]);
    if (at_ < size_) ++at_;
    return s;
}

std::string Decisions::Rest() {
    std::string s;
    if (at_ < size_) s.assign(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
    at_ = size_;
    return s;
}

const std::vector<Variant>& Special() {
    using F = std::numeric_limits<float>;
    using D = std::numeric_limits<double>;
    static const std::vector<Variant> special = {
        Variant(),
        Variant::Null(),
        Variant::Boolean(true),
        Variant::Boolean(false),
        Variant::Byte(0),
        Variant::Byte(255),
        Variant::Integer(std::numeric_limits<std::int16_t>::min()),
        Variant::Integer(std::numeric_limits<std::int16_t>::max()),
        Variant::Long(std::numeric_limits<std::int32_t>::min()),
        Variant::Long(std::numeric_limits<std::int32_t>::max()),
        Variant::Single(F::quiet_NaN()),
        Variant::Single(F::infinity()),
        Variant::Single(-F::infinity()),
        Variant::Single(F::max()),
        Variant::Single(-F::max()),
        Variant::Single(F::denorm_min()),
        Variant::Single(-0.0f),
        Variant::Double(D::quiet_NaN()),
        Variant::Double(D::infinity()),
        Variant::Double(-D::infinity()),
        Variant::Double(D::max()),
        Variant::Double(-D::max()),
        Variant::Double(D::denorm_min()),
        Variant::Double(-0.0),
        Variant::Double(32768.0),
        Variant::Double(-32769.0),
        Variant::Double(2147483648.0),
        Variant::Double(-2147483649.0),
        Variant::Double(0.5),
        Variant::String(""),
        Variant::String("1"),
    };
    return special;
}

Variant Decisions::Value(const Variant& held, const host::Object& object) {
    enum Form : std::uint8_t {
        kHeld,
        kBoolean,
        kByte,
        kSmallInteger,
        kInteger,
        kSmallLong,
        kLong,
        kSingle,
        kDouble,
        kText,
        kNoObject,
        kObject,
        kNoArray,
        kArray,
        kForms
    };
    const std::uint8_t pick = Byte();
    if (pick >= kForms) return Special()[(pick - kForms) % Special().size()];
    switch (static_cast<Form>(pick)) {
        case kHeld:
            return held;
        case kBoolean:
            return Variant::Boolean((Byte() & 1) != 0);
        case kByte:
            return Variant::Byte(Byte());
        case kSmallInteger:
            return Variant::Integer(static_cast<std::int8_t>(Byte()));
        case kInteger:
            return Variant::Integer(static_cast<std::int16_t>(Word()));
        case kSmallLong:
            return Variant::Long(static_cast<std::int8_t>(Byte()));
        case kLong:
            return Variant::Long(static_cast<std::int32_t>(Long()));
        case kSingle:
            return Variant::Single(std::bit_cast<float>(Long()));
        case kDouble:
            return Variant::Double(std::bit_cast<double>(Quad()));
        case kText:
            return Variant::String(Text());
        case kNoObject:
            return Variant::FromObject(nullptr);
        case kObject:
            return Variant::FromObject(object);
        case kNoArray:
            return Variant::LongArrayRef(nullptr);
        case kArray: {
            auto array = std::make_shared<host::LongArray>(Byte() % 4);
            for (auto& e : *array) e = static_cast<std::int32_t>(Long());
            return Variant::LongArrayRef(array);
        }
        case kForms:
            break;
    }
    return held;
}

}  // namespace fuzz
