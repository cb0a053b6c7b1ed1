// ddhost: the command-line host. It loads the component the way a host does, gives it the
// in-memory host, and lets a person look at what the component tells a host.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ddhost/errors.h"
#include "ddhost/items.h"
#include "ddhost/layout.h"
#include "ddhost/library.h"
#include "ddhost/menu.h"
#include "ddhost/run.h"
#include "ddhost/values.h"
#include "memhost/host.h"
#include "png/png.h"

namespace ddhost {
namespace {

using Json = nlohmann::ordered_json;

std::string FailureText(const host::Failure& f) {
    return Hex(f.Code()) + " " + f.Text();
}

struct Options {
    std::string component;
    std::string command;
    std::string iconDir;
    std::string kind;
    std::string name;
    std::vector<std::string> settings;
    std::size_t failAt = 0;
    std::string lang = "en";
    bool langGiven = false;
    bool json = false;
    RunOptions run;
};

// The component loaded into the in-memory host. The library outlives everything that came from it.
struct Session {
    explicit Session(const std::string& path) : library(path) {}
    Library library;
    memhost::Host host;
    host::Ptr<host::IDDDataModel> model;
    std::vector<Registered> items;
    std::vector<Setting> settings;

    void Register(const std::vector<Setting>& settings) {
        model = library.NewDataModel();
        host.SetModel(model);
        host.RegisterAll();
        items = RegisteredItems(host);
        for (const auto& s : settings) {
            if (!Find(s.name, host::kVariableKind)) throw RunError("--set " + s.name + ": no variable of that name");
            host.SetValue(s.name, s.value);
        }
        this->settings = settings;
    }

    [[nodiscard]] const Registered* Find(const std::string& name, std::optional<std::int32_t> kind = {}) const {
        for (const auto& item : items)
            if (item.name == name && (!kind || item.kind == *kind)) return &item;
        return nullptr;
    }

