// Device reset: command 42, then a wait while the device starts again.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc device_master_reset{"Device Reset",
                                              "Resets the device, note that user configuration is preserved."};

void ExecuteMethodBody_device_master_reset(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                           Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        run.LoopWarning();
        run.Acknowledge(
            "Continue to reset device. There will be a delay untill device begins communicating again. Some "
            "communication errors will appear.");
        run.Send(42);
        // The device does not answer while it starts again.
        run.SetNoResponseHandling(2);
        run.ResponseCheck(42);
        run.Delay(6, "Device reset in progress. Please wait...");
        run.RemoveAllAbortMethods();
        run.Acknowledge(kLoopNote);
    });
}

}  // namespace methods
