// The abort and completion methods: the short procedures that close the others. Three of them
// stand on the abort lists of other methods and run, with InAbort true, when those are aborted.
#include "methods/methods.h"

namespace methods {

// None of the four has a help text or a validity; the label is empty.
const recipes::MethodDesc method_complete{"", std::nullopt};
const recipes::MethodDesc method_cancelled{"", std::nullopt};
const recipes::MethodDesc return_to_auto{"", std::nullopt};
const recipes::MethodDesc return_to_auto_analog_output{"", std::nullopt};

void ExecuteMethodBody_method_complete(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {}, [](MethodRun& run) { run.Delay(1, "Method Complete"); });
}

void ExecuteMethodBody_method_cancelled(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                        Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {}, [](MethodRun& run) { run.Acknowledge("Method Cancelled."); });
}

void ExecuteMethodBody_return_to_auto(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {}, [](MethodRun& run) { run.Acknowledge(kLoopNote); });
}

// Takes the analog output out of fixed-current mode: a fixed level of 0 with command 40.
void ExecuteMethodBody_return_to_auto_analog_output(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                    Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        run.Delay(1, "Returning the device to its original output.");
        run.AssignFloat("loopCurrent", 0.0f);
        run.Send(40);
        run.ShortResponseCheck(40);
        run.Acknowledge(kLoopNote);
    });
}

}  // namespace methods
