// The scaled-variable wizard and the unit-change methods: the wizard's square-root run as the host
// sees it, its preparation choices, the checks of each entry, the order and the temporary values
// of the data-pair writes, the cutoff bounds and the cutoff loop, and a failure at every host
// call of a run; the unit changes as the host sees them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "methods/calls.h"
#include "methods/fixture.h"

namespace methods_test {
namespace {

using V = Variant;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::string kLoopWarning = "Warning - Loop should be removed from automatic control.";
const std::string kLoopNote = "Note - Loop may be returned to automatic control.";
const std::string kPressureMessage =
    "Pressure value should be within sensor limits range and not equal to zero.\r\n"
    "Upper Sensor Limit = %{fUSL} %{0}\r\n"
    "Lower Sensor Limit = %{fLSL} %{0}";
const std::string kLimitsMessage =
    "Low flow cutoff value should be within following limits range.\r\n"
    "Upper: %{fSV_USL} %{1}\r\n"
    "Lower: %{fSV_LSL} %{1}";
const std::string kChanges = "Changes will be displayed upon exit and return to \\\"Scaled Variable\\\" tab.";

// A host for the wizard: pressure limits -10 and 100, the pressure unit 12 and the units text
// "m3/h" shown by ids 501 and 502.
struct Wizard : MethodHost {
    Wizard() {
        Set("pressure_usl", V::Single(100));
        Set("pressure_lsl", V::Single(-10));
        Set("pressure_units", V::Integer(12));
        Set("scaled_units_string_long", V::String("m3/h"));
        Script().ids = {{"pressure_units", 501}, {"scaled_units_string_long", 502}};
    }
    // The units text and the transfer function chosen, then `entries`.
    Outcome Run(std::int16_t transferFunction, const std::vector<V>& entries, host::Bool16 inAbort = host::kFalse) {
        Script().answers = {V::String("m3/h"), V::Integer(transferFunction)};
        Script().answers.insert(Script().answers.end(), entries.begin(), entries.end());
        return MethodHost::Run("configure_scaled_variable_method", inAbort);
    }
};

// What the wizard's sends carried to the device: "pair 1 (x, y)" for command 181 (pair 1 when
// scaled_index is 0), "offset v" for 183, "cutoff v" for 185, each value as last put.
std::vector<std::string> Written(const Outcome& o) {
    std::map<std::string, std::string> put;
    std::vector<std::string> out;
    const auto value = [](const std::string& line) {
        const auto comma = line.rfind(", ");
        return line.substr(comma + 2, line.find(':', comma) - comma - 2);
    };
    for (const auto& line : o.calls) {
        if (!line.starts_with(kContext)) continue;
        for (const char* member : {"PutFloatValue(\"", "PutIntValue(\""}) {
            if (line.find(member) == kContext.size()) {
                const auto from = kContext.size() + std::string(member).size();
                put[line.substr(from, line.find('"', from) - from)] = value(line);
            }
        }
        if (line.find("Send(181:") != std::string::npos) {
            const std::string n = put["scaled_index"] == "0" ? "1" : "2";
            out.push_back("pair " + n + " (" + put["scaled_point_x_" + n] + ", " + put["scaled_point_y_" + n] + ")");
        } else if (line.find("Send(183:") != std::string::npos) {
            out.push_back("offset " + put["scaled_offset"]);
        } else if (line.find("Send(185:") != std::string::npos) {
            out.push_back("cutoff " + put["scaled_low_flow_cutoff"]);
        }
    }
    return out;
}

// The messages the operator acknowledged, as shown, without the loop warning and the two notes of
// the end.
std::vector<std::string> Messages(const Outcome& o) {
    std::vector<std::string> out;
    for (const auto& s : o.shown)
        if (s.starts_with("Acknowledge: ") && s.find("Loop") == std::string::npos && !s.starts_with("Acknowledge: Ch"))
            out.push_back(s.substr(13));
    return out;
}

// ---- the square-root run as the host sees it ---------------------------------------------------------

// The wizard's locals as the body declares them, and the transcript lines of one run.
struct Expected {
    std::int32_t iTF = 0, iS1_temp = 0, iS2_temp = 0;
    float fP1 = 0, fP2 = 0, fS1 = 0, fS2 = 0, fS1_temp = 0, fS2_temp = 0, fLinearOffset = 0, fLowFlowCutoff = 0,
          fUSL = 0, fLSL = 0, fSV_USL = 0, fSV_LSL = 0, fSV_MAX_SL = 0;
    std::string var_id = "[0,0]";

    std::vector<std::string> lines;
    int collections = 0;

