#include "ddhost/values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "ddhost/errors.h"
#include "ddhost/names.h"

namespace ddhost {

namespace {

// A number as the whole text writes it in decimal notation (a leading '+' allowed): its value
// when it is one that T holds (and, for a floating type, finite), else none; `beyond` when the
// text is written as a number that T cannot hold (too large, or for a floating type so small
// that it is not zero and still cannot be told from it).
template <class T>
struct Read {
    std::optional<T> value;
    bool beyond = false;
};

template <class T>
Read<T> ReadNumber(const std::string& s) {
    T v{};
    const char* begin = s.data() + (s.starts_with('+') ? 1 : 0);
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(begin, end, v);
    if (begin == end || p != end) return {};
    if (ec == std::errc::result_out_of_range) return {std::nullopt, true};
    if (ec != std::errc()) return {};
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return {};
    }
    return {v};
}

template <class T>
bool Fits(std::int64_t v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

// `what` names the option and its text: "--set x=1", "--answer 1".
[[noreturn]] void Bad(const std::string& what, const std::string& why) {
    throw UsageError(what + ": " + why);
}

host::Variant Inferred(const std::string& what, const std::string& text) {
    const auto number = ReadNumber<double>(text);
    if (number.beyond) Bad(what, text + " does not fit a Double");
    if (auto w = ReadNumber<std::int64_t>(text).value) {
        if (Fits<std::int16_t>(*w)) return host::Variant::Integer(static_cast<std::int16_t>(*w));
        if (Fits<std::int32_t>(*w)) return host::Variant::Long(static_cast<std::int32_t>(*w));
    }
    if (number.value) return host::Variant::Double(*number.value);
    return host::Variant::String(text);
}

template <class T>
T Whole(const std::string& setting, const std::string& text, const char* subtype) {
    const auto w = ReadNumber<std::int64_t>(text);
    if (w.beyond) Bad(setting, text + " does not fit a " + subtype);
    if (!w.value) Bad(setting, "\"" + text + "\" is not a whole number");
    if (!Fits<T>(*w.value)) Bad(setting, text + " does not fit a " + subtype);
    return static_cast<T>(*w.value);
}

const char* const kSubtypes[] = {"Boolean", "Byte", "Integer", "Long", "Single", "Double", "String", "Empty", "Null"};

// A value given with its subtype (named in any letter case); nullopt when the suffix is no word.
std::optional<host::Variant> Typed(const std::string& setting, const std::string& text, const std::string& suffix) {
    using host::Variant;
    if (suffix.empty() || !std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isalpha(c); }))
        return std::nullopt;
    std::string subtype;
    for (const char* known : kSubtypes)
        if (SameLetters(suffix, known)) subtype = known;
    if (subtype.empty())
        Bad(setting, "unknown subtype " + suffix + " (one of Boolean, Byte, Integer, Long, Single, Double, String, " +
                         "Empty, Null; a text value that ends in :" + suffix + " takes :String after it)");
    if (subtype == "String") return Variant::String(text);
    if (subtype == "Integer") return Variant::Integer(Whole<std::int16_t>(setting, text, "16-bit Integer"));
    if (subtype == "Long") return Variant::Long(Whole<std::int32_t>(setting, text, "32-bit Long"));
    if (subtype == "Byte") return Variant::Byte(Whole<std::uint8_t>(setting, text, "Byte (0 to 255)"));
    if (subtype == "Single" || subtype == "Double") {
        const auto number = ReadNumber<double>(text);
        if (number.beyond) Bad(setting, text + " does not fit a " + subtype);
        if (!number.value) Bad(setting, "\"" + text + "\" is not a number");
        const double d = *number.value;
        if (subtype == "Double") return Variant::Double(d);
        const float f = static_cast<float>(d);
        if (std::fabs(d) > std::numeric_limits<float>::max() || (d != 0 && f == 0))
            Bad(setting, text + " does not fit a Single");
        return Variant::Single(f);
    }
    if (subtype == "Boolean") {
        if (text == "True" || text == "true" || text == "-1" || text == "1") return Variant::Boolean(true);
        if (text == "False" || text == "false" || text == "0") return Variant::Boolean(false);
        Bad(setting, "\"" + text + "\" is not True or False");
    }
    if (!text.empty()) Bad(setting, subtype + " takes no value");
    return subtype == "Empty" ? Variant() : Variant::Null();
}

// A word after the last colon names the subtype; any other colon belongs to the value.
std::optional<host::Variant> WithSubtype(const std::string& what, const std::string& value) {
    const auto colon = value.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    return Typed(what, value.substr(0, colon), value.substr(colon + 1));
}
}  // namespace

host::Variant ParseValue(const std::string& what, const std::string& value) {
    if (auto typed = WithSubtype(what, value)) return *typed;
    return Inferred(what, value);
}

host::Variant ParseAnswer(const std::string& what, const std::string& answer) {
    if (auto typed = WithSubtype(what, answer)) return *typed;
    return host::Variant::String(answer);
}

Setting ParseSetting(const std::string& text) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) Bad("--set " + text, "expected VAR=VALUE or VAR=VALUE:Subtype");
    return {text.substr(0, eq), ParseValue("--set " + text, text.substr(eq + 1))};
}

}  // namespace ddhost
