// The in-memory host: what a real host keeps, kept in memory, with a transcript of every call
// that the component makes on it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/component.h"
#include "memhost/answers.h"
#include "memhost/objects.h"
#include "memhost/transcript.h"

namespace memhost {

// A prompt as the operator meets it.
struct Question {
    std::string op;       // the builtin: Acknowledge, Delay, SelectFromList, GetDevVarValue, GetLocalVarValue
    std::string shown;    // the prompt with its placeholders filled in
    std::string options;  // SelectFromList: the ";"-separated options; GetDevVarValue: the variable
    const Wanted& wanted;  // what the prompt takes
};

// What the operator did at a prompt: gave an answer (which the context still checks against what
// the prompt takes), went on from a prompt that takes none, or cancelled.
struct Reply {
    Variant answer;
    std::string cancelled;  // not empty: the operator cancelled, and why ("end of input")
    static Reply Cancel(std::string why) { return {Variant(), std::move(why)}; }
};

// What the operator and the device answer during method runs. No scripted run can hang: a
// prompt that finds no answer is the operator's cancel, and a second such prompt in a run that
// goes on regardless fails. An answer that the prompt cannot take fails the run at that prompt.
struct MethodScript {
    // Answers to prompts, consumed in order: SelectFromList takes a position among its options,
    // GetLocalVarValue a number that a Single holds, GetDevVarValue a value of the variable's
    // type (stored for the variable). Text stands for what a person typed and is read as a number
    // where one is wanted. Acknowledge and Delay take none. When no answer is left, the operator
    // cancels.
    std::deque<Variant> answers;
    // A hostile operator: every answer goes through as far as the prompt's result can hold it
    // (any whole position, a Single beyond its range as an infinity, not-a-number, any value for
    // a variable). Off by default.
    bool anyAnswer = false;
    // Response codes of commands, by command number, consumed in order; when a command's queue is
    // used up, its code in `otherwise`, else 0.
    std::map<std::int32_t, std::deque<std::uint8_t>> responses;
    std::map<std::int32_t, std::uint8_t> otherwise;
    // A device whose every response code a function decides, by command number; when set, the
    // queues and `otherwise` are not used.
    std::function<std::uint8_t(std::int32_t command)> respond;
    // The operator cancels the n-th prompt (1-based), which then returns at once.
    std::optional<int> abortAtPrompt;
    // The context reports the run aborted from the n-th call (1-based) of one builtin on, named as
    // the context's interface names it: {"GetItemId", 1}, {"Send", 2}.
    struct AbortPoint {
        std::string builtin;
        int nth = 1;
    };
    std::optional<AbortPoint> abortAtCall;
    // What Aborted returns once the run is aborted: True, or any other non-zero value.
    host::Bool16 abortedValue = host::kTrue;
    // Item ids handed out by GetItemId; names not listed get the next free id from 1, kept here.
    std::map<std::string, std::int16_t> ids;
    // An operator asked in person: when set, asked at every prompt for which no scripted answer is
    // left. An answer that the prompt cannot take fails the run, as a scripted one does: a person
    // who can be asked again is asked again before the reply comes back.
    std::function<Reply(const Question&)> ask;
    // A bound that finds a run that would not end: the builtin call beyond this many in a row
    // without a prompt fails, and the session keeps that the bound was reached. 0: no bound.
    int maxCallsWithoutPrompt = 0;
};

// The state of the method runs of this host: shared by every context it hands out.
struct MethodSession {
    std::vector<Ptr<host::IItemRef>> abortList;
    bool aborted = false;
    int prompts = 0;
    int unanswered = 0;                // prompts that found no answer
    int callsWithoutPrompt = 0;        // builtin calls since the last prompt
    bool boundReached = false;         // a call went beyond the script's maxCallsWithoutPrompt
    std::map<std::string, int> calls;  // builtin calls so far, by builtin
    std::map<std::int32_t, int> sent;  // commands sent so far, by number
    std::int16_t nextId = 1;
    std::vector<std::string> shown;  // what the operator saw, one line per prompt or status
    Ptr<host::IKeyedCollection> lastLocals;
};

struct Core {
    Transcript transcript;
    int nextId = 1;
    std::map<std::string, Variant> values;
    std::shared_ptr<DDItems> items;
    std::shared_ptr<ErrorLog> errorLog;
    std::shared_ptr<ComponentModel> componentModel;
    std::shared_ptr<Kernel> kernel;
    Ptr<host::IDDDataModel> model;
    std::set<const host::IObject*> computed;
    std::vector<std::string> computeFailures;
    MethodScript script;
    MethodSession session;

    // A registered item by name (and kind, where given); no object when none.
    Ptr<host::IDDItem> Find(const std::string& name, std::optional<std::int32_t> kind);
    // The registered items by name, rebuilt whenever the container has changed.
    std::map<std::string, std::vector<Ptr<host::IDDItem>>> byName;
    std::size_t indexed = 0;
    // Computes a registered item through the component once, unrecorded, as a host fills
    // the items that its kernel hands out. A failure leaves the item as far as it got and is
    // kept in computeFailures; the kernel still hands the item out.
    void EnsureComputed(const Ptr<host::IDDItem>& item);
    // A registered variable as the component fills it (computed once, unrecorded, as the kernel
    // computes what it hands out); none for no such variable.
    const Variable* VariableOf(const std::string& name);
    // Makes a host object, unrecorded.
    host::Object Make(const std::string& className);
    // The value that a variable hands out: the one held for its name (Empty for none), as the
    // transcript's value source lets it through.
    [[nodiscard]] Variant ValueOf(const std::string& name) const;
};

class Host {
public:
    Host();  // installs itself as the platform's object factory, for the calling thread
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Transcript& Log() { return core_->transcript; }
    [[nodiscard]] Ptr<host::IKernel> Kernel() const { return core_->kernel; }
    [[nodiscard]] Ptr<host::IComponentModel> ComponentModel() const { return core_->componentModel; }
    [[nodiscard]] DDItems& Items() const { return *core_->items; }
    [[nodiscard]] const std::vector<std::string>& ErrorLines() const { return core_->errorLog->lines; }

    // The component whose items the kernel computes on demand.
    void SetModel(Ptr<host::IDDDataModel> model) { core_->model = std::move(model); }
    // Runs all eight Init members with fresh registration lists, unrecorded.
    void RegisterAll();
    std::shared_ptr<ItemRefList> commandList, relationList;
    // Forgets which items were computed for the kernel.
    void Invalidate() { core_->computed.clear(); }

    // The values the host holds for variables, by name.
    void SetValue(const std::string& name, Variant v) { core_->values[name] = std::move(v); }
    [[nodiscard]] Variant Value(const std::string& name) const;

    // Runs a method as a host does: ExecuteMethodBody of the component with the method's
    // registered item as Obj and the name in a string of the host's own. A failure of the run
    // comes out as the component threw it.
    void RunMethod(const std::string& method, host::Bool16 inAbort = host::kFalse);

    MethodScript& Script() { return core_->script; }
    MethodSession& Session() { return core_->session; }

    // A host-made object of one of the host classes, unrecorded: an Obj for a Compute member,
    // a registration list.
    template <class T>
    std::shared_ptr<T> New(const std::string& className) {
        return std::dynamic_pointer_cast<T>(core_->Make(className));
    }

    [[nodiscard]] Core& GetCore() const { return *core_; }

private:
    std::unique_ptr<Core> core_;
    host::ObjectFactory previous_;
};

}  // namespace memhost
