/*
 * Implements the builtins that a running method calls on its host; each is recorded in the
 * transcript and counted in the shared session. Builtin opens every call, enforcing the script's
 * bound on calls between prompts and marking the run aborted at a scripted call. The prompting
 * builtins go through Prompt, which expands value placeholders in the prompt text. Prompt then
 * takes an answer from the script's queue or its ask callback, and validates it through Wanted
 * before anything is stored. Values live in the core's store, and sends draw their response codes
 * from the script.
 */
#include "memhost/method_context.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace memhost {

namespace {
// Formats the mask and action of the two status-handling builtins the same way for the record.
std::string Handling(std::uint8_t mask, std::int32_t action) {
    return "(" + Arg(mask) + ", " + Arg(action) + ")";
}

// A printf format made of flags, width, precision and one floating conversion: ".3f", "0.3f".
bool IsNumberFormat(const std::string& f) {
    // The last character must be a floating conversion and every earlier one a digit, '.', or a
    // flag, so snprintf is given exactly one double to print. "d", "s" and an empty text are
    // refused.
    if (f.empty() || std::string("fFeEgG").find(f.back()) == std::string::npos) return false;
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        if (std::string("0123456789.-+ #").find(f[i]) == std::string::npos) return false;
    return true;
}
}  // namespace

// Opens every builtin by recording the call, then counting it. With a maxCallsWithoutPrompt of 3,
// the fourth call since the last prompt fails and marks the bound reached; a bound of 0 or less
// means no bound. Calls are also counted per builtin. When abortAtCall names this builtin and this
// count, say its second call, the run is marked aborted while the call itself carries on.
std::size_t MethodContext::Builtin(const char* member, std::string tail) {
    auto i = Rec("IMethodBuiltins", member, std::move(tail));
    auto& s = core_.session;
    const int bound = core_.script.maxCallsWithoutPrompt;
    if (bound > 0 && ++s.callsWithoutPrompt > bound) {
        s.boundReached = true;
        Fail(i, host::kFail, "more than " + std::to_string(bound) + " builtin calls without a prompt");
    }
    const int n = ++s.calls[member];
    const auto& at = core_.script.abortAtCall;
    if (at && at->builtin == member && at->nth == n) s.aborted = true;
    return i;
}

// The call is marked failed in the transcript before the Failure is thrown, so the record shows
// which builtin failed.
void MethodContext::Fail(std::size_t call, std::int32_t code, const std::string& text) const {
    core_.transcript.MarkFailed(call);
    throw host::Failure(code, text);
}

// While the run is aborted, the script's abortedValue is returned; otherwise kFalse.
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

// The handling builtins only record their arguments and change no state.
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

// Shows a stored value for a prompt: "(no value)" when there is none, and an entry text for an
// enumerated variable. A numeric format formats a number, so ".2f" turns 3.14159 into "3.14".
// Objects, arrays and Null show their description, and anything else its plain text.
std::string MethodContext::ValueText(const std::string& variable, const std::string& format) const {
    auto it = core_.values.find(variable);
    if (it == core_.values.end()) return "(no value)";
    const Variant& v = it->second;
    // An enumerated variable shows as its entry, as a host shows it: "kPa", not 12.
    if (auto entry = EntryDescription(core_.VariableOf(variable), v)) return *entry;
    if (!format.empty() && IsNumberFormat(format) && v.IsNumeric()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, ("%" + format).c_str(), v.AsNumber());
        return buf;
    }
    if (v.Type() == host::VarType::Object || v.Type() == host::VarType::LongArray || v.IsNull()) return v.Describe();
    return v.ToText();
}

// Expands placeholders in a prompt. %{n}, with n of one to four digits, takes the n-th id of ids,
// a LongArray, and shows the value of the script's name with that id; %[.1f]{0} also passes ".1f"
// as the format. Any other %{key} shows the local of that name from the last SetLocals. A
// placeholder that cannot be resolved stays as written.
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
        // Example: "100%" and "%x" have no '{' after the '%', so the '%' is copied and scanning
        // goes on from the next character.
        if (end == std::string::npos) {
            out += '%';
            pos = at + 1;
            continue;
        }
        const std::string key = prompt.substr(p + 1, end - p - 1);
        const bool numbered =
            !key.empty() && key.size() <= 4 && key.find_first_not_of("0123456789") == std::string::npos;
        std::string value = "%" + prompt.substr(at + 1, end - at);  // unknown: shown as written
        // An index past the array keeps the placeholder as written. An index in range whose id no
        // name holds shows "(no item)", and when several names share the id, the last one found
        // wins.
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