    void Call(const std::string& member) { lines.push_back(kContext + member); }
    void Checked(const std::string& member) {
        Call(member);
        Call("Aborted -> False");
    }
    void Byte(int code) { lines.push_back("ByteArray#1 IByteArray.Item(0:Long) -> " + std::to_string(code) + ":Byte"); }
    // A send with the status byte array, its abort check, and the first read of its code.
    void Send(int command, int code = 0) {
        Checked("Send(" + std::to_string(command) + ":Long, ByteArray#1) -> 0:Long");
        Byte(code);
    }
    // The locals hand-off: every local in declaration order, as it is now.
    void HandOff() {
        const std::string c = "KeyedCollection#" + std::to_string(++collections);
        lines.push_back("create KeyedCollection -> " + c);
        const auto add = [&](const std::string& value, const char* name) {
            lines.push_back(c + " KeyedCollection.Add(" + value + ", \"" + name + "\")");
        };
        add("ByteArray#1:Object", "status");
        for (const auto& [name, v] : {std::pair{"iTF", iTF}, {"iS1_temp", iS1_temp}, {"iS2_temp", iS2_temp}})
            add(memhost::Arg(v), name);
        for (const auto& [name, v] : {std::pair{"fP1", fP1},
                                      {"fP2", fP2},
                                      {"fS1", fS1},
                                      {"fS2", fS2},
                                      {"fS1_temp", fS1_temp},
                                      {"fS2_temp", fS2_temp},
                                      {"fLinearOffset", fLinearOffset},
                                      {"fLowFlowCutoff", fLowFlowCutoff},
                                      {"fUSL", fUSL},
                                      {"fLSL", fLSL},
                                      {"fSV_USL", fSV_USL},
                                      {"fSV_LSL", fSV_LSL},
                                      {"fSV_MAX_SL", fSV_MAX_SL}})
            add(memhost::Arg(v), name);
        add(var_id + ":Long()", "var_id");
        Call("Locals = " + c);
    }
    void Prompt(const std::string& member) {
        HandOff();
        Checked(member);
    }
    std::string Ids() const { return var_id + ":Long()"; }
};

// Square root, a pressure of 0 refused and 50 taken, square root value 7, cutoff on: the stored
// cutoff 2 replaced by 5, which the device finds too large (9), then 3, which it takes. Every
// host call in order, as the wizard's procedure makes them.
TEST(ScaledVariableWizard, TheSquareRootRunWithACutoffAsTheHostSeesIt) {
    Wizard m;
    m.Set("scaled_transfer_function", V::Integer(1));
    m.Set("scaled_point_x_1", V::Single(20));
    m.Set("scaled_point_y_1", V::Single(4));
    m.Set("scaled_low_flow_cutoff", V::Single(2));
    m.Set("scaled_usl", V::Single(100));
    m.Set("scaled_lsl", V::Single(-150));
    m.Script().responses[185] = {9, 0};
    const auto o = m.Run(1, {V::Double(0), V::Double(50), V::Double(7), V::Integer(1), V::Double(5), V::Double(3)});
    ASSERT_FALSE(o.failure) << o.failure->Text();

    Expected e;
    e.lines = {
        "create ByteArray -> ByteArray#1",
        "ByteArray#1 IByteArray.Size = 3:Long",
        "ComponentModel IComponentModel.GetMethodContext(Method#1, \"configure_scaled_variable_method\") -> "
        "MethodContext#1",
    };
    e.Call("SetStatusHandling(255:Byte, 0:Long)");
    e.Call("SetResponseCodeHandling(0:Long)");
    e.Call("SetXmtrStatusHandling(255:Byte, 0:Long)");
    e.Call("SetXmtrResponseCodeHandling(0:Long)");
    // Preparation.
    e.Prompt("Acknowledge(\"" + kLoopWarning + "\", 0:Integer) -> 0:Long");
    e.Call("AddAbortMethod(\"return_to_auto\") -> True");
    e.Send(15);
    e.Call("GetIntValue(\"write_protect\") -> 0:Integer");
    e.Prompt(
        "GetDevVarValue(\"Enter scaled variable units (special characters displayed as asterisk on LCD):\", "
        "0:Integer, \"scaled_units_string_short\") -> 0:Long -- answered \"m3/h\"");
    e.Call("GetIntValue(\"scaled_transfer_function\") -> 1:Integer");
    e.Call("PutIntValue(\"scaled_transfer_function_ext_local\", 1:Integer) -> True");
    e.Prompt(
        "GetDevVarValue(\"Select scaled data options:\", 0:Integer, \"scaled_transfer_function_ext_local\") -> "
        "0:Long -- answered 1 (Square Root)");
    e.Call("GetIntValue(\"scaled_transfer_function_ext_local\") -> 1:Integer");
    e.iTF = 1;
    e.Send(180);
    e.Checked("SendTrans(179:Long, 0:Long, ByteArray#1) -> 0:Long");
    e.Call("PutIntValue(\"device_variable_code\", 0:Integer) -> True");
    e.Send(54);
    e.Call("GetFloatValue(\"pressure_usl\") -> 100:Double");
    e.Call("GetFloatValue(\"pressure_lsl\") -> -10:Double");
    e.fUSL = 100;
    e.fLSL = -10;
    e.Checked("GetItemId(\"pressure_units\") -> 501:Integer");
    e.Checked("GetItemId(\"scaled_units_string_long\") -> 502:Integer");
    e.var_id = "[501,502]";
    // Square-root entry.
    e.Call("GetFloatValue(\"scaled_point_x_1\") -> 20:Double");
    e.Call("GetFloatValue(\"scaled_point_y_1\") -> 4:Double");
    e.fP1 = 20;
    e.fS1 = 4;
    e.Prompt("GetLocalVarValue(\"Enter pressure value in %{0}:\", " + e.Ids() + ", 20:Single) -> 0:Long -- answered 0");
    e.fP1 = 0;
    e.Prompt("Acknowledge(\"" + kPressureMessage + "\", " + e.Ids() + ") -> 0:Long");
    e.Prompt("GetLocalVarValue(\"Enter pressure value in %{0}:\", " + e.Ids() + ", 0:Single) -> 0:Long -- answered 50");
    e.fP1 = 50;
    e.Prompt("GetLocalVarValue(\"Enter square root value in %{1}:\", " + e.Ids() + ", 4:Single) -> 0:Long -- answered 7");
    e.fS1 = 7;
    e.Prompt("GetDevVarValue(\"Select low flow cutoff mode:\", 0:Integer, \"scaled_low_flow_cutoff_mode\") -> 0:Long -- answered 1 (On)");
    e.Call("GetIntValue(\"scaled_low_flow_cutoff_mode\") -> 1:Integer");
    e.Call("GetFloatValue(\"scaled_low_flow_cutoff\") -> 2:Double");
    e.fLowFlowCutoff = 2;
    e.Prompt("GetLocalVarValue(\"Enter low flow cutoff value in %{1}:\", " + e.Ids() + ", 2:Single) -> 0:Long -- answered 5");
    e.fLowFlowCutoff = 5;
    // The transfer function and pair 1.
    e.Call("PutIntValue(\"scaled_transfer_function\", 1:Integer) -> True");
    e.Send(178);
    for (int index : {0, 1}) {
        e.Call("PutIntValue(\"scaled_index\", " + std::to_string(index) + ":Integer) -> True");
        e.Send(182);
    }
    e.Call("PutFloatValue(\"scaled_point_x_1\", 50:Single) -> True");
    e.Call("PutFloatValue(\"scaled_point_y_1\", 7:Single) -> True");
    e.Call("PutIntValue(\"scaled_index\", 0:Integer) -> True");
    e.Send(181);
    // The scaled limits and the cutoff bounds: 150 is the larger magnitude.
    e.Call("PutIntValue(\"device_variable_code\", 2:Integer) -> True");
    e.Send(54);
    e.Call("GetFloatValue(\"scaled_usl\") -> 100:Double");
    e.Call("GetFloatValue(\"scaled_lsl\") -> -150:Double");
    e.fSV_MAX_SL = 150;
    e.fSV_USL = 75;
    e.fSV_LSL = 3;
    e.Send(187);
    e.Call("GetIntValue(\"scaled_low_flow_cutoff_mode\") -> 1:Integer");
    // The cutoff loop: too large, asked again, taken.
    e.Call("PutFloatValue(\"scaled_low_flow_cutoff\", 5:Single) -> True");
    e.Send(185, 9);
    e.Byte(9);
    e.Prompt("Acknowledge(\"" + kLimitsMessage + "\", " + e.Ids() + ") -> 0:Long");
    e.Prompt("GetLocalVarValue(\"Enter low flow cutoff value in %{1}:\", " + e.Ids() + ", 5:Single) -> 0:Long -- answered 3");
    e.fLowFlowCutoff = 3;
    e.Byte(9);
    e.Call("PutFloatValue(\"scaled_low_flow_cutoff\", 3:Single) -> True");
    e.Send(185, 0);
    e.Byte(0);
    // Read back and closing.
    for (int index : {0, 1}) {
        e.Call("PutIntValue(\"scaled_index\", " + std::to_string(index) + ":Integer) -> True");
        e.Send(182);
    }
    e.Prompt("Acknowledge(\"" + kChanges + "\", 0:Integer) -> 0:Long");
    e.Call("RemoveAllAbortMethods");
    e.Prompt("Acknowledge(\"" + kLoopNote + "\", 0:Integer) -> 0:Long");

    // The transcript quotes CR LF as \x0D\x0A.
    for (auto& line : e.lines) {
        for (std::size_t at; (at = line.find("\r\n")) != std::string::npos;) line.replace(at, 2, "\\x0D\\x0A");
    }
    EXPECT_THAT(o.calls, ElementsAreArray(e.lines));
    // The placeholders as the operator saw them.
    EXPECT_THAT(o.shown, Contains("Acknowledge: Pressure value should be within sensor limits range and not equal to "
                                  "zero.\r\nUpper Sensor Limit = 100 kPa\r\nLower Sensor Limit = -10 kPa"));
    EXPECT_THAT(o.shown, Contains("Acknowledge: Low flow cutoff value should be within following limits range.\r\n"
                                  "Upper: 75 m3/h\r\nLower: 3 m3/h"));
}

// ---- preparation -------------------------------------------------------------------------------------

// Only 2 ("Exit") ends the run, through ProcessAbort and return_to_auto, before command 180; an
// abort method's run goes on. Only 0 takes the linear path.
TEST(ScaledVariableWizard, TheTransferFunctionChoice) {
    struct Case {
        std::int16_t choice;
        host::Bool16 inAbort;
        std::vector<V> entries;
        const char* firstEntry;  // the prompt that follows the preparation; null: none
    };
    const std::vector<V> squareRoot = {V::Double(50), V::Double(7), V::Integer(0)};
    const std::vector<V> linear = {V::Double(10), V::Double(0), V::Double(90), V::Double(100), V::Double(0)};
    const Case cases[] = {
        {2, host::kFalse, {}, nullptr},
        {2, host::kTrue, squareRoot, "Enter pressure value in %{0}:"},
        {5, host::kFalse, squareRoot, "Enter pressure value in %{0}:"},
        {1, host::kFalse, squareRoot, "Enter pressure value in %{0}:"},
        {0, host::kFalse, linear, "Enter pressure value position 1 in %{0}:"},
    };
    for (const auto& c : cases) {
        Wizard m;
        m.Script().anyAnswer = c.choice == 5;  // a host may store a function that no entry has
        const auto o = m.Run(c.choice, c.entries, c.inAbort);
        const std::string where = std::to_string(c.choice) + (c.inAbort ? " in abort" : "");
        EXPECT_FALSE(o.failure) << where;
        if (!c.firstEntry) {
            EXPECT_THAT(o.sends, ElementsAre("15")) << where;
            EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto")) << where;
            EXPECT_THAT(o.calls, Contains(kContext + "ProcessAbort")) << where;
            continue;
        }
        EXPECT_THAT(o.calls, Contains(HasSubstr(std::string("GetLocalVarValue(\"") + c.firstEntry))) << where;
        EXPECT_EQ(std::count(o.sends.begin(), o.sends.end(), "183"), c.choice == 0 ? 1 : 0) << where;
        EXPECT_EQ(std::count(o.sends.begin(), o.sends.end(), "187"), c.choice == 0 ? 0 : 1) << where;
        EXPECT_THAT(o.abortMethods, IsEmpty()) << where;
        EXPECT_TRUE(m.Script().answers.empty()) << where;
        // The transfer function written is the choice as it stands.
        EXPECT_THAT(o.calls, Contains(kContext + "PutIntValue(\"scaled_transfer_function\", " +
                                      std::to_string(c.choice) + ":Integer) -> True"))
            << where;
    }
}

// ---- data entry ----------------------------------------------------------------------------------------

// Each entry check: what it refuses with which message (as shown), and what reaches the device.
// The sensor limits are -10 and 100, the stored pairs all 0.
TEST(ScaledVariableWizard, TheChecksOfEachEntry) {
    const std::string limits = "\r\nUpper Sensor Limit = 100 kPa\r\nLower Sensor Limit = -10 kPa";
    const std::string pressure = "Pressure value should be within sensor limits range and not equal to zero." + limits;
    const std::string m1 = "Pressure value position 1 should be within sensor limits range." + limits;
    const std::string m2 =
        "Pressure value position 2 should be within sensor limits range and greater than pressure value position 1." +
        limits + "\r\nPressure Position 1 = 20 kPa";
    const std::string m4 = "Linear offset value should be within sensor limits range." + limits;
    struct Case {
        const char* what;
        std::int16_t transferFunction;
        std::vector<V> entries;
        std::vector<std::string> messages;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"square root: 0 refused between the limits; the upper limit taken",
         1,
         {V::Double(0), V::Double(100), V::Double(5), V::Integer(0)},
         {pressure},
         {"pair 1 (100, 5)"}},
        {"square root: below, above and not a number refused; the lower limit taken",
         1,
         {V::Double(-10.5), V::Double(100.5), V::Double(kNaN), V::Double(-10), V::Double(5), V::Integer(0)},
         {pressure, pressure, pressure},
         {"pair 1 (-10, 5)"}},
        {"square root value 0 refused, a negative one taken",
         1,
         {V::Double(50), V::Double(0), V::Double(-3), V::Integer(0)},
         {"Square root value should not be equal to zero."},
         {"pair 1 (50, -3)"}},
        {"position 1: above, below and not a number refused; 0 taken",
         0,
         {V::Double(101), V::Double(-11), V::Double(kNaN), V::Double(0), V::Double(-7), V::Double(50), V::Double(10),
          V::Double(0)},
         {m1, m1, m1},
         {"pair 2 (50, 10)", "pair 1 (0, -7)", "offset 0"}},
        {"position 2: equal to position 1, outside, not a number refused; the upper limit taken",
         0,
         {V::Double(20), V::Double(0), V::Double(20), V::Double(-11), V::Double(kNaN), V::Double(100), V::Double(10),
          V::Double(0)},
         {m2, m2, m2},
         {"pair 2 (100, 10)", "pair 1 (20, 0)", "offset 0"}},
        {"scaled value 2 equal to scaled value 1 refused, a lower one taken",
         0,
         {V::Double(10), V::Double(50), V::Double(90), V::Double(50), V::Double(20), V::Double(0)},
         {"Scaled variable value 2 should not match scaled variable value 1.\r\nScaled Variable Value 1 = 50 m3/h"},
         {"pair 2 (90, 20)", "pair 1 (10, 50)", "offset 0"}},
        {"offset outside or not a number refused; the lower limit taken",
         0,
         {V::Double(10), V::Double(0), V::Double(90), V::Double(100), V::Double(100.5), V::Double(kNaN),
          V::Double(-10)},
         {m4, m4},
         {"pair 2 (90, 100)", "pair 1 (10, 0)", "offset -10"}},
    };
    for (const auto& c : cases) {
        Wizard m;
        m.Script().anyAnswer = true;  // the entries reach the body as a host hands them over, NaN too
        const auto o = m.Run(c.transferFunction, c.entries);
        EXPECT_FALSE(o.failure) << c.what;
        EXPECT_EQ(Messages(o), c.messages) << c.what;
        EXPECT_EQ(Written(o), c.written) << c.what;
        EXPECT_TRUE(m.Script().answers.empty()) << c.what;
    }
}

// Each linear prompt opens with the stored value of its variable. The entry reads each once; the
// order test and the two pair tests read x2, y1 and y2 again.
TEST(ScaledVariableWizard, TheLinearEntryStartsFromTheStoredValues) {
    Wizard m;
    struct Stored {
        const char* variable;
        float value;
        long reads;
    };
    const Stored stored[] = {{"scaled_point_x_1", 1, 1},
                             {"scaled_point_y_1", 2, 2},
                             {"scaled_point_x_2", 3, 2},
                             {"scaled_point_y_2", 4, 2},
                             {"scaled_offset", 5, 1}};
    for (const auto& s : stored) m.Set(s.variable, V::Single(s.value));
    const auto o = m.Run(0, {V::Double(10), V::Double(0), V::Double(90), V::Double(100), V::Double(0)});
    std::vector<std::string> prompts;
    for (const auto& line : o.calls)
        if (line.starts_with(kContext + "GetLocalVarValue(")) prompts.push_back(line.substr(kContext.size()));
    EXPECT_THAT(
        prompts,
        ElementsAre("GetLocalVarValue(\"Enter pressure value position 1 in %{0}:\", [501,502]:Long(), "
                    "1:Single) -> 0:Long -- answered 10",
                    "GetLocalVarValue(\"Enter scaled variable value position 1 in %{1}:\", [501,502]:Long(), "
                    "2:Single) -> 0:Long -- answered 0",
                    "GetLocalVarValue(\"Enter pressure value position 2 in %{0}:\", [501,502]:Long(), "
                    "3:Single) -> 0:Long -- answered 90",
                    "GetLocalVarValue(\"Enter scaled variable value position 2 in %{1}:\", [501,502]:Long(), "
                    "4:Single) -> 0:Long -- answered 100",
                    "GetLocalVarValue(\"Enter linear offset in %{0}:\", [501,502]:Long(), 5:Single) -> 0:Long "
                    "-- answered 0"));
    for (const auto& s : stored) {
        const std::string read = "GetFloatValue(\"" + std::string(s.variable) + "\")";
        EXPECT_EQ(CountOf(o.calls, read), s.reads) << s.variable;
    }
}

// ---- the data pairs ----------------------------------------------------------------------------------

// The pair whose pressure lies lower goes first; a pair whose new scaled value the other pair
// holds at that moment gets a temporary value first, and its own after the other pair.
TEST(ScaledVariableWizard, TheOrderAndTheTemporaryValuesOfThePairWrites) {
    const float tenth = 0.1f;
    const std::string tenthTemp = memhost::Arg(static_cast<float>(tenth + (100.0 - tenth) / 4));
    struct Case {
        const char* what;
        double x2, y1, y2;  // stored before the run
        float s1, s2;       // entered, with the pressures 10 and 90
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"stored x2 above fP1: pair 1 first", 50, 7, 7, 0, 100, {"pair 1 (10, 0)", "pair 2 (90, 100)"}},
        {"stored x2 equal to fP1: pair 2 first", 10, 7, 7, 0, 100, {"pair 2 (90, 100)", "pair 1 (10, 0)"}},
        {"pair 1 first, stored y2 equal to fS1",
         50,
         7,
         0,
         0,
         100,
         {"pair 1 (10, 25)", "pair 2 (90, 100)", "pair 1 (10, 0)"}},
        {"pair 2 first, stored y1 equal to fS2",
         0,
         100,
         7,
         0,
         100,
         {"pair 2 (90, 125)", "pair 1 (10, 0)", "pair 2 (90, 100)"}},
        // Pair 1 sees the 125 that pair 2 has just left, not the stored 0.
        {"pair 2 first, both stored scaled values equal to the other's new one",
         0,
         100,
         0,
         0,
         100,
         {"pair 2 (90, 125)", "pair 1 (10, 0)", "pair 2 (90, 100)"}},
        {"a falling scale, pair 2 first, stored y1 equal to fS2",
         0,
         20,
         7,
         100,
         20,
         {"pair 2 (90, 0)", "pair 1 (10, 100)", "pair 2 (90, 20)"}},
        // Stored values whose nearest Single is the local's value count as equal.
        {"stored x2 just above fP1 as a Double", 10.0000001, 7, 7, 0, 100, {"pair 2 (90, 100)", "pair 1 (10, 0)"}},
        {"stored y2 equal to fS1 as a Single",
         50,
         7,
         0.1,
         tenth,
         100,
         {"pair 1 (10, " + tenthTemp.substr(0, tenthTemp.find(':')) + ")", "pair 2 (90, 100)", "pair 1 (10, 0.1)"}},
    };
    for (const auto& c : cases) {
        Wizard m;
        m.Set("scaled_point_x_2", V::Double(c.x2));
        m.Set("scaled_point_y_1", V::Double(c.y1));
        m.Set("scaled_point_y_2", V::Double(c.y2));
        // The first pressure prompt opens with the stored x1 (0), the scaled prompts with the stored
        // values: each answer replaces it.
        const auto o = m.Run(0, {V::Double(10), V::Single(c.s1), V::Double(90), V::Single(c.s2), V::Double(0)});
        EXPECT_FALSE(o.failure) << c.what;
        auto written = Written(o);
        written.pop_back();  // the offset
        EXPECT_EQ(written, c.written) << c.what;
    }
}

