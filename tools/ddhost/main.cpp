// ddhost: the command-line host. It loads the component the way a host does, gives it the
// in-memory host, and lets a person look at what the component tells a host.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ddhost/errors.h"
#include "ddhost/items.h"
#include "ddhost/layout.h"
#include "ddhost/library.h"
#include "ddhost/menu.h"
#include "ddhost/names.h"
#include "ddhost/output.h"
#include "ddhost/run.h"
#include "ddhost/unresolved.h"
#include "ddhost/values.h"
#include "memhost/host.h"
#include "png/png.h"

namespace ddhost {
namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string> kCommands = {"info", "list", "show", "dump", "trace", "menu", "run"};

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
    std::string texts = "whole";
    bool json = false;
    RunOptions run;

    [[nodiscard]] TextForm Texts() const {
        if (langGiven) return {TextForm::Mode::One, lang};
        return {texts == "split" ? TextForm::Mode::Split : TextForm::Mode::Whole, lang};
    }
};

// The component loaded into the in-memory host. The library outlives everything that came from it.
struct Session {
    explicit Session(const std::string& path) : library(path) {}
    Library library;
    memhost::Host host;
    host::Ptr<host::IDDDataModel> model;
    std::vector<Registered> items;
    std::vector<Setting> settings;

    void Register(const std::vector<Setting>& given) {
        model = library.NewDataModel();
        host.SetModel(model);
        host.RegisterAll();
        items = RegisteredItems(host);
        for (const auto& s : given) {
            if (!Find(s.name, host::kVariableKind))
                throw RunError("--set " + s.name + ": no variable of that name" +
                               Suggestions(s.name, host::kVariableKind, "variable"));
            host.SetValue(s.name, s.value);
        }
        settings = given;
    }

    [[nodiscard]] const Registered* Find(const std::string& name, std::optional<std::int32_t> kind = {}) const {
        for (const auto& item : items)
            if (item.name == name && (!kind || item.kind == *kind)) return &item;
        return nullptr;
    }

    // "; did you mean a or b? (ddhost list --kind method shows every method)"
    [[nodiscard]] std::string Suggestions(const std::string& name, std::optional<std::int32_t> kind,
                                          const std::string& what) const {
        std::vector<std::string> names;
        for (const auto& item : items)
            if (!kind || item.kind == *kind) names.push_back(item.name);
        const auto close = ClosestNames(name, names);
        std::string out = close.empty() ? std::string() : "; did you mean " + Alternatives(close) + "?";
        const auto* k = kind ? KindByCode(*kind) : nullptr;
        return out + " (ddhost list" + (k ? std::string(" --kind ") + k->name : "") + " shows every " + what + ")";
    }

    // The registered item of that name; a RunError that names the closest ones when there is
    // none. `kind` narrows the names suggested to the kind that the command takes.
    [[nodiscard]] const Registered& Named(const std::string& name, std::optional<std::int32_t> kind = {},
                                          const std::string& what = "item") const {
        if (const auto* item = Find(name)) return *item;
        throw RunError("no item named " + name + " is registered" + Suggestions(name, kind, what));
    }
};

// ---- info -------------------------------------------------------------------------------------

Json TextJson(const host::BStr& s) {
    return s ? Json(*s) : Json(nullptr);
}

