// What the host sees, call by call, for the display selection with its status records, the scaled
// low-flow cutoff whose formats come from two runs of the magnitude ladder, and a diagnostic value
// whose validity follows its feature flag.
#include "tests/variables/universe.h"

namespace vartest {
namespace {

TEST(ScaledAndDiagnosticTranscript, LcdDisplayCodesGivesEveryShownVariableAHardwareStatusRecord) {
    Universe u;
    // The display selection computed on the host's object, its calls then matched in full against
    // the transcript built below.
    u.Compute("lcd_display_codes");

    Lines want = Head("Configure Display", "Configures which variables are shown on the local display.");
    Append(want, Class({3}));
    // Read granted before write.
    Append(want, Handling({1, 0}));
    // The bit-enumerated type: code 5, size 1, with 128 as the largest bit.
    Append(want, TypeOps({"TypeCode = 5:Long", "Size = 1:Integer", "MaxBitValue = 128:Long"}));
    for (const auto& [bit, text] :
         {std::pair{"1", "Pressure"}, std::pair{"2", "Percent of Range"}, std::pair{"4", "Scaled Variable"},
          std::pair{"8", "Sensor Temperature"}, std::pair{"16", "Analog Output"},
          std::pair{"128", "Review Parameters at Startup"}}) {
        // Object names carry the bit, so the lines of each entry can be told apart.
        const std::string b = std::string("BitEnumValue#b") + bit, s = std::string("StatusInfo#s") + bit,
                          o = std::string("OutputClassList#o") + bit;
        // Each bit's entry is made and filled: value, description, empty help, no actions and no
        // class. Then a new status record is put on it, read back, given a new empty output-class
        // list, read back again and given status class 0.
        Append(want, {
                         "create BitEnumValue -> " + b,
                         b + " IBitEnumValue.Value = " + bit + ":Long",
                         b + " IBitEnumValue.Description = \"" + text + "\"",
                         b + " IBitEnumValue.Help = \"\"",
                         b + " IBitEnumValue.Actions = Nothing",
                         b + " IBitEnumValue.Class = Nothing",
                         "create StatusInfo -> " + s,
                         b + " IBitEnumValue.StatusInfo = " + s,
                         b + " IBitEnumValue.StatusInfo -> " + s,
                         "create OutputClassList -> " + o,
                         s + " IStatusInfo.OutputClasses = " + o,
                         b + " IBitEnumValue.StatusInfo -> " + s,
                         s + " IStatusInfo.StatusClass(0:Long) = True",
                     });
        // Each entry is stored on the type only after its status record is complete.
        Append(want, OnType("BitEnumValue(" + std::string(bit) + ":Long) = " + b));
    }
    ExpectTranscript(u.h.Log().Lines(), want);
}

TEST(ScaledAndDiagnosticTranscript, ScaledLowFlowCutoffRunsTheLadderForEachFormat) {
    Universe u;
    // Two different variant types show that each reader keeps the type it reads: -5 Single and 0.5
    // Double.
    u.h.SetValue("scaled_point_y_1", host::Variant::Single(-5));
    u.h.SetValue("scaled_point_y_2", host::Variant::Double(0.5));
    u.Compute("scaled_low_flow_cutoff");

    Lines want = Head("SV Low Cutoff",
                      "Displays the user entered value which drives the scaled variable output to zero flow. If the "
                      "scaled variable is set to primary variable, this value will drive the mA output to 4mA. This "
                      "variable is only used when the scaled variable transfer function is set to square root.");
    Append(want, Class({0}));
    Append(want, Handling({1, 0}));
    Append(want, NewFloatType());
    // n numbers the Read blocks in order across both formats.
    int n = 0;
    // y1 = -5 lies beyond -1 but within -10: the step k = 1 is True, the step k = 10 False.
    for (const std::string format : {"DisplayFormat", "EditFormat"}) {
        for (int step = 0; step < 2; ++step)
            for (const char* y : {"scaled_point_y_2", "scaled_point_y_1", "scaled_point_y_1", "scaled_point_y_2"})
                Append(want, Read(n, y, y[15] == '1' ? "-5:Single" : "0.5:Double"));
        // Both formats come out as "8.4f", each put after its own eight reads.
        Append(want, OnType(format + " = \"8.4f\""));
    }
    ExpectTranscript(u.h.Log().Lines(), want);
}

// terminal_voltage with the power-advisory flag at 0, 1 and 2: validity True, then the flag read
// and the comparison with 1 put; every other attribute follows whatever the flag reads.
TEST(ScaledAndDiagnosticTranscript, TerminalVoltageIsValidOnlyWhileThePowerAdvisoryIsEnabled) {
    // Only a flag of 1 makes terminal_voltage valid; 0 and 2 both give False.
    for (const auto& [flag, valid] : {std::pair{0, "False"}, std::pair{1, "True"}, std::pair{2, "False"}}) {
        SCOPED_TRACE(flag);
        // A fresh universe for each flag, so no value or object carries over from the last pass.
        Universe u;
        u.h.SetValue("power_advisory_device_configuration", host::Variant::Integer(static_cast<std::int16_t>(flag)));
        u.Compute("terminal_voltage");

        Lines want{kObj + " IVariable.Validity = True"};
        int n = 0;
        Append(want, Read(n, "power_advisory_device_configuration", std::to_string(flag) + ":Integer"));
        // The second validity put is the comparison with 1; the lines that follow are the same for
        // every flag.
        want.push_back(kObj + " IVariable.Validity = " + valid);
        Append(want, Head("Terminal Voltage", "Voltage measured at the terminals of the transmitter."));
        Append(want, Class({8, 9}));
        Append(want, Handling({1}));
        Append(want, NewFloatType());
        Append(want, OnType("DisplayFormat = \"2.3f\""));
        want.push_back(kObj + " IVariable.ConstantUnit = \"V\"");
        ExpectTranscript(u.h.Log().Lines(), want);
    }
}

}  // namespace
}  // namespace vartest
