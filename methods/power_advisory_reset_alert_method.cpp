// Reset of the latched power-advisory alert: after the loop warning and the operator's go-ahead,
// the power-advisory diagnostic event is cleared with command 207.
#include "methods/configuration.h"
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc power_advisory_reset_alert_method{"Reset Alert", "Resets the latched alerts.",
                                                            "power_advisory_device_configuration"};

void ExecuteMethodBody_power_advisory_reset_alert_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                         Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        FeatureCheck(run, "power_advisory_device_configuration");
        run.CancellableLoopWarning();
        run.Acknowledge("Continue to reset latched alerts.");
        // 1 "Power Advisory Diagnostics Event", the one event that command 207 clears here.
        run.PutIntValue("cleared_diagnostic_events", 1);
        run.SendAndCheck(207);
        run.RemoveAllAbortMethods();
        run.Acknowledge(kLoopNote);
    });
}

}  // namespace methods
