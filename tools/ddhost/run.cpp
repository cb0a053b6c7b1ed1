#include "ddhost/run.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>

#include "ddhost/errors.h"
#include "ddhost/values.h"

namespace ddhost {

namespace {

void Respond(memhost::MethodScript& script, const std::string& text) {
    const auto bad = [&](const std::string& why) { return UsageError("--respond " + text + ": " + why); };
    const auto eq = text.find('=');
    if (eq == std::string::npos) throw bad("expected CMD=CODE or CMD=CODE,CODE,...");
    const auto number = [&](const std::string& s, int max) {
        int v = -1;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < 0 || v > max)
            throw bad("\"" + s + "\" is not a number from 0 to " + std::to_string(max));
        return v;
    };
    const int command = number(text.substr(0, eq), 65535);
    std::deque<std::uint8_t> codes;
    std::string rest = text.substr(eq + 1);
    for (std::size_t from = 0;;) {
        const auto comma = rest.find(',', from);
        codes.push_back(static_cast<std::uint8_t>(number(rest.substr(from, comma - from), 255)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    // The codes of the command's sends in turn; the last one for every later send.
    script.otherwise[command] = codes.back();
    script.responses[command] = std::move(codes);
}

// A person at the terminal answers each prompt; what the host shows between prompts (the
// response status of a command) comes first.
class Person {
public:
    explicit Person(memhost::Host& h) : h_(h) {}

    host::Variant operator()(const std::string& op, const std::string& shown, const std::string& options) {
        CatchUp(h_.Session().shown.size() - 1);
        ++seen_;  // this prompt, shown here
        std::cerr << "\n" << shown << "\n";
        // Once the input has ended, the first prompt was the person's cancel; a run that goes on
        // regardless cannot be answered any more.
        if (op == "Delay") return host::Variant::Boolean(true);
        if (gone_) throw host::Failure(host::kFail, "standard input has ended: no one is left to answer " + op);
        if (op == "SelectFromList") {
            int n = 0;
            for (std::size_t from = 0;; ++n) {
                const auto semi = options.find(';', from);
                std::cerr << "  " << n << "  " << options.substr(from, semi - from) << "\n";
                if (semi == std::string::npos) break;
                from = semi + 1;
            }
        }
        for (;;) {
            std::cerr << Question(op, options) << std::flush;
            std::string line;
            if (!std::getline(std::cin, line)) {
                gone_ = true;
                return {};  // the end of input cancels
            }
            if (line == "abort") return {};
            if (op == "Acknowledge") return host::Variant::Boolean(true);
            try {
                auto v = ParseValue("answer " + line, line);
                if (op == "GetDevVarValue" || v.IsNumeric()) return v;
            } catch (const UsageError& e) {
                std::cerr << e.what() << "\n";
                continue;
            }
            std::cerr << "a number, please\n";
        }
    }

    // What the host showed without asking the person (the response status of a command), up to
    // the line `upTo`.
    void CatchUp(std::size_t upTo) {
        const auto& shown = h_.Session().shown;
        for (; seen_ < upTo && seen_ < shown.size(); ++seen_) std::cerr << "\n" << shown[seen_] << "\n";
    }

private:
    static std::string Question(const std::string& op, const std::string& options) {
        if (op == "Acknowledge") return "[Enter to go on, abort to cancel] ";
        if (op == "SelectFromList") return "choice (number, or abort)> ";
        if (op == "GetDevVarValue") return "value of " + options + " (or abort)> ";
        return "number (or abort)> ";
    }

    memhost::Host& h_;
    std::size_t seen_ = 0;
    bool gone_ = false;
};

}  // namespace

void AddRunOptions(CLI::App& command, RunOptions& o) {
    command.add_option("--answer", o.answers,
                       "The answer to the next prompt that takes one: a position, a number or a value "
                       "(VALUE or VALUE:Subtype); repeat it for later prompts");
    command.add_option("--respond", o.responds,
                       "CMD=CODE[,CODE...]: the response codes of that command's sends in turn, the last for every "
                       "later send (0 for a command not named)");
    command.add_option("--abort-at", o.abortAt, "The operator cancels the n-th prompt (from 1)")
        ->check(CLI::Range(1, 1000000));
    command.add_flag("--in-abort", o.inAbort, "Run the method as an abort method (InAbort true)");
}

int RunMethod(memhost::Host& h, const Registered& item, const RunOptions& o) {
    if (item.kind != host::kMethodKind) throw RunError(item.name + " is not a method");
    auto& script = h.Script();
    for (const auto& a : o.answers) script.answers.push_back(ParseValue("--answer " + a, a));
    for (const auto& r : o.responds) Respond(script, r);
    if (o.abortAt > 0) script.abortAtPrompt = o.abortAt;
    std::optional<Person> person;
    if (o.answers.empty() && isatty(STDIN_FILENO)) {
        person.emplace(h);
        script.ask = [&](const std::string& op, const std::string& shown, const std::string& options) {
            return (*person)(op, shown, options);
        };
    }

    h.Log().Clear();
    std::optional<host::Failure> failure;
    try {
        h.RunMethod(item.name, o.inAbort ? host::kTrue : host::kFalse);
    } catch (const host::Failure& f) {
        failure = f;
    }
    if (person) person->CatchUp(h.Session().shown.size());
    script.ask = nullptr;

    std::cout << h.Log().Text() << std::flush;
    if (const auto left = script.answers.size(); left > 0)
        std::cerr << "ddhost: " << left << " answer(s) given were not asked for\n";
    if (failure) {
        std::cout << "ended: failed " << FailureText(*failure) << std::endl;
        std::cerr << "ddhost: " << item.name << ": the method failed: " << FailureText(*failure) << '\n';
        return 1;
    }
    std::cout << "ended: " << (h.Session().aborted ? "aborted" : "completed") << std::endl;
    return 0;
}

}  // namespace ddhost
