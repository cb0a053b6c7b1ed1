// Scripted runs of the bodies of calibration, trim, reset, loop test, rerange, configuration,
// alerts, the scaled variable and the unit changes: each body's main road, a refusal at each of
// its sends, write protection, and an abort at each of its prompts, with the commands sent and
// the abort methods run. Then what is particular to single bodies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "commands/fixture.h"
#include "methods/calls.h"
#include "methods/fixture.h"
#include "methods/roads.h"

namespace methods_test {
namespace {

struct Step {
    bool prompt = false;
    std::string command;  // as Outcome::sends has it
    int number = 0;       // the command number
    bool unchecked = false;
    bool goesOn = false;
    std::vector<std::string> abortMethods;
};

std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string part; std::getline(in, part, by);)
        if (!part.empty()) out.push_back(part);
    return out;
}

std::vector<Step> Steps(const char* road) {
    std::vector<Step> out;
    for (const auto& token : Split(road, ' ')) {
        Step s;
        s.prompt = token[0] == 'P';
        if (token[0] == 'T' || token[0] == 'C') {
            s.number = std::stoi(token.substr(1));
            s.command = (token[0] == 'T' ? "SendTrans " : "SendCommand ") + token.substr(1);
            s.unchecked = s.goesOn = true;
            out.push_back(s);
            continue;
        }
        const auto mark = token.find_first_of(":~-");
        if (!s.prompt) {
            s.command = token.substr(1, mark - 1);
            s.number = std::stoi(s.command);
        }
        s.unchecked = token[mark] == '-';
        s.goesOn = token[mark] == '~' || s.unchecked;
        if (!s.goesOn) s.abortMethods = Split(token.substr(mark + 1), ',');
        out.push_back(s);
    }
    return out;
}

std::vector<std::string> SendsOf(const std::vector<Step>& steps, std::size_t upTo) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < upTo && i < steps.size(); ++i)
        if (!steps[i].prompt) out.push_back(steps[i].command);
    return out;
}

TEST(Bodies, TheMainRoad) {
    for (const auto& r : Roads()) {
        MethodHost m;
        Prepare(m.h, r);
        const auto steps = Steps(r.steps);
        const auto o = m.Run(r.method);
        EXPECT_FALSE(o.failure) << r.method << ": " << o.failure->Text();
        EXPECT_EQ(o.sends, SendsOf(steps, steps.size())) << r.method;
        EXPECT_EQ(o.abortMethods, r.endsWith) << r.method;
        EXPECT_EQ(o.aborted, !r.endsWith.empty()) << r.method;
        EXPECT_TRUE(m.Script().answers.empty()) << r.method << ": answers left";
    }
}

TEST(Bodies, AnAbortAtEachPrompt) {
    for (const auto& r : Roads()) {
        const auto steps = Steps(r.steps);
        int prompt = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!steps[i].prompt) continue;
            MethodHost m;
            Prepare(m.h, r);
            m.Script().abortAtPrompt = ++prompt;
            const auto o = m.Run(r.method);
            const std::string where = std::string(r.method) + " prompt " + std::to_string(prompt);
            EXPECT_FALSE(o.failure) << where;
            EXPECT_EQ(o.sends, SendsOf(steps, i)) << where;
            EXPECT_EQ(o.abortMethods, steps[i].abortMethods) << where;
        }
    }
}

TEST(Bodies, ANonZeroCodeAtEachSend) {
    for (const auto& r : Roads()) {
        const auto steps = Steps(r.steps);
        std::map<std::string, int> seen;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].prompt) continue;
            MethodHost m;
            Prepare(m.h, r);
            auto& codes = m.Script().responses[steps[i].number];
            codes.assign(static_cast<std::size_t>(seen[steps[i].command]++), 0);
            codes.push_back(1);
            const auto o = m.Run(r.method);
            const std::string where = std::string(r.method) + " send " + std::to_string(i);
            EXPECT_FALSE(o.failure) << where;
            const std::string response = "Response of command " + std::to_string(steps[i].number) + ": code 1";
            if (steps[i].unchecked) {
                EXPECT_THAT(o.shown, testing::Not(testing::Contains(response))) << where;
            } else {
                EXPECT_THAT(o.shown, testing::Contains(response)) << where;
            }
            if (steps[i].goesOn) {
                EXPECT_EQ(o.sends, SendsOf(steps, steps.size())) << where;
                EXPECT_EQ(o.abortMethods, r.endsWith) << where;
            } else {
                EXPECT_EQ(o.sends, SendsOf(steps, i + 1)) << where;
                EXPECT_EQ(o.abortMethods, steps[i].abortMethods) << where;
            }
        }
    }
}

