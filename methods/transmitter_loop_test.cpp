// Loop test: the analog output fixed at levels the operator picks, until "End". The body never
// releases the output itself: it ends through ProcessAbort, and the abort method on the list
// does the closing work.
#include "methods/methods.h"

namespace methods {

const recipes::MethodDesc transmitter_loop_test{
    "Loop Test", "Allows the user to manually manipulate the analog output to a constant value."};

void ExecuteMethodBody_transmitter_loop_test(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                             Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.ids = 1, .status = true, .presets = true}, [](MethodRun& run) {
        std::int32_t choice = 0;
        std::int32_t abort_used = 0;
        float fValue = 0;
        run.Declare(
            {Local::Status(), Local::Ids(), {"choice", choice}, {"abort_used", abort_used}, {"fValue", fValue}});
        run.LoopWarning();
        run.WriteProtectCheck();
        abort_used = 0;
        // The level that the operator's choice selects, in loopCurrent.
        const auto action = [&](std::int32_t chosen) {
            switch (chosen) {
                case 0:
                    run.AssignFloat("loopCurrent", 4.0f);
                    break;
                case 1:
                    run.AssignFloat("loopCurrent", 20.0f);
                    break;
                case 2: {
                    run.SendAndCheck(142);
                    run.SendAndCheck(15);
                    const char* alarm =
                        run.GetIntValue("loop_alarm_code") == 0 ? "high_alarm_level" : "low_alarm_level";
                    run.AssignFloat("loopCurrent", checked::Single(run.GetFloatValue(alarm)));
                    break;
                }
                case 3:
                    fValue = checked::Single(run.GetFloatValue("loopCurrent"));
                    run.GetLocalVarValue("Fix device output at:", fValue);
                    run.PutFloatValue("loopCurrent", fValue);
                    break;
                default:  // "End", and any other answer
                    run.ProcessAbort();
                    break;
            }
        };
        do {
            choice = run.SelectFromList("Select analog output level:", "4mA;20mA;Simulate Alarm;Other;End");
            if (abort_used == 0) {
                action(choice);
            } else {
                // The output is fixed: a level that cannot be sent ends the body only after the
                // abort method on the list has returned the output to normal.
                run.RunAbortMethodsOnCheckFailure([&] { action(choice); });
            }
            run.SendAndCheck(40);
            if (abort_used == 0) {
                run.RemoveAbortMethod("return_to_auto");
                run.AddAbortMethod("return_to_auto_analog_output");
                abort_used = 1;
            }
            run.StoreItemId(0, "loopCurrent");
            run.Acknowledge("Field device output fixed at %[.3f]{0}mA");
        } while (choice < 4);
        run.ProcessAbort();
    });
}

}  // namespace methods
