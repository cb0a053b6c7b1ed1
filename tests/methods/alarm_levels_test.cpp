// The alarm and saturation levels: the scheme recognised in the device's levels, each choice
// against each recognised scheme with the order of the writes and the levels put, the
// confirmation with its tabs and ids, refused writes, and a failure at every host call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "methods/calls.h"
#include "methods/fixture.h"

namespace methods_test {
namespace {

const char* kMethod = "configure_alarm_and_saturation_method";

// High alarm, low alarm, high saturation, low saturation, in mA.
struct Levels {
    double highAlarm, lowAlarm, highSaturation, lowSaturation;
};
constexpr Levels kNamur{22.5, 3.6, 20.5, 3.8};
constexpr Levels kQuellmark{21.75, 3.75, 20.8, 3.9};
constexpr Levels kOther{22.0, 3.7, 20.6, 3.85};

constexpr std::int16_t kChooseNamur = 0, kChooseQuellmark = 1, kChooseOther = 2, kExit = 3;

// A device's levels, the operator's choice and, for OTHER, the four levels entered.
struct Scenario {
    const char* what;
    Levels device;
    std::int16_t choice;
    std::optional<Levels> entered;
};

// The device's levels held by the host as single-precision numbers (or, for the tolerance, as the
// doubles given); the answers: the choice, then the entries in the order the prompts ask, high
// alarm, high saturation, low saturation, low alarm.
struct AlarmRun {
    MethodHost m;
    explicit AlarmRun(const Scenario& s, bool doubles = false) : AlarmRun(s.device, s.choice, s.entered, doubles) {}
    AlarmRun(const Levels& device, std::int16_t choice, std::optional<Levels> entered = {}, bool doubles = false) {
        const auto put = [&](const char* name, double v) {
            m.Set(name, doubles ? Variant::Double(v) : Variant::Single(static_cast<float>(v)));
        };
        put("high_alarm_level", device.highAlarm);
        put("low_alarm_level", device.lowAlarm);
        put("high_saturation_level", device.highSaturation);
        put("low_saturation_level", device.lowSaturation);
        m.Script().answers = {Variant::Integer(choice)};
        if (entered) {
            for (double v : {entered->highAlarm, entered->highSaturation, entered->lowSaturation, entered->lowAlarm})
                m.Script().answers.push_back(Variant::Single(static_cast<float>(v)));
        }
    }
    Outcome Run(host::Bool16 inAbort = host::kFalse) { return m.Run(kMethod, inAbort); }
};

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.starts_with(start)) out.push_back(l);
    return out;
}

// The commands after command 142.
std::vector<std::string> Writes(const Outcome& o) {
    auto at = std::find(o.sends.begin(), o.sends.end(), "142");
    return at == o.sends.end() ? o.sends : std::vector<std::string>(at + 1, o.sends.end());
}

long ReadsAfter(const std::vector<std::string>& sequence, const std::string& from) {
    auto at = std::find(sequence.begin(), sequence.end(), from);
    return std::count_if(at, sequence.end(), [](const std::string& s) { return s.starts_with("GetFloatValue("); });
}

