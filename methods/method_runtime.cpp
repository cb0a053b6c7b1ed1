/*
 * Carries out the method frame that each body runs on. The constructor builds the id array, the
 * status byte array and the two context interfaces, and Declare records pointers to the body's own
 * variables. Before each prompt, HandLocals copies those variables into a fresh keyed collection
 * for the context, and IdsFor decides what the prompt gets for its ids. After the builtins that
 * carry one, AbortCheck runs the abort list and throws AbortEnded, which only RunBody catches.
 * Send and SendTrans fill the shared status array, and Code reads byte 0 of it, so a response
 * check is only meaningful after one of those sends.
 */
#include "methods/method_runtime.h"

#include <cmath>
#include <limits>
#include <utility>

namespace methods {

namespace {

// Leaving a body after its abort check ran the abort list: caught where the body was entered.
struct AbortEnded {};

// The messages of the trim response table, in the order the codes are compared.
struct TrimMessage {
    std::uint8_t code;
    const char* text;
};
// TrimResponse scans the whole table and keeps the last match; the codes are distinct, so at most
// one matches. For example, code 14 gives "Span too small.", while code 5 matches nothing and goes
// to DisplayResponseStatus instead.
constexpr TrimMessage kTrimMessages[] = {
    {3, "Passed parameter too large."}, {4, "Passed parameter too small."}, {9, "Value was too high."},
    {10, "Value was too low."},         {11, "Excess correction."},         {14, "Span too small."},
};

// Throwing CheckFailure, rather than a plain host failure, is what lets
// RunAbortMethodsOnCheckFailure tell the body's own checks apart from host errors.
[[noreturn]] void Fail(std::int32_t code, std::string text) {
    throw CheckFailure(code, std::move(text));
}

}  // namespace

// The separator is written before every line but the first, so none trails. For example, {"a",
// "b", ""} gives "a\r\nb\r\n", and an empty list gives "".
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string out;
    bool first = true;
    for (auto line : lines) {
        if (!first) out += "\r\n";
        first = false;
        out += line;
    }
    return out;
}

// Holds no pointer; HandLocals puts the run's status_ object under this name.
Local Local::Status() {
    Local l(Kind::Status);
    l.name_ = "status";
    return l;
}

// Holds no name; HandLocals uses the frame's idsName_.
Local Local::Ids() {
    return Local(Kind::Ids);
}

// ---- the start of a body -------------------------------------------------------------------

MethodRun::MethodRun(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort, const Frame& frame)
    : k_(std::move(k)), m_(std::move(m)), name_(name), obj_(obj), inAbort_(inAbort), idsName_(frame.idsName) {
    // With frame.ids 0, ids_ stays null, so StoreItemId fails and so does any prompt with a
    // numbered placeholder.
    if (frame.ids > 0) ids_ = std::make_shared<host::LongArray>(frame.ids, 0);
    if (frame.status) {
        status_ = host::Create<host::IByteArray>("ByteArray");
        status_->SetSize(3);
    }
    // The context is fetched once and queried for both interfaces; if either is missing, the throw
    // comes before any preset reaches the host.
    auto context = host::Need(host::Need(m_, "component model")->GetMethodContext(obj_, name_), "method context");
    context_ = host::As<host::IMethodBuiltins>(context);
    context2_ = host::As<host::IMethodBuiltins2>(context);
    if (!context_ || !context2_)
        throw host::Failure(host::kNoInterface,
                            "the method context does not answer IMethodBuiltins and IMethodBuiltins2");
    if (frame.presets) {
        // The presets send mask 0xFF with action 0 for both status handlings, and action 0 for
        // both response-code handlings.
        SetStatusHandling(0xFF, 0);
        SetResponseCodeHandling(0);
        SetXmtrStatusHandling(0xFF, 0);
        SetXmtrResponseCodeHandling(0);
    }
}

// Every Status or Ids local is checked for its backing object before anything is stored; a failure
// leaves the earlier declaration in place, and a success replaces it entirely.
void MethodRun::Declare(std::initializer_list<Local> locals) {
    for (const auto& l : locals) {
        if (l.kind_ == Local::Kind::Status && !status_) Fail(host::kFail, "a body without a status byte array");
        if (l.kind_ == Local::Kind::Ids && !ids_) Fail(host::kFail, "a body without an id array");
    }
    locals_.assign(locals);
}

// ---- locals and ids --------------------------------------------------------------------------

