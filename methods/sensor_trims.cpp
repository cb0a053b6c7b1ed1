// The lower and upper sensor trims: one procedure with the values of either trim point.
#include "methods/methods.h"
#include "methods/trim.h"

namespace methods {

const recipes::MethodDesc lower_trim{"Lower Sensor Trim", "Calibrate the lower sensor trim."};
const recipes::MethodDesc upper_trim{"Upper Sensor Trim", "Calibrate the upper sensor trim."};

namespace {

struct TrimPoint {
    const char* apply;     // what the operator is asked to apply
    const char* variable;  // the trim point variable that receives the applied value
    std::int32_t command;  // the device's trim command for the point
    const char* succeeded;
};

constexpr TrimPoint kLower{"Apply low pressure.", "pressure_lower_trim_point", 131, "Lower Trim Succeded."};
constexpr TrimPoint kUpper{"Apply high pressure.", "pressure_upper_trim_point", 130, "Upper Trim Succeded."};

constexpr Frame kFrame{.ids = 1, .status = true, .presets = true};

void TrimSensor(MethodRun& run, const TrimPoint& point) {
    float trim_point = 0;
    run.Declare({Local::Status(), {"trim_point", trim_point}, Local::Ids()});
    run.CancellableLoopWarning();
    run.WriteProtectCheck();
    // The units chosen reach the device only with the trim command.
    run.GetDevVarValue("Select pressure units:", "pressure_trim_units");
    run.Acknowledge(point.apply);
    run.Acknowledge("Press Next when pressure is stable.");
    trim_point = 0;
    run.StoreItemId(0, "pressure_trim_units");
    run.GetLocalVarValue("Enter applied pressure value in %{0}:", trim_point);
    run.PutFloatValue(point.variable, trim_point);
    run.Send(point.command);
    run.TrimResponse(point.command);
    run.Acknowledge("Remove Pressure.");
    ReadBackAndClose(run, point.succeeded);
}

}  // namespace

void ExecuteMethodBody_lower_trim(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, kFrame, [](MethodRun& run) { TrimSensor(run, kLower); });
}

void ExecuteMethodBody_upper_trim(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, kFrame, [](MethodRun& run) { TrimSensor(run, kUpper); });
}

}  // namespace methods
