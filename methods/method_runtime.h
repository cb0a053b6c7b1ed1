// The method runtime: the frame on which every method body runs. A body is a plain function
// that hands its procedure to RunBody; the procedure talks to the host's method execution
// context only through MethodRun, which
//   - makes the start of every body (id array, status byte array, context, method presets),
//   - hands the locals collection to the context before each of the five prompting builtins,
//   - passes a prompt the id array when its text has a numbered placeholder, else the Integer 0,
//   - makes the abort check after each of the eleven builtins that carry one, and on an abort
//     runs the abort list through the method-body dispatcher and leaves the body,
//   - and offers the response checks, the write-protect check and the trim response table.
// Arithmetic goes through `checked`, a loop that sends without asking the operator through
// UnattendedLoop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/component.h"

namespace methods {

using host::Bool16;
using host::Ptr;
using Kernel = Ptr<host::IKernel>;
using Model = Ptr<host::IComponentModel>;

// The method-body dispatcher, through which an abort check runs the abort methods. The frame
// defines it (it owns the method table); it is declared here so that the methods reach it
// without knowing the frame.
void DispatchMethodBody(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort);

// Texts that many bodies show.
inline constexpr std::string_view kLoopWarning = "Warning - Loop should be removed from automatic control.";
inline constexpr std::string_view kLoopNote = "Note - Loop may be returned to automatic control.";
inline constexpr std::string_view kSecuritySwitch =
    "The security switch is currently enabled. This prevents any configuration changes from being made to the "
    "device. To disable security, move the switch located on the device to the disabled position.";

// A prompt given as lines: the lines joined by a carriage return and a line feed, none after the
// last; an empty line is "".
std::string Lines(std::initializer_list<std::string_view> lines);

// What a body has besides its own numbers, made at its start in this order.
struct Frame {
    std::size_t ids = 0;             // elements of the id array, all 0 at the start; 0: no id array
    const char* idsName = "var_id";  // the id array's DD name
    bool status = false;             // the status byte array "status", sized to 3 bytes
    bool presets = false;            // the four method presets
};

// A failure of the body's own checks (arithmetic, a narrowing, a value that cannot be sent), as
// against a failure that a host call reported. Both reach the host the same way.
class CheckFailure : public host::Failure {
public:
    using host::Failure::Failure;
};

// One local of a body, for the locals collection: its DD name and where the body keeps it.
class Local {
public:
    Local(const char* name, std::int32_t& value) : kind_(Kind::Long), name_(name), long_(&value) {}
    Local(const char* name, float& value) : kind_(Kind::Single), name_(name), single_(&value) {}
    static Local Status();  // the status byte array, under "status"
    static Local Ids();     // the id array, under its DD name

private:
    friend class MethodRun;
    enum class Kind : std::uint8_t { Long, Single, Status, Ids };
    explicit Local(Kind kind) : kind_(kind) {}
    Kind kind_;
    const char* name_ = nullptr;
    std::int32_t* long_ = nullptr;
    float* single_ = nullptr;
};

// One run of one body against its method execution context.
class MethodRun {
public:
    // The start of a body: the id array, the status byte array (Size 3), the method execution
    // context from GetMethodContext(Obj, Name) taken as IMethodBuiltins and IMethodBuiltins2,
    // and the method presets. A context that does not answer both interfaces fails the body
    // here, before any of its operations is called.
    MethodRun(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort, const Frame& frame);

    // The body's locals in declaration order: the keys and order of every locals collection.
    // A body that declares none hands an empty collection.
    void Declare(std::initializer_list<Local> locals);

    // ---- the five prompting builtins: locals collection before, abort check after ----------
    void Acknowledge(std::string_view prompt);
    void Delay(std::int32_t seconds, std::string_view prompt);
    // The 0-based position chosen among the ";"-separated options, returned after the abort check.
    std::int32_t SelectFromList(std::string_view prompt, std::string_view options);
    void GetDevVarValue(std::string_view prompt, std::string_view variable);
    // The number the operator enters lands in `local`, one of the body's declared Single locals.
    void GetLocalVarValue(std::string_view prompt, float& local);

    // ---- the other builtins with an abort check after them ----------------------------------
    void Send(std::int32_t command);  // with the status byte array
    void SendCommand(std::int32_t command);
    void SendTrans(std::int32_t command, std::int32_t transaction);
    void DisplayResponseStatus(std::int32_t command, std::int16_t code);
    void ProcessAbort();
    // GetItemId(name), the abort check, then the id widened to 32 bits into the element.
    void StoreItemId(std::size_t element, std::string_view name);

    // ---- builtins without an abort check -------------------------------------------------
    std::int16_t GetIntValue(std::string_view name);
    double GetFloatValue(std::string_view name);
    void PutIntValue(std::string_view name, std::int16_t value);
    // A value that is not a finite number is refused (CheckFailure) before it reaches the host.
    void PutFloatValue(std::string_view name, float value);
    void AssignFloat(std::string_view name, float value);
    void AddAbortMethod(std::string_view name);
    void RemoveAbortMethod(std::string_view name);
    void RemoveAllAbortMethods();
    void SetStatusHandling(std::uint8_t mask, std::int32_t action);
    void SetResponseCodeHandling(std::int32_t action);
    void SetNoResponseHandling(std::int32_t action);
    void SetXmtrStatusHandling(std::uint8_t mask, std::int32_t action);
    void SetXmtrResponseCodeHandling(std::int32_t action);
    void SetXmtrDataHandling(std::int32_t action);