void MethodRun::HandLocals() {
    // A new collection is built on each call, so it holds the values the body's variables have at
    // this moment, in declaration order.
    auto collection = host::Create<host::IKeyedCollection>("KeyedCollection");
    for (const auto& l : locals_) {
        switch (l.kind_) {
            case Local::Kind::Long:
                collection->Add(host::Variant::Long(*l.long_), l.name_);
                break;
            case Local::Kind::Single:
                collection->Add(host::Variant::Single(*l.single_), l.name_);
                break;
            case Local::Kind::Status:
                collection->Add(host::Variant::FromObject(status_), l.name_);
                break;
            case Local::Kind::Ids:
                // The elements as they are now; the body's own array goes only to prompts.
                collection->Add(host::Variant::LongArrayRef(std::make_shared<host::LongArray>(*ids_)), idsName_);
                break;
        }
    }
    context_->SetLocals(collection);
}

namespace {
// Whether a prompt has a numbered placeholder: "%{0}", or with a format "%[.3f]{0}". A named one,
// "%{fLow}", shows a local and needs no ids.
bool HasNumberedPlaceholder(std::string_view prompt) {
    // Each '%' is tried in turn: an optional "[...]" is skipped, then '{', one or more digits and
    // '}' must follow. "%{fUSL}" and "%{}" fail the digit test, and an unclosed '[' ends the whole
    // scan with false.
    for (std::size_t at = prompt.find('%'); at != std::string_view::npos; at = prompt.find('%', at + 1)) {
        std::size_t p = at + 1;
        if (p < prompt.size() && prompt[p] == '[') {
            p = prompt.find(']', p);
            if (p == std::string_view::npos) return false;
            ++p;
        }
        if (p >= prompt.size() || prompt[p] != '{') continue;
        const std::size_t digits = ++p;
        while (p < prompt.size() && prompt[p] >= '0' && prompt[p] <= '9') ++p;
        if (p > digits && p < prompt.size() && prompt[p] == '}') return true;
    }
    return false;
}
}  // namespace

// Unlike HandLocals, a prompt gets the body's own array rather than a copy; a prompt without a
// numbered placeholder gets the Integer 0.
host::Variant MethodRun::IdsFor(std::string_view prompt) {
    if (!HasNumberedPlaceholder(prompt)) return host::Variant::Integer(0);
    if (!ids_) Fail(host::kFail, "a prompt that shows item ids in a body without an id array");
    return host::Variant::LongArrayRef(ids_);
}

// ---- prompts ---------------------------------------------------------------------------------

void MethodRun::Acknowledge(std::string_view prompt) {
    // The ids are resolved before HandLocals, so a prompt that needs a missing id array fails
    // before the host sees any part of it.
    auto ids = IdsFor(prompt);
    HandLocals();
    context_->Acknowledge(std::string(prompt), ids);
    // May throw AbortEnded, so the code after a prompt runs only when the run was not aborted, or
    // when this is an abort method's own run.
    AbortCheck();
}

void MethodRun::Delay(std::int32_t seconds, std::string_view prompt) {
    auto ids = IdsFor(prompt);
    HandLocals();
    context_->Delay(seconds, std::string(prompt), ids);
    AbortCheck();
}

std::int32_t MethodRun::SelectFromList(std::string_view prompt, std::string_view options) {
    auto ids = IdsFor(prompt);
    HandLocals();
    const std::int32_t chosen = context_->SelectFromList(std::string(prompt), ids, std::string(options));
    AbortCheck();
    return chosen;
}

void MethodRun::GetDevVarValue(std::string_view prompt, std::string_view variable) {
    auto ids = IdsFor(prompt);
    HandLocals();
    context_->GetDevVarValue(std::string(prompt), ids, std::string(variable));
    AbortCheck();
}

void MethodRun::GetLocalVarValue(std::string_view prompt, float& local) {
    auto ids = IdsFor(prompt);
    HandLocals();
    context_->GetLocalVarValue(std::string(prompt), ids, local);
    AbortCheck();
}

// ---- the other builtins ------------------------------------------------------------------------

const Ptr<host::IByteArray>& MethodRun::Status() {
    if (!status_) Fail(host::kFail, "a body without a status byte array");
    return status_;
}

void MethodRun::Send(std::int32_t command) {
    // Send fails here if the frame had no status array; the reply's response code lands in byte 0,
    // where Code reads it.
    Ptr<host::IByteArray> status = Status();
    context_->Send(command, status);
    AbortCheck();
}

// Takes no status array, so a later Code still reports the last Send or SendTrans.
void MethodRun::SendCommand(std::int32_t command) {
    context_->SendCommand(command);
    AbortCheck();
}

void MethodRun::SendTrans(std::int32_t command, std::int32_t transaction) {
    Ptr<host::IByteArray> status = Status();
    context_->SendTrans(command, transaction, status);
    AbortCheck();
}

