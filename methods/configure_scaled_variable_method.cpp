// The scaled-variable wizard: the units text, the transfer function, the data points and, by
// transfer function, the low-flow cutoff or the linear offset, each written to the device with
// its own command and read back. The body runs in phases: preparation, the data entry of the
// chosen transfer function, the transfer function and the data pairs, the limits with the cutoff
// or the offset, and the closing notes.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc configure_scaled_variable_method{
    "Scaled Variable", "Configure the Scaled Variable output, units, data points, Linear Offset or Low Flow Cutoff."};

namespace {

// The body's numbers, named as the locals collection names them; all start at zero.
struct Locals {
    std::int32_t iTF = 0;  // the transfer function chosen: 0 linear, any other value square root
    std::int32_t iS1_temp = 0;
    std::int32_t iS2_temp = 0;
    float fP1 = 0;
    float fP2 = 0;
    float fS1 = 0;
    float fS2 = 0;
    float fS1_temp = 0;
    float fS2_temp = 0;
    float fLinearOffset = 0;
    float fLowFlowCutoff = 0;
    float fUSL = 0;
    float fLSL = 0;
    float fSV_USL = 0;
    float fSV_LSL = 0;
    float fSV_MAX_SL = 0;
};

// A data pair of the scaled variable: the pressure value, the scaled value, and the scaled_index
// that selects the pair for commands 181 and 182.
struct Pair {
    const char* x;
    const char* y;
    std::int16_t index;
};
constexpr Pair kPair1{"scaled_point_x_1", "scaled_point_y_1", 0};
constexpr Pair kPair2{"scaled_point_x_2", "scaled_point_y_2", 1};

constexpr std::string_view kUpperSensorLimit = "Upper Sensor Limit = %{fUSL} %{0}";
constexpr std::string_view kLowerSensorLimit = "Lower Sensor Limit = %{fLSL} %{0}";
constexpr std::string_view kCutoffPrompt = "Enter low flow cutoff value in %{1}:";

// A device variable's value as a Single local holds it.
float Read(MethodRun& run, std::string_view variable) {
    return checked::Single(run.GetFloatValue(variable));
}

// Asks for `local` until `refused` no longer holds: a refused entry is answered with `message`,
// and the prompt comes again with the refused entry in the local.
void AskUntilAccepted(MethodRun& run, std::string_view prompt, float& local, const std::string& message,
                      const std::function<bool()>& refused) {
    do {
        run.GetLocalVarValue(prompt, local);
        if (refused()) run.Acknowledge(message);
    } while (refused());
}

// ---- preparation ---------------------------------------------------------------------------------

void Prepare(MethodRun& run, Locals& l) {
    run.LoopWarning();
    run.WriteProtectCheck();
    run.GetDevVarValue("Enter scaled variable units (special characters displayed as asterisk on LCD):",
                       "scaled_units_string_short");
    // The choice starts at the transfer function the device holds; its third entry is "Exit".
    run.PutIntValue("scaled_transfer_function_ext_local", run.GetIntValue("scaled_transfer_function"));
    run.GetDevVarValue("Select scaled data options:", "scaled_transfer_function_ext_local");
    l.iTF = run.GetIntValue("scaled_transfer_function_ext_local");
    if (l.iTF == 2) run.ProcessAbort();
    run.SendAndCheck(180);
    run.SendTrans(179, 0);
    // The pressure's sensor limits: a refusal is shown, and the limits are taken as they stand.
    run.PutIntValue("device_variable_code", 0);
    run.Send(54);
    run.ShortResponseCheck(54);
    l.fUSL = Read(run, "pressure_usl");
    l.fLSL = Read(run, "pressure_lsl");
    run.StoreItemId(0, "pressure_units");
    run.StoreItemId(1, "scaled_units_string_long");
}

// ---- data entry ----------------------------------------------------------------------------------

// Whether a pressure value lies outside the sensor limits; a value that is not a number does not
// lie within them.
bool OutsideSensorLimits(const Locals& l, float pressure) {
    return !(pressure >= l.fLSL) || pressure > l.fUSL;
}

// One data point whose scaled value is the square root value, and the low-flow cutoff.
void SquareRootEntry(MethodRun& run, Locals& l) {
    l.fP1 = Read(run, "scaled_point_x_1");
    l.fS1 = Read(run, "scaled_point_y_1");
    AskUntilAccepted(run, "Enter pressure value in %{0}:", l.fP1,
                     Lines({"Pressure value should be within sensor limits range and not equal to zero.",
                            kUpperSensorLimit, kLowerSensorLimit}),
                     [&] { return l.fP1 == 0 || OutsideSensorLimits(l, l.fP1); });
    AskUntilAccepted(run, "Enter square root value in %{1}:", l.fS1, "Square root value should not be equal to zero.",
                     [&] { return l.fS1 == 0; });
    run.GetDevVarValue("Select low flow cutoff mode:", "scaled_low_flow_cutoff_mode");
    if (run.GetIntValue("scaled_low_flow_cutoff_mode") == 1) {
        // Taken as entered: the device judges the value when it is written.
        l.fLowFlowCutoff = Read(run, "scaled_low_flow_cutoff");
        run.GetLocalVarValue(kCutoffPrompt, l.fLowFlowCutoff);
    }
}

// Two data points, the second above the first in pressure and apart from it in scaled value, and
// the offset.
void LinearEntry(MethodRun& run, Locals& l) {
    l.fP1 = Read(run, "scaled_point_x_1");
    l.fS1 = Read(run, "scaled_point_y_1");
    l.fP2 = Read(run, "scaled_point_x_2");
    l.fS2 = Read(run, "scaled_point_y_2");
    l.fLinearOffset = Read(run, "scaled_offset");
    AskUntilAccepted(run, "Enter pressure value position 1 in %{0}:", l.fP1,
                     Lines({"Pressure value position 1 should be within sensor limits range.", kUpperSensorLimit,
                            kLowerSensorLimit}),
                     [&] { return OutsideSensorLimits(l, l.fP1); });
    run.GetLocalVarValue("Enter scaled variable value position 1 in %{1}:", l.fS1);
    AskUntilAccepted(run, "Enter pressure value position 2 in %{0}:", l.fP2,
                     Lines({"Pressure value position 2 should be within sensor limits range and greater than pressure "
                            "value position 1.",
                            kUpperSensorLimit, kLowerSensorLimit, "Pressure Position 1 = %{fP1} %{0}"}),
                     [&] { return OutsideSensorLimits(l, l.fP2) || !(l.fP2 > l.fP1); });
    AskUntilAccepted(run, "Enter scaled variable value position 2 in %{1}:", l.fS2,
                     Lines({"Scaled variable value 2 should not match scaled variable value 1.",
                            "Scaled Variable Value 1 = %{fS1} %{1}"}),
                     [&] { return !(l.fS2 < l.fS1 || l.fS2 > l.fS1); });
    AskUntilAccepted(
        run, "Enter linear offset in %{0}:", l.fLinearOffset,
        Lines({"Linear offset value should be within sensor limits range.", kUpperSensorLimit, kLowerSensorLimit}),
        [&] { return OutsideSensorLimits(l, l.fLinearOffset); });
}

// ---- the transfer function and the data pairs ------------------------------------------------------

void WritePair(MethodRun& run, const Pair& pair, float x, float y) {
    run.PutFloatValue(pair.x, x);
    run.PutFloatValue(pair.y, y);
    run.PutIntValue("scaled_index", pair.index);
    run.SendAndCheck(181);
}

// Both stored pairs into their variables, pair 1 first.
void ReadBackPairs(MethodRun& run) {
    for (const Pair& pair : {kPair1, kPair2}) {
        run.PutIntValue("scaled_index", pair.index);
        run.SendAndCheck(182);
    }
}

// A scaled value a quarter of the new span from `from`, for a pair whose final value the other
// pair still holds.
float Temporary(const Locals& l, float from) {
    return checked::Single(checked::Add(from, checked::Div(checked::Sub(l.fS2, l.fS1), 4)));
}

// Writes `pair` at pressure `x` with its scaled value `y`, unless the other pair holds that scaled
// value: then with a temporary one (kept in `temp`), and `again` is set for the second write.
void WritePairAside(MethodRun& run, const Locals& l, const Pair& pair, const Pair& other, float x, float y, float& temp,
                    std::int32_t& again) {
    if (Read(run, other.y) == y) {
        temp = Temporary(l, y);
        again = 1;
        WritePair(run, pair, x, temp);
    } else {
        WritePair(run, pair, x, y);
    }
}

// The device refuses a pair whose scaled value the other pair holds: such a pair is written first
// with a temporary scaled value, and again with its own once the other pair has been written.
void WriteTransferFunctionAndPairs(MethodRun& run, Locals& l) {
    run.PutIntValue("scaled_transfer_function", checked::Integer(l.iTF));
    run.SendAndCheck(178);
    ReadBackPairs(run);
    if (l.iTF != 0) {
        WritePair(run, kPair1, l.fP1, l.fS1);
        return;
    }
    l.iS1_temp = 0;
    l.iS2_temp = 0;
    const auto pair1 = [&] { WritePairAside(run, l, kPair1, kPair2, l.fP1, l.fS1, l.fS1_temp, l.iS1_temp); };
    const auto pair2 = [&] { WritePairAside(run, l, kPair2, kPair1, l.fP2, l.fS2, l.fS2_temp, l.iS2_temp); };
    // The pair whose pressure lies lower goes first.
    if (Read(run, kPair2.x) > l.fP1) {
        pair1();
        pair2();
    } else {
        pair2();
        pair1();
    }
    if (l.iS1_temp == 1) WritePair(run, kPair1, l.fP1, l.fS1);
    if (l.iS2_temp == 1) WritePair(run, kPair2, l.fP2, l.fS2);
}

// ---- the limits, the cutoff or the offset, and the closing ------------------------------------------

// The bounds quoted for the low-flow cutoff: 50 % and 2 % of the larger magnitude of the scaled
// variable's sensor limits. A limit that is not a number cannot be compared with 0 and ends the
// body.
void CutoffBounds(MethodRun& run, Locals& l) {
    run.PutIntValue("device_variable_code", 2);
    run.SendAndCheck(54);
    l.fSV_USL = Read(run, "scaled_usl");
    l.fSV_LSL = Read(run, "scaled_lsl");
    if (checked::Compare(l.fSV_USL, 0) < 0) l.fSV_USL = -l.fSV_USL;
    if (checked::Compare(l.fSV_LSL, 0) < 0) l.fSV_LSL = -l.fSV_LSL;
    l.fSV_MAX_SL = l.fSV_USL > l.fSV_LSL ? l.fSV_USL : l.fSV_LSL;
    l.fSV_USL = checked::Single(checked::Mul(l.fSV_MAX_SL, 0.5));
    l.fSV_LSL = checked::Single(checked::Mul(l.fSV_MAX_SL, 0.02));
}

// The cutoff is sent until the device takes it: a value too large or too small (9, 10) is asked
// for again with the bounds; any other refusal ends the method through ProcessAbort, and where
// that does not end it (an abort method's run) the value is sent again, as often as the bound
// of sends without the operator allows.
void WriteCutoff(MethodRun& run, Locals& l) {
    UnattendedLoop loop(185);
    do {
        loop.Pass();
        run.PutFloatValue("scaled_low_flow_cutoff", l.fLowFlowCutoff);
        run.Send(185);
        if (run.Code() != 0) {
            const std::uint8_t code = run.Code();
            if (code == 9 || code == 10) {
                run.Acknowledge(Lines({"Low flow cutoff value should be within following limits range.",
                                       "Upper: %{fSV_USL} %{1}", "Lower: %{fSV_LSL} %{1}"}));
                run.GetLocalVarValue(kCutoffPrompt, l.fLowFlowCutoff);
                loop.OperatorAsked();
            } else {
                run.DisplayResponseStatus(185, run.Code());
                run.ProcessAbort();
            }
        }
    } while (run.Code() != 0);
}

void CutoffOrOffset(MethodRun& run, Locals& l) {
    if (l.iTF != 0) {
        run.SendAndCheck(187);
        if (run.GetIntValue("scaled_low_flow_cutoff_mode") == 1) WriteCutoff(run, l);
    } else {
        run.PutFloatValue("scaled_offset", l.fLinearOffset);
        run.SendAndCheck(183);
    }
}

void Close(MethodRun& run) {
    ReadBackPairs(run);
    run.Acknowledge("Changes will be displayed upon exit and return to \"Scaled Variable\" tab.");
    run.RemoveAllAbortMethods();
    run.Acknowledge(kLoopNote);
}

}  // namespace

