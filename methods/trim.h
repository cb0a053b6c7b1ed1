// The end that the sensor trims and the zero trim share.
#pragma once

#include <string_view>

#include "methods/method_runtime.h"

namespace methods {

// After the trim: the static data read back with command 128 (a refusal is shown and the method
// goes on), the success message for three seconds, the cleared abort list and the loop note.
inline void ReadBackAndClose(MethodRun& run, std::string_view succeeded) {
    run.Send(128);
    run.ShortResponseCheck(128);
    run.Delay(3, succeeded);
    run.RemoveAllAbortMethods();
    run.Acknowledge(kLoopNote);
}

}  // namespace methods
