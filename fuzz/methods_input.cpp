// (b) Every method run against a context whose answers, responses, values and aborts are hostile.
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
    // Every prompt takes the next answer; once they are used up the operator has gone, as in a
    // scripted run: the first prompt after that is a cancel, the next one fails.
    bool gone = false;
    script.ask = [&](const std::string& op, const std::string&, const std::string&) -> host::Variant {
        if (!d.Empty()) return d.Value(host::Variant(), h.Kernel());
        if (gone) throw host::Failure(host::kFail, "no answer left for " + op);
        gone = true;
        return {};
    };
    script.respond = [&](std::int32_t) { return d.Byte(); };
    h.Log().SetValueSource(
        [&](const std::string&, const host::Variant& held) { return d.Empty() ? held : d.Value(held, h.Kernel()); });

    MethodOutcome o;
    std::string name = method;
    host::Ptr<host::IDDItem> obj = h.GetCore().Find(method, host::kMethodKind);
    host::Bool16 inAbort = (flags & 1) ? host::kTrue : host::kFalse;
    try {
        model->ExecuteMethodBody(h.Kernel(), h.ComponentModel(), name, obj, inAbort);
    } catch (const host::Failure&) {
        o.failed = true;
    }
    o.aborted = h.Session().aborted;
    o.boundReached = h.Session().boundReached;
    return o;
}

}  // namespace fuzz
