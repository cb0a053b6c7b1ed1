// Applied rerange: the 4 mA and 20 mA range points set from pressures the operator applies,
// with the process value shown through two references resolved once, at the start of the run.
#include "methods/methods.h"
#include "recipes/reference.h"

namespace methods {

const recipes::MethodDesc applied_rerange{
    "Range by Applying Pressure",
    "Perform a device rerange by applying the desired Upper Range Value and Lower Range Value to the device input."};

namespace {

#define K4T7_H5 "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_H5.dd"

// deviceVariables[primary_variable_code].DIGITAL_VALUE and .DIGITAL_UNITS, lines 757 and 758.
constexpr recipes::RefExpr kDigitalValue{
    "deviceVariables", "primary_variable_code", "DIGITAL_VALUE",
    recipes::ProblemLines{K4T7_H5 ": 757, 86: reference evaluates to Nothing",
                          K4T7_H5 ": 757, 86: reference must evaluate to Variable",
                          K4T7_H5 ": 757, 50: reference must evaluate to collections"}};
constexpr recipes::RefExpr kDigitalUnits{
    "deviceVariables", "primary_variable_code", "DIGITAL_UNITS",
    recipes::ProblemLines{K4T7_H5 ": 758, 86: reference evaluates to Nothing",
                          K4T7_H5 ": 758, 86: reference must evaluate to Variable",
                          K4T7_H5 ": 758, 50: reference must evaluate to collections"}};

#undef K4T7_H5

struct RangePoint {
    const char* apply;
    const char* options;   // of the value menu, a blank after each ";" as stored
    std::int32_t command;  // sets the applied value as this range point
};
constexpr RangePoint kRangePoints[] = {
    {"Apply new 4mA input.", "Set as 4mA value; Read new value; Leave as found", 37},
    {"Apply new 20mA input.", "Set as 20mA value; Read new value; Leave as found", 36},
};

}  // namespace

void ExecuteMethodBody_applied_rerange(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.ids = 2, .status = true, .presets = true}, [](MethodRun& run) {
        std::int32_t choice = 0;
        std::int32_t choice1 = 0;
        run.Declare({Local::Status(), {"choice", choice}, {"choice1", choice1}, Local::Ids()});
        run.CancellableLoopWarning();
        run.WriteProtectCheck();
        // The value and the unit of the primary variable, as the prompts' %{0} and %{1}.
        run.StoreItemId(0, recipes::ResolveName(kDigitalValue, run.GetKernel(), run.GetModel(), run.Context()));
        run.StoreItemId(1, recipes::ResolveName(kDigitalUnits, run.GetKernel(), run.GetModel(), run.Context()));
        do {
            choice = run.SelectFromList("Select range value to set:", "4mA;20mA;Exit");
            if (choice == 0 || choice == 1) {
                const RangePoint& point = kRangePoints[choice];
                run.Acknowledge(point.apply);
                do {  // "Read new value" reads the process value again
                    run.SendAndCheck(1);
                    choice1 = run.SelectFromList("Current applied process value: %{0} %{1}", point.options);
                } while (choice1 == 1);
                if (choice1 == 0) {
                    run.Send(point.command);
                    run.ShortResponseCheck(point.command);
                    run.SendAndCheck(15);
                }
            } else {  // "Exit", and any other answer
                run.ProcessAbort();
            }
        } while (choice1 != 2);  // "Leave as found"
        run.RemoveAllAbortMethods();
        run.Acknowledge(kLoopNote);
    });
}

}  // namespace methods
