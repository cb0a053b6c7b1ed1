// The unit-change methods: a new engineering unit for the pressure or the sensor temperature,
// written to the device with command 53 and read back with command 33. One procedure serves
// both; they differ in the prompt, the unit variable and the device-variable code.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc method_change_pressure_units{"Change Units", "Change Units"};
const recipes::MethodDesc method_change_temp_units{"Change Units", "Change Units"};

namespace {

struct UnitChange {
    const char* prompt;
    const char* unit;   // the unit variable the operator edits
    std::int16_t code;  // the HART device-variable code whose unit it is
};
constexpr UnitChange kPressure{"Select pressure units:", "pressure_units", 0};
constexpr UnitChange kTemperature{"Select temperature units:", "temperature_units", 1};

// Without locals, status or ids; the commands' response codes are not looked at.
void ChangeUnits(MethodRun& run, const UnitChange& change) {
    run.GetDevVarValue(change.prompt, change.unit);
    // Command 53 writes the unit of the record that device_variable_code selects; command 33
    // reads back the one that device_variable_code_1 selects.
    run.PutIntValue("device_variable_code", change.code);
    run.PutIntValue("device_variable_code_1", change.code);
    run.SendCommand(53);
    run.SendCommand(33);
}

}  // namespace

void ExecuteMethodBody_method_change_pressure_units(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                    Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.presets = true}, [](MethodRun& run) { ChangeUnits(run, kPressure); });
}

void ExecuteMethodBody_method_change_temp_units(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.presets = true}, [](MethodRun& run) { ChangeUnits(run, kTemperature); });
}

}  // namespace methods