int Info(Session& s, const Options& o) {
    auto ki = s.library.NewKernelInformation();
    if (!o.iconDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.iconDir, ec);
        if (ec) throw RunError("cannot make the folder " + o.iconDir + ": " + ec.message());
    }
    // Every member in the order of the interface, as a name and its JSON value; the text form
    // is made from the same list.
    std::vector<std::pair<std::string, Json>> members;
    const auto icon = [&](const host::Ptr<host::IPicture>& picture, const char* member) {
        if (!picture) return members.emplace_back(member, nullptr), void();
        Json j = {{"Width", picture->Width()}, {"Height", picture->Height()}};
        if (!o.iconDir.empty()) {
            const auto path = (std::filesystem::path(o.iconDir) / (std::string(member) + ".png")).string();
            try {
                png::Write(path, picture->Width(), picture->Height(), picture->Pixels());
            } catch (const std::runtime_error& e) {
                throw RunError(std::string("cannot save the ") + member + ": " + e.what());
            }
            j["Saved"] = path;
        }
        members.emplace_back(member, j);
    };
    icon(ki->ManufacturerIcon(), "ManufacturerIcon");
    members.emplace_back("ManufacturerName", TextJson(ki->ManufacturerName()));
    icon(ki->DeviceIcon(), "DeviceIcon");
    members.emplace_back("DeviceName", TextJson(ki->DeviceName()));
    members.emplace_back("DeviceDescription", TextJson(ki->DeviceDescription()));
    members.emplace_back("ExternalHelpFile", TextJson(ki->ExternalHelpFile()));
    for (std::int32_t id = 0; id <= 13; ++id)
        members.emplace_back("StdMenuEntry(" + std::to_string(id) + ")", TextJson(ki->StdMenuEntry(id)));
    members.emplace_back("ExtMenuEntry(0)", TextJson(ki->ExtMenuEntry(0)));
    std::int32_t applicationId = 0;
    host::BStr name, description;
    ki->GetExtMenuDescription(0, applicationId, name, description);
    members.emplace_back(
        "GetExtMenuDescription(0)",
        Json{{"ApplicationID", applicationId}, {"Name", TextJson(name)}, {"Description", TextJson(description)}});
    members.emplace_back("ServerPath", TextJson(ki->ServerPath()));
    members.emplace_back("ServerName", TextJson(ki->ServerName()));
    members.emplace_back("GetLocalVersion", TextJson(ki->GetLocalVersion()));

    if (o.json) {
        Json out = Json::object();
        for (const auto& [member, value] : members) out[member] = value;
        std::cout << JsonText(out, 2) << '\n';
        return 0;
    }
    const auto line = [](const std::string& member, const std::string& value) {
        std::cout << member << std::string(member.size() < 28 ? 29 - member.size() : 1, ' ') << value << '\n';
    };
    const auto text = [](const Json& j) {
        return j.is_null() ? std::string("null") : host::Quote(j.get<std::string>());
    };
    for (const auto& [member, value] : members) {
        if (member.ends_with("Icon")) {
            if (value.is_null()) {
                line(member, "no picture");
                continue;
            }
            line(member, std::to_string(value["Width"].get<int>()) + " x " +
                             std::to_string(value["Height"].get<int>()) + " picture");
            if (value.contains("Saved")) line(member + " saved", value["Saved"].get<std::string>());
        } else if (member.starts_with("GetExtMenuDescription")) {
            line(member, "ApplicationID " + value["ApplicationID"].dump() + ", Name " + text(value["Name"]) +
                             ", Description " + text(value["Description"]));
        } else {
            line(member, text(value));
        }
    }
    return 0;
}

// ---- list, show, dump, trace --------------------------------------------------------------------

int List(Session& s, const Options& o) {
    const KindInfo* only = o.kind.empty() ? nullptr : KindByName(o.kind);
    Json all = Json::array();
    for (const auto& item : s.items) {
        if (only && item.kind != only->code) continue;
        if (o.json) {
            all.push_back({{"kind", KindName(item)}, {"name", item.name}});
        } else {
            const std::string kind = KindName(item);
            std::cout << kind << std::string(kind.size() < 22 ? 23 - kind.size() : 1, ' ') << item.name << '\n';
        }
    }
    if (o.json) std::cout << JsonText(all, 2) << '\n';
    return 0;
}

int Failed(const std::string& name, const host::Failure& f) {
    std::cerr << "ddhost: " << name << ": the component failed: " << FailureText(f) << '\n';
    return 1;
}

