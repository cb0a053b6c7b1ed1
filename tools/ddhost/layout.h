// How ddhost shows texts and filled objects to a person.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace ddhost {

// One language of a multilingual text "English|fr|French|de|German|kt|Romaji": "en" gives the
// English text, "fr", "de" or "kt" that language's text, or the English one where it has none.
std::string ChooseLanguage(const std::string& text, const std::string& lang);

// The same choice for every string in a JSON value, keys left alone.
nlohmann::ordered_json ChooseLanguage(const nlohmann::ordered_json& j, const std::string& lang);

// A JSON object as indented "Key: value" lines: texts quoted, variants as 1 (Integer),
// references as name (kind), lists of objects as "-" entries.
void PrintReadable(std::ostream& out, const nlohmann::ordered_json& j, int indent = 0);

}  // namespace ddhost
