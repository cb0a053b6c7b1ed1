/*
 * Decides which answers a prompt accepts and turns an accepted answer into the value that is
 * stored. A Wanted is built for one prompt from a list of options, a fixed range, a plain number
 * or a variable's type. It records the kind of answer, its limits and the text that names what it
 * takes. Take checks an answer against that and converts it to an Integer, Long, Single, Double or
 * String, or gives the reason it is refused. Refusal and Describe turn either outcome into text,
 * and hide the value of a write-only variable.
 */
#include "memhost/answers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/codes.h"
#include "memhost/objects.h"
#include "memhost/texts.h"

namespace memhost {

namespace {

using host::Variant;
using host::VarType;

// A number as the whole text writes it in decimal notation, a leading '+' allowed; none for any
// other text, and none for a text that names no finite number ("nan", "inf", "1e999").
std::optional<double> NumberInText(const std::string& s) {
    // from_chars accepts a leading '-' but not '+', so one '+' is stepped over here. Thus "+12.5"
    // gives 12.5, while "++1", " 5" and "12abc" give none.
    const char* begin = s.data() + (s.starts_with('+') ? 1 : 0);
    const char* end = s.data() + s.size();
    double v = 0;
    auto [p, ec] = std::from_chars(begin, end, v);
    // Each check is needed: an empty text parses nothing, a partial parse leaves p short of end,
    // an out-of-range value sets ec, and from_chars itself reads "inf" and "nan".
    if (begin == end || p != end || ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Why an answer is no number at all; empty when it is one.
std::string NotANumber(const Variant& answer) {
    // Only the five numeric types count as numbers. A String counts only when its whole text
    // parses, so "3" is a number and "3 kPa" is not, and any other type, objects and arrays
    // included, is refused.
    switch (answer.Type()) {
        case VarType::Empty:
            return "gives nothing";
        case VarType::Null:
            return "gives nothing (Null)";
        case VarType::Byte:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
            return {};
        case VarType::String:
            return NumberInText(answer.AsString()) ? std::string() : "is not a number";
        default:
            return "is not a number";
    }
}

// The number an answer stands for; call only where NotANumber is empty.
double NumberOf(const Variant& answer) {
    return answer.Type() == VarType::String ? *NumberInText(answer.AsString()) : answer.AsNumber();
}

// A whole number an answer stands for, or why it is none.
struct Whole {
    std::int64_t value = 0;
    std::string why;
};
// Example: 3.0 and the text "3" both give 3. 2.5 gives "is not a whole number", and 1e19 is whole
// but too large, so it is refused rather than cast.
Whole WholeOf(const Variant& answer) {
    if (auto why = NotANumber(answer); !why.empty()) return {0, why};
    const double d = NumberOf(answer);
    // 2^63 is the first double beyond int64; below it every whole double converts exactly.
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) >= 9223372036854775808.0)
        return {0, "is not a whole number"};
    return {static_cast<std::int64_t>(d), {}};
}

// A whole number as the host holds it: the narrowest of Integer and Long, else a Double.
Variant WholeVariant(std::int64_t v) {
    // Example: 100 becomes an Integer, 40000 a Long and 3000000000 a Double, which is exact for
    // magnitudes up to 2^53.
    if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max())
        return Variant::Integer(static_cast<std::int16_t>(v));
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return Variant::Long(static_cast<std::int32_t>(v));
    return Variant::Double(static_cast<double>(v));
}

// Gives each ';'-separated part of the options its position, counted from 0, with leading blanks
// removed. "Off; On;;Auto" gives 0 Off, 1 On, 2 empty, 3 Auto. An empty options text still yields
// one empty entry, and a part made only of blanks becomes empty, since find_first_not_of then
// returns npos and erase clears it all.
std::vector<std::pair<std::int64_t, std::string>> SplitOptions(const std::string& options) {
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (std::size_t from = 0;;) {
        const auto semi = options.find(';', from);
        // When no ';' remains, npos used as the length takes the rest of the text.
        std::string text = options.substr(from, semi == std::string::npos ? semi : semi - from);
        // A blank after a ";" belongs to the stored text; it is no part of what a person reads.
        text.erase(0, text.find_first_not_of(' '));
        out.emplace_back(static_cast<std::int64_t>(out.size()), text);
        if (semi == std::string::npos) break;
        from = semi + 1;
    }
    return out;
}

std::string RangeText(std::int64_t min, std::int64_t max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// The characters that a packed text can hold: 0x20 to 0x5F.
constexpr const char* kPackedSet = "capitals, digits, blank and !\"#$%&'()*+,-./:;<=>?@[\\]^_";

// Example: entries 1 kPa and 2 bar give "1 (kPa), 2 (bar)"; no entries give an empty text.
std::string ChoicesText(const std::vector<std::pair<std::int64_t, std::string>>& choices) {
    std::string out;
    for (const auto& [value, text] : choices)
        out += (out.empty() ? "" : ", ") + std::to_string(value) + " (" + text + ")";
    return out;
}

}  // namespace

namespace {
// Null for a null variable and for one whose type is absent or is no VariableType.
const VariableType* TypeOf(const Variable* variable) {
    return variable ? dynamic_cast<const VariableType*>(variable->type.get()) : nullptr;
}

// A variable that can be written but not read back holds a secret.
bool WriteOnly(const Variable* variable) {
    // Both flags are looked up in the variable's handling map, and a missing entry counts as
    // false, so a variable with no handling entries is not write-only.
    if (!variable) return false;
    const auto flag = [&](std::int32_t index) {
        const auto it = variable->handling.find(index);
        return it != variable->handling.end() && host::IsTrue(it->second);
    };
    return flag(host::kWrite) && !flag(host::kRead);
}
}  // namespace

// Only a plain enumerated variable gets a description, and its English text is chosen. A
// bit-enumerated variable gives none, and so does a value that is no whole number or that has no
// entry or no description. Example: value 12 with an entry 12 described "kPa" gives "kPa".
std::optional<std::string> EntryDescription(const Variable* variable, const Variant& value) {
    const VariableType* type = TypeOf(variable);
    if (!type || type->typeCode != host::kEnumerated) return std::nullopt;
    const auto whole = WholeOf(value);
    if (!whole.why.empty()) return std::nullopt;
    for (const auto& [v, entry] : type->enumValues) {
        auto e = std::dynamic_pointer_cast<EnumValue>(entry);
        if (v == whole.value && e && e->description) return ChooseLanguage(*e->description, "en");
    }
    return std::nullopt;
}

// Texts are quoted so that the text "12" can be told apart from the number 12 in messages.
std::string AnswerText(const Variant& answer) {
    return answer.Type() == VarType::String ? host::Quote(answer.AsString()) : answer.Describe();
}

Wanted Wanted::Nothing() {
    return {Kind::Nothing, "no answer"};
}

// The options are the list's entries, so the answer is a position from 0 to one less than their
// count; "A;B;C" allows 0 to 2. An empty list still has its one empty entry, so max_ is never
// below 0.
Wanted Wanted::Position(const std::string& options) {
    Wanted w(Kind::Position, {});
    w.choices_ = SplitOptions(options);
    w.max_ = static_cast<std::int64_t>(w.choices_.size()) - 1;
    w.what_ = RangeText(0, w.max_);
    return w;
}

Wanted Wanted::Range(std::int64_t min, std::int64_t max) {
    Wanted w(Kind::Whole, RangeText(min, max));
    w.min_ = min;
    w.max_ = max;
    return w;
}

Wanted Wanted::Number() {
    return {Kind::Number, "a number"};
}

// The variable's type decides the kind of answer, and a write-only variable also hides its answers
// in messages.
Wanted Wanted::ValueOf(const std::string& name, const Variable* variable) {
    Wanted w = ForType(name, TypeOf(variable));
    w.hidden_ = WriteOnly(variable);
    return w;
}

// A missing size counts as 4 bytes. The size is clamped to 1 to 8 bytes before it becomes a bit
// count, so the shifts below stay inside 64 bits.
Wanted Wanted::ForType(const std::string& variable, const VariableType* type) {
    if (!type || !type->typeCode) return {Kind::Any, "a value"};
    const int size = type->size.value_or(4);
    const int bits = 8 * std::clamp(size, 1, 8);
    switch (*type->typeCode) {
        case host::kFloat: {
            Wanted w(Kind::Number, "a number");
            w.double_ = size == 8;
            return w;
        }
        case host::kInteger: {
            // A signed range of the given width: 2 bytes give -32768 to 32767. 8 bytes give the
            // full int64 range, taken from numeric_limits because 1 << 63 cannot be formed in
            // int64.
            const auto max = bits >= 64 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << (bits - 1)) - 1;
            return Range(-max - 1, max);
        }
        case host::kUnsignedInteger:
        case host::kIndex:
            // Unsigned width: 4 bytes give 0 to 4294967295. An 8-byte type cannot reach 2^64 - 1
            // in int64, so it is capped at the int64 maximum.
            return Range(0, bits >= 63 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << bits) - 1);
        case host::kEnumerated:
        case host::kBitEnumerated: {
            // Each entry becomes a choice of its value and its English description, or an empty
            // text where it has none. Entries that are not of the expected class are skipped.
            const bool bitwise = *type->typeCode == host::kBitEnumerated;
            Wanted w(Kind::Whole, {});
            w.bits_ = bitwise;
            w.oneOfChoices_ = true;
            const auto add = [&](std::int32_t value, const std::optional<std::string>& description) {
                w.choices_.emplace_back(value, description ? ChooseLanguage(*description, "en") : std::string());
            };
            if (bitwise) {
                for (const auto& [bit, entry] : type->bitEnumValues)
                    if (auto e = std::dynamic_pointer_cast<BitEnumValue>(entry)) add(bit, e->description);
            } else {
                for (const auto& [value, entry] : type->enumValues)
                    if (auto e = std::dynamic_pointer_cast<EnumValue>(entry)) add(value, e->description);
            }
            // Take checks a bit-enumerated answer against the OR of all choice values, and a plain
            // one against the exact values.
            w.what_ = bitwise ? "a sum of the bits " + ChoicesText(w.choices_) : "one of " + ChoicesText(w.choices_);
            // With no entries, a plain enumerated variable refuses every answer, and a
            // bit-enumerated one accepts only 0 because its mask is empty.
            if (w.choices_.empty()) w.what_ = "an entry of " + variable + ", which has none";
            return w;
        }
        case host::kAscii:
        case host::kPackedAscii: {
            const bool packed = *type->typeCode == host::kPackedAscii;
            Wanted w(Kind::Text, {});
            w.packed_ = packed;
            // The byte size gives the character count. A plain text holds one character per byte,
            // and a packed one holds four per three bytes, rounded down, so 6 bytes hold 8 packed
            // characters and 4 bytes hold 5.
            w.length_ = static_cast<std::size_t>(std::max(size, 0)) * (packed ? 4 : 3) / 3;
            w.what_ = "a text of at most " + std::to_string(w.length_) + " characters" +
                      (packed ? std::string(" (") + kPackedSet + ")" : std::string());
            return w;
        }
        default:
            return {Kind::Any, "a value"};
    }
}

