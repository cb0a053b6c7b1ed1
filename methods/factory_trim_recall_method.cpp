// Factory trim recall: the sensor trim or the analog output trim back to its as-shipped setting.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc factory_trim_recall_method{
    "Restore Factory Calibration", "Return the transmitter DAC or sensor trim to the original as shipped setting."};

void ExecuteMethodBody_factory_trim_recall_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                  Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        std::int32_t choice = 0;
        run.Declare({Local::Status(), {"choice", choice}});
        run.LoopWarning();
        run.WriteProtectCheck();
        choice = run.SelectFromList("Select trim to recall:", "Sensor trim;Analog output trim");
        // 0 "Sensor Trim", 128 "Analog Output Trim" of factory_trim_recall_location.
        run.PutIntValue("factory_trim_recall_location", choice == 0 ? 0 : 128);
        run.SendAndCheck(138);
        if (choice == 0) {
            run.SendAndCheck(128);
        }
        run.Acknowledge("Restoration of trim values complete.");
        run.RemoveAllAbortMethods();
        run.Acknowledge(kLoopNote);
    });
}

}  // namespace methods