    const Registered& Named(const std::string& name) const {
        if (const auto* item = Find(name)) return *item;
        std::string similar;
        int shown = 0;
        for (const auto& item : items) {
            if (shown < 5 && item.name.find(name) != std::string::npos) {
                similar += (shown++ ? ", " : "") + item.name;
            }
        }
        throw RunError("no item named " + name + " is registered" +
                       (similar.empty() ? std::string() : " (similar: " + similar + ")"));
    }
};

// ---- info -------------------------------------------------------------------------------------

std::string Text(const host::BStr& s) {
    return s ? host::Quote(*s) : "null";
}

void Line(const std::string& member, const std::string& value) {
    std::printf("%-28s %s\n", member.c_str(), value.c_str());
}

void SaveIcon(const host::Ptr<host::IPicture>& picture, const std::string& dir, const char* member) {
    const auto path = (std::filesystem::path(dir) / (std::string(member) + ".png")).string();
    try {
        png::Write(path, picture->Width(), picture->Height(), picture->Pixels());
    } catch (const std::runtime_error& e) {
        throw RunError(std::string("cannot save the ") + member + ": " + e.what());
    }
    Line(std::string(member) + " saved", path);
}

int Info(Session& s, const Options& o) {
    auto ki = s.library.NewKernelInformation();
    if (!o.iconDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.iconDir, ec);
        if (ec) throw RunError("cannot make the folder " + o.iconDir + ": " + ec.message());
    }
    const auto icon = [&](const host::Ptr<host::IPicture>& picture, const char* member) {
        if (!picture) return Line(member, "no picture");
        Line(member, std::to_string(picture->Width()) + " x " + std::to_string(picture->Height()) + " picture");
        if (!o.iconDir.empty()) SaveIcon(picture, o.iconDir, member);
    };
    icon(ki->ManufacturerIcon(), "ManufacturerIcon");
    Line("ManufacturerName", Text(ki->ManufacturerName()));
    icon(ki->DeviceIcon(), "DeviceIcon");
    Line("DeviceName", Text(ki->DeviceName()));
    Line("DeviceDescription", Text(ki->DeviceDescription()));
    Line("ExternalHelpFile", Text(ki->ExternalHelpFile()));
    for (std::int32_t id = 0; id <= 13; ++id)
        Line("StdMenuEntry(" + std::to_string(id) + ")", Text(ki->StdMenuEntry(id)));
    Line("ExtMenuEntry(0)", Text(ki->ExtMenuEntry(0)));
    std::int32_t applicationId = 0;
    host::BStr name, description;
    ki->GetExtMenuDescription(0, applicationId, name, description);
    Line("GetExtMenuDescription(0)", "ApplicationID " + std::to_string(applicationId) + ", Name " + Text(name) +
                                         ", Description " + Text(description));
    Line("ServerPath", Text(ki->ServerPath()));
    Line("ServerName", Text(ki->ServerName()));
    Line("GetLocalVersion", Text(ki->GetLocalVersion()));
    return 0;
}

// ---- list, show, dump, trace --------------------------------------------------------------------

int List(Session& s, const Options& o) {
    const KindInfo* only = o.kind.empty() ? nullptr : KindByName(o.kind);
    for (const auto& item : s.items) {
        if (only && item.kind != only->code) continue;
        const auto* kind = KindByCode(item.kind);
        std::printf("%-22s %s\n", kind ? kind->name : std::to_string(item.kind).c_str(), item.name.c_str());
    }
    return 0;
}

const char* KindName(const Registered& item) {
    const auto* kind = KindByCode(item.kind);
    return kind ? kind->name : "unknown";
}

int Failed(const Registered& item, const host::Failure& f) {
    std::cerr << "ddhost: " << item.name << ": the component failed: " << FailureText(f) << '\n';
    return 1;
}

int Show(Session& s, const Options& o) {
    const auto& item = s.Named(o.name);
    auto r = Compute(s.host, s.model, item);
    Json object = memhost::ObjectJson(r.object);
    if (o.json) {
        if (o.langGiven) object = ChooseLanguage(object, o.lang);
        Json out = {{"kind", KindName(item)}, {"name", item.name}, {"object", object}, {"log", r.log}};
        // A host value is any bytes; what is not UTF-8 shows as U+FFFD rather than ending the run.
        std::cout << out.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    } else {
        for (const auto& set : s.settings) std::cout << "set " << set.name << " = " << set.value.Describe() << '\n';
        std::cout << item.name << " (" << KindName(item) << ")\n";
        PrintReadable(std::cout, ChooseLanguage(object, o.lang), 2);
        if (!r.log.empty()) {
            std::cout << "error log:\n";
            for (const auto& line : r.log) std::cout << "  " << line << '\n';
        }
    }
    std::cout.flush();
    return r.failure ? Failed(item, *r.failure) : 0;
}

int Dump(Session& s, const Options&) {
    int failures = 0;
    for (const auto& item : s.items) {
        auto r = Compute(s.host, s.model, item);
        Json line = {
            {"kind", KindName(item)}, {"name", item.name}, {"object", memhost::ObjectJson(r.object)}, {"log", r.log}};
        if (r.failure) {
            line["failure"] = {{"code", Hex(r.failure->Code())}, {"text", r.failure->Text()}};
            ++failures;
        }
        std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    std::cout.flush();
    if (failures == 0) return 0;
    std::cerr << "ddhost: the component failed on " << failures << " item(s); see \"failure\" in their lines\n";
    return 1;
}

int Trace(Session& s, const Options& o) {
    const auto& item = s.Named(o.name);
    s.host.Log().Clear();
    if (o.failAt > 0) s.host.Log().FailAt(o.failAt);
    auto r = Compute(s.host, s.model, item);
    std::cout << s.host.Log().Text() << std::flush;
    return r.failure ? Failed(item, *r.failure) : 0;
}

int Menu(Session& s, const Options& o) {
    const auto& item = s.Named(o.name.empty() ? "root_menu" : o.name);
    if (item.kind != host::kMenuKind && item.kind != host::kEditDisplayKind)
        throw RunError(item.name + " is no menu: it is a " + KindName(item));
    for (const auto& set : s.settings) std::cout << "set " << set.name << " = " << set.value.Describe() << '\n';
    const auto failed = PrintMenuTree(std::cout, s.host, s.model, item, o.lang);
    std::cout.flush();
    for (const auto& [name, f] : failed) Failed({name, -1}, f);
    return failed.empty() ? 0 : 1;
}

int Execute(const Options& o, std::optional<Session>& session) {
    std::vector<Setting> settings;
    for (const auto& text : o.settings) settings.push_back(ParseSetting(text));
    if (!o.kind.empty() && !KindByName(o.kind))
        throw UsageError("--kind " + o.kind + ": no such kind (one of " + KindNames() + ")");

    session.emplace(o.component);
    if (o.command == "info") return Info(*session, o);
    session->Register(settings);
    if (o.command == "list") return List(*session, o);
    if (o.command == "show") return Show(*session, o);
    if (o.command == "dump") return Dump(*session, o);
    if (o.command == "menu") return Menu(*session, o);
    if (o.command == "run") return RunMethod(session->host, session->model, session->Named(o.name), o.run);
    return Trace(*session, o);
}

int Main(int argc, char** argv) {
    Options o;
    CLI::App app{
        "The command-line host of the K4T7 device description: loads the component and shows what it "
        "tells a host."};
    app.require_subcommand(0, 1);
    app.fallthrough();
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "ddhost: " + std::string(e.what()) + "\nRun with --help for more information.\n";
    });
    o.component = DefaultComponentPath();
    app.add_option("--component", o.component, "The component's shared library")->capture_default_str();