// Gives either the value to store, or no value together with the reason. With anyAnswer the Whole
// and Text checks are dropped, but a Position must still fit an int32 and a Number must still be
// numeric. Such a Number may then be non-finite, or become an infinity or 0 when it does not fit a
// Single.
Wanted::Taken Wanted::Take(const Variant& answer, bool anyAnswer) const {
    // A hostile host stores whatever value it is handed for a variable.
    const Kind kind = anyAnswer && (kind_ == Kind::Whole || kind_ == Kind::Text) ? Kind::Any : kind_;
    switch (kind) {
        case Kind::Nothing:
            return {answer, {}};
        case Kind::Position: {
            const auto whole = WholeOf(answer);
            if (!whole.why.empty()) return {std::nullopt, whole.why};
            // Without anyAnswer, options "A;B;C" accept 0, 1 or 2, while 3 and -1 are refused. The
            // value taken is always a Long.
            const bool fits = anyAnswer ? whole.value >= std::numeric_limits<std::int32_t>::min() &&
                                              whole.value <= std::numeric_limits<std::int32_t>::max()
                                        : whole.value >= 0 && whole.value <= max_;
            if (!fits) return {std::nullopt, "is no position in the list"};
            return {Variant::Long(static_cast<std::int32_t>(whole.value)), {}};
        }
        case Kind::Number: {
            if (auto why = NotANumber(answer); !why.empty()) return {std::nullopt, why};
            const double d = NumberOf(answer);
            // Only a numeric Variant can be non-finite here, since a text that names no finite
            // number was already refused.
            if (!std::isfinite(d) && !anyAnswer) return {std::nullopt, "is not a finite number"};
            if (double_) return {Variant::Double(d), {}};
            constexpr float kInfinity = std::numeric_limits<float>::infinity();
            if (std::fabs(d) > std::numeric_limits<float>::max()) {  // an infinity, or finite beyond a Single
                if (std::isfinite(d) && !anyAnswer) return {std::nullopt, "does not fit a Single"};
                return {Variant::Single(d > 0 ? kInfinity : -kInfinity), {}};
            }
            const auto f = static_cast<float>(d);  // not-a-number stays what it is
            // A nonzero value too small for a float rounds to 0. Without anyAnswer, 1e-50 is
            // refused rather than stored as 0.
            if (d != 0 && f == 0 && !anyAnswer) return {std::nullopt, "does not fit a Single"};
            return {Variant::Single(f), {}};
        }
        case Kind::Whole: {
            const auto whole = WholeOf(answer);
            if (!whole.why.empty()) return {std::nullopt, whole.why};
            const std::int64_t v = whole.value;
            // Example for bits: choices 1 and 4 give mask 5, so 5 and 4 pass, while 2 and any
            // negative value are refused.
            if (oneOfChoices_ && bits_) {
                std::int64_t mask = 0;
                for (const auto& c : choices_) mask |= c.first;
                if (v < 0 || (v & ~mask) != 0) return {std::nullopt, "has a bit that no entry defines"};
            } else if (oneOfChoices_) {
                bool found = false;
                // found stays true once set, so any single matching choice is enough.
                for (const auto& c : choices_) found = found || c.first == v;
                if (!found) return {std::nullopt, "is no entry's value"};
            } else if (v < min_ || v > max_) {
                return {std::nullopt, "is out of range"};
            }
            return {WholeVariant(v), {}};
        }
        case Kind::Text: {
            std::string text;
            if (answer.Type() == VarType::String) {
                text = answer.AsString();
            } else if (NotANumber(answer).empty()) {
                text = answer.ToText();  // a number given for a text: its digits
            } else {
                return {std::nullopt, answer.IsEmpty() ? "gives nothing" : "is not a text"};
            }
            // The limit counts the bytes of the text, and a number counts by its digits, so 12345
            // against a limit of 4 is refused.
            if (text.size() > length_) return {std::nullopt, "is longer than " + std::to_string(length_) + " characters"};
            if (packed_) {
                // Lowercase letters lie above 0x5F, so "abc" is refused for a packed text while
                // "ABC" passes.
                for (unsigned char c : text)
                    if (c < 0x20 || c > 0x5F) return {std::nullopt, "has a character that a packed text cannot hold"};
            }
            return {Variant::String(text), {}};
        }
        case Kind::Any:
            break;
    }
    // Reached by Any and by the kinds that anyAnswer loosened. Empty and Null are refused with the
    // same words NotANumber uses, and objects and arrays as no value; anything else is kept as
    // given.
    if (answer.IsEmpty() || answer.IsNull()) return {std::nullopt, NotANumber(answer)};
    if (answer.Type() == VarType::Object || answer.Type() == VarType::LongArray) return {std::nullopt, "is no value"};
    return {answer, {}};
}

std::string Wanted::Shown(const Variant& answer) const {
    return hidden_ ? std::string("(not shown)") : AnswerText(answer);
}

std::string Wanted::Refusal(const Variant& answer, const std::string& why) const {
    return Shown(answer) + " " + why + "; it takes " + what_;
}

// Position and Whole answers show as their number followed by the matching choice's text, so
// options "Off;On" and answer 1 give "1 (On)". Bit-enumerated sums show the number only.
std::string Wanted::Describe(const Variant& taken) const {
    if (hidden_) return "(not shown)";
    if (kind_ == Kind::Position || kind_ == Kind::Whole) {
        if (const auto whole = WholeOf(taken); whole.why.empty()) {
            std::string out = std::to_string(whole.value);
            for (const auto& [value, text] : choices_)
                if (value == whole.value && !bits_) out += " (" + text + ")";
            return out;
        }
    }
    if (kind_ == Kind::Number && taken.IsNumeric()) return taken.ToText();
    return AnswerText(taken);  // text quoted; what a hostile host took as it came
}

}  // namespace memhost
