// Clearing the configuration-changed flag: command 38, sent again while the device is busy.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc clear_configuration_changed_status_method{"Clear Configuration Changed Status", std::nullopt};

namespace {
constexpr std::uint8_t kBusy = 32;
}  // namespace

void ExecuteMethodBody_clear_configuration_changed_status_method(Kernel k, Model m, std::string& name,
                                                                 Ptr<host::IDDItem>& obj, Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        run.Acknowledge("Configuration changed flag will be reset");
        // Busy is sent again without a word; any other refusal is shown and aborts the method.
        // Where the abort does not end the run, the command is sent again as well. A device that
        // never gives 0 ends the run through the loop's bound.
        UnattendedLoop loop(38);
        std::uint8_t last = 0;
        do {
            loop.Pass(last == kBusy ? "the device stayed busy" : "the device refused it each time");
            run.Send(38);
            // Both readings are made, whatever the first one is.
            const std::uint8_t first = run.Code();
            const std::uint8_t second = run.Code();
            if (first != 0 && second != kBusy) {
                run.DisplayResponseStatus(38, run.Code());
                run.ProcessAbort();
            }
            last = second;
        } while (run.Code() != 0);
        run.Acknowledge("Configuration changed flag was reset");
    });
}

}  // namespace methods