int Show(Session& s, const Options& o) {
    const auto& item = s.Named(o.name);
    const auto r = Compute(s.host, s.model, item);
    const auto unresolved = FindUnresolved(s.host, s.model, item, r);
    if (o.json) {
        std::cout << JsonText(RequestJson(item, r, unresolved, s.settings, o.Texts()), 2) << '\n';
    } else {
        PrintRequest(std::cout, item, r, unresolved, s.settings, o.lang);
    }
    std::cout.flush();
    return r.failure ? Failed(item.name, *r.failure) : 0;
}

int Dump(Session& s, const Options& o) {
    int failures = 0;
    for (const auto& item : s.items) {
        s.host.Log().Clear();  // each line needs the calls of its own request only
        const auto r = Compute(s.host, s.model, item);
        const auto unresolved = FindUnresolved(s.host, s.model, item, r);
        if (r.failure) ++failures;
        std::cout << JsonText(RequestJson(item, r, unresolved, s.settings, o.Texts())) << '\n';
    }
    std::cout.flush();
    if (failures == 0) return 0;
    std::cerr << "ddhost: the component failed on " << failures << " item(s); see \"failure\" in their lines\n";
    return 1;
}

Json CallJson(const memhost::Call& c) {
    return {{"object", c.object.empty() ? Json(nullptr) : Json(c.object)},
            {"interface", c.iface},
            {"member", c.member},
            {"tail", c.tail},
            {"result", c.result.empty() ? Json(nullptr) : Json(c.result)},
            {"failed", c.failed}};
}

int Trace(Session& s, const Options& o) {
    const auto& item = s.Named(o.name);
    s.host.Log().Clear();
    if (o.failAt > 0) s.host.Log().FailAt(o.failAt);
    const auto r = Compute(s.host, s.model, item);
    if (o.failAt > 0 && !s.host.Log().Failed()) {
        std::cerr << "ddhost: " << NothingInjected(o.failAt, "the request for " + item.name, r.calls.size()) << '\n';
        return 2;
    }
    if (o.json) {
        Json out = {{"kind", KindName(item)}, {"name", item.name}};
        if (!s.settings.empty()) out["set"] = SettingsJson(s.settings);
        Json calls = Json::array();
        for (const auto& c : r.calls) calls.push_back(CallJson(c));
        out["calls"] = calls;
        out["log"] = r.log;
        if (r.failure) out["failure"] = FailureJson(*r.failure);
        std::cout << JsonText(out, 2) << '\n';
    } else {
        for (const auto& c : r.calls) std::cout << c.Text() << '\n';
    }
    std::cout.flush();
    return r.failure ? Failed(item.name, *r.failure) : 0;
}

int Menu(Session& s, const Options& o) {
    const auto& item = s.Named(o.name.empty() ? "root_menu" : o.name, host::kMenuKind, "menu");
    if (item.kind != host::kMenuKind && item.kind != host::kEditDisplayKind)
        throw RunError(item.name + " is no menu: it is a " + KindName(item));
    PrintSettings(std::cout, s.settings);
    const auto failed = PrintMenuTree(std::cout, s.host, s.model, item, o.lang);
    std::cout.flush();
    for (const auto& [name, f] : failed) Failed(name, f);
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
    if (o.command == "run")
        return RunMethod(session->host, session->Named(o.name, host::kMethodKind, "method"), o.run);
    return Trace(*session, o);
}

// ---- the command line -------------------------------------------------------------------------

// The commands that take each option: "--lang" -> {show, menu}.
std::map<std::string, std::vector<std::string>> OptionOwners(CLI::App& app) {
    std::map<std::string, std::vector<std::string>> owners;
    for (auto* command : app.get_subcommands({})) {
        for (const auto* option : command->get_options()) {
            for (const auto& name : option->get_lnames()) owners["--" + name].push_back(command->get_name());
            for (const auto& name : option->get_snames()) owners["-" + name].push_back(command->get_name());
        }
    }
    return owners;
}

