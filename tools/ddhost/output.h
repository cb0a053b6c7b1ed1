// What ddhost prints for a request: the JSON record that show --json and dump write, and the
// readable form of show.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "ddhost/items.h"
#include "ddhost/unresolved.h"
#include "ddhost/values.h"

namespace ddhost {

// How the texts of a filled object appear in JSON: whole ("English|fr|..."), split into an
// object by language, or in one language.
struct TextForm {
    enum class Mode { Whole, Split, One };
    Mode mode = Mode::Whole;
    std::string lang = "en";  // for One
};
nlohmann::ordered_json WithTexts(const nlohmann::ordered_json& object, const TextForm& texts);

// The values given with --set, in the order given: [{"name": "x", "value": {"Integer": 1}}].
nlohmann::ordered_json SettingsJson(const std::vector<Setting>& settings);

// {"code": "0x80004005", "text": "..."}
nlohmann::ordered_json FailureJson(const host::Failure& f);

// One request: kind, name, the values set (when any), the filled object, the error-log lines,
// the references that did not resolve (when any) and the failure that ended it (when one did).
nlohmann::ordered_json RequestJson(const Registered& item, const Request& r, const std::vector<Unresolved>& unresolved,
                                   const std::vector<Setting>& settings, const TextForm& texts);

// The same for a person: the values set, the item, its attributes in one language, then the
// error-log lines, each reference that did not resolve right after the lines it wrote.
void PrintRequest(std::ostream& out, const Registered& item, const Request& r,
                  const std::vector<Unresolved>& unresolved, const std::vector<Setting>& settings,
                  const std::string& lang);

// The values given with --set, one "set NAME = VALUE" line each.
void PrintSettings(std::ostream& out, const std::vector<Setting>& settings);

// The error-log lines of a request with the references that did not resolve beside them.
void PrintLog(std::ostream& out, const std::vector<std::string>& log, const std::vector<Unresolved>& unresolved);

// "variable", "command", ... or "unknown".
const char* KindName(const Registered& item);

}  // namespace ddhost
