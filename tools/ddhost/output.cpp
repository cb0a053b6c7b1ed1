/*
 * Turns the result of a request into a JSON record or readable text. RequestJson assembles kind,
 * name, settings, the filled object with its texts in the chosen form, log lines, unresolved
 * references and failure. The optional keys are added only when present, and ordered_json keeps
 * keys in insertion order. PrintRequest writes the same for a person. PrintLog, which the menu
 * printing also uses, places each unresolved reference after the last log line it wrote.
 */
#include "ddhost/output.h"

#include "ddhost/errors.h"
#include "ddhost/layout.h"

namespace ddhost {

using Json = nlohmann::ordered_json;

Json WithTexts(const Json& object, const TextForm& texts) {
    switch (texts.mode) {
        case TextForm::Mode::Whole:
            return object;
        case TextForm::Mode::Split:
            return SplitTexts(object);
        case TextForm::Mode::One:
            return ChooseLanguage(object, texts.lang);
    }
    // Reached only for a value outside the three modes, which then leaves the object whole.
    return object;
}

Json SettingsJson(const std::vector<Setting>& settings) {
    Json out = Json::array();
    for (const auto& s : settings) out.push_back({{"name", s.name}, {"value", memhost::VariantJson(s.value)}});
    return out;
}

Json FailureJson(const host::Failure& f) {
    return {{"code", Hex(f.Code())}, {"text", f.Text()}};
}

const char* KindName(const Registered& item) {
    const auto* kind = KindByCode(item.kind);
    // An unrecognised kind code prints "unknown" rather than failing.
    return kind ? kind->name : "unknown";
}

Json RequestJson(const Registered& item, const Request& r, const std::vector<Unresolved>& unresolved,
                 const std::vector<Setting>& settings, const TextForm& texts) {
    Json out = {{"kind", KindName(item)}, {"name", item.name}};
    if (!settings.empty()) out["set"] = SettingsJson(settings);
    out["object"] = WithTexts(memhost::ObjectJson(r.object), texts);
    out["log"] = r.log;
    if (!unresolved.empty()) {
        Json list = Json::array();
        for (const auto& u : unresolved)
            list.push_back({{"entry", u.entry}, {"expression", u.expression}, {"why", u.why}, {"log", u.log}});
        out["unresolved"] = list;
    }
    if (r.failure) out["failure"] = FailureJson(*r.failure);
    return out;
}

void PrintSettings(std::ostream& out, const std::vector<Setting>& settings) {
    for (const auto& set : settings) out << "set " << set.name << " = " << set.value.Describe() << '\n';
}

void PrintLog(std::ostream& out, const std::vector<std::string>& log, const std::vector<Unresolved>& unresolved) {
    // No heading at all for an empty log, even when unresolved references exist.
    if (log.empty()) return;
    out << "error log:\n";
    for (std::size_t n = 0; n < log.size(); ++n) {
        out << "  " << log[n] << '\n';
        for (const auto& u : unresolved)
            if (!u.log.empty() && u.log.back() == n) out << "    for " << u.entry << ", " << Reason(u) << '\n';
    }
}

void PrintRequest(std::ostream& out, const Registered& item, const Request& r,
                  const std::vector<Unresolved>& unresolved, const std::vector<Setting>& settings,
                  const std::string& lang) {
    PrintSettings(out, settings);
    out << item.name << " (" << KindName(item) << ")\n";
    // The attributes are indented two spaces under the name line.
    PrintReadable(out, ChooseLanguage(memhost::ObjectJson(r.object), lang), 2);
    PrintLog(out, r.log, unresolved);
}

}  // namespace ddhost