// Each level lies less than 0.0001 from its preset, on either side, or the scheme is not
// recognised (the levels here held as doubles); NAMUR is tested first and QUELLMARK only when NAMUR fails, each with
// eight reads.
TEST(AlarmLevels, TheSchemeInTheDevice) {
    struct Case {
        Levels device;
        const char* word;
        std::int16_t code;
        long reads;  // before the scheme is shown, the four starting values included
    };
    const Case cases[] = {
        {kNamur, "NAMUR", 0, 12},
        {kQuellmark, "QUELLMARK", 1, 20},
        {kOther, "OTHER", 2, 20},
        {{22.50009, 3.6, 20.5, 3.79991}, "NAMUR", 0, 12},
        {{22.50011, 3.6, 20.5, 3.8}, "OTHER", 2, 20},
        {{22.5, 3.59989, 20.5, 3.8}, "OTHER", 2, 20},
        {{21.75, 3.75, 20.80011, 3.9}, "OTHER", 2, 20},
        {{21.75, 3.75, 20.8, 3.89991}, "QUELLMARK", 1, 20},
    };
    for (const auto& c : cases) {
        AlarmRun r(c.device, kExit, {}, true);
        const auto o = r.Run();
        EXPECT_FALSE(o.failure);
        const auto s = Sequence(o);
        const auto shown = std::find(s.begin(), s.end(), "Acknowledge");  // the warning
        const auto scheme = std::find(shown + 1, s.end(), "Acknowledge");
        EXPECT_EQ(
            std::count_if(s.begin(), scheme, [](const std::string& x) { return x.starts_with("GetFloatValue("); }),
            c.reads)
            << c.word << " " << c.device.highAlarm;
        EXPECT_THAT(s, Contains("PutIntValue(\"alarm_saturation_type_ext_local\", " + std::to_string(c.code) + ")"));
        EXPECT_THAT(o.shown, Contains(std::string("Acknowledge: Current alarm and saturation settings: ") + c.word));
        // The choice opens with the recognised scheme in the variable; EXIT aborts before any write.
        EXPECT_THAT(o.shown, Contains("GetDevVarValue: Select alarm and saturation settings: "
                                      "[alarm_saturation_type_ext_local]"));
        EXPECT_EQ(Writes(o), std::vector<std::string>{});
        EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto"));
    }
}

// The order of the writes follows from the device's levels and the new ones; the presets are put
// as single-precision numbers, and nothing is written when nothing changed.
TEST(AlarmLevels, EachChoiceAgainstEachScheme) {
    struct Case {
        Scenario run;
        std::vector<std::string> writes;
        std::vector<std::string> puts;
        long reads;        // GetFloatValue from the choice on: the read-back and the order decision
        const char* word;  // of the confirmation; null: the run aborts at EXIT
    };
    const std::vector<std::string> namurPuts = {
        "PutFloatValue(\"high_alarm_level\", 22.5)", "PutFloatValue(\"low_alarm_level\", 3.6)",
        "PutFloatValue(\"high_saturation_level\", 20.5)", "PutFloatValue(\"low_saturation_level\", 3.8)"};
    const std::vector<std::string> quellmarkPuts = {
        "PutFloatValue(\"high_alarm_level\", 21.75)", "PutFloatValue(\"low_alarm_level\", 3.75)",
        "PutFloatValue(\"high_saturation_level\", 20.8)", "PutFloatValue(\"low_saturation_level\", 3.9)"};
    const std::vector<std::string> temporaryPuts = {
        "PutFloatValue(\"high_saturation_level\", 20.1)", "PutFloatValue(\"low_saturation_level\", 3.9)",
        "PutFloatValue(\"high_saturation_level\", 20.1)", "PutFloatValue(\"low_saturation_level\", 3.5)"};
    const Levels tight{20.2, 3.4, 20.1, 3.5};
    const Case cases[] = {
        {"NAMUR, NAMUR", kNamur, kChooseNamur, {}, {}, namurPuts, 4, "NAMUR"},
        {"NAMUR, QUELLMARK", kNamur, kChooseQuellmark, {}, {"144", "143"}, quellmarkPuts, 8, "QUELLMARK"},
        {"NAMUR, wider", kNamur, kChooseOther, Levels{23.0, 3.5, 21.0, 3.7}, {"143", "144"}, {}, 6, "OTHER"},
        {"NAMUR, EXIT", kNamur, kExit, {}, {}, {}, 0, nullptr},
        {"QUELLMARK, NAMUR", kQuellmark, kChooseNamur, {}, {"143", "144"}, namurPuts, 6, "NAMUR"},
        {"QUELLMARK, QUELLMARK", kQuellmark, kChooseQuellmark, {}, {}, quellmarkPuts, 4, "QUELLMARK"},
        {"QUELLMARK, tight", kQuellmark, kChooseOther, tight, {"144", "143", "144"}, temporaryPuts, 10, "OTHER"},
        {"QUELLMARK, EXIT", kQuellmark, kExit, {}, {}, {}, 0, nullptr},
        {"OTHER, NAMUR", kOther, kChooseNamur, {}, {"143", "144"}, namurPuts, 6, "NAMUR"},
        // 3.85 minus 0.1 lies below 3.75: the saturation levels go first.
        {"OTHER, QUELLMARK", kOther, kChooseQuellmark, {}, {"144", "143"}, quellmarkPuts, 8, "QUELLMARK"},
        {"OTHER, unchanged", kOther, kChooseOther, kOther, {}, {}, 4, "OTHER"},
        {"OTHER, EXIT", kOther, kExit, {}, {}, {}, 0, nullptr},
        {"NAMUR, tight", kNamur, kChooseOther, tight, {"144", "143", "144"}, temporaryPuts, 10, "OTHER"},
        {"NAMUR, high saturation 21",
         kNamur,
         kChooseOther,
         Levels{22.5, 3.6, 21.0, 3.8},
         {"143", "144"},
         {},
         6,
         "OTHER"},
        // 3.8 held in single precision, less 0.1, lies below 3.7 held in single precision.
        {"NAMUR, low alarm 3.7", kNamur, kChooseOther, Levels{22.5, 3.7, 20.5, 3.8}, {"144", "143"}, {}, 8, "OTHER"},
        // 3.5 less 0.1, narrowed, equals the low alarm 3.4.
        {"low alarm 3.4, tight", Levels{22.5, 3.4, 20.5, 3.8}, kChooseOther, tight, {"144", "143"}, {}, 8, "OTHER"},
    };
    for (const auto& c : cases) {
        AlarmRun r(c.run);
        const auto o = r.Run();
        EXPECT_FALSE(o.failure) << c.run.what;
        EXPECT_EQ(Writes(o), c.writes) << c.run.what;
        const auto s = Sequence(o);
        EXPECT_EQ(Matching(s, "PutFloatValue("), c.puts) << c.run.what;
        EXPECT_EQ(ReadsAfter(s, "GetDevVarValue(\"alarm_saturation_type_ext_local\")"), c.reads) << c.run.what;
        EXPECT_TRUE(r.m.Script().answers.empty()) << c.run.what;
        if (c.word) {
            EXPECT_THAT(o.shown, Contains(HasSubstr(std::string("Current saturation setting: ") + c.word + "\r\n")))
                << c.run.what;
            EXPECT_THAT(o.abortMethods, IsEmpty()) << c.run.what;
        } else {
            EXPECT_THAT(o.shown, Not(Contains(HasSubstr("Current saturation setting")))) << c.run.what;
            EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto")) << c.run.what;
        }
    }
}