// Only 1 stops a body: 0 and 2 let it go on.
TEST(Bodies, WriteProtection) {
    for (const auto& r : Roads()) {
        if (!r.writeProtected) continue;
        for (int value : {1, 0, 2}) {
            MethodHost m;
            Prepare(m.h, r);
            m.Set("write_protect", Variant::Integer(static_cast<std::int16_t>(value)));
            const auto o = m.Run(r.method);
            const auto steps = Steps(r.steps);
            if (value == 1) {
                EXPECT_THAT(o.sends, ElementsAre("15")) << r.method;
                EXPECT_EQ(o.abortMethods, Split(r.writeProtected, ',')) << r.method;
                EXPECT_THAT(o.shown, testing::Contains(HasSubstr("The security switch is currently enabled.")))
                    << r.method;
            } else {
                EXPECT_EQ(o.sends, SendsOf(steps, steps.size())) << r.method;
            }
        }
    }
}

// ---- what is particular to single bodies -------------------------------------------------------

TEST(AbortMethods, ReturnToAutoAnalogOutputReleasesTheOutputEvenWhenTheRunIsAborted) {
    MethodHost m;
    m.Script().abortAtPrompt = 1;
    auto o = m.Run("return_to_auto_analog_output", host::kTrue);
    EXPECT_THAT(o.sends, ElementsAre("40"));
    EXPECT_THAT(o.calls, testing::Contains(HasSubstr("AssignFloat(\"loopCurrent\", 0:Single)")));
    EXPECT_EQ(o.shown.back(), "Acknowledge: Note - Loop may be returned to automatic control.");

    MethodHost aborted;
    aborted.Script().abortAtPrompt = 1;
    o = aborted.Run("return_to_auto_analog_output");
    EXPECT_THAT(o.sends, IsEmpty());
    EXPECT_THAT(o.calls, testing::Not(testing::Contains(HasSubstr("AssignFloat"))));
}

TEST(SensorTrims, EachWritesItsOwnTrimPointAndSendsItsOwnCommand) {
    for (const auto& [method, mine, other] :
         {std::tuple{"lower_trim", "pressure_lower_trim_point", "pressure_upper_trim_point"},
          std::tuple{"upper_trim", "pressure_upper_trim_point", "pressure_lower_trim_point"}}) {
        MethodHost m;
        m.Script().answers = {Variant::Integer(12), Variant::Double(10.5)};
        m.Script().ids = {{"pressure_trim_units", 21}};
        const auto o = m.Run(method);
        EXPECT_EQ(m.h.Value(mine), Variant::Single(10.5f)) << method;
        EXPECT_TRUE(m.h.Value(other).IsEmpty()) << method;
        EXPECT_EQ(m.h.Value("pressure_trim_units"), Variant::Integer(12)) << method;
        // The applied-value prompt opens with trim_point 0 and shows the chosen units by id.
        EXPECT_THAT(o.calls, testing::Contains("MethodContext#1 IMethodBuiltins.GetLocalVarValue(\"Enter applied "
                                               "pressure value in %{0}:\", [21]:Long(), 0:Single) -> 0:Long -- "
                                               "answered 10.5"));
        EXPECT_THAT(o.calls, testing::Contains(HasSubstr("KeyedCollection.Add(0:Single, \"trim_point\")")));
        EXPECT_EQ(o.shown.back(), "Acknowledge: Note - Loop may be returned to automatic control.");
    }
}