void MethodRun::DisplayResponseStatus(std::int32_t command, std::int16_t code) {
    context_->DisplayResponseStatus(command, code);
    AbortCheck();
}

void MethodRun::ProcessAbort() {
    context_->ProcessAbort();
    AbortCheck();
}

void MethodRun::StoreItemId(std::size_t element, std::string_view name) {
    // The bounds are checked before the host is asked; the element is written only after the abort
    // check, so an aborted run leaves it unchanged.
    if (!ids_ || element >= ids_->size()) Fail(host::kBadIndex, "an element outside the id array");
    const std::int16_t id = context_->GetItemId(std::string(name));
    AbortCheck();
    (*ids_)[element] = id;
}

std::int16_t MethodRun::GetIntValue(std::string_view name) {
    return context_->GetIntValue(std::string(name));
}
double MethodRun::GetFloatValue(std::string_view name) {
    return context_->GetFloatValue(std::string(name));
}
void MethodRun::PutIntValue(std::string_view name, std::int16_t value) {
    context_->PutIntValue(std::string(name), value);
}
void MethodRun::PutFloatValue(std::string_view name, float value) {
    // Sendable throws on NaN or infinity, so such a value never reaches the host.
    context_->PutFloatValue(std::string(name), checked::Sendable(value));
}
void MethodRun::AssignFloat(std::string_view name, float value) {
    context_->AssignFloat(std::string(name), checked::Sendable(value));
}
void MethodRun::AddAbortMethod(std::string_view name) {
    context_->AddAbortMethod(std::string(name));
}
void MethodRun::RemoveAbortMethod(std::string_view name) {
    context_->RemoveAbortMethod(std::string(name));
}
void MethodRun::RemoveAllAbortMethods() {
    context_->RemoveAllAbortMethods();
}
void MethodRun::SetStatusHandling(std::uint8_t mask, std::int32_t action) {
    context_->SetStatusHandling(mask, action);
}
void MethodRun::SetResponseCodeHandling(std::int32_t action) {
    context_->SetResponseCodeHandling(action);
}
void MethodRun::SetNoResponseHandling(std::int32_t action) {
    context_->SetNoResponseHandling(action);
}
void MethodRun::SetXmtrStatusHandling(std::uint8_t mask, std::int32_t action) {
    context_->SetXmtrStatusHandling(mask, action);
}
void MethodRun::SetXmtrResponseCodeHandling(std::int32_t action) {
    context_->SetXmtrResponseCodeHandling(action);
}
void MethodRun::SetXmtrDataHandling(std::int32_t action) {
    context_->SetXmtrDataHandling(action);
}

// ---- the loop warning ---------------------------------------------------------------------------

void MethodRun::LoopWarning(std::string_view warning) {
    // The warning comes first, so an abort during the warning finds "return_to_auto" not yet on
    // the list.
    Acknowledge(warning);
    AddAbortMethod("return_to_auto");
}

void MethodRun::CancellableLoopWarning(std::string_view warning) {
    // An abort while this warning is shown runs "method_cancelled"; once the warning is
    // acknowledged, "return_to_auto" takes its place.
    AddAbortMethod("method_cancelled");
    Acknowledge(warning);
    RemoveAbortMethod("method_cancelled");
    AddAbortMethod("return_to_auto");
}

// ---- responses -----------------------------------------------------------------------------------

std::uint8_t MethodRun::Code() {
    return Status()->Item(0);
}

void MethodRun::ShortResponseCheck(std::int32_t command) {
    // Reports the code but goes on; the caller must look at Code itself if it needs to stop.
    if (Code() != 0) DisplayResponseStatus(command, Code());
}

void MethodRun::ResponseCheck(std::int32_t command) {
    if (Code() == 0) return;
    DisplayResponseStatus(command, Code());
    // When InAbort is true, the abort check inside ProcessAbort returns, so the caller continues
    // past ResponseCheck.
    ProcessAbort();
}

void MethodRun::SendAndCheck(std::int32_t command) {
    Send(command);
    ResponseCheck(command);
}

void MethodRun::WriteProtectCheck() {
    SendAndCheck(15);
    // Command 15 is what refreshes "write_protect" before it is read here.
    if (GetIntValue("write_protect") == 1) {
        Acknowledge(kSecuritySwitch);
        ProcessAbort();
    }
}

void MethodRun::TrimResponse(std::int32_t command) {
    if (Code() == 0) return;
    const std::uint8_t code = Code();
    const TrimMessage* message = nullptr;
    for (const auto& m : kTrimMessages)
        if (m.code == code) message = &m;
    if (message) {
        Acknowledge(message->text);
    } else {
        DisplayResponseStatus(command, Code());
    }
    ProcessAbort();
}