    const auto settings = [&](CLI::App* c) {
        c->add_option("--set", o.settings,
                      "Give a variable a value first: VAR=VALUE or VAR=VALUE:Subtype (Boolean, Byte, Integer, Long, "
                      "Single, Double, String, Empty, Null)");
    };
    auto* info = app.add_subcommand("info", "Every member of KernelInformation");
    info->add_option("--icons", o.iconDir, "Save the two icons as PNG files into this folder");
    auto* list = app.add_subcommand("list", "The registered items, in registration order, with their kinds");
    list->add_option("--kind", o.kind, "Only items of this kind (" + KindNames() + ")");
    auto* show = app.add_subcommand("show", "Compute one item and show the filled object");
    show->add_option("name", o.name, "The item's name")->required();
    settings(show);
    show->add_option("--lang", o.lang, "The language of texts")
        ->check(CLI::IsMember({"en", "fr", "de", "kt"}))
        ->capture_default_str();
    show->add_flag("--json", o.json, "As JSON (texts whole unless --lang is given)");
    auto* dump = app.add_subcommand("dump", "Compute every item; one JSON object per line");
    settings(dump);
    auto* trace = app.add_subcommand("trace", "The host calls of one request for an item");
    trace->add_option("name", o.name, "The item's name")->required();
    settings(trace);
    trace->add_option("--fail-at", o.failAt, "Make the n-th host call of the request fail (from 1)")
        ->check(CLI::Range(1, 100000000));
    auto* menu = app.add_subcommand("menu", "The menu tree under a menu, as an indented outline");
    menu->add_option("name", o.name, "The menu (or edit display) at the top")->default_str("root_menu");
    settings(menu);
    menu->add_option("--lang", o.lang, "The language of labels")
        ->check(CLI::IsMember({"en", "fr", "de", "kt"}))
        ->capture_default_str();
    auto* run = app.add_subcommand("run", "Run a method and show every host call of the run and how it ended");
    run->add_option("name", o.name, "The method's name")->required();
    settings(run);
    AddRunOptions(*run, o.run);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (app.get_subcommands().empty()) {
        std::cerr << "ddhost: a command is required: info, list, show, dump, trace, menu or run\nRun with --help for more "
                     "information.\n";
        return 2;
    }
    o.command = app.get_subcommands().front()->get_name();
    o.langGiven = show->count("--lang") > 0;

    // Declared before the handlers run, so that the component stays loaded while an error that
    // came from it is reported.
    std::optional<Session> session;
    try {
        return Execute(o, session);
    } catch (const UsageError& e) {
        std::cerr << "ddhost: " << e.what() << "\nRun with --help for more information.\n";
        return 2;
    } catch (const RunError& e) {
        std::cerr << "ddhost: " << e.what() << '\n';
    } catch (const host::Failure& f) {
        std::cerr << "ddhost: the component failed: " << FailureText(f) << '\n';
    } catch (const std::exception& e) {
        std::cerr << "ddhost: unexpected error: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "ddhost: unexpected error\n";
    }
    return 1;
}

}  // namespace
}  // namespace ddhost

int main(int argc, char** argv) {
    return ddhost::Main(argc, argv);
}
