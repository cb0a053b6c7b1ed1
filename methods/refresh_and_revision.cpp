// The two simplest methods: the device's additional status read afresh, and the revision of
// this device driver shown.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc refresh_alerts{"Refresh Alerts", std::nullopt};
const recipes::MethodDesc dd_revision_method{"Device Driver Revision", "Revision of device driver."};

// Command 48 brings device_specific_status_0 to _4. Its own handling, not the method presets:
// the response-code call first and a fifth call for the transmitter data. Whatever the device
// answers, the method ends quietly: nothing reads the status.
void ExecuteMethodBody_refresh_alerts(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        run.SetResponseCodeHandling(0);
        run.SetStatusHandling(0xFF, 0);
        run.SetXmtrStatusHandling(0xFF, 0);
        run.SetXmtrResponseCodeHandling(0);
        run.SetXmtrDataHandling(0);
        run.Send(48);
    });
}

void ExecuteMethodBody_dd_revision_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                          Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {}, [](MethodRun& run) { run.Acknowledge("Device Driver Revision: 0902"); });
}

}  // namespace methods
