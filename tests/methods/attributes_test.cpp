// Method attributes: label, help and validity as the host sees them being set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/registry.h"
#include "methods/fixture.h"
#include "recipes/method.h"

namespace methods_test {
namespace {

// Runs the model's attribute routine for one method on a new host Method object and returns the
// host calls it made, renumbered so each run reads as Method#1. The routine must hand back the
// very object it was given.
std::vector<std::string> ComputeAttrs(MethodHost& m, const std::string& method) {
    auto obj = m.h.New<memhost::Method>("Method");
    Ptr<host::IMethod> io = obj;
    std::string name = method;
    // Cleared after the Method is made, so the returned lines start with the routine's own calls
    // and leave out earlier rows' calls.
    m.h.Log().Clear();
    EXPECT_EQ(m.model->ComputeMethodAttrs(m.h.Kernel(), m.h.ComponentModel(), name, io), obj);
    return memhost::Renumber(m.h.Log().Lines());
}

// Each English text exactly; the four abort and completion methods set only an empty label, and
// none of these sets its validity.
TEST(MethodAttributes, LabelThenHelp) {
    // One expected outcome per method: an empty label is still set as a Label call, while a null
    // help means no Help call is expected at all.
    struct Row {
        const char* method;
        const char* label;
        const char* help;
    };
    const Row rows[] = {
        {"method_complete", "", nullptr},
        {"method_cancelled", "", nullptr},
        {"return_to_auto", "", nullptr},
        {"return_to_auto_analog_output", "", nullptr},
        {"lower_trim", "Lower Sensor Trim", "Calibrate the lower sensor trim."},
        {"upper_trim", "Upper Sensor Trim", "Calibrate the upper sensor trim."},
        {"analog_output_calibration_method", "Analog Calibration",
         "Calibrate the 4mA and 20mA analog points of the primary variable."},
        {"factory_trim_recall_method", "Restore Factory Calibration",
         "Return the transmitter DAC or sensor trim to the original as shipped setting."},
        {"device_master_reset", "Device Reset", "Resets the device, note that user configuration is preserved."},
        {"transmitter_loop_test", "Loop Test",
         "Allows the user to manually manipulate the analog output to a constant value."},
        {"zero_trim", "Zero Trim", "Make the sensor input the new zero input reference."},
        {"applied_rerange", "Range by Applying Pressure",
         "Perform a device rerange by applying the desired Upper Range Value and Lower Range Value to the device "
         "input."},
        {"configure_scaled_variable_method", "Scaled Variable",
         "Configure the Scaled Variable output, units, data points, Linear Offset or Low Flow Cutoff."},
        {"method_change_temp_units", "Change Units", "Change Units"},
        {"method_change_pressure_units", "Change Units", "Change Units"},
    };
    // One host serves every row; clearing the log and renumbering in ComputeAttrs keeps each row's
    // lines independent of the rows before it.
    MethodHost m;
    for (const auto& r : rows) {
        // Label comes before Help, and ElementsAreArray allows no other call, so a Validity
        // assignment would fail the row.
        std::vector<std::string> want = {"Method#1 IMethod.Label = " + host::Quote(r.label)};
        if (r.help) want.push_back("Method#1 IMethod.Help = " + host::Quote(r.help));
        EXPECT_THAT(ComputeAttrs(m, r.method), ElementsAreArray(want)) << r.method;
    }
}

// The routine with a validity, as the methods on a feature flag have it: True first, then the
// flag read afresh and compared with 1 as automation compares, then label and help.
constexpr recipes::MethodDesc kOnAFlag{"Configure Alert", "Configure alert thresholds for process variables.",
                                       "alerts_device_configuration"};

TEST(MethodAttributes, AValidityFollowsItsFeatureFlag) {
    // Each stored flag value paired with the validity it should yield: only the numeric values
    // equal to 1 count, while 0, 2, an empty Variant, Null, Boolean true and the string "1" all
    // yield False.
    const std::pair<Variant, bool> values[] = {
        {Variant::Integer(1), true},  {Variant::Byte(1), true},        {Variant::Double(1.0), true},
        {Variant::Integer(0), false}, {Variant::Integer(2), false},    {Variant(), false},
        {Variant::Null(), false},     {Variant::Boolean(true), false}, {Variant::String("1"), false},
    };
    for (const auto& [value, valid] : values) {
        // A fresh host per value, so the flag read sees only the value set here.
        MethodHost m;
        m.Set("alerts_device_configuration", value);
        auto obj = m.h.New<memhost::Method>("Method");
        Ptr<host::IMethod> io = obj;
        EXPECT_EQ(recipes::MethodRoutine<kOnAFlag>(m.h.Kernel(), m.h.ComponentModel(), io), obj);
        // Validity is set True before the flag is read and set again from the comparison, so the
        // first line is True even when the last Validity is False.
        EXPECT_THAT(memhost::Renumber(m.h.Log().Lines()),
                    ElementsAre("Method#1 IMethod.Validity = True", "create ItemRef -> ItemRef#1",
                                "ItemRef#1 IItemRef.Init(\"alerts_device_configuration\", 0:Long)",
                                "Kernel#1 IKernel.GetVariable(ItemRef#1) -> Variable#1",
                                "Variable#1 IVariable.Value -> " + memhost::Arg(value),
                                std::string("Method#1 IMethod.Validity = ") + (valid ? "True" : "False"),
                                "Method#1 IMethod.Label = \"Configure Alert\"",
                                "Method#1 IMethod.Help = \"Configure alert thresholds for process variables.\""))
            << value.Describe();
    }
}

// Every built method's attribute routine sets the validity that the host's validity member
// reports, from the row's own controlling variable, and no validity where the row names none.
TEST(MethodAttributes, TheRoutineAgreesWithTheValidityMember) {
    for (const auto& row : frame::Methods()) {
        // Both flag values are tried, so a routine that ignored its variable and always set one
        // validity would disagree with the validity member for one of them.
        for (std::int16_t flag : {0, 1}) {
            MethodHost m;
            // An empty validity string marks a row without a controlling variable; the test reads
            // its first character, so every row must carry a string, even an empty one.
            if (*row.validity) m.Set(row.validity, Variant::Integer(flag));
            auto obj = m.h.New<memhost::Method>("Method");
            Ptr<host::IMethod> io = obj;
            std::string name = row.name;
            m.model->ComputeMethodAttrs(m.h.Kernel(), m.h.ComponentModel(), name, io);
            if (*row.validity) {
                // The validity the attribute routine left on the object must equal what the host's
                // validity member computes from the same host state and name.
                EXPECT_EQ(obj->validity, m.model->ComputeMethodValidity(m.h.Kernel(), m.h.ComponentModel(), name, io))
                    << row.name;
            } else {
                // Without a controlling variable the object's validity stays false.
                EXPECT_FALSE(obj->validity) << row.name;
            }
        }
    }
}

}  // namespace
}  // namespace methods_test
