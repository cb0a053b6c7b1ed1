#include "memhost/method_context.h"

#include <cmath>

namespace memhost {

namespace {
std::string Handling(std::uint8_t mask, std::int32_t action) {
    return "(" + Arg(mask) + ", " + Arg(action) + ")";
}
}  // namespace

Bool16 MethodContext::Aborted() {
    auto i = Rec("IMethodBuiltins", "Aborted");
    return Ret(i, Bool{core_.session.aborted ? host::kTrue : host::kFalse}).v;
}

std::vector<Ptr<host::IItemRef>> MethodContext::AbortMethods() {
    auto i = Rec("IMethodBuiltins", "AbortMethods");
    std::string r = "[";
    for (std::size_t n = 0; n < core_.session.abortList.size(); ++n)
        r += (n ? ", " : "") + Arg(core_.session.abortList[n]);
    Returns(i, r + "]");
    return core_.session.abortList;
}

void MethodContext::SetStatusHandling(std::uint8_t mask, std::int32_t action) {
    Rec("IMethodBuiltins", "SetStatusHandling", Handling(mask, action));
}
void MethodContext::SetResponseCodeHandling(std::int32_t action) {
    Rec("IMethodBuiltins", "SetResponseCodeHandling", "(" + Arg(action) + ")");
}
void MethodContext::SetNoResponseHandling(std::int32_t action) {
    Rec("IMethodBuiltins", "SetNoResponseHandling", "(" + Arg(action) + ")");
}
void MethodContext::SetXmtrStatusHandling(std::uint8_t mask, std::int32_t action) {
    Rec("IMethodBuiltins", "SetXmtrStatusHandling", Handling(mask, action));
}
void MethodContext::SetXmtrResponseCodeHandling(std::int32_t action) {
    Rec("IMethodBuiltins", "SetXmtrResponseCodeHandling", "(" + Arg(action) + ")");
}
void MethodContext::SetXmtrDataHandling(std::int32_t action) {
    Rec("IMethodBuiltins", "SetXmtrDataHandling", "(" + Arg(action) + ")");
}

Variant MethodContext::Prompt(const char* op, const std::string& prompt, const Variant& ids, const std::string& options,
                              bool wantsAnswer) {
    auto& s = core_.session;
    auto& script = core_.script;
    ++s.prompts;
    s.shown.push_back(std::string(op) + ": " + prompt + (options.empty() ? "" : " [" + options + "]"));
    (void)ids;
    if (script.abortAtPrompt && *script.abortAtPrompt == s.prompts) {
        s.aborted = true;
        return {};
    }
    if (!wantsAnswer) return {};
    if (!script.answers.empty()) {
        Variant v = script.answers.front();
        script.answers.pop_front();
        return v;
    }
    Variant v;
    if (script.ask) v = script.ask(op, prompt, options);
    if (v.IsEmpty()) s.aborted = true;
    return v;
}

std::int32_t MethodContext::Acknowledge(const std::string& prompt, Variant& ids) {
    auto i = Rec("IMethodBuiltins", "Acknowledge", "(" + Arg(prompt) + ", " + Arg(ids) + ")");
    Prompt("Acknowledge", prompt, ids, {}, false);
    return Ret(i, std::int32_t{0});
}

Bool16 MethodContext::AddAbortMethod(const std::string& name) {
    auto i = Rec("IMethodBuiltins", "AddAbortMethod", "(" + Arg(name) + ")");
    auto ref = std::dynamic_pointer_cast<ItemRef>(core_.Make("ItemRef"));
    ref->name = name;
    ref->kind = host::kMethodKind;
    core_.session.abortList.push_back(ref);
    return Ret(i, Bool{host::kTrue}).v;
}

Bool16 MethodContext::AssignFloat(const std::string& name, float value) {
    auto i = Rec("IMethodBuiltins", "AssignFloat", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Single(value);
    return Ret(i, Bool{host::kTrue}).v;
}

void MethodContext::Delay(std::int32_t seconds, const std::string& prompt, Variant& ids) {
    Rec("IMethodBuiltins", "Delay", "(" + Arg(seconds) + ", " + Arg(prompt) + ", " + Arg(ids) + ")");
    Prompt("Delay", prompt, ids, {}, false);
}

void MethodContext::DisplayResponseStatus(std::int32_t command, std::int16_t code) {
    Rec("IMethodBuiltins", "DisplayResponseStatus", "(" + Arg(command) + ", " + Arg(code) + ")");
    core_.session.shown.push_back("Response of command " + std::to_string(command) + ": code " + std::to_string(code));
}

Bool16 MethodContext::PutFloatValue(const std::string& name, float value) {
    auto i = Rec("IMethodBuiltins", "PutFloatValue", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Single(value);
    return Ret(i, Bool{host::kTrue}).v;
}

double MethodContext::GetFloatValue(const std::string& name) {
    auto i = Rec("IMethodBuiltins", "GetFloatValue", "(" + Arg(name) + ")");
    auto it = core_.values.find(name);
    double v = 0;
    if (it != core_.values.end() && it->second.IsNumeric()) v = it->second.AsNumber();
    return Ret(i, v);
}

std::int16_t MethodContext::GetIntValue(const std::string& name) {
    auto i = Rec("IMethodBuiltins", "GetIntValue", "(" + Arg(name) + ")");
    auto it = core_.values.find(name);
    std::int16_t v = 0;
    if (it != core_.values.end() && it->second.IsNumeric()) {
        const double d = it->second.AsNumber();
        if (std::isfinite(d) && d >= -32768 && d <= 32767) v = static_cast<std::int16_t>(d);
    }
    return Ret(i, v);
}

std::int32_t MethodContext::GetDevVarValue(const std::string& prompt, Variant& ids, const std::string& name) {
    auto i = Rec("IMethodBuiltins", "GetDevVarValue", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(name) + ")");
    Variant v = Prompt("GetDevVarValue", prompt, ids, name, true);
    if (!v.IsEmpty()) core_.values[name] = v;
    return Ret(i, std::int32_t{0});
}

std::int32_t MethodContext::GetLocalVarValue(const std::string& prompt, Variant& ids, float& local) {
    auto i = Rec("IMethodBuiltins", "GetLocalVarValue", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(local) + ")");
    Variant v = Prompt("GetLocalVarValue", prompt, ids, {}, true);
    if (v.IsNumeric() && !v.IsEmpty()) local = static_cast<float>(v.AsNumber());
    return Ret(i, std::int32_t{0});
}

Bool16 MethodContext::PutIntValue(const std::string& name, std::int16_t value) {
    auto i = Rec("IMethodBuiltins", "PutIntValue", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Integer(value);
    return Ret(i, Bool{host::kTrue}).v;
}

void MethodContext::ProcessAbort() {
    Rec("IMethodBuiltins", "ProcessAbort");
    core_.session.aborted = true;
}

Bool16 MethodContext::RemoveAbortMethod(const std::string& name) {
    auto i = Rec("IMethodBuiltins", "RemoveAbortMethod", "(" + Arg(name) + ")");
    auto& list = core_.session.abortList;
    for (auto it = list.begin(); it != list.end(); ++it) {
        auto ref = std::dynamic_pointer_cast<ItemRef>(*it);
        if (ref && ref->name == name) {
            list.erase(it);
            return Ret(i, Bool{host::kTrue}).v;
        }
    }
    return Ret(i, Bool{host::kFalse}).v;
}

void MethodContext::RemoveAllAbortMethods() {
    Rec("IMethodBuiltins", "RemoveAllAbortMethods");
    core_.session.abortList.clear();
}

std::int32_t MethodContext::SelectFromList(const std::string& prompt, Variant& ids, const std::string& options) {
    auto i = Rec("IMethodBuiltins", "SelectFromList", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(options) + ")");
    Variant v = Prompt("SelectFromList", prompt, ids, options, true);
    std::int32_t pos = 0;
    if (v.IsNumeric() && !v.IsEmpty()) pos = static_cast<std::int32_t>(v.AsNumber());
    return Ret(i, pos);
}

std::int16_t MethodContext::Response(std::int32_t command, Ptr<host::IByteArray>& status) {
    std::uint8_t code = 0;
    auto& q = core_.script.responses[command];
    if (!q.empty()) {
        code = q.front();
        q.pop_front();
    }
    if (auto b = std::dynamic_pointer_cast<ByteArray>(status)) {
        if (b->bytes.empty()) b->bytes.assign(3, 0);
        b->bytes[0] = code;
    }
    return code;
}

std::int32_t MethodContext::Send(std::int32_t command, Ptr<host::IByteArray>& status) {
    auto i = Rec("IMethodBuiltins", "Send", "(" + Arg(command) + ", " + Arg(status) + ")");
    Response(command, status);
    return Ret(i, std::int32_t{0});
}

std::int32_t MethodContext::SendCommand(std::int32_t command) {
    auto i = Rec("IMethodBuiltins", "SendCommand", "(" + Arg(command) + ")");
    Ptr<host::IByteArray> none;
    Response(command, none);
    return Ret(i, std::int32_t{0});
}

std::int32_t MethodContext::SendTrans(std::int32_t command, std::int32_t transaction, Ptr<host::IByteArray>& status) {
    auto i =
        Rec("IMethodBuiltins", "SendTrans", "(" + Arg(command) + ", " + Arg(transaction) + ", " + Arg(status) + ")");
    Response(command, status);
    return Ret(i, std::int32_t{0});
}

std::int16_t MethodContext::GetItemId(const std::string& name) {
    auto i = Rec("IMethodBuiltins", "GetItemId", "(" + Arg(name) + ")");
    auto& ids = core_.script.ids;
    auto it = ids.find(name);
    if (it == ids.end()) it = ids.emplace(name, core_.session.nextId++).first;
    return Ret(i, it->second);
}

void MethodContext::SetLocals(Ptr<host::IKeyedCollection>& locals) {
    Rec("IMethodBuiltins", "Locals", " = " + Arg(locals));
    core_.session.lastLocals = locals;
}

}  // namespace memhost