    // ---- the loop warning ----------------------------------------------------------------------
    // The warning, then "return_to_auto" added to the abort list.
    void LoopWarning(std::string_view warning = kLoopWarning);
    // The same with "method_cancelled" on the abort list while the warning is shown, removed
    // before "return_to_auto" is added.
    void CancellableLoopWarning(std::string_view warning = kLoopWarning);

    // ---- the response of the command just sent ------------------------------------------------
    // Byte 0 of the status byte array, read afresh at every call.
    std::uint8_t Code();
    // If the code is not 0: DisplayResponseStatus(command, code read again), then ProcessAbort.
    void ResponseCheck(std::int32_t command);
    // Send(command), then its ResponseCheck: the step of every command whose refusal ends the body.
    void SendAndCheck(std::int32_t command);
    // If the code is not 0: DisplayResponseStatus(command, code read again), and the body goes on.
    void ShortResponseCheck(std::int32_t command);
    // Command 15 with its response check; then, if "write_protect" is 1, the security-switch
    // message and ProcessAbort.
    void WriteProtectCheck();
    // After a sensor trim command: a code that the trim table holds is acknowledged with the
    // table's message, any other non-zero code goes to DisplayResponseStatus with the trim
    // command; either way ProcessAbort follows. Code 0: nothing.
    void TrimResponse(std::int32_t command);

    // ---- the abort check ---------------------------------------------------------------------
    // If the context reports the run aborted and InAbort is false: every abort method on the
    // list runs through the method-body dispatcher with this body's Obj and InAbort true, the
    // kernel is asked for each of them, and the body ends (normally, with no failure).
    void AbortCheck();

    // Runs `step`; when the body's own checks fail inside it, the abort methods on the list run
    // first (unless InAbort is true), then the failure goes on to the host. For the stretches in
    // which the body has left the device's analog output fixed: a value that the body cannot
    // send must not leave it so.
    template <class F>
    auto RunAbortMethodsOnCheckFailure(F&& step) -> decltype(step()) {
        try {
            return step();
        } catch (const CheckFailure&) {
            if (!host::IsTrue(inAbort_)) RunAbortMethods();
            throw;
        }
    }

    // What a body needs for its own reference evaluation.
    [[nodiscard]] const Kernel& GetKernel() const { return k_; }
    [[nodiscard]] const Model& GetModel() const { return m_; }
    [[nodiscard]] host::IMethodBuiltins& Context() const { return *context_; }

private:
    void HandLocals();
    host::Variant IdsFor(std::string_view prompt);
    void RunAbortMethods();
    const Ptr<host::IByteArray>& Status();

    Kernel k_;
    Model m_;
    std::string& name_;
    Ptr<host::IDDItem>& obj_;
    Bool16& inAbort_;
    std::string idsName_;
    std::shared_ptr<host::LongArray> ids_;
    Ptr<host::IByteArray> status_;
    Ptr<host::IMethodBuiltins> context_;
    Ptr<host::IMethodBuiltins2> context2_;  // kept for the run, never called
    std::vector<Local> locals_;
};

// Runs one body: the start (MethodRun), the procedure, and the end. An abort check that ran
// the abort list ends the procedure and this returns normally; a failure goes on to the caller.
void RunBody(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort, const Frame& frame,
             const std::function<void(MethodRun&)>& procedure);

// The arithmetic of method bodies. A floating result that is NaN or infinite from finite
// operands, a division by zero and a narrowing that does not fit are CheckFailures.
namespace checked {
double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);
// To Single, rounded to nearest: a finite value beyond Single's range does not fit.
float Single(double v);
// To a 16-bit Integer: a value beyond -32768..32767 does not fit.
std::int16_t Integer(std::int32_t v);
// A value about to be sent to the device: it must be a finite number.
float Sendable(float v);
// -1, 0 or 1; for the comparisons that a procedure calls an invalid operation with NaN.
int Compare(double a, double b);
}  // namespace checked

// A loop that sends commands without asking the operator in between: after kMaxPasses passes
// in a row without the operator, the body ends with a CheckFailure that says why, so that a
// device that never gives the awaited answer cannot keep a body sending for good.
class UnattendedLoop {
public:
    static constexpr int kMaxPasses = 100;
    explicit UnattendedLoop(std::int32_t command) : command_(command) {}
    // At the start of every pass. `why`, where given, is what the device kept doing, for the
    // failure's text.
    void Pass(std::string_view why = {});
    void OperatorAsked();  // a pass that asked the operator starts the count again

private:
    std::int32_t command_;
    int passes_ = 0;
};

}  // namespace methods
