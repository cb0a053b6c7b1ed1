#include "ddhost/layout.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "ddhost/codes.h"
#include "ddhost/items.h"
#include "host/variant.h"

namespace ddhost {

using Json = nlohmann::ordered_json;

std::string JsonText(const Json& j, int indent) {
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace {
// The keys under which a filled object holds texts.
bool IsTextKey(const std::string& key) {
    return key == "Label" || key == "Help" || key == "Description" || key == "ConstantUnit";
}
}  // namespace

Json ChooseLanguage(const Json& j, const std::string& lang) {
    if (j.is_string()) return ChooseLanguage(j.get<std::string>(), lang);
    if (!j.is_structured()) return j;
    Json out = j;
    for (auto& [key, value] : out.items()) value = ChooseLanguage(value, lang);
    return out;
}

Json SplitTexts(const Json& j) {
    if (!j.is_structured()) return j;
    Json out = j;
    for (auto& [key, value] : out.items()) {
        if (j.is_object() && IsTextKey(key) && value.is_string()) {
            Json split = Json::object();
            for (const auto& [code, words] : Languages(value.get<std::string>())) split[code] = words;
            value = split;
        } else {
            value = SplitTexts(value);
        }
    }
    return out;
}

namespace {

const char* const kVariantTypes[] = {"Boolean", "Byte", "Integer", "Long", "Single", "Double", "String", "Long()"};

// A value that fits on its key's line, or "" when it needs lines of its own.
std::string Inline(const Json& j) {
    if (j.is_null()) return "none";
    if (j.is_string()) return host::Quote(j.get<std::string>());
    if (j.is_primitive()) return j.dump();
    if (j.is_object() && j.empty()) return "{}";
    if (j.is_array() && j.empty()) return "[]";
    if (j.is_object() && j.size() == 1) {
        const auto first = j.begin();
        for (const char* t : kVariantTypes)
            if (first.key() == t && first->is_primitive()) return Inline(*first) + " (" + t + ")";
    }
    if (j.is_object() && j.size() == 2 && j.contains("Name") && j.contains("Kind") && j["Kind"].is_number_integer()) {
        const std::string name = j["Name"].is_string() ? j["Name"].get<std::string>() : Inline(j["Name"]);
        return NameWithKind(name, j["Kind"].get<std::int32_t>());
    }
    if (j.is_array() && std::all_of(j.begin(), j.end(), [](const Json& e) { return !Inline(e).empty(); })) {
        std::string out = "[";
        for (const auto& e : j) out += (out.size() > 1 ? ", " : "") + Inline(e);
        return out + "]";
    }
    return "";
}

// A value on one line: inline where it fits there, else as JSON text.
std::string Shown(const Json& j) {
    const auto line = Inline(j);
    return line.empty() ? JsonText(j) : line;
}

// Codes, each with its name: 8 (DEVICE), 9 (DYNAMIC).
std::string Named(Code code, const Json& j) {
    std::string out;
    for (const auto& e : j) out += (out.empty() ? "" : ", ") + WithName(code, e.get<std::int64_t>());
    return out;
}

// A list of codes, each with its name: [8 (DEVICE), 9 (DYNAMIC)].
std::string NamedList(Code code, const Json& j) {
    return "[" + Named(code, j) + "]";
}

bool AllIntegers(const Json& j) {
    return j.is_array() && std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number_integer(); });
}

// A code or mask with its meaning, by where it stands: `where` is the key of the object or list
// that holds `key`. Empty when the value is shown as it is.
std::string Decorated(const std::string& where, const std::string& key, const Json& value) {
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (key == "TypeCode") return WithName(Code::TypeCode, v);
        if (key == "Operation") return WithName(Code::Operation, v);
        if (key == "Kind" && (where == "Request" || where == "Reply")) return WithName(Code::DataItemKind, v);
        if (key == "Kind" && where == "OutputClasses") return WithName(Code::OutputClassKind, v);
        if (key == "Type" && where == "ResponseCodes") return WithName(Code::ResponseCodeType, v);
        if (key == "Mask" || key == "MaxBitValue") return WithHex(v);
    }
    if (AllIntegers(value) && !value.empty()) {
        if (key == "Class") return NamedList(Code::ClassFlag, value);
        if (key == "StatusClass") return NamedList(Code::StatusClass, value);
    }
    return {};
}

// ---- enumeration and bit-enumeration entries, one line each --------------------------------

// Whether a list is the entries of an enumeration ({"Key": k, "Entry": {...}} each).
bool IsEntryTable(const Json& j) {
    return j.is_array() && !j.empty() && std::all_of(j.begin(), j.end(), [](const Json& e) {
               return e.is_object() && e.size() == 2 && e.contains("Key") && e["Key"].is_number_integer() &&
                      e.contains("Entry") && e["Entry"].is_object();
           });
}

