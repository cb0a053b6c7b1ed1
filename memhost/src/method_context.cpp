#include "memhost/method_context.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace memhost {

namespace {
std::string Handling(std::uint8_t mask, std::int32_t action) {
    return "(" + Arg(mask) + ", " + Arg(action) + ")";
}

// A printf format made of flags, width, precision and one floating conversion: ".3f", "0.3f".
bool IsNumberFormat(const std::string& f) {
    if (f.empty() || std::string("fFeEgG").find(f.back()) == std::string::npos) return false;
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        if (std::string("0123456789.-+ #").find(f[i]) == std::string::npos) return false;
    return true;
}
}  // namespace

std::size_t MethodContext::Builtin(const char* member, std::string tail) {
    auto i = Rec("IMethodBuiltins", member, std::move(tail));
    auto& s = core_.session;
    const int bound = core_.script.maxCallsWithoutPrompt;
    if (bound > 0 && ++s.callsWithoutPrompt > bound) {
        s.boundReached = true;
        throw host::Failure(host::kFail, "more than " + std::to_string(bound) + " builtin calls without a prompt");
    }
    const int n = ++s.calls[member];
    const auto& at = core_.script.abortAtCall;
    if (at && at->builtin == member && at->nth == n) s.aborted = true;
    return i;
}

Bool16 MethodContext::Aborted() {
    auto i = Builtin("Aborted");
    return Ret(i, Bool{core_.session.aborted ? core_.script.abortedValue : host::kFalse}).v;
}

std::vector<Ptr<host::IItemRef>> MethodContext::AbortMethods() {
    auto i = Builtin("AbortMethods");
    std::string r = "[";
    for (std::size_t n = 0; n < core_.session.abortList.size(); ++n)
        r += (n ? ", " : "") + Arg(core_.session.abortList[n]);
    Returns(i, r + "]");
    return core_.session.abortList;
}

void MethodContext::SetStatusHandling(std::uint8_t mask, std::int32_t action) {
    Builtin("SetStatusHandling", Handling(mask, action));
}
void MethodContext::SetResponseCodeHandling(std::int32_t action) {
    Builtin("SetResponseCodeHandling", "(" + Arg(action) + ")");
}
void MethodContext::SetNoResponseHandling(std::int32_t action) {
    Builtin("SetNoResponseHandling", "(" + Arg(action) + ")");
}
void MethodContext::SetXmtrStatusHandling(std::uint8_t mask, std::int32_t action) {
    Builtin("SetXmtrStatusHandling", Handling(mask, action));
}
void MethodContext::SetXmtrResponseCodeHandling(std::int32_t action) {
    Builtin("SetXmtrResponseCodeHandling", "(" + Arg(action) + ")");
}
void MethodContext::SetXmtrDataHandling(std::int32_t action) {
    Builtin("SetXmtrDataHandling", "(" + Arg(action) + ")");
}

std::string MethodContext::ValueText(const std::string& variable, const std::string& format) const {
    auto it = core_.values.find(variable);
    if (it == core_.values.end()) return "(no value)";
    const Variant& v = it->second;
    if (!format.empty() && IsNumberFormat(format) && v.IsNumeric()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, ("%" + format).c_str(), v.AsNumber());
        return buf;
    }
    if (v.Type() == host::VarType::Object || v.Type() == host::VarType::LongArray || v.IsNull()) return v.Describe();
    return v.ToText();
}

std::string MethodContext::Shown(const std::string& prompt, const Variant& ids) const {
    std::string out;
    std::size_t pos = 0;
    while (pos < prompt.size()) {
        const std::size_t at = prompt.find('%', pos);
        if (at == std::string::npos) break;
        out += prompt.substr(pos, at - pos);
        std::size_t p = at + 1;
        std::string format;
        if (p < prompt.size() && prompt[p] == '[') {
            const std::size_t close = prompt.find(']', p);
            if (close != std::string::npos) {
                format = prompt.substr(p + 1, close - p - 1);
                p = close + 1;
            }
        }
        const std::size_t end = p < prompt.size() && prompt[p] == '{' ? prompt.find('}', p) : std::string::npos;
        if (end == std::string::npos) {
            out += '%';
            pos = at + 1;
            continue;
        }
        const std::string key = prompt.substr(p + 1, end - p - 1);
        const bool numbered =
            !key.empty() && key.size() <= 4 && key.find_first_not_of("0123456789") == std::string::npos;
        std::string value = "%" + prompt.substr(at + 1, end - at);  // unknown: shown as written
        if (numbered && ids.Type() == host::VarType::LongArray && ids.AsLongArray()) {
            const auto n = std::stoul(key);
            const auto& array = *ids.AsLongArray();
            if (n < array.size()) {
                value = "(no item)";
                for (const auto& [name, id] : core_.script.ids)
                    if (id == array[n]) value = ValueText(name, format);
            }
        } else if (!numbered) {
            if (auto locals = std::dynamic_pointer_cast<KeyedCollection>(core_.session.lastLocals)) {
                for (const auto& [name, v] : locals->items)
                    if (name == key) value = v.IsNumeric() ? v.ToText() : v.Describe();
            }
        }
        out += value;
        pos = end + 1;
    }
    out += prompt.substr(std::min(pos, prompt.size()));
    return out;
}

