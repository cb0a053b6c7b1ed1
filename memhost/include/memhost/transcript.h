// The record of every host call, and fault injection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/variant.h"

namespace memhost {

// One recorded host call. Its text form is one line:
//   Variable#3 IVariable.Label = "Loop current"           a property write
//   ClassFlags#4 IClassFlags.Flag(0:Long) = False         an indexed property write
//   Variable#3 IVariable.Class -> ClassFlags#4            a property read and its result
//   Kernel#1 IKernel.GetVariable(ItemRef#9) -> Variable#7 a call and its result
//   create VariableType -> VariableType#12                an object creation
// A call that failed (the fault plan's, or the host's own refusal) ends in " !! FAILED"; what the
// host notes at a call (the answer a prompt took, a cancel and why) follows as " -- note".
struct Call {
    std::string object;  // "Variable#3", or "" for a creation
    std::string iface;   // "IVariable", or "create"
    std::string member;  // "Label", or the class name of a creation
    std::string tail;    // "(args)", " = value" or "(args) = value"
    std::string result;  // what the call returned, "" for none
    bool failed = false;
    std::string note;
    [[nodiscard]] std::string Text() const;
};

class Transcript {
public:
    // Records a call; fails it with a host::Failure when the fault plan says so.
    std::size_t Enter(std::string object, std::string iface, std::string member, std::string tail);
    void Returns(std::size_t index, std::string result);
    // The host's own: a call that failed without the fault plan, and a note at a call.
    void MarkFailed(std::size_t index);
    void Note(std::size_t index, std::string note);

    // Fault injection: the n-th recorded call from now on (1-based) fails; or the n-th call of
    // one member, named "IVariable.Label" (or a creation: "create VariableType").
    void FailAt(std::size_t n);
    void FailOn(std::string member, std::size_t nth = 1);
    void ClearFaults();
    [[nodiscard]] bool Failed() const { return failed_; }  // whether a planned fault has fired

    // A hostile host, off by default. A value source decides every value that a variable hands
    // out (IVariable.Value and the method context's value reads), from the variable's name and the
    // value the host holds for it. A missing-object rule decides, for each recorded call that
    // would hand back an object, whether it hands back none instead (a creation then fails).
    using ValueSource = std::function<host::Variant(const std::string& variable, const host::Variant& held)>;
    using MissingRule = std::function<bool(const Call& call)>;
    void SetValueSource(ValueSource source) { valueSource_ = std::move(source); }
    void SetMissingObjects(MissingRule rule) { missing_ = std::move(rule); }
    [[nodiscard]] host::Variant ValueOf(const std::string& variable, const host::Variant& held) const;
    // Whether the object that the call recorded at `index` hands back goes missing; never for a
    // call that was not recorded.
    [[nodiscard]] bool Missing(std::size_t index) const;

    [[nodiscard]] const std::vector<Call>& Calls() const { return calls_; }
    [[nodiscard]] std::vector<std::string> Lines() const;
    [[nodiscard]] std::string Text() const;  // every line, each ending in '\n'
    void Clear();

    // While paused (the host working for itself, e.g. computing an item that its kernel hands
    // out), nothing is recorded and no fault fires.
    [[nodiscard]] bool Paused() const { return paused_ > 0; }
    class PauseScope {
    public:
        explicit PauseScope(Transcript& t) : t_(t) { ++t_.paused_; }
        ~PauseScope() { --t_.paused_; }
        PauseScope(const PauseScope&) = delete;
        PauseScope& operator=(const PauseScope&) = delete;

    private:
        Transcript& t_;
    };

    static constexpr std::size_t kNotRecorded = static_cast<std::size_t>(-1);

private:
    std::vector<Call> calls_;
    int paused_ = 0;
    std::size_t total_ = 0;   // calls recorded since the transcript was made, across Clear
    std::size_t failAt_ = 0;  // value of total_ at the call to fail; 0 for none
    std::string failMember_;
    std::size_t failMemberNth_ = 0;
    std::size_t memberSeen_ = 0;
    bool failed_ = false;
    ValueSource valueSource_;
    MissingRule missing_;
};

// Renames the objects of transcript lines so that tests can spell them out: an object named in
// `roles` ("Kernel#2" -> "Kernel") by its role, every other one by its class and the order of its
// first appearance among the objects of that class in these lines ("Command#57" -> "Command#1",
// then "ItemRef#ref" -> "ItemRef#1").
// Two lines name the same object exactly when their tags were the same.
std::vector<std::string> Renumber(const std::vector<std::string>& lines,
                                  const std::map<std::string, std::string>& roles = {});

// Formatting of arguments and results for the transcript.
struct Bool {
    host::Bool16 v;
};
std::string Arg(const std::string& s);
std::string Arg(const char* s);
std::string Arg(std::int32_t v);
std::string Arg(std::int16_t v);
std::string Arg(std::uint8_t v);
std::string Arg(float v);
std::string Arg(double v);
std::string Arg(Bool b);
std::string Arg(const host::Variant& v);
std::string Arg(const host::IObject* o);
template <class T>
std::string Arg(const std::shared_ptr<T>& p) {
    return Arg(static_cast<const host::IObject*>(p.get()));
}

}  // namespace memhost
