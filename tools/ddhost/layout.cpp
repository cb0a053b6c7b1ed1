#include "ddhost/layout.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "ddhost/items.h"
#include "host/variant.h"

namespace ddhost {

using Json = nlohmann::ordered_json;

namespace {
constexpr std::array<const char*, 3> kMarkers = {"|fr|", "|de|", "|kt|"};

// Where the next language marker begins at or after from; npos when none does.
std::size_t NextMarker(const std::string& text, std::size_t from) {
    std::size_t best = std::string::npos;
    for (const char* m : kMarkers) best = std::min(best, text.find(m, from));
    return best;
}
}  // namespace

std::string ChooseLanguage(const std::string& text, const std::string& lang) {
    const std::string english = text.substr(0, NextMarker(text, 0));
    if (lang == "en") return english;
    const std::string marker = "|" + lang + "|";
    const auto at = text.find(marker);
    if (at == std::string::npos) return english;
    const auto begin = at + marker.size();
    const auto end = NextMarker(text, begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

Json ChooseLanguage(const Json& j, const std::string& lang) {
    if (j.is_string()) return ChooseLanguage(j.get<std::string>(), lang);
    if (!j.is_structured()) return j;
    Json out = j;
    for (auto& [key, value] : out.items()) value = ChooseLanguage(value, lang);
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
        const auto* kind = KindByCode(j["Kind"].get<std::int32_t>());
        const std::string name = j["Name"].is_string() ? j["Name"].get<std::string>() : Inline(j["Name"]);
        return name + " (" + (kind ? kind->name : "kind " + j["Kind"].dump()) + ")";
    }
    if (j.is_array() && std::all_of(j.begin(), j.end(), [](const Json& e) { return !Inline(e).empty(); })) {
        std::string out = "[";
        for (const auto& e : j) out += (out.size() > 1 ? ", " : "") + Inline(e);
        return out + "]";
    }
    return "";
}

void Lines(std::ostream& out, const Json& j, int indent);

void Entry(std::ostream& out, const std::string& lead, const Json& value, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    if (auto line = Inline(value); !line.empty()) {
        out << pad << lead << ' ' << line << '\n';
    } else if (lead == "-" && value.is_object()) {
        // A list entry starts on the line of its first attribute.
        std::ostringstream body;
        Lines(body, value, indent + 2);
        std::string text = body.str();
        text[static_cast<std::size_t>(indent)] = '-';
        out << text;
    } else {
        out << pad << lead << '\n';
        Lines(out, value, indent + 2);
    }
}

void Lines(std::ostream& out, const Json& j, int indent) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) Entry(out, key + ":", value, indent);
    } else if (j.is_array()) {
        for (const auto& e : j) Entry(out, "-", e, indent);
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
    Lines(out, j, indent);
}

}  // namespace ddhost