// An abort reported after GetItemId ends the body before the applied value is asked for.
TEST(SensorTrims, AnAbortAfterGetItemIdEndsTheBody) {
    MethodHost m;
    m.Script().answers = {Variant::Integer(12)};
    m.Script().abortAtCall = memhost::MethodScript::AbortPoint{"GetItemId", 1};
    const auto o = m.Run("lower_trim");
    EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto"));
    EXPECT_THAT(o.calls, testing::Not(testing::Contains(HasSubstr("GetLocalVarValue"))));
    EXPECT_THAT(o.sends, ElementsAre("15"));
}

TEST(FactoryTrimRecall, TheChoiceSetsTheLocationAndTheCommands) {
    struct Case {
        std::int32_t choice;
        std::int16_t location;
        std::vector<std::string> sends;
    };
    for (const auto& c : {Case{0, 0, {"15", "138", "128"}}, Case{1, 128, {"15", "138"}}, Case{7, 128, {"15", "138"}}}) {
        MethodHost m;
        m.Script().anyAnswer = true;  // a host may hand back a position beyond the list
        m.Script().answers = {Variant::Long(c.choice)};
        const auto o = m.Run("factory_trim_recall_method");
        EXPECT_EQ(o.sends, c.sends) << c.choice;
        EXPECT_EQ(m.h.Value("factory_trim_recall_location"), Variant::Integer(c.location)) << c.choice;
        // "choice" is stored after the abort check: the selection list's own collection shows 0.
        EXPECT_THAT(o.calls, testing::Contains("KeyedCollection#2 KeyedCollection.Add(0:Long, \"choice\")"));
    }
}

TEST(DeviceMasterReset, NoResponseHandlingAfterTheSendAndARefusalInAnAbortMethod) {
    MethodHost m;
    m.Script().responses[42] = {16};
    const auto o = m.Run("device_master_reset", host::kTrue);
    std::vector<std::string> tail;
    for (const auto& l : o.calls)
        if (l.find("Send(42") != std::string::npos || !tail.empty()) tail.push_back(l);
    ASSERT_GE(tail.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(tail.begin(), tail.begin() + 6),
                ElementsAre(HasSubstr("Send(42:Long"), HasSubstr("Aborted"),
                            "MethodContext#1 IMethodBuiltins.SetNoResponseHandling(2:Long)",
                            HasSubstr("Item(0:Long) -> 16:Byte"), HasSubstr("Item(0:Long) -> 16:Byte"),
                            "MethodContext#1 IMethodBuiltins.DisplayResponseStatus(42:Long, 16:Integer)"));
    EXPECT_THAT(o.calls, testing::Contains("MethodContext#1 IMethodBuiltins.ProcessAbort"));
    EXPECT_THAT(o.shown, ElementsAre(HasSubstr("Warning - Loop"), HasSubstr("untill device begins"),
                                     "Response of command 42: code 16",
                                     "Delay: Device reset in progress. Please wait...", HasSubstr("Note - Loop")));
}