// A temporary value beyond Single's range ends the run with an overflow before any pair is
// written.
TEST(ScaledVariableWizard, ATemporaryValueThatOverflowsIsAFailure) {
    Wizard m;
    m.Set("scaled_point_y_1", V::Single(3e38f));
    const auto o = m.Run(0, {V::Double(10), V::Single(-3e38f), V::Double(90), V::Single(3e38f), V::Double(0)});
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->Code(), host::kOverflow);
    EXPECT_THAT(o.sends, ElementsAre("15", "180", "SendTrans 179/0", "54", "178", "182", "182"));
    EXPECT_THAT(o.abortMethods, IsEmpty());
}

// ---- the cutoff bounds and the cutoff loop -------------------------------------------------------------

// 50 % and 2 % of the larger magnitude of the scaled limits, as the limits message shows them.
TEST(ScaledVariableWizard, TheCutoffBounds) {
    struct Case {
        float usl, lsl;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {100, -150, "75", "3"}, {-20, -80, "40", "1.6"}, {50, -50, "25", "1"},
        {0, 0, "0", "0"},       {-0.0f, 8, "4", "0.16"},
    };
    for (const auto& c : cases) {
        Wizard m;
        m.Set("scaled_usl", V::Single(c.usl));
        m.Set("scaled_lsl", V::Single(c.lsl));
        m.Script().responses[185] = {10, 0};
        const auto o = m.Run(1, {V::Double(50), V::Double(7), V::Integer(1), V::Double(5), V::Double(4)});
        EXPECT_FALSE(o.failure) << c.usl << " " << c.lsl;
        EXPECT_THAT(Messages(o),
                    ElementsAre("Low flow cutoff value should be within following limits range.\r\nUpper: " +
                                std::string(c.upper) + " m3/h\r\nLower: " + c.lower + " m3/h"))
            << c.usl << " " << c.lsl;
    }
}