// The confirmation: seven lines with their tabs, the four levels by item id in the order high
// alarm, high saturation, low saturation, low alarm, and the locals in their order with the ids.
TEST(AlarmLevels, TheConfirmation) {
    AlarmRun r(kNamur, kChooseQuellmark);
    r.m.Script().ids = {
        {"high_alarm_level", 11}, {"low_alarm_level", 12}, {"high_saturation_level", 13}, {"low_saturation_level", 14}};
    const auto o = r.Run();
    ASSERT_FALSE(o.failure);
    const std::string text =
        "Current saturation setting: QUELLMARK\r\n\r\nAlarm Levels sent:\r\nHigh Alarm:\t\t\t%[.4f]{1}mA\r\nHigh "
        "Saturation:\t\t%[.4f]{3}mA\r\nLow Saturation:\t\t%[.4f]{4}mA\r\nLow Alarm:\t\t\t%[.4f]{2}mA";
    EXPECT_THAT(o.calls, Contains("MethodContext#1 IMethodBuiltins.Acknowledge(" + host::Quote(text) +
                                  ", [0,11,12,13,14]:Long()) -> 0:Long"));
    EXPECT_THAT(o.shown,
                ElementsAre(HasSubstr("Warning - Loop"), "Acknowledge: Current alarm and saturation settings: NAMUR",
                            HasSubstr("Select alarm and saturation settings:"),
                            "Acknowledge: Current saturation setting: QUELLMARK\r\n\r\nAlarm Levels "
                            "sent:\r\nHigh Alarm:\t\t\t21.7500mA\r\nHigh Saturation:\t\t20.8000mA\r\nLow "
                            "Saturation:\t\t3.9000mA\r\nLow Alarm:\t\t\t3.7500mA",
                            "Acknowledge: Note - Loop may be returned to automatic control."));
    const auto s = Sequence(o);
    const auto ids = std::find(s.begin(), s.end(), "GetItemId(\"high_alarm_level\")");
    ASSERT_NE(ids, s.end());
    EXPECT_THAT(
        std::vector<std::string>(ids, s.end()),
        ElementsAre("GetItemId(\"high_alarm_level\")", "Aborted", "GetItemId(\"low_alarm_level\")", "Aborted",
                    "GetItemId(\"high_saturation_level\")", "Aborted", "GetItemId(\"low_saturation_level\")", "Aborted",
                    "Locals", "Acknowledge", "Aborted", "RemoveAllAbortMethods", "Locals", "Acknowledge", "Aborted"));
    // The last collection but one, handed over with the confirmation.
    std::vector<std::string> adds;
    for (const auto& l : o.calls)
        if (l.starts_with("KeyedCollection#4 KeyedCollection.Add(")) adds.push_back(l.substr(l.find("Add(")));
    EXPECT_THAT(adds, ElementsAre("Add(ByteArray#1:Object, \"status\")", "Add(0:Long, \"select\")",
                                  "Add([0,11,12,13,14]:Long(), \"ids\")", "Add(1:Long, \"iAlarmSatType\")",
                                  "Add(0:Long, \"is_error\")", "Add(22.5:Single, \"fHiAlarm\")",
                                  "Add(3.6:Single, \"fLoAlarm\")", "Add(20.5:Single, \"fHiSaturation\")",
                                  "Add(3.8:Single, \"fLoSaturation\")", "Add(0:Single, \"fHiSatTemp\")",
                                  "Add(0:Single, \"fLoSatTemp\")"));
}

