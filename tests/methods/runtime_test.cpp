// The method runtime: the start and the end of a body, the locals collection, prompt ids, the
// abort check with its two passes and nested abort methods, the response checks, the trim
// response table, checked arithmetic and bounded loops; and a failure at every host call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "methods/calls.h"
#include "methods/fixture.h"
#include "methods/method_runtime.h"
#include "methods/methods.h"

namespace methods_test {
namespace {

// Zero trim from end to end with the write protection off and every command accepted: every
// host call in order, as the method runtime and the zero trim procedure make them.
TEST(ZeroTrim, TheWholeRunAsTheHostSeesIt) {
    MethodHost m;
    const auto o = m.Run("zero_trim");
    ASSERT_FALSE(o.failure) << o.failure->Text();

    std::vector<std::string> want = {
        // The start: status byte array, context, method presets.
        "create ByteArray -> ByteArray#1",
        "ByteArray#1 IByteArray.Size = 3:Long",
        "ComponentModel IComponentModel.GetMethodContext(Method#1, \"zero_trim\") -> MethodContext#1",
        kContext + "SetStatusHandling(255:Byte, 0:Long)",
        kContext + "SetResponseCodeHandling(0:Long)",
        kContext + "SetXmtrStatusHandling(255:Byte, 0:Long)",
        kContext + "SetXmtrResponseCodeHandling(0:Long)",
        kContext + "AddAbortMethod(\"method_cancelled\") -> True",
    };
    Append(want, StatusLocals(1));
    Append(want, {
                     kContext + "Acknowledge(\"Warning - Loop should be removed from automatic control.\", "
                                "0:Integer) -> 0:Long",
                     kContext + "Aborted -> False",
                     kContext + "RemoveAbortMethod(\"method_cancelled\") -> True",
                     kContext + "AddAbortMethod(\"return_to_auto\") -> True",
                     // The write-protect check.
                     kContext + "Send(15:Long, ByteArray#1) -> 0:Long",
                     kContext + "Aborted -> False",
                     "ByteArray#1 IByteArray.Item(0:Long) -> 0:Byte",
                     kContext + "GetIntValue(\"write_protect\") -> 0:Integer",
                 });
    int collection = 2;
    for (const char* text :
         {"Warning - This will affect sensor calibration.", "Apply 0 input to sensor.", "Sensor input stabilizing."}) {
        Append(want, StatusLocals(collection++));
        Append(want, {kContext + "Acknowledge(\"" + text + "\", 0:Integer) -> 0:Long", kContext + "Aborted -> False"});
    }
    Append(want, {
                     kContext + "PutFloatValue(\"pressure_lower_trim_point\", 0:Single) -> True",
                     kContext + "Send(131:Long, ByteArray#1) -> 0:Long",
                     kContext + "Aborted -> False",
                     "ByteArray#1 IByteArray.Item(0:Long) -> 0:Byte",
                     kContext + "Send(128:Long, ByteArray#1) -> 0:Long",
                     kContext + "Aborted -> False",
                     "ByteArray#1 IByteArray.Item(0:Long) -> 0:Byte",
                 });
    Append(want, StatusLocals(5));
    Append(want, {kContext + "Delay(3:Long, \"Zero Trim Succeded.\", 0:Integer)", kContext + "Aborted -> False",
                  kContext + "RemoveAllAbortMethods"});
    Append(want, StatusLocals(6));
    Append(want, {kContext + "Acknowledge(\"Note - Loop may be returned to automatic control.\", 0:Integer) -> 0:Long",
                  kContext + "Aborted -> False"});
    EXPECT_THAT(o.calls, ElementsAreArray(want));
}

// "method_complete" aborted at its one prompt while the host lists these abort methods.
Outcome MethodCompleteAbortedWith(MethodHost& m, std::initializer_list<const char*> names) {
    ListAbortMethods(m, names);
    m.Script().abortAtPrompt = 1;
    return m.Run("method_complete");
}

// An abort at the one prompt of "method_complete" with two methods on the list: the first pass
// runs both, in list order, each in a context of its own with the aborted method's Obj and
// InAbort true; the second pass asks the kernel for both; then the body ends, with no failure.
TEST(AbortCheck, RunsTheListInOrderNestedThenAsksTheKernelForEach) {
    MethodHost m;
    const auto o = MethodCompleteAbortedWith(m, {"method_cancelled", "return_to_auto"});
    ASSERT_FALSE(o.failure);
    const std::string cm = "ComponentModel IComponentModel.";
    const std::string ctx2 = "MethodContext#2 IMethodBuiltins.", ctx3 = "MethodContext#3 IMethodBuiltins.";
    EXPECT_THAT(
        o.calls,
        ElementsAre(cm + "GetMethodContext(Method#1, \"method_complete\") -> MethodContext#1",
                    "create KeyedCollection -> KeyedCollection#1", kContext + "Locals = KeyedCollection#1",
                    kContext + "Delay(1:Long, \"Method Complete\", 0:Integer) -- cancelled: prompt 1 is the script's "
                    "abort point",
                    kContext + "Aborted -> True",
                    kContext + "AbortMethods -> [ItemRef#1, ItemRef#2]",
                    // First pass, first entry: looked up, named, run nested.
                    cm + "Items -> Items", "Items IDDItems.Item(ItemRef#1) -> Method#2",
                    "Method#2 IDDItem.AsMethod -> Method#2", "ItemRef#1 IItemRef.Name -> \"method_cancelled\"",
                    cm + "GetMethodContext(Method#1, \"method_cancelled\") -> MethodContext#2",
                    "create KeyedCollection -> KeyedCollection#2", ctx2 + "Locals = KeyedCollection#2",
                    ctx2 + "Acknowledge(\"Method Cancelled.\", 0:Integer) -> 0:Long", ctx2 + "Aborted -> True",
                    // Second entry.
                    cm + "Items -> Items", "Items IDDItems.Item(ItemRef#2) -> Method#3",
                    "Method#3 IDDItem.AsMethod -> Method#3", "ItemRef#2 IItemRef.Name -> \"return_to_auto\"",
                    cm + "GetMethodContext(Method#1, \"return_to_auto\") -> MethodContext#3",
                    "create KeyedCollection -> KeyedCollection#3", ctx3 + "Locals = KeyedCollection#3",
                    ctx3 + "Acknowledge(\"Note - Loop may be returned to automatic control.\", 0:Integer) -> 0:Long",
                    ctx3 + "Aborted -> True",
                    // Second pass.
                    kContext + "AbortMethods -> [ItemRef#1, ItemRef#2]",
                    "Kernel IKernel.GetMethod(ItemRef#1) -> Method#2",
                    "Kernel IKernel.GetMethod(ItemRef#2) -> Method#3"));
}

// Whether an abort check ends the body: any non-zero Aborted counts, any non-zero InAbort keeps
// the body going, and an empty list ends it with nothing run.
TEST(AbortCheck, AnyNonZeroValueCountsAsTrue) {
    struct Case {
        const char* method;  // aborted at its first warning
        host::Bool16 abortedValue;
        host::Bool16 inAbort;
        std::vector<std::string> abortMethods;
        std::vector<std::string> sends;
    };
    const Case cases[] = {
        {"zero_trim", host::kTrue, host::kFalse, {"method_cancelled"}, {}},
        {"zero_trim", 1, host::kFalse, {"method_cancelled"}, {}},
        {"zero_trim", host::kTrue, 2, {}, {"15", "131", "128"}},
        // Nothing on the list yet: nothing runs, and the body ends.
        {"device_master_reset", host::kTrue, host::kFalse, {}, {}},
    };
    for (const auto& c : cases) {
        MethodHost m;
        m.Script().abortedValue = c.abortedValue;
        m.Script().abortAtCall = memhost::MethodScript::AbortPoint{"Acknowledge", 1};
        const auto o = m.Run(c.method, c.inAbort);
        EXPECT_FALSE(o.failure);
        EXPECT_EQ(o.abortMethods, c.abortMethods) << c.method << " " << c.abortedValue << " " << c.inAbort;
        EXPECT_EQ(o.sends, c.sends) << c.method << " " << c.abortedValue << " " << c.inAbort;
    }
}

// InAbort true: every step runs, each ProcessAbort included, and no abort method runs.
TEST(AbortCheck, InAnAbortMethodEveryStepRuns) {
    MethodHost m;
    m.Script().responses[131] = {9};
    const auto o = m.Run("zero_trim", host::kTrue);
    EXPECT_FALSE(o.failure);
    EXPECT_TRUE(o.aborted);
    EXPECT_TRUE(o.abortMethods.empty());
    EXPECT_THAT(o.sends, ElementsAre("15", "131", "128"));
    EXPECT_THAT(o.shown, ElementsAre(HasSubstr("Warning - Loop"), HasSubstr("sensor calibration"), HasSubstr("Apply 0"),
                                     HasSubstr("stabilizing"), "Acknowledge: Value was too high.",
                                     "Delay: Zero Trim Succeded.", HasSubstr("Note - Loop")));
}

// An entry that the host's container cannot find ends the body with a failure; nothing runs.
TEST(AbortCheck, AnEntryOfNoRegisteredMethodIsAFailure) {
    MethodHost m;
    const auto o = MethodCompleteAbortedWith(m, {"no_such_method", "return_to_auto"});
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->Code(), host::kNoObject);
    EXPECT_TRUE(o.abortMethods.empty());
}

// The trim response table after command 131: each code it holds has its message, any other code
// goes to DisplayResponseStatus with command 131; either way ProcessAbort ends the run through
// "return_to_auto", and command 128 is not sent.
TEST(TrimResponse, EachCodeOfTheTableAndAnyOther) {
    const std::pair<std::uint8_t, std::string> cases[] = {
        {3, "Acknowledge: Passed parameter too large."}, {4, "Acknowledge: Passed parameter too small."},
        {9, "Acknowledge: Value was too high."},         {10, "Acknowledge: Value was too low."},
        {11, "Acknowledge: Excess correction."},         {14, "Acknowledge: Span too small."},
        {8, "Response of command 131: code 8"},
    };
    for (const auto& [code, shown] : cases) {
        MethodHost m;
        m.Script().responses[131] = {code};
        const auto o = m.Run("zero_trim");
        EXPECT_FALSE(o.failure);
        EXPECT_THAT(o.sends, ElementsAre("15", "131")) << int(code);
        EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto")) << int(code);
        // The message, then the loop note of "return_to_auto".
        ASSERT_GE(o.shown.size(), 2u);
        EXPECT_EQ(o.shown[o.shown.size() - 2], shown);
        const bool displayed = std::any_of(o.calls.begin(), o.calls.end(), [](const std::string& l) {
            return l.find("DisplayResponseStatus") != std::string::npos;
        });
        EXPECT_EQ(displayed, code == 8) << int(code);
        EXPECT_THAT(o.calls, testing::Contains(kContext + "ProcessAbort"));
    }
}

// A failure of any host call of a zero-trim run on the road through the abort method after a
// refused trim ends the run with that failure: no call after it. (The fault sweep of the whole
// device fails each call of the main road.)
TEST(ZeroTrim, AFailureAtEveryHostCallEndsTheRun) {
    ExpectEachFailingCallEndsTheRun(
        [&](std::size_t n) {
            MethodHost m;
            m.Script().responses[131] = {5};
            if (n) m.h.Log().FailAt(n);
            return m.Run("zero_trim");
        },
        40);
}

// A context that does not answer both interfaces fails the body before any of its operations.
TEST(Start, AContextWithoutTheBuiltinInterfacesFailsTheBody) {
    struct NoBuiltins final : host::IComponentModel {
        explicit NoBuiltins(MethodHost& m) : m(m) {}
        Ptr<host::IDDItems> Items() override { return m.h.ComponentModel()->Items(); }
        Ptr<host::IErrorLog> ErrorLog() override { return m.h.ComponentModel()->ErrorLog(); }
        host::Object GetMethodContext(const Ptr<host::IDDItem>&, const std::string&) override {
            return m.h.New<memhost::ByteArray>("ByteArray");
        }
        MethodHost& m;
    };
    MethodHost m;
    std::string name = "zero_trim";
    auto obj = m.Item(name);
    host::Bool16 inAbort = host::kFalse;
    try {
        methods::ExecuteMethodBody_zero_trim(m.h.Kernel(), std::make_shared<NoBuiltins>(m), name, obj, inAbort);
        ADD_FAILURE() << "no failure";
    } catch (const host::Failure& f) {
        EXPECT_EQ(f.Code(), host::kNoInterface);
    }
    EXPECT_THAT(m.h.Log().Lines(), ElementsAre(HasSubstr("create ByteArray"), HasSubstr("IByteArray.Size = 3")));
}

// ---- MethodRun as a body of another subsystem uses it --------------------------------------------

// A body of its own on the runtime: the locals of every kind, prompts with and without ids.
struct Probe {
    MethodHost m;
    std::string name = "probe";
    Ptr<host::IDDItem> obj = m.h.New<memhost::Method>("Method");
    host::Bool16 inAbort = host::kFalse;

