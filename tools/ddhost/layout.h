// How ddhost shows texts and filled objects to a person.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "memhost/texts.h"

namespace ddhost {

// The languages of a multilingual text, and one of them, as the host reads them.
using memhost::ChooseLanguage;
using memhost::Languages;

// The same choice for every string in a JSON value, keys left alone.
nlohmann::ordered_json ChooseLanguage(const nlohmann::ordered_json& j, const std::string& lang);

// Every text of a filled object (the Label, Help, Description and ConstantUnit strings) as an
// object by language: {"en": "degC", "fr": "°C", ...}.
nlohmann::ordered_json SplitTexts(const nlohmann::ordered_json& j);

// A JSON object as indented "Key: value" lines: texts quoted, variants as 1 (Integer),
// references as name (kind), lists of objects as "-" entries; codes with their names beside
// them (TypeCode: 4 (ENUMERATED)), masks and bit values also in hexadecimal, and each entry of
// an enumeration or bit-enumeration on one line: value, description, help when it has one.
void PrintReadable(std::ostream& out, const nlohmann::ordered_json& j, int indent = 0);

// JSON text as ddhost writes it (indented by `indent`, one line for -1). A host value is any
// bytes: what is not UTF-8 shows as U+FFFD rather than ending the run.
std::string JsonText(const nlohmann::ordered_json& j, int indent = -1);

}  // namespace ddhost