// A limit that is not a number cannot be compared with 0: the run fails before the branch command.
TEST(ScaledVariableWizard, AScaledLimitThatIsNotANumberIsAFailure) {
    for (const char* limit : {"scaled_usl", "scaled_lsl"}) {
        Wizard m;
        m.Set(limit, V::Double(kNaN));
        const auto o = m.Run(1, {V::Double(50), V::Double(7), V::Integer(1), V::Double(5)});
        ASSERT_TRUE(o.failure) << limit;
        EXPECT_EQ(o.failure->Code(), host::kInvalidOp) << limit;
        EXPECT_EQ(o.sends.back(), "54") << limit;
        EXPECT_THAT(o.abortMethods, IsEmpty()) << limit;
    }
}

// The cutoff mode and the device's answers to command 185: 9 and 10 ask again with the bounds, 0
// ends the loop, any other code ends the run through return_to_auto.
TEST(ScaledVariableWizard, TheCutoffLoop) {
    struct Case {
        std::int16_t mode;
        std::deque<std::uint8_t> codes;
        std::vector<V> cutoffs;  // the first entry and those after each 9 or 10
        std::vector<std::string> sends;
        std::vector<std::string> shown;  // from the cutoff mode prompt to the end
        std::vector<std::string> abortMethods;
    };
    const std::string prompt = "GetLocalVarValue: Enter low flow cutoff value in m3/h:";
    const std::string limits =
        "Acknowledge: Low flow cutoff value should be within following limits range.\r\n"
        "Upper: 0 m3/h\r\nLower: 0 m3/h";
    const std::string mode = "GetDevVarValue: Select low flow cutoff mode: [scaled_low_flow_cutoff_mode]";
    const std::string changes =
        "Acknowledge: Changes will be displayed upon exit and return to \"Scaled Variable\" tab.";
    const std::string note = "Acknowledge: " + kLoopNote;
    const Case cases[] = {
        {0, {}, {}, {"54", "187", "182", "182"}, {mode, changes, note}, {}},
        {2, {}, {}, {"54", "187", "182", "182"}, {mode, changes, note}, {}},
        {1, {0}, {V::Double(5)}, {"54", "187", "185", "182", "182"}, {mode, prompt, changes, note}, {}},
        {1,
         {9, 10, 0},
         {V::Double(5), V::Double(6), V::Double(7)},
         {"54", "187", "185", "185", "185", "182", "182"},
         {mode, prompt, limits, prompt, limits, prompt, changes, note},
         {}},
        {1,
         {7},
         {V::Double(5)},
         {"54", "187", "185"},
         {mode, prompt, "Response of command 185: code 7", note},
         {"return_to_auto"}},
    };
    for (const auto& c : cases) {
        Wizard m;
        m.Script().anyAnswer = c.mode == 2;  // a host may store a mode that no entry has
        m.Script().responses[185] = c.codes;
        std::vector<V> entries = {V::Double(50), V::Double(7), V::Integer(c.mode)};
        entries.insert(entries.end(), c.cutoffs.begin(), c.cutoffs.end());
        const auto o = m.Run(1, entries);
        const std::string where = "mode " + std::to_string(c.mode) + ", " + std::to_string(c.codes.size()) + " codes";
        ASSERT_FALSE(o.failure) << where << ": " << o.failure->Text();
        EXPECT_EQ(std::vector<std::string>(o.sends.end() - static_cast<long>(c.sends.size()), o.sends.end()), c.sends)
            << where;
        EXPECT_EQ(std::vector<std::string>(o.shown.end() - static_cast<long>(c.shown.size()), o.shown.end()), c.shown)
            << where;
        EXPECT_EQ(o.abortMethods, c.abortMethods) << where;
        std::vector<std::string> cutoffs;
        for (const auto& v : c.cutoffs) cutoffs.push_back("cutoff " + v.ToText());
        auto written = Written(o);
        written.erase(written.begin());  // pair 1
        EXPECT_EQ(written, cutoffs) << where;
    }
}

