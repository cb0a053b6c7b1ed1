// What the host sees, call by call, for the device's own variables whose routines decide
// something: the order of their attribute groups, a conditional handling, a copied bit
// description and formats chosen from current values.
#include "tests/variables/universe.h"

namespace vartest {
namespace {

// The module type, range and units codes are set before the request because each format is chosen
// from their current values; the class group is expected ahead of the label and help, unlike the
// other transcripts here.
TEST(DeviceVariableTranscript, PressureUslPutsItsClassBeforeItsLabelAndChoosesEachFormatFromTheTable) {
    Universe u;
    u.h.SetValue("module_type_code", host::Variant::Integer(0));
    u.h.SetValue("module_range_code", host::Variant::Integer(3));
    u.h.SetValue("pressure_units", host::Variant::Integer(1));
    u.Compute("pressure_usl");

    Lines want = Class({8});
    Append(want, Head("Upper", "Defines the maximum usable value for the Upper Range Value."));
    Append(want, Handling({1}));
    Append(want, NewFloatType());
    // Declared once outside the loop, so the reads for both formats share one counter in Read.
    int n = 0;
    // The table is read afresh for each format, so the three codes are read twice, six reads in
    // all.
    for (const std::string format : {"DisplayFormat", "EditFormat"}) {
        Append(want, Read(n, "module_type_code", "0:Integer"));
        Append(want, Read(n, "module_range_code", "3:Integer"));
        Append(want, Read(n, "pressure_units", "1:Integer"));
        Append(want, OnType(format + " = \"8.2f\""));  // inH2O, differential, range 3
    }
    ExpectTranscript(u.h.Log().Lines(), want);
}

TEST(DeviceVariableTranscript, TransferFunctionIsWritableOnlyWhileThePressureIsThePrimaryVariable) {
    // With primary_variable_code 0 both handling flags are set True; with 2 only flag 1 is, so the
    // difference between the two cases is the single Handling(0) line.
    for (const auto& [pv, own] :
         {std::pair{"0:Integer", Lines{"IVariable.Handling(1:Long) = True", "IVariable.Handling(0:Long) = True"}},
          std::pair{"2:Integer", Lines{"IVariable.Handling(1:Long) = True"}}}) {
        SCOPED_TRACE(pv);
        Universe u;
        // Turns the text case back into the integer it names: a leading '0' gives 0 and anything
        // else gives 2, the only two cases listed.
        u.h.SetValue("primary_variable_code", host::Variant::Integer(pv[0] == '0' ? 0 : 2));
        u.Compute("transfer_function");

        Lines want = Head("AO Transfer Function",
                          "Defines the transfer function that will be applied from the primary variable to the analog "
                          "output, and percent range. The Transfer Function does not affect the digital value "
                          "representation.");
        Append(want, Class({2}));
        Append(want, Handling({}));
        int n = 0;
        // The code is read after the handling preset and before the flags it decides.
        Append(want, Read(n, "primary_variable_code", pv));
        for (const auto& h : own) want.push_back(kObj + " " + h);
        Append(want, TypeOps({"TypeCode = 4:Long", "Size = 1:Integer", "MaxEnumValue = 1:Long"}));
        // The entries are made in the order 1 then 0; MaxEnumValue is 1, the larger key.
        for (const auto& [value, text] : {std::pair{"1", "Square Root"}, std::pair{"0", "Linear"}}) {
            const std::string e = std::string("EnumValue#e") + value;
            Append(want, {"create EnumValue -> " + e, e + " IEnumValue.Value = " + value + ":Long",
                          e + " IEnumValue.Description = \"" + text + "\"", e + " IEnumValue.Help = \"\""});
            Append(want, OnType(std::string("EnumValue(") + value + ":Long) = " + e));
        }
        ExpectTranscript(u.h.Log().Lines(), want);
    }
}

// Only entry 1 is filled into the common table, so the copy reads that single description through
// an ItemRef into the table variable's type.
TEST(DeviceVariableTranscript, LoopFlagsCopiesItsBitDescriptionFromTheCommonTable) {
    Universe u;
    u.FillTable("analog_channel_flags", {0, 1});
    u.Compute("loop_flags");

    Lines want = Head("Channel flags", "Analog Channel Flags- Defines the characteristics of the Analog Channel.");
    Append(want, Class({4}));
    Append(want, Handling({1}));
    Append(want, TypeOps({"TypeCode = 5:Long", "Size = 1:Integer", "MaxBitValue = 1:Long"}));
    // The expected description is whatever FillTable placed in entry 1, quoted as the host writes
    // text.
    const std::string text = host::Quote(TableText("analog_channel_flags", 1));
    Append(want, {
                     "create BitEnumValue -> BitEnumValue#b",
                     "BitEnumValue#b IBitEnumValue.Value = 1:Long",
                     "create ItemRef -> ItemRef#r",
                     "ItemRef#r IItemRef.Init(\"analog_channel_flags\", 0:Long)",
                     "Kernel#k IKernel.GetVariable(ItemRef#r) -> Variable#table",
                     "Variable#table IVariable.Item -> Variable#table",
                     "Variable#table IDDItem.AsVariable -> Variable#table",
                     "Variable#table IVariable.Type -> VariableType#tableType",
                     "VariableType#tableType IVariableType.EnumValue(1:Long) -> EnumValue#entry",
                     "EnumValue#entry IEnumValue.Description -> " + text,
                     "BitEnumValue#b IBitEnumValue.Description = " + text,
                     "BitEnumValue#b IBitEnumValue.Help = \"\"",
                     "BitEnumValue#b IBitEnumValue.Actions = Nothing",
                     "BitEnumValue#b IBitEnumValue.Class = Nothing",
                     "BitEnumValue#b IBitEnumValue.StatusInfo = Nothing",
                 });
    Append(want, OnType("BitEnumValue(1:Long) = BitEnumValue#b"));
    ExpectTranscript(u.h.Log().Lines(), want);
}

// No label or help lines are expected, and the type operations go to the type object the variable
// already has rather than to a new float type.
TEST(DeviceVariableTranscript, APlaceholderHasNoTextsAndKeepsItsTypeObject) {
    Universe u;
    u.Compute("dummy_variable_unsigned_3");

    Lines want = Class({8});
    Append(want, Handling({1}));
    Append(want, TypeOps({"TypeCode = 3:Long", "Size = 3:Integer", "ScalingFactor = 1:Integer",
                          "DisplayFormat = \"%G\"", "EditFormat = \"%G\"", "ArithmeticFlag = False"}));
    ExpectTranscript(u.h.Log().Lines(), want);
}

// With both scaled points 0, each pass of the ladder ends at "8.5f".
TEST(DeviceVariableTranscript, ARangeValueOfTheScaledVariableRunsTheLadderForEachFormat) {
    Universe u;
    u.h.SetValue("primary_variable_code", host::Variant::Integer(2));
    u.h.SetValue("scaled_point_y_1", host::Variant::Integer(0));
    u.h.SetValue("scaled_point_y_2", host::Variant::Integer(0));
    u.Compute("lowerRange_value");

    Lines want = Head("Lower Range Value (4mA)",
                      "Defines the low point of the analog value (4mA) and the 0% point of the percent of range.");
    Append(want, Class({2}));
    Append(want, NewFloatType());
    int n = 0;
    for (const std::string format : {"DisplayFormat", "EditFormat"}) {
        Append(want, Read(n, "primary_variable_code", "2:Integer"));
        // For each format the ladder reads y_2, then y_1 twice, then y_2 again, after the primary
        // variable code.
        for (const char* y : {"scaled_point_y_2", "scaled_point_y_1", "scaled_point_y_1", "scaled_point_y_2"})
            Append(want, Read(n, y, "0:Integer"));
        Append(want, OnType(format + " = \"8.5f\""));
    }
    ExpectTranscript(u.h.Log().Lines(), want);
}

}  // namespace
}  // namespace vartest
