// Analog calibration: the 4 mA and 20 mA points of the analog output, trimmed against a
// reference meter in milliamperes, or against a readout device on a scale of the operator's
// choice whose readings the body converts to milliamperes.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc analog_output_calibration_method{
    "Analog Calibration", "Calibrate the 4mA and 20mA analog points of the primary variable."};

namespace {

struct Point {
    const char* output;    // the output text
    float fixed;           // the fixed current of command 40
    bool low;              // the 4 mA point, after whose command 40 the abort method changes
    std::int32_t command;  // the trim command
    const char* question;  // whether the output matches, unscaled
    const char* scaledQuestion;
};

constexpr Point k4mA{
    "Setting field device output to 4mA",          4.0f, true, 45, "Field device output 4mA equal to reference meter?",
    "Scaled output: %{fLow} equal readout device?"};
constexpr Point k20mA{"Setting field device output to 20mA",
                      20.0f,
                      false,
                      46,
                      "Field device output 20mA equal to reference meter?",
                      "Scaled output: %{fHigh} equal readout device?"};

struct Locals {
    std::int32_t choice = 0;
    std::int32_t choice1 = 0;
    float fHigh = 0;
    float fLow = 0;
    float fGain = 0;
    float fMeterValue = 0;
    float fOffset = 0;
};

// One trim point: the output fixed at the point, then the reading entered and sent with the trim
// command until the operator confirms that the output matches. `entry` is the local the reading
// lands in, `preset` (where there is one) what it holds when first asked; `milliamperes` turns the
// reading into the value that is sent.
void Trim(MethodRun& run, const Point& point, Locals& l, const char* question, float& entry, const float* preset,
          const std::function<double()>& milliamperes) {
    run.Acknowledge(point.output);
    run.PutFloatValue("loopCurrent", point.fixed);
    run.SendAndCheck(40);
    if (point.low) {
        run.RemoveAbortMethod("return_to_auto");
        run.AddAbortMethod("return_to_auto_analog_output");
    }
    if (preset) entry = *preset;
    do {
        run.GetLocalVarValue("Enter meter value", entry);
        // The output stays fixed: a value that cannot be sent ends the body only after the output
        // has been returned to normal by the abort method on the list.
        const float value =
            run.RunAbortMethodsOnCheckFailure([&] { return checked::Sendable(checked::Single(milliamperes())); });
        run.PutFloatValue("loopCurrent", value);
        run.SendAndCheck(point.command);
        l.choice1 = run.SelectFromList(question, "Yes;No");
    } while (l.choice1 == 1);
}

void Unscaled(MethodRun& run, Locals& l) {
    run.Acknowledge("Connect reference meter.");
    Trim(run, k4mA, l, k4mA.question, l.fLow, nullptr, [&] { return l.fLow; });
    Trim(run, k20mA, l, k20mA.question, l.fHigh, nullptr, [&] { return l.fHigh; });
}

void Scaled(MethodRun& run, Locals& l) {
    for (;;) {
        l.choice1 = run.SelectFromList("Trim will be scaled from %{fLow} to %{fHigh}", "Proceed;Change");
        if (l.choice1 != 1) break;
        run.GetLocalVarValue("Set scale - Low output value", l.fLow);
        run.GetLocalVarValue("Set scale - High output value", l.fHigh);
    }
    l.fGain = checked::Single(checked::Div(16.0, checked::Sub(l.fHigh, l.fLow)));
    run.Acknowledge("Connect reference meter.");
    // The reading on the operator's scale, in milliamperes.
    const auto milliamperes = [&] {
        return checked::Add(checked::Mul(checked::Sub(l.fMeterValue, l.fLow), l.fGain), l.fOffset);
    };
    Trim(run, k4mA, l, k4mA.scaledQuestion, l.fMeterValue, &l.fLow, milliamperes);
    Trim(run, k20mA, l, k20mA.scaledQuestion, l.fMeterValue, &l.fHigh, milliamperes);
}

}  // namespace

void ExecuteMethodBody_analog_output_calibration_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                        Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        Locals l;
        run.Declare({Local::Status(),
                     {"choice", l.choice},
                     {"choice1", l.choice1},
                     {"fHigh", l.fHigh},
                     {"fLow", l.fLow},
                     {"fGain", l.fGain},
                     {"fMeterValue", l.fMeterValue},
                     {"fOffset", l.fOffset}});
        l.choice = run.SelectFromList("Select the analog calibration you want to perform:",
                                      "Digital to Analog Trim;Scaled Digital to Analog Trim");
        run.CancellableLoopWarning();
        run.WriteProtectCheck();
        l.fHigh = 20.0f;
        l.fLow = 4.0f;
        l.fOffset = 4.0f;
        if (l.choice == 0) {
            Unscaled(run, l);
        } else {
            Scaled(run, l);
        }
        // A finished calibration ends as an abort does: "return_to_auto_analog_output" returns
        // the output to normal.
        run.ProcessAbort();
    });
}

}  // namespace methods
