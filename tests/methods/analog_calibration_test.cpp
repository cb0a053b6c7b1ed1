// The analog calibration's arithmetic: what each reading sends to the device, unscaled and on a
// scale of the operator's choice, and the runs that the arithmetic ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "methods/fixture.h"

namespace methods_test {
namespace {

// The values the body put into loopCurrent, in order: the fixed 4 and 20 mA and the trim values.
std::vector<float> LoopCurrents(const Outcome& o) {
    const std::string put = "MethodContext#1 IMethodBuiltins.PutFloatValue(\"loopCurrent\", ";
    std::vector<float> out;
    for (const auto& l : o.calls)
        if (l.starts_with(put)) out.push_back(std::stof(l.substr(put.size())));
    return out;
}

struct Case {
    const char* what;
    std::vector<Variant> answers;
    std::vector<float> loopCurrents;
    std::vector<std::string> sends;
};

TEST(AnalogCalibration, WhatEachReadingSends) {
    using V = Variant;
    const V yes = V::Long(0), no = V::Long(1), proceed = V::Long(0), change = V::Long(1);
    const Case cases[] = {
        {"unscaled: the reading is sent as it is",
         {V::Long(0), V::Double(4.02), yes, V::Double(19.97), yes},
         {4.0f, 4.02f, 20.0f, 19.97f},
         {"15", "40", "45", "40", "46"}},
        {"unscaled, a reading repeated after No: the output is not fixed again",
         {V::Long(0), V::Double(3.9), no, V::Double(4.1), yes, V::Double(20.0), yes},
         {4.0f, 3.9f, 4.1f, 20.0f, 20.0f},
         {"15", "40", "45", "45", "40", "46"}},
        {"scaled with the presets 4 to 20: the gain is 1",
         {V::Long(1), proceed, V::Double(7.5), yes, V::Double(19.5), yes},
         {4.0f, 7.5f, 20.0f, 19.5f},
         {"15", "40", "45", "40", "46"}},
        {"scaled 0 to 100: 25 sends 8, 50 sends 12, 100 sends 20",
         {V::Long(1), change, V::Double(0), V::Double(100), proceed, V::Double(25), no, V::Double(50), yes,
          V::Double(100), yes},
         {4.0f, 8.0f, 12.0f, 20.0f, 20.0f},
         {"15", "40", "45", "45", "40", "46"}},
        {"scaled 100 to 0, reversed: 100 sends 4 and 0 sends 20",
         {V::Long(1), change, V::Double(100), V::Double(0), proceed, V::Double(100), yes, V::Double(0), yes},
         {4.0f, 4.0f, 20.0f, 20.0f},
         {"15", "40", "45", "40", "46"}},
    };
    for (const auto& c : cases) {
        MethodHost m;
        m.Script().answers.assign(c.answers.begin(), c.answers.end());
        const auto o = m.Run("analog_output_calibration_method");
        EXPECT_FALSE(o.failure) << c.what;
        EXPECT_THAT(LoopCurrents(o), ElementsAreArray(c.loopCurrents)) << c.what;
        EXPECT_EQ(o.sends, c.sends) << c.what;
        // A finished calibration ends through the abort method that releases the output.
        EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto_analog_output")) << c.what;
    }
}

// The scale prompt shows the scale ends; a scaled entry starts at the end of its point's scale.
TEST(AnalogCalibration, TheScaledPromptsShowTheScale) {
    MethodHost m;
    m.Script().answers = {Variant::Long(1),     Variant::Long(1),     Variant::Double(0),
                          Variant::Double(100), Variant::Long(0),     Variant::Double(25),
                          Variant::Long(0),     Variant::Double(100), Variant::Long(0)};
    const auto o = m.Run("analog_output_calibration_method");
    EXPECT_THAT(o.shown, testing::IsSupersetOf({
                             "SelectFromList: Trim will be scaled from 4 to 20 [Proceed;Change]",
                             "SelectFromList: Trim will be scaled from 0 to 100 [Proceed;Change]",
                             "SelectFromList: Scaled output: 0 equal readout device? [Yes;No]",
                             "SelectFromList: Scaled output: 100 equal readout device? [Yes;No]",
                         }));
    EXPECT_THAT(o.calls, testing::Contains("MethodContext#1 IMethodBuiltins.GetLocalVarValue(\"Enter meter value\", "
                                           "0:Integer, 100:Single) -> 0:Long -- answered 100"));
}

// Equal scale ends: a division by zero right after the scale loop. Nothing is sent after command
// 15, the reference-meter prompt does not come, and no abort method runs.
TEST(AnalogCalibration, EqualScaleEndsFailBeforeAnythingIsSent) {
    MethodHost m;
    m.Script().answers = {Variant::Long(1), Variant::Long(1), Variant::Double(5), Variant::Double(5), Variant::Long(0)};
    const auto o = m.Run("analog_output_calibration_method");
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->Code(), host::kDivByZero);
    EXPECT_THAT(o.sends, ElementsAre("15"));
    EXPECT_TRUE(o.abortMethods.empty());
    EXPECT_THAT(o.shown, testing::Not(testing::Contains("Acknowledge: Connect reference meter.")));
}

// A trim value beyond the range of Single once the output is fixed: the abort method on the list
// returns the output to normal (loop current 0, command 40), then the run fails.
TEST(AnalogCalibration, ATrimValueThatCannotBeSentReleasesTheOutputFirst) {
    MethodHost m;
    // Scale 0 to 1e-37: the gain 1.6e38 still fits a Single, a reading of 10 no longer does.
    m.Script().answers = {Variant::Long(1),       Variant::Long(1), Variant::Double(0),
                          Variant::Double(1e-37), Variant::Long(0), Variant::Double(10)};
    const auto o = m.Run("analog_output_calibration_method");
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->Code(), host::kOverflow);
    EXPECT_THAT(o.sends, ElementsAre("15", "40"));
    EXPECT_THAT(LoopCurrents(o), ElementsAre(4.0f));
    EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto_analog_output"));
    EXPECT_THAT(o.calls, testing::Contains("MethodContext#2 IMethodBuiltins.Send(40:Long, ByteArray#2) -> 0:Long"));
}

}  // namespace
}  // namespace methods_test