// ---- the abort check ---------------------------------------------------------------------------

void MethodRun::AbortCheck() {
    // Returns early while an abort method's own run is in progress, so the abort list is never run
    // again from inside itself.
    if (!host::IsTrue(context_->Aborted()) || host::IsTrue(inAbort_)) return;
    RunAbortMethods();
    throw AbortEnded{};
}

void MethodRun::RunAbortMethods() {
    for (const auto& entry : context_->AbortMethods()) {
        host::Need(entry, "entry of the abort list");
        // Only a registered method runs: an entry the host cannot find ends the body.
        auto item = host::Need(host::Need(m_->Items(), "item container")->Item(entry), "registered abort method");
        item->AsMethod();
        std::string name = entry->Name();
        // A separate flag set to true, so the dispatched body's own abort checks return at once.
        Bool16 inAbort = host::kTrue;
        DispatchMethodBody(k_, m_, name, obj_, inAbort);
    }
    // The kernel is asked for the methods only after every entry has run, and the list is fetched
    // from the context a second time for this.
    for (const auto& entry : context_->AbortMethods()) k_->GetMethod(entry);
}

void RunBody(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort, const Frame& frame,
             const std::function<void(MethodRun&)>& procedure) {
    // Built outside the try, so a failure in the constructor reaches the caller; of everything the
    // procedure throws, only AbortEnded is absorbed.
    MethodRun run(std::move(k), std::move(m), name, obj, inAbort, frame);
    try {
        procedure(run);
    } catch (const AbortEnded&) {
        // The abort list has run; the host learns of the abort from its own context.
    }
}

// ---- arithmetic ----------------------------------------------------------------------------------

namespace checked {

namespace {
double Tested(double result, double a, double b) {
    // Only results from finite operands are judged. Add(1e308, 1e308) gives infinity and fails as
    // an overflow, while Add(inf, 1) passes its infinity through.
    if (std::isfinite(a) && std::isfinite(b)) {
        if (std::isnan(result)) Fail(host::kInvalidOp, "invalid floating-point operation");
        if (std::isinf(result)) Fail(host::kOverflow, "floating-point overflow");
    }
    return result;
}
}  // namespace

double Add(double a, double b) {
    return Tested(a + b, a, b);
}
double Sub(double a, double b) {
    return Tested(a - b, a, b);
}
double Mul(double a, double b) {
    return Tested(a * b, a, b);
}
double Div(double a, double b) {
    // The zero divisor is tested first, so 0/0 fails as a division by zero rather than as an
    // invalid operation.
    if (b == 0) Fail(host::kDivByZero, "floating-point division by zero");
    return Tested(a / b, a, b);
}

float Single(double v) {
    const auto f = static_cast<float>(v);
    // A finite value too large for float, such as 1e39, fails here; NaN and infinite inputs pass
    // through unchanged.
    if (std::isfinite(v) && std::isinf(f)) Fail(host::kOverflow, "a number beyond the range of Single");
    return f;
}

std::int16_t Integer(std::int32_t v) {
    // For example, 40000 fails, while -32768 and 32767 fit.
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        Fail(host::kOverflow, "a number beyond the range of Integer");
    return static_cast<std::int16_t>(v);
}

float Sendable(float v) {
    if (std::isnan(v)) Fail(host::kInvalidOp, "a value that is not a number cannot be sent to the device");
    if (std::isinf(v)) Fail(host::kOverflow, "an infinite value cannot be sent to the device");
    return v;
}

int Compare(double a, double b) {
    // Any NaN operand fails before the comparison is made; this is how CutoffBounds ends a body
    // whose limit is not a number.
    if (std::isnan(a) || std::isnan(b)) Fail(host::kInvalidOp, "invalid floating-point comparison");
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace checked

void UnattendedLoop::Pass(std::string_view why) {
    // The count is raised before the test, so passes 1 through 100 return, and the 101st in a row
    // without the operator fails.
    if (++passes_ <= kMaxPasses) return;
    const std::string sent =
        "command " + std::to_string(command_) + " sent " + std::to_string(kMaxPasses) + " times in a row";
    if (why.empty()) Fail(host::kFail, sent + " without the answer the method waits for");
    Fail(host::kFail, sent + ": " + std::string(why));
}

void UnattendedLoop::OperatorAsked() {
    // Resetting to 0 makes the next Pass count 1 again.
    passes_ = 0;
}

}  // namespace methods
