#include "ddhost/run.h"

#include <termios.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <deque>
#include <iostream>

#include "ddhost/errors.h"
#include "ddhost/names.h"
#include "ddhost/values.h"

namespace ddhost {

namespace {

// --respond CMD=CODE[,CODE...]: the codes of the command's sends in turn.
struct Response {
    std::string text;
    std::int32_t command = 0;
    std::deque<std::uint8_t> codes;
};

Response ParseResponse(const std::string& text) {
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
    Response r{text, number(text.substr(0, eq), 65535), {}};
    const std::string rest = text.substr(eq + 1);
    for (std::size_t from = 0;;) {
        const auto comma = rest.find(',', from);
        r.codes.push_back(static_cast<std::uint8_t>(number(rest.substr(from, comma - from), 255)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return r;
}

// The person who answers the prompts: at a terminal, or through the lines piped on standard
// input, one answer a line, as typed at a terminal whose echo is off. What the host shows between
// prompts (the response status of a command) comes first.
class Operator {
public:
    Operator(memhost::Host& h, bool terminal) : h_(h), terminal_(terminal) {}

    memhost::Reply operator()(const memhost::Question& q) {
        CatchUp(h_.Session().shown.size() - 1);
        ++seen_;  // this prompt, shown here
        std::cerr << "\n" << q.shown << "\n";
        const bool takes = q.wanted.TakesAnswer();
        // A prompt that takes no answer needs no one: it passes, also once the input has ended.
        // Only at a terminal does an acknowledgement wait for the person, who may cancel there.
        if (!takes && (q.op == "Delay" || !terminal_ || gone_)) return {};
        if (gone_) throw host::Failure(host::kFail, "standard input has ended: no one is left to answer " + q.op);
        for (const auto& [number, text] : q.wanted.Choices()) std::cerr << "  " << number << "  " << text << "\n";
        for (;;) {
            std::cerr << Asking(q) << (terminal_ ? "" : "\n") << std::flush;
            std::string line;
            if (!ReadLine(line, terminal_ && q.wanted.Hidden())) {
                gone_ = true;
                return memhost::Reply::Cancel("end of input");
            }
            if (line.ends_with('\r')) line.pop_back();  // a line ended the other way
            if (line == "abort") return memhost::Reply::Cancel("abort typed");
            if (!takes) return {};
            host::Variant answer;
            try {
                answer = ParseAnswer("answer " + line, line);
            } catch (const UsageError& e) {
                if (!terminal_) throw host::Failure(host::kFail, q.op + "(" + host::Quote(q.shown) + "): " + e.what());
                std::cerr << e.what() << "\n";
                continue;
            }
            // Off a terminal the host refuses what the prompt cannot take and the run fails there.
            if (!terminal_) return {answer, {}};
            const auto taken = q.wanted.Take(answer);
            if (taken.value) return {answer, {}};
            std::cerr << q.wanted.Refusal(answer, taken.why) << "\n";
        }
    }

    // What the host showed without asking the person (the response status of a command), up to
    // the line `upTo`.
    void CatchUp(std::size_t upTo) {
        const auto& shown = h_.Session().shown;
        for (; seen_ < upTo && seen_ < shown.size(); ++seen_) std::cerr << "\n" << shown[seen_] << "\n";
    }

private:
    // One line of standard input; at a terminal without echo where the value is not to be shown.
    static bool ReadLine(std::string& line, bool hidden) {
        termios before{};
        const bool quiet = hidden && tcgetattr(STDIN_FILENO, &before) == 0;
        if (quiet) {
            termios silent = before;
            silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        }
        const bool read = static_cast<bool>(std::getline(std::cin, line));
        if (quiet) {
            tcsetattr(STDIN_FILENO, TCSANOW, &before);
            std::cerr << '\n';  // the line end that was not echoed
        }
        return read;
    }

    static std::string Asking(const memhost::Question& q) {
        if (q.op == "Acknowledge") return "[Enter to go on, abort to cancel] ";
        if (q.op == "SelectFromList") return "choice (number, or abort)> ";
        if (q.op == "GetDevVarValue") return "value of " + q.options + " (or abort)> ";
        return "number (or abort)> ";
    }

    memhost::Host& h_;
    bool terminal_;
    std::size_t seen_ = 0;
    bool gone_ = false;
};

std::string Times(int n) {
    return n == 1 ? "once" : n == 2 ? "twice" : std::to_string(n) + " times";
}

// What the options asked for that the run never did: a failure past its last host call, a cancel
// at a prompt it did not show, a response to a command it did not send, or not as often as codes
// were given. The prompts and sends of a run that failed are not judged: the failure ended it.
std::vector<std::string> Unapplied(memhost::Host& h, const std::string& method, const RunOptions& o,
                                   const std::vector<Response>& responses, bool failed) {
    std::vector<std::string> out;
    const std::string run = "the run of " + method;
    if (o.failAt > 0 && !h.Log().Failed()) out.push_back(NothingInjected(o.failAt, run, h.Log().Calls().size()));
    if (failed) return out;
    const auto& s = h.Session();
    if (o.abortAt > s.prompts)
        out.push_back("--abort-at " + std::to_string(o.abortAt) + ": " + run + " showed " +
                      std::to_string(s.prompts) + " prompt(s); it never reached prompt " + std::to_string(o.abortAt));
    std::vector<std::string> sent;
    for (const auto& [command, times] : s.sent) sent.push_back(std::to_string(command));
    for (const auto& r : responses) {
        const auto it = s.sent.find(r.command);
        if (it == s.sent.end()) {
            out.push_back("--respond " + r.text + ": " + run + " never sent command " + std::to_string(r.command) +
                          (sent.empty() ? "; it sent no command" : "; it sent " + Alternatives(sent, "and")));
        } else if (static_cast<std::size_t>(it->second) < r.codes.size()) {
            out.push_back("--respond " + r.text + ": " + run + " sent command " + std::to_string(r.command) + " " +
                          Times(it->second) + ", fewer than the " + std::to_string(r.codes.size()) + " codes given");
        }
    }
    return out;
}

}  // namespace

void AddRunOptions(CLI::App& command, RunOptions& o) {
    command.add_option("--answer", o.answers,
                       "The answer to the next prompt that takes one: a list's position from 0, a number or a value "
                       "(VALUE or VALUE:Subtype); repeat it for later prompts");
    command.add_option("--respond", o.responds,
                       "CMD=CODE[,CODE...]: the response codes of that command's sends in turn, the last for every "
                       "later send (0 for a command not named)");
    command.add_option("--abort-at", o.abortAt, "The operator cancels the n-th prompt (from 1)")
        ->check(CLI::Range(1, 1000000));
    command.add_option("--fail-at", o.failAt, "Make the n-th host call of the run fail (from 1)")
        ->check(CLI::Range(1, 100000000));
    command.add_flag("--in-abort", o.inAbort, "Run the method as an abort method (InAbort true)");
}

int RunMethod(memhost::Host& h, const Registered& item, const RunOptions& o) {
    if (item.kind != host::kMethodKind) throw RunError(item.name + " is not a method");
    auto& script = h.Script();
    for (const auto& a : o.answers) script.answers.push_back(ParseAnswer("--answer " + a, a));
    std::vector<Response> responses;
    for (const auto& text : o.responds) {
        auto& r = responses.emplace_back(ParseResponse(text));
        // The codes of the command's sends in turn; the last one for every later send.
        script.otherwise[r.command] = r.codes.back();
        script.responses[r.command] = r.codes;
    }
    if (o.abortAt > 0) script.abortAtPrompt = o.abortAt;
    std::optional<Operator> person;
    if (o.answers.empty()) {
        person.emplace(h, isatty(STDIN_FILENO) != 0);
        script.ask = [&](const memhost::Question& q) { return (*person)(q); };
    }

    h.Log().Clear();
    if (o.failAt > 0) h.Log().FailAt(o.failAt);
    std::optional<host::Failure> failure;
    try {
        h.RunMethod(item.name, o.inAbort ? host::kTrue : host::kFalse);
    } catch (const host::Failure& f) {
        failure = f;
    }
    if (person) person->CatchUp(h.Session().shown.size());
    script.ask = nullptr;

    // A run that failed of itself reports that failure; the failure kept the options from applying.
    if (!failure || h.Log().Failed()) {
        if (const auto unapplied = Unapplied(h, item.name, o, responses, failure.has_value()); !unapplied.empty()) {
            for (const auto& line : unapplied) std::cerr << "ddhost: " << line << '\n';
            return 2;
        }
    }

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
