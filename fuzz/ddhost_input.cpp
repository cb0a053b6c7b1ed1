// (c) ddhost's names and --set values, through ddhost's own parsing and showing.
#include <memory>
#include <ostream>
#include <streambuf>

#include "ddhost/errors.h"
#include "ddhost/items.h"
#include "ddhost/layout.h"
#include "ddhost/menu.h"
#include "ddhost/names.h"
#include "ddhost/output.h"
#include "ddhost/unresolved.h"
#include "ddhost/values.h"
#include "frame/dd_data_model.h"
#include "fuzz/harness.h"

namespace fuzz {

namespace {

// Output that goes nowhere, so that only the making of it is tried.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c == traits_type::eof() ? traits_type::not_eof(c) : c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(text.substr(from, nl - from));
    lines.push_back(text.substr(from));
    return lines;
}

}  // namespace

bool DdhostInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    const std::string& name = lines.front();
    static const char* const kLanguages[] = {"en", "fr", "de", "kt"};
    const std::string lang = kLanguages[size % 4];
    (void)ddhost::KindByName(name);

    std::vector<ddhost::Setting> settings;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        try {
            settings.push_back(ddhost::ParseSetting(lines[i]));
        } catch (const ddhost::UsageError&) {
        }
        try {
            (void)ddhost::ParseValue("--answer " + lines[i], lines[i]);
        } catch (const ddhost::UsageError&) {
        }
    }

    memhost::Host h;
    host::Ptr<host::IDDDataModel> model = std::make_shared<frame::DDDataModel>();
    h.SetModel(model);
    h.RegisterAll();
    const auto items = ddhost::RegisteredItems(h);
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.name);
    for (const auto& s : settings)
        for (const auto& item : items)
            if (item.name == s.name && item.kind == host::kVariableKind) h.SetValue(s.name, s.value);

    Discard discard;
    std::ostream out(&discard);
    bool registered = false;
    for (const auto& item : items) {
        if (item.name != name) continue;
        registered = true;
        // show and show --json, with the references that did not resolve explained.
        const auto r = ddhost::Compute(h, model, item);
        const auto unresolved = ddhost::FindUnresolved(h, model, item, r);
        ddhost::PrintRequest(out, item, r, unresolved, settings, lang);
        out << ddhost::JsonText(ddhost::RequestJson(item, r, unresolved, settings, {}), 2);
        if (item.kind == host::kMenuKind || item.kind == host::kEditDisplayKind)
            (void)ddhost::PrintMenuTree(out, h, model, item, lang);
    }
    if (registered) return true;

    // A name of no item: the names a person most likely meant, and the host left alone whatever
    // kind the name is asked as.
    (void)ddhost::ClosestNames(name, names);
    h.Log().Clear();
    for (const auto& kind : ddhost::Kinds()) (void)ddhost::Compute(h, model, {name, kind.code});
    return h.Log().Calls().empty();
}

}  // namespace fuzz
