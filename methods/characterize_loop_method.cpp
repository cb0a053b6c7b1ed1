// Loop characterization: the device builds a baseline of the electrical loop off line, reports
// where the terminal voltage lies against its allowable limits, and then takes the deviation
// limit and the action of the power-advisory diagnostic.
#include <vector>

#include "methods/configuration.h"
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc characterize_loop_method{
    "Characterize Loop",
    "Create a baseline characteristic for the electrical loop after the transmitter has been installed.",
    "power_advisory_device_configuration"};

namespace {

// Code 11 of command 215, "Loop Current Not Active".
constexpr std::uint8_t kMultidrop = 11;

// The reports of a loop outside its operating region, in the order the region is compared: the
// value of operating_region_configuration_mode and the prompts shown for it.
struct Region {
    std::int16_t value;
    std::vector<std::string> prompts;
};

const std::vector<Region>& Regions() {
    static const std::vector<Region> regions = {
        // 3 "Characterization Not Complete"
        {3,
         {Lines({"Loop Characterization Not Complete", "",
                 "The electrical Loop Power Characterization analysis indicates that the Loop Characterization "
                 "Process was not finished correctly.",
                 "", "Recommended Actions:", "1.Restart Loop Characterization"})}},
        // 1 "Below Lower Limit"
        {1,
         {Lines({"Terminal Supply Voltage too Low.", "",
                 "The electrical Loop Power Characterization analysis indicates that the Terminal Voltage will be "
                 "below the 12Vdc minimum requirement when the transmitter is outputting high current."}),
          Lines({"Recommended Actions:", "1. Initiate a Loop Test", "2. Set output to 23mA",
                 "3. Measure voltage at the terminal block",
                 "4. Increase power supply voltage or decrease loop resistance until voltage is above 12Vdc",
                 "5. Restart Loop Characterization"})}},
        // 2 "Above Upper Limit"
        {2,
         {Lines({"Terminal Supply Voltage too High.", "",
                 "The electrical Loop Power Characterization analysis indicates that the Terminal Voltage will be "
                 "above the 42.4Vdc maximum requirement when the transmitter is outputting low current."}),
          Lines({"Recommended Actions:", "1. Initiate a Loop Test", "2. Set output to 3.4mA",
                 "3. Measure voltage at the terminal block",
                 "4. Decrease power supply voltage or increase loop resistance until voltage is below 42.4Vdc",
                 "5. Restart Loop Characterization"})}},
    };
    return regions;
}

// Steps 1 to 9 of the run: the characterization and the report of the operating region.
void Characterize(MethodRun& run) {
    FeatureCheck(run, "power_advisory_device_configuration");
    run.LoopWarning();
    run.WriteProtectCheck();
    run.Send(215);
    if (run.Code() != 0) {
        if (run.Code() == kMultidrop) {
            run.Acknowledge("Characterization error. Loop in Multidrop mode.");
        } else {
            run.DisplayResponseStatus(215, run.Code());
        }
        run.ProcessAbort();
    }
    run.Delay(10, "Characterization in Progress");
    run.SendAndCheck(220);
    // Each comparison reads the region afresh; 0 "Inside Allowable Limits", or any value that no
    // comparison matched, shows nothing.
    for (const auto& region : Regions()) {
        if (run.GetIntValue("operating_region_configuration_mode") != region.value) continue;
        for (const auto& prompt : region.prompts) run.Acknowledge(prompt);
        run.ProcessAbort();
        break;
    }
}

// Steps 10 to 20: the deviation limit within the limits the device reported (shown, not
// enforced), the power-advisory action, the baselines and the limit read back.
void SetDiagnostic(MethodRun& run) {
    run.StoreItemId(0, "minimum_terminal_voltage_deviation_limit");
    run.StoreItemId(1, "maximum_terminal_voltage_deviation_limit");
    run.GetDevVarValue(Lines({"Maximum allowable voltage deviation is %[0.3f]{1}.",
                              "Minimum allowable voltage deviation is %[0.3f]{0}.", "",
                              "Selecting the Maximum voltage would give the lowest sensitivity.",
                              "Selecting the Minimum voltage would give the highest sensitivity."}),
                       "terminal_voltage_deviation");
    run.SendAndCheck(219);
    run.SendAndCheck(205);
    run.GetDevVarValue("Power Advisory Action:", "power_advisory_diagnostic_notification");
    run.SendAndCheck(206);
    run.SendAndCheck(216);
    run.SendAndCheck(218);
    run.RemoveAllAbortMethods();
    run.Acknowledge(kLoopNote);
}

}  // namespace

void ExecuteMethodBody_characterize_loop_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.ids = 2, .status = true, .presets = true}, [](MethodRun& run) {
        std::int32_t select = 0;
        std::int32_t step = 0;
        run.Declare({Local::Status(), {"select", select}, {"step", step}, Local::Ids()});
        Characterize(run);
        SetDiagnostic(run);
    });
}

}  // namespace methods
