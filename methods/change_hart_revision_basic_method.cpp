// HART revision change: the device is asked to switch between universal revisions 7 and 5 by a
// word written to its message with command 17. The device acts on the word; the body writes the
// entry as it is and asks the operator to confirm the new revision.
#include "methods/methods.h"

namespace methods {

// Title and description of the method as the operator sees them.
const recipes::MethodDesc change_hart_revision_basic_method{
    "Change HART Revision", "Configure the device's digital output, options are HART revision 5 or HART revision 7."};

namespace {

// The texts of one direction of the switch.
struct Switch {
    // Shown with a2 in the first acknowledgement, with a blank line between them.
    const char* a1;
    const char* a2;
    // b1 to b3 open the warning screen under its heading; b4 closes it after the line about
    // documentation.
    const char* b1;
    const char* b2;
    const char* b3;
    const char* b4;
    // The prompt for the entry that goes into the device variable message.
    const char* p;
    // c1 and c2 make up the closing screen, with c2 under its own warning heading.
    const char* c1;
    const char* c2;
};

// The texts for a device that reports revision 7; its prompt asks for the word HART5.
constexpr Switch k7To5{
    "This device is currently configured to communicate in HART Universal Revision 7.",
    "Continuing will change the configuration of this device to communicate in HART Universal Revision 5.",
    "Verify that your systems are prepared to support HART Universal Revision 5 devices.",
    "1. Refer to system documentation to determine compatibility with HART 5 communication.",
    "2. Verify that HART 5 Device Driver is installed.",
    "Continuing will change the configuration of this device to communicate in HART Revision 5. During this "
    "process, intermittent communication may occur.",
    "Enter \"HART5\" to switch from HART7 mode to HART5 mode:",
    "Confirm that this device is now configured to communicate in HART Universal Revision 5.",
    "You may experience communication issues between the system and transmitter due to the transmitter HART "
    "revision change. Restart the asset management system to access HART 5 functionality and proper HART "
    "communications.",
};

// The texts for a device that reports revision 5; its prompt asks for the word HART7.
constexpr Switch k5To7{
    "This device is currently configured to communicate in HART Universal Revision 5.",
    "Continuing will change the configuration of this device to communicate in HART Universal Revision 7.",
    "Verify that your systems are prepared to support HART Universal Revision 7 devices.",
    "1. Refer to system documentation to determine compatibility with HART 7 communication.",
    "2. Verify that HART 7 Device Driver is installed.",
    "Continuing will change the configuration of this device to communicate in HART Revision 7. During this "
    "process, intermittent communication may occur.",
    "Enter \"HART7\" to switch from HART5 mode to HART7 mode:",
    "Confirm that this device is now configured to communicate in HART Universal Revision 7.",
    "You may experience communication issues between the system and transmitter due to the transmitter HART "
    "revision change. Restart the asset management system to access HART 7 functionality and proper HART "
    "communications.",
};

// Shows both screens, takes the operator's entry into message, sends command 17, then shows the
// closing screen. Command 17 is sent only after the entry, so the host holds the new message by
// then.
void SwitchRevision(MethodRun& run, const Switch& s) {
    run.Acknowledge(Lines({s.a1, "", s.a2}));
    run.Acknowledge(Lines({"Warning -", s.b1, s.b2, s.b3, "",
                           "Reference product and system documentation for more information.", "", s.b4}));
    // The entry is never compared with the word the prompt names, so any text the operator types
    // goes on to command 17.
    run.GetDevVarValue(s.p, "message");
    run.SendAndCheck(17);
    run.Acknowledge(Lines({s.c1, "", "Warning -", s.c2}));
}

}  // namespace

void ExecuteMethodBody_change_hart_revision_basic_method(Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                                                         Bool16& inAbort) {
    RunBody(k, m, name, obj, inAbort, {.status = true, .presets = true}, [](MethodRun& run) {
        run.Declare({Local::Status()});
        run.LoopWarning(Lines({kLoopWarning, "This may affect device output."}));
        run.WriteProtectCheck();
        // Command 0 brings universal_revision.
        run.SendCommand(0);
        // universal_revision is read again for each test. A value of 7 selects k7To5 and 5 selects
        // k5To7. Any other value, such as 6, only gets the message and sends no further command.
        if (run.GetIntValue("universal_revision") == 7) {
            SwitchRevision(run, k7To5);
        } else if (run.GetIntValue("universal_revision") == 5) {
            SwitchRevision(run, k5To7);
        } else {
            run.Acknowledge("Unsupported HART Revision.");
        }
        // The two switch branches and the unsupported case all end here.
        run.RemoveAllAbortMethods();
        run.Acknowledge(kLoopNote);
    });
}

}  // namespace methods