TEST(LoopTest, TheLevelOfEachChoice) {
    struct Case {
        std::vector<Variant> answers;
        std::int16_t alarmCode;
        std::vector<std::string> sends;
        std::vector<float> levels;  // loopCurrent at each command 40
    };
    const Case cases[] = {
        {{Variant::Long(0), Variant::Long(1), Variant::Long(4)}, 0, {"15", "40", "40"}, {4.0f, 20.0f}},
        {{Variant::Long(2), Variant::Long(4)}, 0, {"15", "142", "15", "40"}, {22.5f}},
        {{Variant::Long(2), Variant::Long(4)}, 1, {"15", "142", "15", "40"}, {3.75f}},
        {{Variant::Long(2), Variant::Long(4)}, 5, {"15", "142", "15", "40"}, {3.75f}},
        {{Variant::Long(3), Variant::Double(12.25), Variant::Long(4)}, 0, {"15", "40"}, {12.25f}},
        {{Variant::Long(4)}, 0, {"15"}, {}},
        {{Variant::Long(7)}, 0, {"15"}, {}},
    };
    for (const auto& c : cases) {
        MethodHost m;
        m.Script().anyAnswer = true;  // a host may hand back a position beyond the list
        m.Script().answers.assign(c.answers.begin(), c.answers.end());
        m.Set("loop_alarm_code", Variant::Integer(c.alarmCode));
        m.Set("high_alarm_level", Variant::Single(22.5f));
        m.Set("low_alarm_level", Variant::Single(3.75f));
        m.Set("loopCurrent", Variant::Single(8.0f));
        std::vector<float> levels;
        const auto o = m.Run("transmitter_loop_test");
        EXPECT_EQ(o.sends, c.sends);
        for (const auto& l : o.calls) {
            if (l.find("AssignFloat(\"loopCurrent\"") != std::string::npos ||
                l.find("PutFloatValue(\"loopCurrent\"") != std::string::npos) {
                if (l.find("MethodContext#1 ") == 0) levels.push_back(std::stof(l.substr(l.find(", ") + 2)));
            }
        }
        EXPECT_EQ(levels, c.levels);
        EXPECT_THAT(o.abortMethods, ElementsAre(c.levels.empty() ? "return_to_auto" : "return_to_auto_analog_output"));
    }
}

// "Other" hands the entry the present loop current; the confirmation shows loopCurrent by id.
TEST(LoopTest, OtherStartsFromThePresentLevelAndTheConfirmationShowsItById) {
    MethodHost m;
    m.Script().answers = {Variant::Long(3), Variant::Double(12.25), Variant::Long(4)};
    m.Script().ids = {{"loopCurrent", 30}};
    m.Set("loopCurrent", Variant::Single(8.0f));
    const auto o = m.Run("transmitter_loop_test");
    EXPECT_THAT(o.calls,
                testing::Contains(HasSubstr("GetLocalVarValue(\"Fix device output at:\", 0:Integer, 8:Single)")));
    EXPECT_THAT(o.calls, testing::Contains(HasSubstr("Acknowledge(\"Field device output fixed at %[.3f]{0}mA\", "
                                                     "[30]:Long()) -> 0:Long")));
    EXPECT_THAT(o.shown, testing::Contains("Acknowledge: Field device output fixed at 12.250mA"));
}

// With InAbort true, "End" goes on: command 40 with the unchanged level, the switch of the list,
// the confirmation, and a second ProcessAbort.
TEST(LoopTest, EndInAnAbortMethod) {
    MethodHost m;
    m.Script().answers = {Variant::Long(4)};
    const auto o = m.Run("transmitter_loop_test", host::kTrue);
    EXPECT_THAT(o.sends, ElementsAre("15", "40"));
    EXPECT_EQ(std::count(o.calls.begin(), o.calls.end(), "MethodContext#1 IMethodBuiltins.ProcessAbort"), 2);
    EXPECT_THAT(o.calls, testing::Contains(HasSubstr("AddAbortMethod(\"return_to_auto_analog_output\")")));
    EXPECT_THAT(o.abortMethods, IsEmpty());
}

// A level that cannot be sent (a host that hands the local an infinity) fails the run; once the
// output is fixed, only after the abort method has returned the output to normal.
TEST(LoopTest, ALevelThatCannotBeSent) {
    for (bool fixedBefore : {false, true}) {
        MethodHost m;
        m.Script().anyAnswer = true;
        if (fixedBefore) {
            m.Script().answers = {Variant::Long(0), Variant::Long(3), Variant::Double(1e39)};
        } else {
            m.Script().answers = {Variant::Long(3), Variant::Double(1e39)};
        }
        const auto o = m.Run("transmitter_loop_test");
        ASSERT_TRUE(o.failure);
        EXPECT_EQ(o.failure->Code(), host::kOverflow);
        EXPECT_EQ(o.abortMethods,
                  fixedBefore ? std::vector<std::string>{"return_to_auto_analog_output"} : std::vector<std::string>{});
        EXPECT_THAT(o.calls, testing::Not(testing::Contains(HasSubstr("PutFloatValue(\"loopCurrent\""))));
    }
}