// What a status record says: "status 5 (MISC), 13 (MORE)", "output 2 (ANALOG_OUTPUT) manual bad".
std::string StatusText(const Json& info) {
    std::string out;
    const auto add = [&](const std::string& part) { out += (out.empty() ? "" : "; ") + part; };
    for (const auto& [key, value] : info.items()) {
        if (key == "StatusClass" && AllIntegers(value)) {
            if (!value.empty()) add("status " + Named(Code::StatusClass, value));
        } else if (key == "OutputClasses" && value.is_array()) {
            for (const auto& oc : value) {
                std::string text = "output";
                if (oc.contains("Kind") && oc["Kind"].is_number_integer())
                    text += " " + WithName(Code::OutputClassKind, oc["Kind"].get<std::int64_t>());
                const auto flag = [&](const char* name, const char* yes, const char* no) {
                    if (oc.contains("Flag") && oc["Flag"].contains(name) && oc["Flag"][name].is_boolean())
                        text += std::string(" ") + (oc["Flag"][name].get<bool>() ? yes : no);
                };
                flag("Manual", "manual", "auto");
                flag("Bad", "bad", "good");
                add(text);
            }
        } else {
            add(key + " " + Shown(value));
        }
    }
    return out;
}

void EntryTable(std::ostream& out, const Json& entries, bool bits, int indent) {
    // Each row: the value, the description, the help where it has one, anything else it holds.
    using Row = std::array<std::string, 4>;
    std::vector<Row> rows;
    for (const auto& e : entries) {
        const auto key = e["Key"].get<std::int64_t>();
        const auto& entry = e["Entry"];
        Row row;
        const auto number = [&](std::int64_t v) { return bits ? WithHex(v) : std::to_string(v); };
        if (entry.contains("Value") && entry["Value"] == e["Key"]) {
            row[0] = number(key);
        } else {
            row[0] = "key " + number(key);
            if (entry.contains("Value")) row[0] += ", value " + Shown(entry["Value"]);
        }
        for (const auto& [name, value] : entry.items()) {
            std::string more;
            if (name == "Value") continue;
            if (name == "Description") {
                row[1] = Shown(value);
            } else if (name == "Help") {
                if (!(value.is_string() && value.get<std::string>().empty())) row[2] = Shown(value);
            } else if (value.is_null()) {
                continue;  // an attribute set to no object: nothing to show
            } else if (name == "StatusInfo" && value.is_object()) {
                more = "[" + StatusText(value) + "]";
            } else {
                const auto decorated = Decorated("", name, value);
                more = "[" + name + " " + (decorated.empty() ? Shown(value) : decorated) + "]";
            }
            if (!more.empty()) row[3] += (row[3].empty() ? "" : "  ") + more;
        }
        rows.push_back(std::move(row));
    }
    // Each column as wide as its widest cell, but a long text does not widen its column past a
    // readable width; the last cell of a row is not padded.
    constexpr std::size_t kWidestColumn = 40;
    std::array<std::size_t, 4> width{};
    for (const auto& r : rows)
        for (std::size_t c = 0; c < 3; ++c) width[c] = std::max(width[c], std::min(r[c].size(), kWidestColumn));
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    for (const auto& r : rows) {
        std::size_t last = 3;
        while (last > 0 && r[last].empty()) --last;
        std::string line = pad;
        for (std::size_t c = 0; c <= last; ++c) {
            line += r[c];
            if (c < last) line += std::string(std::max(width[c], r[c].size()) - r[c].size() + 2, ' ');
        }
        out << line << '\n';
    }
}

// ---- the generic layout -------------------------------------------------------------------

void Lines(std::ostream& out, const Json& j, int indent, const std::string& where);

void Entry(std::ostream& out, const std::string& lead, const std::string& key, const Json& value, int indent,
           const std::string& where) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    if (auto decorated = Decorated(where, key, value); !decorated.empty()) {
        out << pad << lead << ' ' << decorated << '\n';
    } else if ((key == "EnumValues" || key == "BitEnumValues") && IsEntryTable(value)) {
        out << pad << lead << '\n';
        EntryTable(out, value, key == "BitEnumValues", indent + 2);
    } else if (auto line = Inline(value); !line.empty()) {
        out << pad << lead << ' ' << line << '\n';
    } else if (lead == "-" && value.is_object()) {
        // A list entry starts on the line of its first attribute.
        std::ostringstream body;
        Lines(body, value, indent + 2, where);
        std::string text = body.str();
        text[static_cast<std::size_t>(indent)] = '-';
        out << text;
    } else {
        out << pad << lead << '\n';
        Lines(out, value, indent + 2, key.empty() ? where : key);
    }
}

void Lines(std::ostream& out, const Json& j, int indent, const std::string& where) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) Entry(out, key + ":", key, value, indent, where);
    } else if (j.is_array()) {
        for (const auto& e : j) Entry(out, "-", "", e, indent, where);
    } else {
        out << std::string(static_cast<std::size_t>(indent), ' ') << Inline(j) << '\n';
    }
}

}  // namespace

void PrintReadable(std::ostream& out, const Json& j, int indent) {
    if (auto line = Inline(j); !line.empty() && !j.is_object()) {
        out << std::string(static_cast<std::size_t>(indent), ' ') << line << '\n';
        return;
    }
    Lines(out, j, indent, "");
}

}  // namespace ddhost
