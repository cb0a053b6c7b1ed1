// (b) Every method run against a context whose answers, responses, values and aborts are hostile.
#include <algorithm>
#include <memory>

#include "frame/dd_data_model.h"
#include "fuzz/decisions.h"
#include "fuzz/harness.h"

namespace fuzz {

const std::vector<std::string>& AbortableBuiltins() {
    static const std::vector<std::string> builtins = {
        "Acknowledge",   "Delay",         "SelectFromList", "GetDevVarValue", "GetLocalVarValue", "Send",
        "SendCommand",   "SendTrans",     "ProcessAbort",   "GetItemId",      "Aborted",          "Locals",
        "PutFloatValue", "GetFloatValue", "GetIntValue",    "AddAbortMethod", "AbortMethods"};
    return builtins;
}

namespace {

constexpr std::uint8_t kCancel = 0xFF;    // an answer byte: the operator cancels
constexpr std::uint8_t kAnyValue = 0xF0;  // an answer byte from here up: any value follows

// The operator's answer to one prompt, read from the input. Most bytes answer as a person would
// (a prompt acknowledged, a position among the options, a small number); the top ones cancel or
// give a value of any subtype, so that the run goes deep and still meets every answer.
host::Variant Answer(Decisions& d, const std::string& op, const std::string& options, const host::Object& object) {
    const std::uint8_t b = d.Byte();
    if (b == kCancel) return {};
    if (b >= kAnyValue) return d.Value(host::Variant(), object);
    if (op == "Acknowledge" || op == "Delay") return host::Variant::Boolean(true);
    if (op == "SelectFromList") {
        const auto count = static_cast<std::uint8_t>(std::count(options.begin(), options.end(), ';') + 1);
        return host::Variant::Long(b % (count + 1));  // one past the last option too
    }
    return host::Variant::Integer(static_cast<std::int8_t>(b));
}

// A response code: 0 for most bytes, otherwise the next byte, any code at all.
std::uint8_t Response(Decisions& d) {
    return d.Byte() < 0x80 ? 0 : d.Byte();
}

}  // namespace

MethodOutcome HostileMethod(const std::uint8_t* data, std::size_t size) {
    Decisions d(data, size);
    const std::string method = d.Name();
    const std::uint8_t flags = d.Byte();
    const std::uint8_t abortAtPrompt = d.Byte();
    const std::uint8_t abortBuiltin = d.Byte();
    const int nth = 1 + d.Byte() % 8;

    memhost::Host h;
    auto model = std::make_shared<frame::DDDataModel>();
    h.SetModel(model);
    h.RegisterAll();
    h.Log().Clear();

    auto& script = h.Script();
    if (flags & 2) script.abortedValue = 1;
    if (abortAtPrompt != 0) script.abortAtPrompt = abortAtPrompt;
    const auto& builtins = AbortableBuiltins();
    if (abortBuiltin % (builtins.size() + 1) != 0)
        script.abortAtCall = memhost::MethodScript::AbortPoint{builtins[abortBuiltin % (builtins.size() + 1) - 1], nth};
    script.maxCallsWithoutPrompt = kCallsWithoutPrompt;
    script.anyAnswer = true;
    // Every prompt takes the next answer; once they are used up the operator has gone, as in a
    // scripted run: the first prompt after that is a cancel, the next one fails.
    bool gone = false;
    script.ask = [&](const memhost::Question& q) -> memhost::Reply {
        if (!d.Empty()) {
            auto answer = Answer(d, q.op, q.options, h.Kernel());
            if (answer.IsEmpty()) return memhost::Reply::Cancel("the input cancels");
            return {answer, {}};
        }
        if (gone) throw host::Failure(host::kFail, "no answer left for " + q.op);
        gone = true;
        return memhost::Reply::Cancel("no input left");
    };
    script.respond = [&](std::int32_t) { return Response(d); };
    h.Log().SetValueSource(
        [&](const std::string&, const host::Variant& held) { return d.Empty() ? held : d.Value(held, h.Kernel()); });

    MethodOutcome o;
    try {
        h.RunMethod(method, (flags & 1) ? host::kTrue : host::kFalse);
    } catch (const host::Failure&) {
        o.failed = true;
    }
    o.aborted = h.Session().aborted;
    o.boundReached = h.Session().boundReached;
    return o;
}

}  // namespace fuzz
