// (c) ddhost's names and --set values, through ddhost's own parsing and showing.
#include <memory>
#include <ostream>
#include <streambuf>

#include "ddhost/errors.h"
#include "ddhost/items.h"
#include "ddhost/layout.h"
#include "ddhost/menu.h"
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
    for (const auto& s : settings)
        for (const auto& item : items)
            if (item.name == s.name && item.kind == host::kVariableKind) h.SetValue(s.name, s.value);

    Discard discard;
    std::ostream out(&discard);
    bool registered = false;
    for (const auto& item : items) {
        if (item.name != name) continue;
        registered = true;
        auto r = ddhost::Compute(h, model, item);
        ddhost::PrintReadable(out, ddhost::ChooseLanguage(memhost::ObjectJson(r.object), lang), 2);
        if (item.kind == host::kMenuKind || item.kind == host::kEditDisplayKind)
            (void)ddhost::PrintMenuTree(out, h, model, item, lang);
    }
    if (registered) return true;

    // A name of no item leaves the host alone, whatever kind it is asked as.
    h.Log().Clear();
    for (const auto& kind : ddhost::Kinds()) (void)ddhost::Compute(h, model, {name, kind.code});
    return h.Log().Calls().empty();
}

}  // namespace fuzz
