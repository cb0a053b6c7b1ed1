// The pressure and the temperature process alert: switched on with its low and high values, or
// switched off, with the device's alert commands 145, 146 and 147. One flow serves both; the
// alert code picks the record of alertVariables that the commands carry.
#include "methods/configuration.h"
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc configure_pressure_alert_method{
    "Configure Alert", "Configure alert thresholds for process variables.", "alerts_device_configuration"};
const recipes::MethodDesc configure_temperature_alert_method{
    "Configure Alert", "Configure alert thresholds for process variables.", "alerts_device_configuration"};

namespace {

struct Alert {
    std::int16_t code;  // of device_variable_alert_code: the element of alertVariables
    const char* mode;
    const char* low;
    const char* high;
};

constexpr Alert kPressure{0, "pressure_alert_mode", "pressure_alert_low_level", "pressure_alert_hi_level"};
constexpr Alert kTemperature{1, "temperature_alert_mode", "temperature_alert_low_level", "temperature_alert_hi_level"};

void ConfigureAlert(MethodRun& run, const Alert& alert) {
    std::int32_t select = 0;
    std::int32_t step = 0;
    run.Declare({Local::Status(), {"select", select}, {"step", step}});
    FeatureCheck(run, "alerts_device_configuration");
    run.WriteProtectCheck();
    run.PutIntValue("device_variable_alert_code", alert.code);
    run.SendAndCheck(145);
    run.GetDevVarValue("Select the Alert Mode:", alert.mode);
    // 1 "On"; any other value switches the alert off.
    if (run.GetIntValue(alert.mode) == 1) {
        // The levels go to the device as entered: the device judges them (command 146).
        run.GetDevVarValue("Enter the Low Alert Value:", alert.low);
        run.GetDevVarValue("Enter the High Alert Value:", alert.high);
        run.PutIntValue("device_variable_alert_code", alert.code);
        run.SendAndCheck(146);
        run.SendAndCheck(147);
        run.RemoveAllAbortMethods();
        run.Acknowledge("The Process Alert is now configured and enabled.");
    } else {
        run.PutIntValue("device_variable_alert_code", alert.code);
        run.SendAndCheck(147);
        run.RemoveAllAbortMethods();
        run.Acknowledge("The Process Alert is now disabled.");
    }
}

constexpr Frame kFrame{.status = true, .presets = true};

}  // namespace

void ExecuteMethodBody_configure_pressure_alert_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                       Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, kFrame, [](MethodRun& run) { ConfigureAlert(run, kPressure); });
}

void ExecuteMethodBody_configure_temperature_alert_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                          Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, kFrame, [](MethodRun& run) { ConfigureAlert(run, kTemperature); });
}

}  // namespace methods