// What was left over once the command line was read: an unknown command, an option given to a
// command that does not take it, anything else that is not expected.
std::string Leftover(CLI::App& app, const std::vector<std::string>& left) {
    const auto parsed = app.get_subcommands();
    const std::string command = parsed.empty() ? std::string() : parsed.front()->get_name();
    const std::string& first = left.front();
    if (command.empty() && !first.starts_with('-')) {
        const auto close = ClosestNames(first, kCommands, 1);
        return "unknown command " + first + " (one of " + Alternatives(kCommands) + ")" +
               (close.empty() ? "" : "; did you mean " + close.front() + "?");
    }
    const auto owners = OptionOwners(app);
    for (const auto& word : left) {
        if (!word.starts_with('-')) continue;
        const std::string option = word.substr(0, word.find('='));
        const auto it = owners.find(option);
        if (it == owners.end()) {
            return "unknown option " + option +
                   (command.empty() ? std::string() : " for " + command + " (see ddhost " + command + " --help)");
        }
        const bool takesIt = std::find(it->second.begin(), it->second.end(), command) != it->second.end();
        if (command.empty() || takesIt)
            return option + " is an option of " + Alternatives(it->second, "and") + ": give it after the command";
        return option + " is an option of " + Alternatives(it->second, "and") + ", not of " + command;
    }
    std::string words;
    for (const auto& word : left) words += " " + word;
    return "not expected:" + words;
}

// Standard output, written with write(2) so that the reason of the first write that fails (a
// full disk) is kept for the message.
class Output : public std::streambuf {
public:
    Output() { setp(buffer_, buffer_ + sizeof buffer_); }
    [[nodiscard]] int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (Drain() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain(); }

private:
    int Drain() {
        for (const char* p = pbase(); p < pptr() && error_ == 0;) {
            const auto n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(pptr() - p));
            if (n >= 0) {
                p += n;
            } else if (errno != EINTR) {
                error_ = errno;
            }
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0 ? 0 : -1;
    }

    char buffer_[1 << 16];
    int error_ = 0;
};

// Whether everything printed reached standard output; a message when it did not.
bool OutputWritten(const Output& output) {
    std::cout.flush();
    if (output.Error() == 0 && std::cout.good()) return true;
    std::cerr << "ddhost: the output could not be written"
              << (output.Error() != 0 ? std::string(": ") + std::strerror(output.Error()) : "") << '\n';
    return false;
}

