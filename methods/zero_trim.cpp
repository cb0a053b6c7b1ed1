// Zero trim: the present sensor input becomes the new zero, a lower trim at the fixed point 0.
#include "methods/methods.h"
#include "methods/trim.h"

namespace methods {

const recipes::MethodDesc zero_trim{"Zero Trim", "Make the sensor input the new zero input reference."};

void ExecuteMethodBody_zero_trim(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        run.CancellableLoopWarning();
        run.WriteProtectCheck();
        run.Acknowledge("Warning - This will affect sensor calibration.");
        run.Acknowledge("Apply 0 input to sensor.");
        run.Acknowledge("Sensor input stabilizing.");
        run.PutFloatValue("pressure_lower_trim_point", 0.0f);
        run.Send(131);
        run.TrimResponse(131);
        ReadBackAndClose(run, "Zero Trim Succeded.");
    });
}

}  // namespace methods