    void Run(const methods::Frame& frame, const std::function<void(methods::MethodRun&)>& procedure) {
        methods::RunBody(m.h.Kernel(), m.h.ComponentModel(), name, obj, inAbort, frame, procedure);
    }
    std::vector<std::string> Lines() { return memhost::Renumber(m.h.Log().Lines()); }
};

// Each entry holds its local's value when the collection is built; the id array goes to a prompt
// by reference where the text has a numbered placeholder, and a value reaches a local only
// through GetLocalVarValue.
TEST(MethodRun, LocalsAndIdsOfEveryKind) {
    Probe p;
    p.m.Script().ids = {{"pressure_units", 7}};
    p.m.Script().answers = {Variant::Double(2.5)};
    float fLow = 4.0f;
    std::int32_t choice = 3;
    p.Run({.ids = 2, .idsName = "ids", .status = true}, [&](methods::MethodRun& run) {
        run.Declare({methods::Local::Status(), {"choice", choice}, {"fLow", fLow}, methods::Local::Ids()});
        run.Acknowledge("Low %{fLow}");
        run.StoreItemId(1, "pressure_units");
        choice = 9;
        run.GetLocalVarValue("Value in %[.3f]{1}:", fLow);
    });
    EXPECT_FLOAT_EQ(fLow, 2.5f);
    const auto lines = p.Lines();
    EXPECT_THAT(lines, testing::IsSupersetOf({
                           "KeyedCollection#1 KeyedCollection.Add(ByteArray#1:Object, \"status\")",
                           "KeyedCollection#1 KeyedCollection.Add(3:Long, \"choice\")",
                           "KeyedCollection#1 KeyedCollection.Add(4:Single, \"fLow\")",
                           "KeyedCollection#1 KeyedCollection.Add([0,0]:Long(), \"ids\")",
                           "MethodContext#1 IMethodBuiltins.Acknowledge(\"Low %{fLow}\", 0:Integer) -> 0:Long",
                           "MethodContext#1 IMethodBuiltins.GetItemId(\"pressure_units\") -> 7:Integer",
                           "KeyedCollection#2 KeyedCollection.Add(9:Long, \"choice\")",
                           "KeyedCollection#2 KeyedCollection.Add([0,7]:Long(), \"ids\")",
                           "MethodContext#1 IMethodBuiltins.GetLocalVarValue(\"Value in %[.3f]{1}:\", [0,7]:Long(), "
                           "4:Single) -> 0:Long -- answered 2.5",
                       }));
    EXPECT_EQ(p.m.h.Session().shown.front(), "Acknowledge: Low 4");
}

// Mistakes a body can make end it with a failure, not with a wrong call to the host.
TEST(MethodRun, AnElementOutsideTheIdArrayOrALocalTheBodyLacksFails) {
    const std::function<void(methods::MethodRun&)> mistakes[] = {
        [](methods::MethodRun& run) { run.StoreItemId(1, "loopCurrent"); },
        [](methods::MethodRun& run) { run.Declare({methods::Local::Status()}); },
        [](methods::MethodRun& run) { run.Acknowledge("Value %{0}"); },
        [](methods::MethodRun& run) { run.Send(15); },
    };
    for (const auto& mistake : mistakes) {
        Probe p;
        p.m.h.Log().Clear();
        EXPECT_THROW(p.Run({.ids = 0},
                           [&](methods::MethodRun& run) {
                               p.m.h.Log().Clear();
                               mistake(run);
                           }),
                     host::Failure);
        EXPECT_THAT(p.Lines(), testing::IsEmpty());
    }
}

TEST(MethodRun, LinesAreJoinedByCarriageReturnAndLineFeed) {
    EXPECT_EQ(methods::Lines({"A", "", "B"}), "A\r\n\r\nB");
    EXPECT_EQ(methods::Lines({"A"}), "A");
}

TEST(CheckedArithmetic, FailuresFromFiniteOperandsAndNarrowings) {
    namespace c = methods::checked;
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::pair<std::function<void()>, std::int32_t> failing[] = {
        {[] { c::Add(kMax, kMax); }, host::kOverflow},
        {[] { c::Sub(-kMax, kMax); }, host::kOverflow},
        {[] { c::Mul(kMax, 2); }, host::kOverflow},
        {[] { c::Div(16, 0); }, host::kDivByZero},
        {[] { c::Div(0, 0); }, host::kDivByZero},
        {[] { c::Div(1, 1e-320); }, host::kOverflow},
        {[] { c::Single(1e39); }, host::kOverflow},
        {[] { c::Integer(32768); }, host::kOverflow},
        {[] { c::Integer(-32769); }, host::kOverflow},
        {[] { c::Sendable(std::numeric_limits<float>::infinity()); }, host::kOverflow},
        {[] { c::Sendable(std::numeric_limits<float>::quiet_NaN()); }, host::kInvalidOp},
        {[] { c::Compare(kNaN, 0); }, host::kInvalidOp},
    };
    for (const auto& [f, code] : failing) {
        try {
            f();
            ADD_FAILURE() << "no failure for code " << code;
        } catch (const methods::CheckFailure& e) {
            EXPECT_EQ(e.Code(), code);
        }
    }
    // Results that pass: non-finite operands carry through, a narrowing that fits rounds.
    EXPECT_TRUE(std::isnan(c::Add(kNaN, 1)));
    EXPECT_EQ(c::Single(3.4e38), 3.4e38f);
    EXPECT_TRUE(std::isnan(c::Single(kNaN)));
    EXPECT_EQ(c::Integer(-32768), -32768);
    EXPECT_EQ(c::Compare(1, 2), -1);
    EXPECT_EQ(c::Div(16, -100), -0.16);
}

TEST(UnattendedLoop, EndsAfterItsBoundUnlessTheOperatorWasAsked) {
    methods::UnattendedLoop loop(38);
    for (int n = 0; n < methods::UnattendedLoop::kMaxPasses; ++n) loop.Pass();
    loop.OperatorAsked();
    for (int n = 0; n < methods::UnattendedLoop::kMaxPasses; ++n) loop.Pass();
    try {
        loop.Pass();
        ADD_FAILURE() << "no failure";
    } catch (const methods::CheckFailure& e) {
        EXPECT_THAT(e.Text(), HasSubstr("command 38 sent 100 times"));
    }
}

}  // namespace
}  // namespace methods_test