// In an abort method's run a refusal of the cutoff does not end the run: the loop sends again
// without asking the operator, and gives up after its bound with a failure that says why.
TEST(ScaledVariableWizard, TheCutoffLoopIsBoundedWhereARefusalDoesNotEndTheRun) {
    Wizard m;
    m.Script().otherwise[185] = 7;
    const auto o = m.Run(1, {V::Double(50), V::Double(7), V::Integer(1), V::Double(5)}, host::kTrue);
    ASSERT_TRUE(o.failure);
    EXPECT_THAT(o.failure->Text(), HasSubstr("command 185 sent 100 times"));
    EXPECT_EQ(std::count(o.sends.begin(), o.sends.end(), "185"), 100);
    EXPECT_THAT(o.abortMethods, IsEmpty());
}

// ---- failures ----------------------------------------------------------------------------------------

// A failure of any host call of a square-root run with a refused cutoff ends the run with that
// failure: no call after it.
TEST(ScaledVariableWizard, AFailureAtEveryHostCallEndsTheRun) {
    ExpectEachFailingCallEndsTheRun(
        [](std::size_t n) {
            Wizard m;
            m.Script().responses[185] = {9, 0};
            m.Set("scaled_usl", V::Single(100));
            if (n) m.h.Log().FailAt(n);
            return m.Run(1, {V::Double(0), V::Double(50), V::Double(7), V::Integer(1), V::Double(5), V::Double(3)});
        },
        300);
}