Variant MethodContext::Prompt(const char* op, const std::string& prompt, const Variant& ids, const std::string& options,
                              bool wantsAnswer) {
    auto& s = core_.session;
    auto& script = core_.script;
    ++s.prompts;
    s.callsWithoutPrompt = 0;
    const std::string shown = Shown(prompt, ids);
    s.shown.push_back(std::string(op) + ": " + shown + (options.empty() ? "" : " [" + options + "]"));
    if (script.abortAtPrompt && *script.abortAtPrompt == s.prompts) {
        s.aborted = true;
        return {};
    }
    if (wantsAnswer && !script.answers.empty()) {
        Variant v = script.answers.front();
        script.answers.pop_front();
        return v;
    }
    if (script.ask) {
        Variant v = script.ask(op, shown, options);
        if (v.IsEmpty()) s.aborted = true;
        return wantsAnswer ? v : Variant();
    }
    if (!wantsAnswer) return {};
    // No answer left: the operator has gone, which cancels the run. A run that goes on regardless
    // (an abort method's, or one that ignores the cancel) cannot be answered at all.
    if (++s.unanswered > 1) throw host::Failure(host::kFail, "no answer left in the script for: " + shown);
    s.aborted = true;
    return {};
}

std::int32_t MethodContext::Acknowledge(const std::string& prompt, Variant& ids) {
    auto i = Builtin("Acknowledge", "(" + Arg(prompt) + ", " + Arg(ids) + ")");
    Prompt("Acknowledge", prompt, ids, {}, false);
    return Ret(i, std::int32_t{0});
}

Bool16 MethodContext::AddAbortMethod(const std::string& name) {
    auto i = Builtin("AddAbortMethod", "(" + Arg(name) + ")");
    auto ref = std::dynamic_pointer_cast<ItemRef>(core_.Make("ItemRef"));
    ref->name = name;
    ref->kind = host::kMethodKind;
    core_.session.abortList.push_back(ref);
    return Ret(i, Bool{host::kTrue}).v;
}