// In order: counts the prompt and resets the calls-without-prompt count, records what is shown,
// and cancels if this prompt is the script's abort point. It then answers from the script's queue,
// or else from its ask callback. A prompt that takes no answer, such as Acknowledge, never
// consumes a queued answer but can still be cancelled through ask. Returns no value on a cancel or
// when no answer is taken.
std::optional<Variant> MethodContext::Prompt(std::size_t call, const char* op, const std::string& prompt,
                                             const Variant& ids, const std::string& options, const Wanted& wanted) {
    auto& s = core_.session;
    auto& script = core_.script;
    ++s.prompts;
    s.callsWithoutPrompt = 0;
    const std::string shown = Shown(prompt, ids);
    s.shown.push_back(std::string(op) + ": " + shown + (options.empty() ? "" : " [" + options + "]"));
    // Cancelling marks the whole run aborted, notes why on the call and returns no value, so the
    // builtin leaves its target unchanged.
    const auto cancel = [&](const std::string& why) -> std::optional<Variant> {
        s.aborted = true;
        core_.transcript.Note(call, "cancelled: " + why);
        return std::nullopt;
    };
    if (script.abortAtPrompt && *script.abortAtPrompt == s.prompts)
        return cancel("prompt " + std::to_string(s.prompts) + " is the script's abort point");
    if (wanted.TakesAnswer() && !script.answers.empty()) {
        const Variant answer = script.answers.front();
        script.answers.pop_front();
        return Taken(call, op, prompt, wanted, answer);
    }
    if (script.ask) {
        Reply reply;
        try {
            reply = script.ask(Question{op, shown, options, wanted});
        } catch (const host::Failure& f) {
            // A failure raised by ask fails this builtin with the same code and text.
            Fail(call, f.Code(), f.Text());
        }
        if (!reply.cancelled.empty()) return cancel(reply.cancelled);
        if (!wanted.TakesAnswer()) return std::nullopt;
        return Taken(call, op, prompt, wanted, reply.answer);
    }
    if (!wanted.TakesAnswer()) return std::nullopt;
    // No answer left: the operator has gone, which cancels the run. A run that goes on regardless
    // (an abort method's, or one that ignores the cancel) cannot be answered at all.
    if (++s.unanswered > 1) Fail(call, host::kFail, "no answer left in the script for: " + shown);
    return cancel("no answer left");
}

// Validates the answer under the script's anyAnswer setting. A refused answer is noted and fails
// the call with a message like GetDevVarValue("Enter"): the answer "abc" is not a number; it takes
// a number. An accepted answer is noted as Describe shows it, hidden for a write-only variable.
Variant MethodContext::Taken(std::size_t call, const char* op, const std::string& prompt, const Wanted& wanted,
                             const Variant& answer) {
    auto taken = wanted.Take(answer, core_.script.anyAnswer);
    if (!taken.value) {
        core_.transcript.Note(call, "refused " + wanted.Shown(answer));
        Fail(call, host::kFail,
             std::string(op) + "(" + host::Quote(prompt) + "): the answer " + wanted.Refusal(answer, taken.why));
    }
    core_.transcript.Note(call, "answered " + wanted.Describe(*taken.value));
    return *taken.value;
}

// Returns 0 whether the prompt was answered or cancelled; a cancel shows only through Aborted.
std::int32_t MethodContext::Acknowledge(const std::string& prompt, Variant& ids) {
    auto i = Builtin("Acknowledge", "(" + Arg(prompt) + ", " + Arg(ids) + ")");
    Prompt(i, "Acknowledge", prompt, ids, {}, Wanted::Nothing());
    return Ret(i, std::int32_t{0});
}

Bool16 MethodContext::AddAbortMethod(const std::string& name) {
    auto i = Builtin("AddAbortMethod", "(" + Arg(name) + ")");
    // The reference is made with Core::Make directly, so no creation is recorded. A name already
    // in the list is added again.
    auto ref = std::dynamic_pointer_cast<ItemRef>(core_.Make("ItemRef"));
    ref->name = name;
    ref->kind = host::kMethodKind;
    core_.session.abortList.push_back(ref);
    return Ret(i, Bool{host::kTrue}).v;
}

