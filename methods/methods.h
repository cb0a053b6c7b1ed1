// The device's methods: for each, the description of its attributes (for the one attribute
// routine, recipes::MethodRoutine) and its body, named after the method.
#pragma once

#include <string>

#include "methods/method_runtime.h"
#include "recipes/method.h"

namespace methods {

// The type of every body: Kernel and ComponentModel by value; Name, Obj and InAbort by reference.
using Body = void(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort);

// Abort and completion methods.
extern const recipes::MethodDesc method_complete;
Body ExecuteMethodBody_method_complete;
extern const recipes::MethodDesc method_cancelled;
Body ExecuteMethodBody_method_cancelled;
extern const recipes::MethodDesc return_to_auto;
Body ExecuteMethodBody_return_to_auto;
extern const recipes::MethodDesc return_to_auto_analog_output;
Body ExecuteMethodBody_return_to_auto_analog_output;
// Calibration and trim.
extern const recipes::MethodDesc lower_trim;
Body ExecuteMethodBody_lower_trim;
extern const recipes::MethodDesc upper_trim;
Body ExecuteMethodBody_upper_trim;
extern const recipes::MethodDesc analog_output_calibration_method;
Body ExecuteMethodBody_analog_output_calibration_method;
extern const recipes::MethodDesc factory_trim_recall_method;
Body ExecuteMethodBody_factory_trim_recall_method;
// Reset, loop test, zero trim and rerange.
extern const recipes::MethodDesc device_master_reset;
Body ExecuteMethodBody_device_master_reset;
extern const recipes::MethodDesc transmitter_loop_test;
Body ExecuteMethodBody_transmitter_loop_test;
extern const recipes::MethodDesc zero_trim;
Body ExecuteMethodBody_zero_trim;
extern const recipes::MethodDesc applied_rerange;
Body ExecuteMethodBody_applied_rerange;

}  // namespace methods