// A refused write stops the writing, is shown, and aborts the method once: no item ids, no
// confirmation. In the temporary order a refused alarm write gives the device its own
// saturation levels back, so that the temporary ones do not stay in it.
TEST(AlarmLevels, ARefusedWrite) {
    struct Case {
        Scenario run;
        std::vector<std::uint8_t> codes143, codes144;
        std::vector<std::string> writes;
        std::vector<std::string> displayed;
        double highSaturation, lowSaturation;  // what the host holds at the end
    };
    const Levels tight{20.2, 3.4, 20.1, 3.5};
    const Case cases[] = {
        {"alarms first, 143 refused", kQuellmark, kChooseNamur, {}, {13}, {}, {"143"}, {"143: code 13"}, 20.5, 3.8},
        {"saturation first, 143 refused",
         kNamur,
         kChooseQuellmark,
         {},
         {9},
         {},
         {"144", "143"},
         {"143: code 9"},
         20.8,
         3.9},
        {"temporary, first 144 refused",
         kQuellmark,
         kChooseOther,
         tight,
         {},
         {11},
         {"144"},
         {"144: code 11"},
         20.1,
         3.9},
        {"temporary, 143 refused",
         kQuellmark,
         kChooseOther,
         tight,
         {28},
         {},
         {"144", "143", "144"},
         {"143: code 28"},
         20.8,
         3.9},
        {"temporary, 143 and the way back refused",
         kQuellmark,
         kChooseOther,
         tight,
         {28},
         {0, 70},
         {"144", "143", "144"},
         {"143: code 28", "144: code 70"},
         20.8,
         3.9},
        {"temporary, the new saturation refused",
         kQuellmark,
         kChooseOther,
         tight,
         {},
         {0, 9},
         {"144", "143", "144"},
         {"144: code 9"},
         20.1,
         3.5},
    };
    for (const auto& c : cases) {
        for (host::Bool16 inAbort : {host::kFalse, host::kTrue}) {
            AlarmRun r(c.run);
            r.m.Script().responses[143].assign(c.codes143.begin(), c.codes143.end());
            r.m.Script().responses[144].assign(c.codes144.begin(), c.codes144.end());
            const auto o = r.Run(inAbort);
            EXPECT_FALSE(o.failure) << c.run.what;
            EXPECT_EQ(Writes(o), c.writes) << c.run.what;
            std::vector<std::string> displayed;
            for (const auto& d : c.displayed) displayed.push_back("Response of command " + d);
            EXPECT_EQ(Matching(o.shown, "Response of command "), displayed) << c.run.what;
            EXPECT_EQ(r.m.h.Value("high_saturation_level"), Variant::Single(static_cast<float>(c.highSaturation)))
                << c.run.what;
            EXPECT_EQ(r.m.h.Value("low_saturation_level"), Variant::Single(static_cast<float>(c.lowSaturation)))
                << c.run.what;
            const auto s = Sequence(o);
            EXPECT_EQ(std::count(s.begin(), s.end(), "ProcessAbort"), 1) << c.run.what;
            EXPECT_THAT(s, Not(Contains(HasSubstr("GetItemId")))) << c.run.what;
            EXPECT_THAT(o.shown, Not(Contains(HasSubstr("Current saturation setting")))) << c.run.what;
            // The note comes from "return_to_auto", or in an abort method from the body itself.
            EXPECT_EQ(o.shown.back(), "Acknowledge: Note - Loop may be returned to automatic control.") << c.run.what;
            EXPECT_EQ(o.abortMethods, inAbort ? std::vector<std::string>{} : std::vector<std::string>{"return_to_auto"})
                << c.run.what;
            EXPECT_EQ(std::count(s.begin(), s.end(), "RemoveAllAbortMethods"), inAbort ? 1 : 0) << c.run.what;
        }
    }
}