int Parse(int argc, char** argv, Options& o) {
    CLI::App app{
        "The command-line host of the K4T7 device description: loads the component and shows what it "
        "tells a host."};
    app.require_subcommand(0, 1);
    app.fallthrough();
    app.allow_extras();  // what is left over gets a message of ddhost's own
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "ddhost: " + std::string(e.what()) + "\nRun with --help for more information.\n";
    });
    app.set_version_flag("--version", "ddhost " DDHOST_VERSION);
    o.component = DefaultComponentPath();
    app.add_option("--component", o.component, "The component's shared library")->capture_default_str();

    const auto settings = [&](CLI::App* c) {
        c->add_option("--set", o.settings,
                      "Give a variable a value first: VAR=VALUE or VAR=VALUE:Subtype (Boolean, Byte, Integer, Long, "
                      "Single, Double, String, Empty, Null)");
    };
    const auto lang = [&](CLI::App* c, const char* what) {
        return c->add_option("--lang", o.lang, what)
            ->transform(CLI::IsMember({"en", "fr", "de", "kt"}, CLI::ignore_case))
            ->capture_default_str();
    };
    const auto texts = [&](CLI::App* c) {
        return c
            ->add_option("--text", o.texts,
                         "Multilingual texts in JSON: whole (\"English|fr|...\"), or split into an object by "
                         "language")
            ->transform(CLI::IsMember({"whole", "split"}, CLI::ignore_case))
            ->capture_default_str();
    };
    const auto json = [&](CLI::App* c, const char* what) { return c->add_flag("--json", o.json, what); };

    auto* info = app.add_subcommand("info", "Every member of KernelInformation");
    info->add_option("--icons", o.iconDir, "Save the two icons as PNG files into this folder");
    json(info, "As one JSON object");
    auto* list = app.add_subcommand("list", "The registered items, in registration order, with their kinds");
    list->add_option("--kind", o.kind, "Only items of this kind (" + KindNames() + ")");
    json(list, "As a JSON array of kind and name");
    auto* show = app.add_subcommand("show", "Compute one item and show the filled object");
    show->add_option("name", o.name, "The item's name")->required();
    settings(show);
    auto* showLang = lang(show, "The language of texts (in any letter case)");
    auto* showJson = json(show, "As JSON (texts whole unless --lang or --text is given)");
    texts(show)->needs(showJson)->excludes(showLang);
    auto* dump = app.add_subcommand("dump", "Compute every item; one JSON object per line");
    settings(dump);
    texts(dump);
    auto* trace = app.add_subcommand("trace", "The host calls of one request for an item");
    trace->add_option("name", o.name, "The item's name")->required();
    settings(trace);
    trace->add_option("--fail-at", o.failAt, "Make the n-th host call of the request fail (from 1)")
        ->check(CLI::Range(1, 100000000));
    json(trace, "As one JSON object: the calls, the error-log lines and the failure");
    auto* menu = app.add_subcommand("menu", "The menu tree under a menu, as an indented outline");
    menu->add_option("name", o.name, "The menu (or edit display) at the top")->default_str("root_menu");
    settings(menu);
    lang(menu, "The language of labels (in any letter case)");
    auto* run = app.add_subcommand("run", "Run a method and show every host call of the run and how it ended");
    run->add_option("name", o.name, "The method's name")->required();
    settings(run);
    AddRunOptions(*run, o.run);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (const auto left = app.remaining(); !left.empty()) {
        std::cerr << "ddhost: " << Leftover(app, left) << "\nRun with --help for more information.\n";
        return 2;
    }
    if (app.get_subcommands().empty()) {
        std::cerr << "ddhost: a command is required: " << Alternatives(kCommands)
                  << "\nRun with --help for more information.\n";
        return 2;
    }
    o.command = app.get_subcommands().front()->get_name();
    o.langGiven = showLang->count() > 0;
    return -1;
}

int Main(int argc, char** argv) {
    Output output;
    auto* const original = std::cout.rdbuf(&output);
    const auto finish = [&](int status) {
        const bool written = OutputWritten(output);
        std::cout.rdbuf(original);  // the buffer ends with this function
        return written ? status : 1;
    };
    Options o;
    if (const int parsed = Parse(argc, argv, o); parsed >= 0) return finish(parsed);

    // Declared before the handlers run, so that the component stays loaded while an error that
    // came from it is reported.
    std::optional<Session> session;
    int status = 1;
    try {
        status = Execute(o, session);
    } catch (const UsageError& e) {
        std::cerr << "ddhost: " << e.what() << "\nRun with --help for more information.\n";
        status = 2;
    } catch (const RunError& e) {
        std::cerr << "ddhost: " << e.what() << '\n';
    } catch (const host::Failure& f) {
        // A failure outside a request (loading, registration, the identity members).
        if (o.json) std::cout << JsonText(Json{{"failure", FailureJson(f)}}, 2) << '\n';
        std::cerr << "ddhost: the component failed: " << FailureText(f) << '\n';
    } catch (const std::exception& e) {
        std::cerr << "ddhost: unexpected error: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "ddhost: unexpected error\n";
    }
    return finish(status);
}

}  // namespace
}  // namespace ddhost

int main(int argc, char** argv) {
    return ddhost::Main(argc, argv);
}