// ---- applied rerange: the two references of its value prompt ------------------------------------

class Rerange : public ::testing::Test {
protected:
    Rerange() {
        using commands_test::Member;
        r.SetValue("primary_variable_code", Variant::Integer(0));
        r.SetElements("deviceVariables", {{0, Member{"", "devPressure", host::kCollectionKind}},
                                          {1, Member{"", "pressure_value", host::kVariableKind}}});
        r.SetMembers("devPressure", {{"DIGITAL_VALUE", "pressure_value", host::kVariableKind},
                                     {"DIGITAL_UNITS", "pressure_units", host::kVariableKind}});
        r.h.Script().ids = {{"pressure_value", 41}, {"pressure_units", 42}, {"!Nothing!", -1}};
    }
    Outcome Run(std::vector<Variant> answers, host::Bool16 inAbort = host::kFalse) {
        r.h.Script().answers.assign(answers.begin(), answers.end());
        r.h.Session() = memhost::MethodSession{};
        r.h.Log().Clear();
        std::string name = "applied_rerange";
        Ptr<host::IDDItem> obj = r.h.GetCore().Find(name, host::kMethodKind);
        Outcome o;
        try {
            r.model.ExecuteMethodBody(r.h.Kernel(), r.h.ComponentModel(), name, obj, inAbort);
        } catch (const host::Failure& f) {
            o.failure = f;
        }
        o.calls = r.h.Log().Lines();
        o.shown = r.h.Session().shown;
        return o;
    }
    commands_test::Registered r;
};