// The way back in the temporary order: the device's own saturation levels, put and written
// right after the refused alarm write.
TEST(AlarmLevels, TheWayBackAfterARefusedAlarmWrite) {
    AlarmRun r(kQuellmark, kChooseOther, Levels{20.2, 3.4, 20.1, 3.5});
    r.m.Script().responses[143] = {28};
    const auto o = r.Run();
    const auto s = Sequence(o);
    const auto from = std::find(s.begin(), s.end(), "Send(143)");
    ASSERT_NE(from, s.end());
    EXPECT_THAT(
        std::vector<std::string>(from, s.end()),
        ElementsAre("Send(143)", "Aborted", "Item", "Item", "DisplayResponseStatus(143, 28)", "Aborted",
                    "PutFloatValue(\"high_saturation_level\", 20.8)", "PutFloatValue(\"low_saturation_level\", 3.9)",
                    "Send(144)", "Aborted", "Item", "ProcessAbort", "Aborted", "AbortMethods", "AbortMethods"));
}

// EXIT in an abort method: nothing was preset, the levels read back equal their starting
// values, nothing is sent, and the confirmation names OTHER.
TEST(AlarmLevels, ExitInAnAbortMethod) {
    AlarmRun r(kNamur, kExit);
    const auto o = r.Run(host::kTrue);
    EXPECT_FALSE(o.failure);
    EXPECT_THAT(Writes(o), IsEmpty());
    EXPECT_THAT(Matching(Sequence(o), "PutFloatValue("), IsEmpty());
    EXPECT_THAT(o.shown, Contains(HasSubstr("Current saturation setting: OTHER\r\n")));
    EXPECT_EQ(o.shown.back(), "Acknowledge: Note - Loop may be returned to automatic control.");
}

// A failure at any host call of the longest run, the temporary order, ends the run with that
// failure: no call after it, no crash.
TEST(AlarmLevels, AFailureAtEveryHostCallEndsTheRun) {
    const Levels tight{20.2, 3.4, 20.1, 3.5};
    ExpectEachFailingCallEndsTheRun(
        [&](std::size_t n) {
            AlarmRun r(kQuellmark, kChooseOther, tight);
            if (n) r.m.h.Log().FailAt(n);
            return r.Run();
        },
        150);
}

}  // namespace
}  // namespace methods_test