Bool16 MethodContext::AssignFloat(const std::string& name, float value) {
    auto i = Builtin("AssignFloat", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Single(value);
    return Ret(i, Bool{host::kTrue}).v;
}

void MethodContext::Delay(std::int32_t seconds, const std::string& prompt, Variant& ids) {
    Builtin("Delay", "(" + Arg(seconds) + ", " + Arg(prompt) + ", " + Arg(ids) + ")");
    Prompt("Delay", prompt, ids, {}, false);
}

void MethodContext::DisplayResponseStatus(std::int32_t command, std::int16_t code) {
    Builtin("DisplayResponseStatus", "(" + Arg(command) + ", " + Arg(code) + ")");
    core_.session.shown.push_back("Response of command " + std::to_string(command) + ": code " + std::to_string(code));
}

Bool16 MethodContext::PutFloatValue(const std::string& name, float value) {
    auto i = Builtin("PutFloatValue", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Single(value);
    return Ret(i, Bool{host::kTrue}).v;
}

double MethodContext::GetFloatValue(const std::string& name) {
    auto i = Builtin("GetFloatValue", "(" + Arg(name) + ")");
    const Variant value = core_.ValueOf(name);
    return Ret(i, value.IsNumeric() ? value.AsNumber() : 0.0);
}

std::int16_t MethodContext::GetIntValue(const std::string& name) {
    auto i = Builtin("GetIntValue", "(" + Arg(name) + ")");
    const Variant value = core_.ValueOf(name);
    std::int16_t v = 0;
    if (value.IsNumeric()) {
        const double d = value.AsNumber();
        if (std::isfinite(d) && d >= -32768 && d <= 32767) v = static_cast<std::int16_t>(d);
    }
    return Ret(i, v);
}

std::int32_t MethodContext::GetDevVarValue(const std::string& prompt, Variant& ids, const std::string& name) {
    auto i = Builtin("GetDevVarValue", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(name) + ")");
    Variant v = Prompt("GetDevVarValue", prompt, ids, name, true);
    if (!v.IsEmpty()) core_.values[name] = v;
    return Ret(i, std::int32_t{0});
}

std::int32_t MethodContext::GetLocalVarValue(const std::string& prompt, Variant& ids, float& local) {
    auto i = Builtin("GetLocalVarValue", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(local) + ")");
    Variant v = Prompt("GetLocalVarValue", prompt, ids, {}, true);
    if (v.IsNumeric() && !v.IsEmpty()) local = static_cast<float>(v.AsNumber());
    return Ret(i, std::int32_t{0});
}

Bool16 MethodContext::PutIntValue(const std::string& name, std::int16_t value) {
    auto i = Builtin("PutIntValue", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Integer(value);
    return Ret(i, Bool{host::kTrue}).v;
}

void MethodContext::ProcessAbort() {
    Builtin("ProcessAbort");
    core_.session.aborted = true;
}

Bool16 MethodContext::RemoveAbortMethod(const std::string& name) {
    auto i = Builtin("RemoveAbortMethod", "(" + Arg(name) + ")");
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
    Builtin("RemoveAllAbortMethods");
    core_.session.abortList.clear();
}

std::int32_t MethodContext::SelectFromList(const std::string& prompt, Variant& ids, const std::string& options) {
    auto i = Builtin("SelectFromList", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(options) + ")");
    Variant v = Prompt("SelectFromList", prompt, ids, options, true);
    std::int32_t pos = 0;
    if (v.IsNumeric() && !v.IsEmpty()) {
        const double d = v.AsNumber();
        if (std::isfinite(d) && d >= std::numeric_limits<std::int32_t>::min() &&
            d <= std::numeric_limits<std::int32_t>::max())
            pos = static_cast<std::int32_t>(d);
    }
    return Ret(i, pos);
}

std::int16_t MethodContext::Response(std::int32_t command, Ptr<host::IByteArray>& status) {
    auto& script = core_.script;
    auto& q = script.responses[command];
    std::uint8_t code = 0;
    if (script.respond) {
        code = script.respond(command);
    } else if (!q.empty()) {
        code = q.front();
        q.pop_front();
    } else if (auto it = script.otherwise.find(command); it != script.otherwise.end()) {
        code = it->second;
    }
    if (auto b = std::dynamic_pointer_cast<ByteArray>(status)) {
        if (b->bytes.empty()) b->bytes.assign(3, 0);
        b->bytes[0] = code;
    }
    return code;
}

std::int32_t MethodContext::Send(std::int32_t command, Ptr<host::IByteArray>& status) {
    auto i = Builtin("Send", "(" + Arg(command) + ", " + Arg(status) + ")");
    Response(command, status);
    return Ret(i, std::int32_t{0});
}

std::int32_t MethodContext::SendCommand(std::int32_t command) {
    auto i = Builtin("SendCommand", "(" + Arg(command) + ")");
    Ptr<host::IByteArray> none;
    Response(command, none);
    return Ret(i, std::int32_t{0});
}

std::int32_t MethodContext::SendTrans(std::int32_t command, std::int32_t transaction, Ptr<host::IByteArray>& status) {
    auto i = Builtin("SendTrans", "(" + Arg(command) + ", " + Arg(transaction) + ", " + Arg(status) + ")");
    Response(command, status);
    return Ret(i, std::int32_t{0});
}

std::int16_t MethodContext::GetItemId(const std::string& name) {
    auto i = Builtin("GetItemId", "(" + Arg(name) + ")");
    auto& ids = core_.script.ids;
    auto it = ids.find(name);
    if (it == ids.end()) {
        // The next id that no listed name has.
        std::int16_t id = core_.session.nextId;
        for (bool taken = true; taken;) {
            taken = false;
            for (const auto& [n, v] : ids) taken = taken || v == id;
            if (taken) ++id;
        }
        core_.session.nextId = static_cast<std::int16_t>(id + 1);
        it = ids.emplace(name, id).first;
    }
    return Ret(i, it->second);
}

void MethodContext::SetLocals(Ptr<host::IKeyedCollection>& locals) {
    Builtin("Locals", " = " + Arg(locals));
    core_.session.lastLocals = locals;
}

}  // namespace memhost
