// Password of the local operator interface: whether the interface asks for it, and the four
// digits, written with command 190 once the security switch allows it and an interface is fitted.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc configure_password_basic_method{
    "Configure Password", "Configure password for access to local operator interface (LOI)."};

void ExecuteMethodBody_configure_password_basic_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                       Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        run.WriteProtectCheck();
        // 1 "LOI" of loi_meter_type; the value is the one the host holds before command 133.
        if (run.GetIntValue("loi_meter_type") != 1) {
            run.Acknowledge(Lines({"No LOI is installed.", "",
                                   "An LOI needs to be installed on the device to use "
                                   "this feature."}));
            run.ProcessAbort();
        }
        run.SendAndCheck(133);
        run.GetDevVarValue("If enabled, the password will be required to access the local operator interface (LOI).",
                           "loi_password_protection");
        // The host keeps the entry; the body never sees it.
        run.GetDevVarValue("Enter a 4 digit numerical password below (if disabled enter 4 zeros).", "loi_password");
        run.SendAndCheck(190);
        run.RemoveAllAbortMethods();
    });
}

}  // namespace methods