// Stores the float as a Single under the name, replacing any earlier value; PutFloatValue does the
// same.
Bool16 MethodContext::AssignFloat(const std::string& name, float value) {
    auto i = Builtin("AssignFloat", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Single(value);
    return Ret(i, Bool{host::kTrue}).v;
}

// No time passes here: the delay is only a prompt that takes no answer, and seconds is merely
// recorded.
void MethodContext::Delay(std::int32_t seconds, const std::string& prompt, Variant& ids) {
    auto i = Builtin("Delay", "(" + Arg(seconds) + ", " + Arg(prompt) + ", " + Arg(ids) + ")");
    Prompt(i, "Delay", prompt, ids, {}, Wanted::Nothing());
}

// Listed among what was shown, but it is no prompt, so it does not reset the calls-without-prompt
// count.
void MethodContext::DisplayResponseStatus(std::int32_t command, std::int16_t code) {
    Builtin("DisplayResponseStatus", "(" + Arg(command) + ", " + Arg(code) + ")");
    core_.session.shown.push_back("Response of command " + std::to_string(command) + ": code " + std::to_string(code));
}

Bool16 MethodContext::PutFloatValue(const std::string& name, float value) {
    auto i = Builtin("PutFloatValue", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Single(value);
    return Ret(i, Bool{host::kTrue}).v;
}

// The value builtins hand back the variable's value, Empty as 0; a value that the result cannot
// hold fails the call rather than becoming another number.
double MethodContext::GetFloatValue(const std::string& name) {
    auto i = Builtin("GetFloatValue", "(" + Arg(name) + ")");
    const Variant value = core_.ValueOf(name);
    if (!value.IsNumeric())
        Fail(i, host::kFail, "GetFloatValue(" + Arg(name) + "): the value " + value.Describe() + " of " + name +
                                 " is not a number");
    return Ret(i, value.AsNumber());
}

// Example: 12 gives 12, 2.5 fails as not whole, and 40000 fails with kOverflow because it lies
// outside -32768 to 32767.
std::int16_t MethodContext::GetIntValue(const std::string& name) {
    auto i = Builtin("GetIntValue", "(" + Arg(name) + ")");
    const Variant value = core_.ValueOf(name);
    const std::string what = "GetIntValue(" + Arg(name) + "): the value " + value.Describe() + " of " + name;
    if (!value.IsNumeric()) Fail(i, host::kFail, what + " is not a number");
    const double d = value.AsNumber();
    if (!std::isfinite(d) || d != std::trunc(d)) Fail(i, host::kFail, what + " is not a whole number");
    if (d < std::numeric_limits<std::int16_t>::min() || d > std::numeric_limits<std::int16_t>::max())
        Fail(i, host::kOverflow, what + " does not fit a 16-bit Integer");
    return Ret(i, static_cast<std::int16_t>(d));
}

// The variable's name is passed as the options, so it appears in brackets in the session record
// and in the Question. The value is stored only when an answer is taken, so a cancelled prompt
// keeps the old value. Returns 0 in either case.
std::int32_t MethodContext::GetDevVarValue(const std::string& prompt, Variant& ids, const std::string& name) {
    auto i = Builtin("GetDevVarValue", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(name) + ")");
    if (auto v = Prompt(i, "GetDevVarValue", prompt, ids, name, Wanted::ValueOf(name, core_.VariableOf(name))))
        core_.values[name] = *v;
    return Ret(i, std::int32_t{0});
}

// The local is written only when an answer is taken.
std::int32_t MethodContext::GetLocalVarValue(const std::string& prompt, Variant& ids, float& local) {
    auto i = Builtin("GetLocalVarValue", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(local) + ")");
    if (auto v = Prompt(i, "GetLocalVarValue", prompt, ids, {}, Wanted::Number()))
        local = static_cast<float>(v->AsNumber());  // a Single
    return Ret(i, std::int32_t{0});
}

Bool16 MethodContext::PutIntValue(const std::string& name, std::int16_t value) {
    auto i = Builtin("PutIntValue", "(" + Arg(name) + ", " + Arg(value) + ")");
    core_.values[name] = Variant::Integer(value);
    return Ret(i, Bool{host::kTrue}).v;
}

// Only marks the run aborted, which Aborted then reports.
void MethodContext::ProcessAbort() {
    Builtin("ProcessAbort");
    core_.session.aborted = true;
}

// Removes only the first reference with that name and reports whether one was found. Returning
// straight after erase means the loop never uses the erased iterator.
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

// Returns the chosen position, from 0 to one less than the option count. A cancelled prompt also
// returns 0, which only Aborted tells apart from the first option.
std::int32_t MethodContext::SelectFromList(const std::string& prompt, Variant& ids, const std::string& options) {
    auto i = Builtin("SelectFromList", "(" + Arg(prompt) + ", " + Arg(ids) + ", " + Arg(options) + ")");
    const auto v = Prompt(i, "SelectFromList", prompt, ids, options, Wanted::Position(options));
    return Ret(i, v ? static_cast<std::int32_t>(v->AsInteger()) : std::int32_t{0});
}

// Gives the response code for a send without recording a builtin call of its own. The code comes
// from the script's respond callback if set, else the next queued code for the command, else its
// otherwise code, else 0. Example: queued 5 then 0 for command 48 give 5, then 0, then the
// otherwise code. A status ByteArray with no bytes is first sized to three zeros, and only byte 0
// is set.
std::int16_t MethodContext::Response(std::int32_t command, Ptr<host::IByteArray>& status) {
    auto& script = core_.script;
    ++core_.session.sent[command];
    // operator[] leaves an empty queue behind for a command that had none.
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
    // The code lands in status; Send itself always returns 0.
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

// Names listed in the script keep their ids. Any other name gets the lowest id, from
// session.nextId upward, that no listed name holds, and it is added to the list, so later calls
// and %{n} placeholders find it. Example: ids A=1 and B=2 with nextId 1 give the new name 3 and
// leave nextId at 4.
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

// The collection is kept as the locals that named %{key} placeholders read, and a later call
// replaces it.
void MethodContext::SetLocals(Ptr<host::IKeyedCollection>& locals) {
    Builtin("Locals", " = " + Arg(locals));
    core_.session.lastLocals = locals;
}

}  // namespace memhost