// ---- the unit changes ------------------------------------------------------------------------------------

// Every host call of each twin, with the unit left as it was: no status, no locals, no ids.
TEST(UnitChange, EachTwinAsTheHostSeesIt) {
    struct Twin {
        const char* method;
        const char* prompt;
        const char* unit;
        const char* code;
        std::int16_t chosen;
        const char* noted;
    };
    for (const auto& t : {Twin{"method_change_pressure_units", "Select pressure units:", "pressure_units", "0", 12,
                               "12 (kPa)"},
                          Twin{"method_change_temp_units", "Select temperature units:", "temperature_units", "1", 32,
                               "32 (degC)"}}) {
        MethodHost m;
        m.Script().answers = {V::Integer(t.chosen)};
        const auto o = m.Run(t.method);
        ASSERT_FALSE(o.failure) << t.method;
        const std::string code = std::string(t.code) + ":Integer) -> True";
        EXPECT_THAT(
            o.calls,
            ElementsAre("ComponentModel IComponentModel.GetMethodContext(Method#1, \"" + std::string(t.method) +
                            "\") -> MethodContext#1",
                        kContext + "SetStatusHandling(255:Byte, 0:Long)", kContext + "SetResponseCodeHandling(0:Long)",
                        kContext + "SetXmtrStatusHandling(255:Byte, 0:Long)",
                        kContext + "SetXmtrResponseCodeHandling(0:Long)", "create KeyedCollection -> KeyedCollection#1",
                        kContext + "Locals = KeyedCollection#1",
                        kContext + "GetDevVarValue(\"" + t.prompt + "\", 0:Integer, \"" + t.unit +
                            "\") -> 0:Long -- answered " + t.noted,
                        kContext + "Aborted -> False", kContext + "PutIntValue(\"device_variable_code\", " + code,
                        kContext + "PutIntValue(\"device_variable_code_1\", " + code,
                        kContext + "SendCommand(53:Long) -> 0:Long", kContext + "Aborted -> False",
                        kContext + "SendCommand(33:Long) -> 0:Long", kContext + "Aborted -> False"))
            << t.method;
        EXPECT_EQ(m.h.Value(t.unit), V::Integer(t.chosen)) << t.method;
    }
}

// An abort after command 53 ends the run before command 33; in an abort method's run a cancel at
// the prompt ends nothing. Neither twin runs an abort method of its own.
TEST(UnitChange, AbortsAfterThePromptAndAfterCommand53) {
    MethodHost after53;
    after53.Script().answers = {V::Integer(33)};
    after53.Script().abortAtCall = memhost::MethodScript::AbortPoint{"SendCommand", 1};
    auto o = after53.Run("method_change_temp_units");
    EXPECT_FALSE(o.failure);
    EXPECT_THAT(o.sends, ElementsAre("SendCommand 53"));
    EXPECT_THAT(o.abortMethods, IsEmpty());

    MethodHost inAbort;
    inAbort.Script().abortAtPrompt = 1;
    o = inAbort.Run("method_change_pressure_units", host::kTrue);
    EXPECT_FALSE(o.failure);
    EXPECT_THAT(o.sends, ElementsAre("SendCommand 53", "SendCommand 33"));
    EXPECT_EQ(inAbort.h.Value("device_variable_code_1"), V::Integer(0));
}

}  // namespace
}  // namespace methods_test