// Applied rerange from end to end, both references resolving, the write protection off and every
// command accepted: "4mA", "Set as 4mA value", then "20mA", "Leave as found". Every host call in
// order, as the method runtime and the rerange procedure make them.
TEST_F(Rerange, TheWholeRunAsTheHostSeesIt) {
    const auto o = Run({Variant::Long(0), Variant::Long(0), Variant::Long(1), Variant::Long(2)});
    ASSERT_FALSE(o.failure) << o.failure->Text();
    const auto tag = [](const auto& object) { return std::dynamic_pointer_cast<memhost::HostObject>(object)->Tag(); };
    const auto calls =
        memhost::Renumber(o.calls, {{tag(r.h.Kernel()), "Kernel"}, {tag(r.h.ComponentModel()), "ComponentModel"}});

    // The locals collection n: "status", "choice", "choice1" and "var_id" as they stand, then Locals.
    const auto locals = [](int n, int choice, int choice1, const std::string& ids) {
        const std::string c = "KeyedCollection#" + std::to_string(n);
        return std::vector<std::string>{
            "create KeyedCollection -> " + c,
            c + " KeyedCollection.Add(ByteArray#1:Object, \"status\")",
            c + " KeyedCollection.Add(" + std::to_string(choice) + ":Long, \"choice\")",
            c + " KeyedCollection.Add(" + std::to_string(choice1) + ":Long, \"choice1\")",
            c + " KeyedCollection.Add(" + ids + ":Long(), \"var_id\")",
            kContext + "Locals = " + c,
        };
    };
    // A send whose code is 0: its abort check and the one read of byte 0 by its response check.
    const auto accepted = [](int command) {
        return std::vector<std::string>{kContext + "Send(" + std::to_string(command) + ":Long, ByteArray#1) -> 0:Long",
                                        kContext + "Aborted -> False", "ByteArray#1 IByteArray.Item(0:Long) -> 0:Byte"};
    };
    // The method-body form of deviceVariables[primary_variable_code].MEMBER: the array's new item
    // reference, the index from the context, the element and its kind, the record, the member and
    // its kind, the member's reference fetched again for the name, the id and its abort check.
    const auto evaluation = [](const std::string& arrayRef, const std::string& member, const std::string& variable,
                               const std::string& memberRef, const std::string& name, int id) {
        return std::vector<std::string>{
            "create ItemRef -> " + arrayRef,
            arrayRef + " IItemRef.Init(\"deviceVariables\", 8:Long)",
            "Kernel IKernel.GetArray(" + arrayRef + ") -> ItemArray#1",
            kContext + "GetIntValue(\"primary_variable_code\") -> 0:Integer",
            "Kernel IKernel.GetArrayElement(ItemArray#1, 0:Integer) -> Collection#1",
            "Collection#1 IDDItem.Reference -> ItemRef#2",
            "ItemRef#2 IItemRef.Kind -> 9:Long",
            "Collection#1 IDDItem.AsCollection -> Collection#1",
            "Kernel IKernel.GetCollectionMember(Collection#1, \"" + member + "\":String) -> " + variable,
            variable + " IDDItem.Reference -> " + memberRef,
            memberRef + " IItemRef.Kind -> 0:Long",
            variable + " IDDItem.Reference -> " + memberRef,
            memberRef + " IItemRef.Name -> \"" + name + "\"",
            kContext + "GetItemId(\"" + name + "\") -> " + std::to_string(id) + ":Integer",
            kContext + "Aborted -> False",
        };
    };
    // A pass of the range loop up to the value menu, choice1 standing at 0: the range menu answered
    // with `choice` (`before` until then), the apply text, command 1, the value menu with its
    // options answered with `choice1` (the option `chosen`); the locals collections n, n+1 and n+2
    // before the prompts. The host notes the answer each menu took.
    const auto upToTheValueMenu = [&](int n, int before, int choice, const std::string& apply,
                                      const std::string& options, int choice1, const std::string& chosen) {
        auto lines = locals(n, before, 0, "[41,42]");
        Append(lines, {kContext + "SelectFromList(\"Select range value to set:\", 0:Integer, \"4mA;20mA;Exit\") -> " +
                           std::to_string(choice) + ":Long -- answered " + std::to_string(choice) +
                           (choice == 0 ? " (4mA)" : " (20mA)"),
                       kContext + "Aborted -> False"});
        Append(lines, locals(n + 1, choice, 0, "[41,42]"));
        Append(lines,
               {kContext + "Acknowledge(\"" + apply + "\", 0:Integer) -> 0:Long", kContext + "Aborted -> False"});
        Append(lines, accepted(1));
        Append(lines, locals(n + 2, choice, 0, "[41,42]"));
        Append(lines, {kContext + "SelectFromList(\"Current applied process value: %{0} %{1}\", [41,42]:Long(), \"" +
                           options + "\") -> " + std::to_string(choice1) + ":Long -- answered " +
                           std::to_string(choice1) + " (" + chosen + ")",
                       kContext + "Aborted -> False"});
        return lines;
    };

    // The start: status byte array, context, method presets.
    std::vector<std::string> want = Start("applied_rerange");
    Append(want, {kContext + "AddAbortMethod(\"method_cancelled\") -> True"});
    Append(want, locals(1, 0, 0, "[0,0]"));
    Append(want, LoopWarning());
    // The write-protect check.
    Append(want, accepted(15));
    Append(want, {kContext + "GetIntValue(\"write_protect\") -> 0:Integer"});
    // The two references, each evaluated afresh: var_id[0], then var_id[1].
    Append(want, evaluation("ItemRef#1", "DIGITAL_VALUE", "Variable#1", "ItemRef#3", "pressure_value", 41));
    Append(want, evaluation("ItemRef#4", "DIGITAL_UNITS", "Variable#2", "ItemRef#5", "pressure_units", 42));
    // The range loop, first pass: "4mA", "Set as 4mA value", then command 37 and command 15.
    Append(want,
           upToTheValueMenu(2, 0, 0, "Apply new 4mA input.", "Set as 4mA value; Read new value; Leave as found", 0,
                            "Set as 4mA value"));
    Append(want, accepted(37));
    Append(want, accepted(15));
    // Second pass: "20mA", "Leave as found": nothing is set, and the loop ends.
    Append(want,
           upToTheValueMenu(5, 0, 1, "Apply new 20mA input.", "Set as 20mA value; Read new value; Leave as found", 2,
                            "Leave as found"));
    // The abort list is cleared and the closing note shown.
    Append(want, {kContext + "RemoveAllAbortMethods"});
    Append(want, locals(8, 1, 2, "[41,42]"));
    Append(want, {kContext + "Acknowledge(\"Note - Loop may be returned to automatic control.\", 0:Integer) -> 0:Long",
                  kContext + "Aborted -> False"});
    EXPECT_THAT(calls, ElementsAreArray(want));
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

TEST_F(Rerange, TheValuePromptShowsThePrimaryVariablesValueAndUnit) {
    r.h.SetValue("pressure_value", Variant::Single(3.5f));
    r.h.SetValue("pressure_units", Variant::Integer(12));
    const auto o = Run({Variant::Long(0), Variant::Long(2)});
    EXPECT_FALSE(o.failure);
    EXPECT_THAT(o.calls, testing::Contains(HasSubstr("SelectFromList(\"Current applied process value: %{0} %{1}\", "
                                                     "[41,42]:Long(), \"Set as 4mA value; Read new value; Leave as "
                                                     "found\")")));
    EXPECT_THAT(o.shown, testing::Contains("SelectFromList: Current applied process value: 3.5 kPa [Set as 4mA value; "
                                           "Read new value; Leave as found]"));
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

TEST_F(Rerange, AReferenceThatDoesNotResolveIsReportedAndNamesNothing) {
    const std::string h5 =
        "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_H5.dd: ";
    struct Case {
        std::int16_t index;
        std::vector<std::pair<const char*, const char*>> members;  // of devPressure
        std::vector<std::string> lines;
        const char* ids;
    };
    const Case cases[] = {
        {5, {}, {}, "[-1,-1]"},
        {1,
         {},
         {h5 + "757, 50: reference must evaluate to collections",
          h5 + "758, 50: reference must evaluate to collections"},
         "[-1,-1]"},
        {0, {{"DIGITAL_VALUE", "pressure_value"}}, {h5 + "758, 86: reference evaluates to Nothing"}, "[41,-1]"},
        {0,
         {{"DIGITAL_VALUE", "pressure_value"}, {"DIGITAL_UNITS", "pressure_relation"}},
         {h5 + "758, 86: reference must evaluate to Variable"},
         "[41,-1]"},
    };
    for (const auto& c : cases) {
        r.SetValue("primary_variable_code", Variant::Integer(c.index));
        if (!c.members.empty()) {
            std::vector<commands_test::Member> members;
            for (const auto& [member, item] : c.members)
                members.push_back(
                    {member, item,
                     std::string(item) == "pressure_relation" ? host::kUnitRelationKind : host::kVariableKind});
            r.SetMembers("devPressure", members);
        }
        const std::size_t before = r.h.ErrorLines().size();
        const auto o = Run({Variant::Long(0), Variant::Long(2)});
        EXPECT_FALSE(o.failure);
        EXPECT_EQ(
            std::vector<std::string>(r.h.ErrorLines().begin() + static_cast<long>(before), r.h.ErrorLines().end()),
            c.lines)
            << c.index;
        EXPECT_THAT(o.calls, testing::Contains(HasSubstr(std::string("Current applied process value: %{0} %{1}\", ") +
                                                         c.ids + ":Long()")))
            << c.index;
    }
}

// "Exit" ends the run through ProcessAbort and "return_to_auto"; in an abort method the range
// menu comes back instead.
TEST_F(Rerange, Exit) {
    auto o = Run({Variant::Long(2)});
    EXPECT_EQ(o.shown.back(), "Acknowledge: Note - Loop may be returned to automatic control.");
    EXPECT_EQ(std::count_if(o.shown.begin(), o.shown.end(),
                            [](const std::string& s) { return s.starts_with("SelectFromList"); }),
              1);
    o = Run({Variant::Long(2), Variant::Long(0), Variant::Long(2)}, host::kTrue);
    EXPECT_EQ(std::count_if(o.shown.begin(), o.shown.end(),
                            [](const std::string& s) { return s.starts_with("SelectFromList: Select range"); }),
              2);
}

}  // namespace
}  // namespace methods_test