void ExecuteMethodBody_configure_scaled_variable_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                        Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.ids = 2, .status = true, .presets = true}, [](MethodRun& run) {
        Locals l;
        run.Declare({Local::Status(),
                     {"iTF", l.iTF},
                     {"iS1_temp", l.iS1_temp},
                     {"iS2_temp", l.iS2_temp},
                     {"fP1", l.fP1},
                     {"fP2", l.fP2},
                     {"fS1", l.fS1},
                     {"fS2", l.fS2},
                     {"fS1_temp", l.fS1_temp},
                     {"fS2_temp", l.fS2_temp},
                     {"fLinearOffset", l.fLinearOffset},
                     {"fLowFlowCutoff", l.fLowFlowCutoff},
                     {"fUSL", l.fUSL},
                     {"fLSL", l.fLSL},
                     {"fSV_USL", l.fSV_USL},
                     {"fSV_LSL", l.fSV_LSL},
                     {"fSV_MAX_SL", l.fSV_MAX_SL},
                     Local::Ids()});
        Prepare(run, l);
        if (l.iTF != 0) {
            SquareRootEntry(run, l);
        } else {
            LinearEntry(run, l);
        }
        WriteTransferFunctionAndPairs(run, l);
        CutoffBounds(run, l);
        CutoffOrOffset(run, l);
        Close(run);
    });
}

}  // namespace methods
