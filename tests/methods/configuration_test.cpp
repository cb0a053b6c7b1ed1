// The configuration and alert methods: their attributes, the refresh of the additional status and
// the driver revision as the host sees them, the busy repeats of command 38 and their bound, and
// each body's branches: feature flags, the security switch, the operator interface, the HART
// revisions, the process alert twins and the loop characterization.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "methods/calls.h"
#include "methods/fixture.h"

namespace methods_test {
namespace {

// Shown when a feature flag turns a method away. Like every entry of `o.shown`, it starts with the
// kind of prompt, so comparisons match whole shown lines, prefix included.
const std::string kFeature = "Acknowledge: This feature is not available in this transmitter.";
// The same text that `LoopWarning` in calls.h expects as an `Acknowledge` call. Power-advisory
// reset and loop characterization show it first when they get past the feature check.
const std::string kWarning = "Acknowledge: Warning - Loop should be removed from automatic control.";
// In the cases below it comes last in the shown list whenever a body reaches its own end or hands
// over to "return_to_auto". A run ended by "method_cancelled" does not show it.
const std::string kNote = "Acknowledge: Note - Loop may be returned to automatic control.";
// Shown when `write_protect` reads 1 after command 15. In an abort method the run goes on past it,
// as in the password and HART revision cases.
const std::string kSecurity =
    "Acknowledge: The security switch is currently enabled. This prevents any configuration changes from being made "
    "to the device. To disable security, move the switch located on the device to the disabled position.";

// ---- attributes ---------------------------------------------------------------------------

// Label and help exactly, no Help call where the method has none, and the validity of the four
// on a feature flag: True first, then whether the flag reads 1 (2 is not 1).
TEST(ConfigurationAttributes, LabelHelpAndValidity) {
    // One method's expected attributes. A null help means no `Help` call is expected. A null
    // validity means no validity lines at all, so the label comes first.
    struct Row {
        const char* method;
        const char* label;
        const char* help;
        const char* validity;
    };
    // Both process-alert twins share this help text.
    const char* kAlertHelp = "Configure alert thresholds for process variables.";
    // The rows with a validity name one of the two feature flags. The others must compute label
    // and help only.
    const Row rows[] = {
        {"refresh_alerts", "Refresh Alerts", nullptr, nullptr},
        {"dd_revision_method", "Device Driver Revision", "Revision of device driver.", nullptr},
        {"power_advisory_reset_alert_method", "Reset Alert", "Resets the latched alerts.",
         "power_advisory_device_configuration"},
        {"clear_configuration_changed_status_method", "Clear Configuration Changed Status", nullptr, nullptr},
        {"configure_password_basic_method", "Configure Password",
         "Configure password for access to local operator interface (LOI).", nullptr},
        {"change_hart_revision_basic_method", "Change HART Revision",
         "Configure the device's digital output, options are HART revision 5 or HART revision 7.", nullptr},
        {"configure_alarm_and_saturation_method", "Config Alarm/Sat Levels",
         "Change the analog output alarm or saturation levels of the transmitter.", nullptr},
        {"configure_pressure_alert_method", "Configure Alert", kAlertHelp, "alerts_device_configuration"},
        {"configure_temperature_alert_method", "Configure Alert", kAlertHelp, "alerts_device_configuration"},
        {"characterize_loop_method", "Characterize Loop",
         "Create a baseline characteristic for the electrical loop after the transmitter has been installed.",
         "power_advisory_device_configuration"},
    };
    // Each row runs once per flag value. Both flags are set to the same value, so the expected
    // validity depends only on the value, not on which flag the row names.
    for (const auto& r : rows) {
        // 1 gives True and 2 gives False. A nonzero test would wrongly pass 2 as well.
        for (std::int16_t flag : {1, 2}) {
            // A fresh host per case keeps the object numbers in the expected lines (Method#1,
            // ItemRef#1, Variable#1) starting from one.
            MethodHost m;
            m.Set("power_advisory_device_configuration", Variant::Integer(flag));
            m.Set("alerts_device_configuration", Variant::Integer(flag));
            auto obj = m.h.New<memhost::Method>("Method");
            Ptr<host::IMethod> io = obj;
            std::string name = r.method;
            // Clearing the log after the two `Set` calls and the `New` leaves only what
            // `ComputeMethodAttrs` itself logs for comparison.
            m.h.Log().Clear();
            // The call must hand back the very method object it was given.
            EXPECT_EQ(m.model->ComputeMethodAttrs(m.h.Kernel(), m.h.ComponentModel(), name, io), obj);
            std::vector<std::string> want;
            // Validity is first set True unconditionally, then the flag is read through an
            // `ItemRef` and the kernel's `Variable`, and Validity is set again. For example, flag
            // 2 logs "Value -> 2:Integer" and then "Validity = False".
            if (r.validity) {
                want = {"Method#1 IMethod.Validity = True",
                        "create ItemRef -> ItemRef#1",
                        "ItemRef#1 IItemRef.Init(\"" + std::string(r.validity) + "\", 0:Long)",
                        "Kernel#1 IKernel.GetVariable(ItemRef#1) -> Variable#1",
                        "Variable#1 IVariable.Value -> " + std::to_string(flag) + ":Integer",
                        std::string("Method#1 IMethod.Validity = ") + (flag == 1 ? "True" : "False")};
            }
            // The label follows any validity lines. `host::Quote` produces the quoted form the log
            // uses for strings.
            want.push_back("Method#1 IMethod.Label = " + host::Quote(r.label));
            if (r.help) want.push_back("Method#1 IMethod.Help = " + host::Quote(r.help));
            // The method name and flag are streamed so a failing row says which case it was.
            EXPECT_THAT(memhost::Renumber(m.h.Log().Lines()), ElementsAreArray(want)) << r.method << " " << flag;
        }
    }
}

// ---- the alert refresh and the driver revision ------------------------------------------------

// Five handling calls of its own, the response-code call first; command 48; nothing shown, and
// the same calls whatever the device answers.
TEST(RefreshAlerts, TheWholeRunAsTheHostSeesIt) {
    // Codes 0 and 16 must give the same call list, so the body does not branch on command 48's
    // response code.
    for (std::uint8_t code : {0, 16}) {
        MethodHost m;
        // One scripted response for the single send of command 48.
        m.Script().responses[48] = {code};
        const auto o = m.Run("refresh_alerts");
        ASSERT_FALSE(o.failure);
        // Unlike `Start`, the response-code handling comes before the status handling. There is an
        // extra `SetXmtrDataHandling`, and there is no locals hand-off before the send.
        EXPECT_THAT(
            o.calls,
            ElementsAre("create ByteArray -> ByteArray#1", "ByteArray#1 IByteArray.Size = 3:Long",
                        "ComponentModel IComponentModel.GetMethodContext(Method#1, \"refresh_alerts\") -> "
                        "MethodContext#1",
                        kContext + "SetResponseCodeHandling(0:Long)", kContext + "SetStatusHandling(255:Byte, 0:Long)",
                        kContext + "SetXmtrStatusHandling(255:Byte, 0:Long)",
                        kContext + "SetXmtrResponseCodeHandling(0:Long)", kContext + "SetXmtrDataHandling(0:Long)",
                        kContext + "Send(48:Long, ByteArray#1) -> 0:Long", kContext + "Aborted -> False"))
            << int(code);
        // Even the refusal code 16 puts nothing in front of the operator.
        EXPECT_THAT(o.shown, IsEmpty());
    }
}

// Aborted during the send: the host's abort list runs unless the body itself runs as an abort
// method; either way the body ends there.
TEST(RefreshAlerts, AnAbortDuringTheSend) {
    // The second argument to `Run` makes the body run as an abort method in the second pass.
    for (host::Bool16 inAbort : {host::kFalse, host::kTrue}) {
        MethodHost m;
        // Two names are listed, so the normal pass resolves two methods through the kernel.
        ListAbortMethods(m, {"method_cancelled", "return_to_auto"});
        // The abort is raised at the first `Send` call, i.e. the command 48 send.
        m.Script().abortAtCall = memhost::MethodScript::AbortPoint{"Send", 1};
        const auto o = m.Run("refresh_alerts", inAbort);
        EXPECT_FALSE(o.failure);
        const std::vector<std::string> listed = {"method_cancelled", "return_to_auto"};
        // The host's list runs only in the normal pass. Inside an abort method, nothing listed is
        // run.
        EXPECT_EQ(o.abortMethods, inAbort ? std::vector<std::string>() : listed);
        // One `GetMethod` per listed name in the normal pass; none in the abort pass.
        EXPECT_EQ(CountOf(o.calls, "IKernel.GetMethod("), inAbort ? 0 : 2);
        // The last call is either the context's abort check returning True (abort pass) or the
        // kernel lookup of the second listed name (normal pass). That name's `ItemRef` is the
        // second one created by `ListAbortMethods`.
        EXPECT_EQ(o.calls.back(), inAbort ? kContext + "Aborted -> True"
                                          : "Kernel IKernel.GetMethod(ItemRef#2) -> "
                                            "Method#3");
    }
}

// This body has no status byte array. No `ByteArray` is created and no handling calls are made;
// only an empty locals collection is handed over before the single acknowledgement.
TEST(DdRevision, TheWholeRunAsTheHostSeesIt) {
    // Nothing is scripted, so the run depends only on the body's fixed text.
    MethodHost m;
    const auto o = m.Run("dd_revision_method");
    ASSERT_FALSE(o.failure);
    EXPECT_THAT(o.calls,
                ElementsAre("ComponentModel IComponentModel.GetMethodContext(Method#1, "
                            "\"dd_revision_method\") -> MethodContext#1",
                            "create KeyedCollection -> KeyedCollection#1", kContext + "Locals = KeyedCollection#1",
                            kContext + "Acknowledge(\"Device Driver Revision: 0902\", 0:Integer) -> 0:Long",
                            kContext + "Aborted -> False"));
}

// ---- the configuration-changed flag -------------------------------------------------------------

// Busy twice, then done: command 38 three times, each answer read twice and once more for the
// repeat, nothing shown in between.
TEST(ClearConfigurationChanged, BusyTwiceThenDone) {
    // Command 38's code 32 is treated as busy and repeated. Code 0 ends the loop.
    MethodHost m;
    // One response per send, in order: busy, busy, done.
    m.Script().responses[38] = {32, 32, 0};
    const auto o = m.Run("clear_configuration_changed_status_method");
    ASSERT_FALSE(o.failure);
    // The expected calls open like every body with the status byte array: `Start`, then the first
    // locals hand-off into collection #1.
    auto want = Start("clear_configuration_changed_status_method");
    Append(want, StatusLocals(1));
    Append(want, {kContext + "Acknowledge(\"Configuration changed flag will be reset\", 0:Integer) -> 0:Long",
                  kContext + "Aborted -> False"});
    // Each send is followed by its abort check and three reads of the status byte: two for the
    // answer and one for the repeat decision.
    for (int code : {32, 32, 0}) {
        const std::string item = "ByteArray#1 IByteArray.Item(0:Long) -> " + std::to_string(code) + ":Byte";
        Append(want,
               {kContext + "Send(38:Long, ByteArray#1) -> 0:Long", kContext + "Aborted -> False", item, item, item});
    }
    // The closing prompt hands over a new collection, so it is #2, not #1 again.
    Append(want, StatusLocals(2));
    Append(want, {kContext + "Acknowledge(\"Configuration changed flag was reset\", 0:Integer) -> 0:Long",
                  kContext + "Aborted -> False"});
    // `ElementsAreArray` checks the whole run, so an extra prompt between the repeats would fail.
    EXPECT_THAT(o.calls, ElementsAreArray(want));
}

// Any other refusal is shown and aborts the method; a device that never answers 0 ends the run
// with a failure once the command has gone out 100 times, and says why.
TEST(ClearConfigurationChanged, RefusalsAndTheBound) {
    // One scripted behaviour of command 38 and what the run must produce from it.
    struct Case {
        // Set through `otherwise`, so every send gets this code, however many there are.
        std::uint8_t code;  // every answer
        host::Bool16 inAbort;
        // Expected number of sends of command 38.
        std::size_t sends;
        // Null means the run ends without a failure.
        const char* failure;  // null: none
    };
    // Code 16 in a normal run is displayed and aborts after one send. Code 32 repeats until the
    // bound of 100. Code 16 inside an abort method is displayed each time but does not stop the
    // loop, so it also hits 100, with a different reason.
    const Case cases[] = {
        {16, host::kFalse, 1, nullptr},
        {32, host::kFalse, 100, "command 38 sent 100 times in a row: the device stayed busy"},
        {16, host::kTrue, 100, "command 38 sent 100 times in a row: the device refused it each time"},
    };
    for (const auto& c : cases) {
        MethodHost m;
        ListAbortMethods(m, {"method_cancelled"});
        // `otherwise` rather than `responses`, since the number of sends is not fixed in advance.
        m.Script().otherwise[38] = c.code;
        const auto o = m.Run("clear_configuration_changed_status_method", c.inAbort);
        EXPECT_EQ(o.sends, std::vector<std::string>(c.sends, "38")) << int(c.code);
        // Expected displays: one per send for code 16 (100 in the abort case), none for the busy
        // code.
        const long displayed = CountOf(o.calls, "DisplayResponseStatus(38:Long, 16:Integer)");
        EXPECT_EQ(displayed, c.code == 16 ? static_cast<long>(c.sends) : 0) << int(c.code);
        // Each display is paired with one `ProcessAbort`, so both counts must match.
        EXPECT_EQ(CountOf(o.calls, "ProcessAbort"), displayed);
        // In none of the three cases does the loop reach the success message.
        EXPECT_THAT(o.shown, Not(Contains("Acknowledge: Configuration changed flag was reset")));
        if (c.failure) {
            ASSERT_TRUE(o.failure) << int(c.code);
            // The failure text names the command, the bound and whether the device was busy or
            // refused.
            EXPECT_EQ(o.failure->Text(), c.failure);
            // A run that ends in failure does not run the listed "method_cancelled".
            EXPECT_THAT(o.abortMethods, IsEmpty());
        } else {
            // A plain refusal is not a failure: the run ends through the listed abort method
            // instead.
            EXPECT_FALSE(o.failure);
            EXPECT_THAT(o.abortMethods, ElementsAre("method_cancelled"));
        }
    }
}

// ---- the power-advisory alert reset -------------------------------------------------------------

// Only a flag of 0 turns the method away, and in an abort method not even that; the event is
// written only after the operator's go-ahead; a refusal of command 207 leaves the loop note to
// "return_to_auto".
TEST(PowerAdvisoryReset, Branches) {
    // One branch of the power-advisory reset and everything it must leave behind.
    struct Case {
        const char* what;
        std::int16_t flag;
        host::Bool16 inAbort;
        std::uint8_t code207;
        // Which prompt, counted from 1, the script aborts at. 1 is the warning and 2 the go-ahead,
        // per the case names below.
        std::optional<int> abortAtPrompt;
        std::vector<std::string> sends;
        std::vector<std::string> abortMethods;
        std::vector<std::string> shown;
    };
    // The go-ahead text. The event is written only after this prompt is passed.
    const std::string go = "Acknowledge: Continue to reset latched alerts.";
    const std::string cancelled = "Acknowledge: Method Cancelled.";
    // Flag 0 shows only the feature text. In an abort method it goes on to send 207. An abort at
    // the warning runs "method_cancelled", whose shown text is "Method Cancelled.". After the
    // warning the list holds "return_to_auto", whose run shows the loop note. A refused 207 shows
    // its response and then the note.
    const Case cases[] = {
        {"feature off", 0, host::kFalse, 0, {}, {}, {}, {kFeature}},
        {"feature off, in an abort method", 0, host::kTrue, 0, {}, {"207"}, {}, {kFeature, kWarning, go, kNote}},
        {"flag 2", 2, host::kFalse, 0, {}, {"207"}, {}, {kWarning, go, kNote}},
        {"abort at the warning", 1, host::kFalse, 0, 1, {}, {"method_cancelled"}, {kWarning, cancelled}},
        {"abort at the go-ahead", 1, host::kFalse, 0, 2, {}, {"return_to_auto"}, {kWarning, go, kNote}},
        {"207 refused",
         1,
         host::kFalse,
         64,
         {},
         {"207"},
         {"return_to_auto"},
         {kWarning, go, "Response of command 207: code 64", kNote}},
    };
    for (const auto& c : cases) {
        MethodHost m;
        m.Set("power_advisory_device_configuration", Variant::Integer(c.flag));
        // A single response for command 207: 0 accepts, 64 refuses.
        m.Script().responses[207] = {c.code207};
        // `std::nullopt` in most cases means no scripted abort.
        m.Script().abortAtPrompt = c.abortAtPrompt;
        const auto o = m.Run("power_advisory_reset_alert_method", c.inAbort);
        EXPECT_FALSE(o.failure) << c.what;
        EXPECT_EQ(o.sends, c.sends) << c.what;
        EXPECT_EQ(o.abortMethods, c.abortMethods) << c.what;
        EXPECT_EQ(o.shown, c.shown) << c.what;
        // The event variable is written with 1 exactly in the cases that send 207; otherwise it
        // stays an empty `Variant`.
        EXPECT_EQ(m.h.Value("cleared_diagnostic_events"), c.sends.empty() ? Variant() : Variant::Integer(1)) << c.what;
        // The body clears the abort list itself only when 207 was sent and accepted. On a refusal
        // the list is left for "return_to_auto" to run.
        EXPECT_EQ(CountOf(o.calls, "RemoveAllAbortMethods"), c.code207 == 0 && !c.sends.empty() ? 1 : 0) << c.what;
    }
}

// ---- the operator-interface password ------------------------------------------------------------

TEST(Password, TheMainRoad) {
    MethodHost m;
    // A meter type of 1 counts as an installed operator interface. 0 and 2 are turned away in the
    // next test.
    m.Set("loi_meter_type", Variant::Integer(1));
    // The two prompts are answered in order: protection on (1), then the password "0042".
    m.Script().answers = {Variant::Integer(1), Variant::String("0042")};
    const auto o = m.Run("configure_password_basic_method");
    ASSERT_FALSE(o.failure);
    // Command 15 and the reads of `write_protect` and `loi_meter_type` come before command 133.
    // Each prompt is preceded by its own locals hand-off, and command 190 follows the second
    // prompt.
    EXPECT_THAT(Sequence(o),
                ElementsAre("SetStatusHandling(255, 0)", "SetResponseCodeHandling(0)", "SetXmtrStatusHandling(255, 0)",
                            "SetXmtrResponseCodeHandling(0)", "Send(15)", "Aborted", "Item",
                            "GetIntValue(\"write_protect\")", "GetIntValue(\"loi_meter_type\")", "Send(133)", "Aborted",
                            "Item", "Locals", "GetDevVarValue(\"loi_password_protection\")", "Aborted", "Locals",
                            "GetDevVarValue(\"loi_password\")", "Aborted", "Send(190)", "Aborted", "Item",
                            "RemoveAllAbortMethods"));
    // Each prompt shows its text with the variable it asks for in square brackets.
    EXPECT_THAT(o.shown,
                ElementsAre("GetDevVarValue: If enabled, the password will be required to access the local operator "
                            "interface (LOI). [loi_password_protection]",
                            "GetDevVarValue: Enter a 4 digit numerical password below (if disabled enter 4 zeros). "
                            "[loi_password]"));
    // The password is stored as the string entered, leading zeros kept.
    EXPECT_EQ(m.h.Value("loi_password"), Variant::String("0042"));
}

TEST(Password, NoOperatorInterfaceAndTheRunInAnAbortMethod) {
    // The text shown when no operator interface is found. Its lines are separated by CRLF.
    const std::string noLoi =
        "Acknowledge: No LOI is installed.\r\n\r\nAn LOI needs to be installed on the device to use this feature.";
    struct Case {
        std::int16_t writeProtect;
        std::int16_t meter;
        host::Bool16 inAbort;
        std::vector<std::string> sends;
        // Only the first shown texts are compared. The entry prompts that follow in the abort case
        // are not.
        std::vector<std::string> shown;  // before the two entries
    };
    // Meters 0 and 2 both stop a normal run after command 15. The write-protected run inside an
    // abort method shows both refusals and still sends 133 and 190.
    const Case cases[] = {
        {0, 0, host::kFalse, {"15"}, {noLoi}},
        {0, 2, host::kFalse, {"15"}, {noLoi}},
        {1, 2, host::kTrue, {"15", "133", "190"}, {kSecurity, noLoi}},
    };
    for (const auto& c : cases) {
        MethodHost m;
        m.Set("write_protect", Variant::Integer(c.writeProtect));
        m.Set("loi_meter_type", Variant::Integer(c.meter));
        // The answers disable protection with four zeros, so any prompt that is reached gets an
        // answer.
        m.Script().answers = {Variant::Integer(0), Variant::String("0000")};
        const auto o = m.Run("configure_password_basic_method", c.inAbort);
        EXPECT_FALSE(o.failure);
        EXPECT_EQ(o.sends, c.sends) << c.meter;
        ASSERT_GE(o.shown.size(), c.shown.size());
        // A prefix of `o.shown` of the expected length is compared against the case's texts.
        EXPECT_EQ(std::vector<std::string>(o.shown.begin(), o.shown.begin() + static_cast<long>(c.shown.size())),
                  c.shown);
        // Each refusal text shown is paired with one `ProcessAbort`: one per text.
        EXPECT_EQ(CountOf(o.calls, "ProcessAbort"), static_cast<long>(c.shown.size()));
        // Only the abort-method run reaches the end, where the body clears its abort list.
        EXPECT_EQ(CountOf(o.calls, "RemoveAllAbortMethods"), c.inAbort ? 1 : 0);
    }
}

TEST(Password, ARefusedPassword) {
    MethodHost m;
    m.Set("loi_meter_type", Variant::Integer(1));
    // "12a4" is entered unchanged; the refusal is scripted as command 190's answer, code 65.
    m.Script().answers = {Variant::Integer(1), Variant::String("12a4")};
    m.Script().responses[190] = {65};
    const auto o = m.Run("configure_password_basic_method");
    EXPECT_FALSE(o.failure);
    const auto s = Sequence(o);
    // The checked tail starts at the password send, so the earlier prompts need not be listed
    // again.
    const auto from = std::find(s.begin(), s.end(), "Send(190)");
    ASSERT_NE(from, s.end());
    // After the refusal, the status byte is read twice and then displayed. The abort follows, and
    // the tail ends with two shortened `AbortMethods` calls on the context.
    EXPECT_THAT(std::vector<std::string>(from, s.end()),
                ElementsAre("Send(190)", "Aborted", "Item", "Item", "DisplayResponseStatus(190, 65)", "Aborted",
                            "ProcessAbort", "Aborted", "AbortMethods", "AbortMethods"));
}

// ---- the HART revision change ---------------------------------------------------------------------

struct Revision {
    // The revision the device reports at the start, and every text shown for that direction.
    std::int16_t from;
    std::vector<std::string> shown;
};

// Both directions share one set of texts, with the two revision numbers swapped. Only the warning
// at the start and the loop note at the end are fixed.
std::vector<Revision> Revisions() {
    const auto texts = [](int from, int to) {
        const std::string f = std::to_string(from), t = std::to_string(to);
        return std::vector<std::string>{
            "Acknowledge: Warning - Loop should be removed from automatic control.\r\nThis may affect device output.",
            "Acknowledge: This device is currently configured to communicate in HART Universal Revision " + f +
                ".\r\n\r\nContinuing will change the configuration of this device to communicate in HART Universal "
                "Revision " +
                t + ".",
            "Acknowledge: Warning -\r\nVerify that your systems are prepared to support HART Universal Revision " + t +
                " devices.\r\n1. Refer to system documentation to determine compatibility with HART " + t +
                " communication.\r\n2. Verify that HART " + t +
                " Device Driver is installed.\r\n\r\nReference product and system documentation for more "
                "information.\r\n\r\nContinuing will change the configuration of this device to communicate in HART "
                "Revision " +
                t + ". During this process, intermittent communication may occur.",
            "GetDevVarValue: Enter \"HART" + t + "\" to switch from HART" + f + " mode to HART" + t +
                " mode: [message]",
            "Acknowledge: Confirm that this device is now configured to communicate in HART Universal Revision " + t +
                ".\r\n\r\nWarning -\r\nYou may experience communication issues between the system and transmitter "
                "due to the transmitter HART revision change. Restart the asset management system to access HART " +
                t + " functionality and proper HART communications.",
            kNote};
    };
    // From 7 the target is 5; from 5 the target is 7.
    return {{7, texts(7, 5)}, {5, texts(5, 7)}};
}

// Each direction with its texts; revision 7 as the host sees it after the start. Whatever the
// operator enters is written unchanged: the device acts on the word, the operator confirms.
TEST(HartRevision, EachDirection) {
    for (const auto& r : Revisions()) {
        MethodHost m;
        m.Set("universal_revision", Variant::Integer(r.from));
        // "HART7" is the answer in both directions. From 7 the prompt asks for "HART5" and still
        // accepts it.
        m.Script().answers = {Variant::String("HART7")};
        const auto o = m.Run("change_hart_revision_basic_method");
        ASSERT_FALSE(o.failure);
        EXPECT_EQ(o.shown, r.shown) << r.from;
        // The middle entry is command 0 sent through `SendCommand`, recorded differently from the
        // plain sends.
        EXPECT_THAT(o.sends, ElementsAre("15", "SendCommand 0", "17"));
        // The entered word is stored unchanged.
        EXPECT_EQ(m.h.Value("message"), Variant::String("HART7"));
        std::vector<std::string> want = {"Locals",
                                         "Acknowledge",
                                         "Aborted",
                                         "AddAbortMethod(\"return_to_auto\")",
                                         "Send(15)",
                                         "Aborted",
                                         "Item",
                                         "GetIntValue(\"write_protect\")",
                                         "SendCommand(0)",
                                         "Aborted",
                                         "GetIntValue(\"universal_revision\")"};
        // Revision 7 matches on the first read. Revision 5 needs a second read, as does 6 in the
        // next test, where two reads are counted.
        if (r.from == 5) want.push_back("GetIntValue(\"universal_revision\")");
        Append(want, {"Locals", "Acknowledge", "Aborted", "Locals", "Acknowledge", "Aborted", "Locals",
                      "GetDevVarValue(\"message\")", "Aborted", "Send(17)", "Aborted", "Item", "Locals", "Acknowledge",
                      "Aborted", "RemoveAllAbortMethods", "Locals", "Acknowledge", "Aborted"});
        const auto s = Sequence(o);
        // The first four entries are the handling calls and are skipped. The rest is compared
        // whole.
        EXPECT_THAT(std::vector<std::string>(s.begin() + 4, s.end()), ElementsAreArray(want)) << r.from;
    }
}

TEST(HartRevision, AnUnsupportedRevision) {
    MethodHost m;
    // Revision 6 is neither 5 nor 7.
    m.Set("universal_revision", Variant::Integer(6));
    const auto o = m.Run("change_hart_revision_basic_method");
    EXPECT_FALSE(o.failure);
    EXPECT_EQ(CountOf(o.calls, "GetIntValue(\"universal_revision\")"), 2);
    // The run stops before command 17, so no message prompt is shown.
    EXPECT_THAT(o.sends, ElementsAre("15", "SendCommand 0"));
    // The warning, the unsupported text, then the loop note.
    EXPECT_THAT(o.shown, ElementsAre(HasSubstr("Warning - Loop"), "Acknowledge: Unsupported HART Revision.", kNote));
    // The list is cleared once here too, as at the normal end.
    EXPECT_EQ(CountOf(o.calls, "RemoveAllAbortMethods"), 1);
}

// In an abort method nothing ends the run: a write-protected device still gets command 0 and the
// message, and a refused message is followed by the confirmation and the end.
TEST(HartRevision, InAnAbortMethodEveryStepRuns) {
    MethodHost m;
    m.Set("universal_revision", Variant::Integer(7));
    m.Set("write_protect", Variant::Integer(1));
    m.Script().answers = {Variant::String("HART5")};
    // Command 17 is refused with code 7, after the write-protection refusal already shown.
    m.Script().responses[17] = {7};
    const auto o = m.Run("change_hart_revision_basic_method", host::kTrue);
    EXPECT_FALSE(o.failure);
    EXPECT_THAT(o.sends, ElementsAre("15", "SendCommand 0", "17"));
    // The security text is shown, yet command 0 and the message still go out.
    EXPECT_THAT(o.shown, Contains(kSecurity));
    const auto at = std::find(o.shown.begin(), o.shown.end(), "Response of command 17: code 7");
    ASSERT_NE(at, o.shown.end());
    // The refusal of 17 does not end the run: the confirmation text comes right after it.
    EXPECT_THAT(*(at + 1), HasSubstr("Confirm that this device is now configured"));
    EXPECT_EQ(o.shown.back(), kNote);
}

// ---- the process alerts -------------------------------------------------------------------------

struct Twin {
    // The method name, the value written to `device_variable_alert_code`, and the three variables
    // it prompts for.
    const char* method;
    const char* code;
    const char* mode;
    const char* low;
    const char* high;
};
// The pressure twin writes alert code 0 and the temperature twin writes 1.
const Twin kTwins[] = {
    {"configure_pressure_alert_method", "0", "pressure_alert_mode", "pressure_alert_low_level",
     "pressure_alert_hi_level"},
    {"configure_temperature_alert_method", "1", "temperature_alert_mode", "temperature_alert_low_level",
     "temperature_alert_hi_level"},
};

// The twins make the same calls but for the alert code and the three alert variables. A mode of
// 1 switches the alert on with its two levels; any other value switches it off.
TEST(ProcessAlerts, OnAndOffForEachTwin) {
    for (const auto& t : kTwins) {
        // 1 switches the alert on. 0 and 5 both switch it off; 5 is a mode that no prompt entry
        // has.
        for (std::int16_t mode : {1, 0, 5}) {
            MethodHost m;
            m.Script().anyAnswer = true;  // a host may store a mode that no entry has
            m.Set("alerts_device_configuration", Variant::Integer(1));
            // The answers are the mode, then the low level 90 and the high level 10, so low is
            // deliberately above high.
            m.Script().answers = {Variant::Integer(mode), Variant::Single(90.0f), Variant::Single(10.0f)};
            const auto o = m.Run(t.method);
            ASSERT_FALSE(o.failure);
            // The alert code is written before each command that addresses the alert: before 145,
            // and again before 146 when mode is 1.
            const std::string code = "PutIntValue(\"device_variable_alert_code\", " + std::string(t.code) + ")";
            // The common opening: the feature flag is read before command 15, and the mode prompt
            // is followed by a read-back of the mode that decides the branch.
            std::vector<std::string> want = {"SetStatusHandling(255, 0)",
                                             "SetResponseCodeHandling(0)",
                                             "SetXmtrStatusHandling(255, 0)",
                                             "SetXmtrResponseCodeHandling(0)",
                                             "GetIntValue(\"alerts_device_configuration\")",
                                             "Send(15)",
                                             "Aborted",
                                             "Item",
                                             "GetIntValue(\"write_protect\")",
                                             code,
                                             "Send(145)",
                                             "Aborted",
                                             "Item",
                                             "Locals",
                                             "GetDevVarValue(\"" + std::string(t.mode) + "\")",
                                             "Aborted",
                                             "GetIntValue(\"" + std::string(t.mode) + "\")"};
            // Only mode 1 prompts for the two levels and sends them with command 146.
            if (mode == 1) {
                Append(want, {"Locals", "GetDevVarValue(\"" + std::string(t.low) + "\")", "Aborted", "Locals",
                              "GetDevVarValue(\"" + std::string(t.high) + "\")", "Aborted", code, "Send(146)",
                              "Aborted", "Item"});
            } else {
                // Off writes only the alert code again before 147. Neither 146 nor the level
                // prompts occur.
                want.push_back(code);
            }
            // Every mode ends the same way: command 147, the list cleared, then the closing
            // acknowledgement.
            Append(want, {"Send(147)", "Aborted", "Item", "RemoveAllAbortMethods", "Locals", "Acknowledge", "Aborted"});
            EXPECT_THAT(Sequence(o), ElementsAreArray(want)) << t.method << " " << mode;
            EXPECT_EQ(o.shown.back(), mode == 1 ? "Acknowledge: The Process Alert is now configured and enabled."
                                                : "Acknowledge: The Process Alert is now disabled.");
            // A low level above the high one goes to the device as entered.
            if (mode == 1) {
                EXPECT_EQ(m.h.Value(t.low), Variant::Single(90.0f));
            }
            // select and step stay 0 in every collection.
            for (const auto& line : o.calls) {
                if (line.find("\"select\")") != std::string::npos || line.find("\"step\")") != std::string::npos) {
                    EXPECT_THAT(line, HasSubstr("Add(0:Long, ")) << line;
                }
            }
        }
    }
}

// Only a flag of 0 stops the alert methods: nothing is sent then, unless the body runs as an
// abort method, which goes through the whole flow.
TEST(ProcessAlerts, TheFeatureFlag) {
    // One feature-flag value, the abort setting, and the commands expected to go out.
    struct Case {
        std::int16_t flag;
        host::Bool16 inAbort;
        std::vector<std::string> sends;
    };
    // Flag 0 sends nothing in a normal run. Flag 2 and flag 0 inside an abort method both send all
    // four commands.
    const Case cases[] = {
        {0, host::kFalse, {}},
        {2, host::kFalse, {"15", "145", "146", "147"}},
        {0, host::kTrue, {"15", "145", "146", "147"}},
    };
    for (const auto& t : kTwins) {
        for (const auto& c : cases) {
            MethodHost m;
            m.Set("alerts_device_configuration", Variant::Integer(c.flag));
            // Mode 1 is answered, so runs that go on also send 146.
            m.Script().answers = {Variant::Integer(1), Variant::Single(10.0f), Variant::Single(90.0f)};
            const auto o = m.Run(t.method, c.inAbort);
            EXPECT_FALSE(o.failure);
            EXPECT_EQ(o.sends, c.sends) << t.method << " " << c.flag;
            // The feature text leads the shown list exactly when the flag is 0, the abort-method
            // run included.
            EXPECT_EQ(o.shown.front() == kFeature, c.flag == 0) << t.method << " " << c.flag;
        }
    }
}

// ---- the loop characterization --------------------------------------------------------------------

const std::string kTextA =
    "Acknowledge: Loop Characterization Not Complete\r\n\r\nThe electrical Loop Power Characterization analysis "
    "indicates that the Loop Characterization Process was not finished correctly.\r\n\r\nRecommended "
    "Actions:\r\n1.Restart Loop Characterization";
const std::string kTextB1 =
    "Acknowledge: Terminal Supply Voltage too Low.\r\n\r\nThe electrical Loop Power Characterization analysis "
    "indicates that the Terminal Voltage will be below the 12Vdc minimum requirement when the transmitter is "
    "outputting high current.";
const std::string kTextB2 =
    "Acknowledge: Recommended Actions:\r\n1. Initiate a Loop Test\r\n2. Set output to 23mA\r\n3. Measure voltage at "
    "the terminal block\r\n4. Increase power supply voltage or decrease loop resistance until voltage is above "
    "12Vdc\r\n5. Restart Loop Characterization";
const std::string kTextC1 =
    "Acknowledge: Terminal Supply Voltage too High.\r\n\r\nThe electrical Loop Power Characterization analysis "
    "indicates that the Terminal Voltage will be above the 42.4Vdc maximum requirement when the transmitter is "
    "outputting low current.";
const std::string kTextC2 =
    "Acknowledge: Recommended Actions:\r\n1. Initiate a Loop Test\r\n2. Set output to 3.4mA\r\n3. Measure voltage at "
    "the terminal block\r\n4. Decrease power supply voltage or increase loop resistance until voltage is below "
    "42.4Vdc\r\n5. Restart Loop Characterization";
// A `Delay` prompt shown once command 215 is accepted, before the region is checked.
const std::string kInProgress = "Delay: Characterization in Progress";
// The limits of LoopRun, maximum above minimum.
const std::string kDeviation =
    "GetDevVarValue: Maximum allowable voltage deviation is 2.250.\r\nMinimum allowable voltage deviation is "
    "0.500.\r\n\r\nSelecting the Maximum voltage would give the lowest sensitivity.\r\nSelecting the Minimum "
    "voltage would give the highest sensitivity. [terminal_voltage_deviation]";
// The action prompt that follows commands 219 and 205 in a full run.
const std::string kAction = "GetDevVarValue: Power Advisory Action: [power_advisory_diagnostic_notification]";

// A device with the feature, a region and deviation limits; the operator enters the limit 1.5
// and the action 4 "Alert Unlatched".
struct LoopRun {
    // Each `LoopRun` owns its host, so cases never share scripted state.
    MethodHost m;
    // The default region 0 matches none of 1, 2 and 3, so the run goes on to the deviation prompt.
    explicit LoopRun(std::int16_t region = 0) {
        m.Set("power_advisory_device_configuration", Variant::Integer(1));
        m.Set("operating_region_configuration_mode", Variant::Integer(region));
        // The item ids that `GetItemId` returns for the two limits. They reappear in the calls as
        // "[61,62]".
        m.Script().ids = {{"minimum_terminal_voltage_deviation_limit", 61},
                          {"maximum_terminal_voltage_deviation_limit", 62}};
        m.Set("minimum_terminal_voltage_deviation_limit", Variant::Single(0.5f));
        m.Set("maximum_terminal_voltage_deviation_limit", Variant::Single(2.25f));
        // The answers to the deviation prompt and the action prompt, in that order.
        m.Script().answers = {Variant::Single(1.5f), Variant::Integer(4)};
    }
};

// The region is read afresh for each comparison, in the order 3, 1, 2; a region out of its
// limits is reported and aborts the method, a region inside them (or any other value) goes on.
TEST(CharacterizeLoop, TheOperatingRegion) {
    struct Case {
        std::int16_t region;
        // How many times the region variable is read before the run goes on or stops.
        long reads;
        std::vector<std::string> texts;
    };
    // 3 matches on the first read; 1 on the second; 2 on the third. 0 and 9 fall through after
    // three reads and go on.
    const Case cases[] = {
        {0, 3, {}}, {3, 1, {kTextA}}, {1, 2, {kTextB1, kTextB2}}, {2, 3, {kTextC1, kTextC2}}, {9, 3, {}},
    };
    for (const auto& c : cases) {
        LoopRun r(c.region);
        const auto o = r.m.Run("characterize_loop_method");
        EXPECT_FALSE(o.failure);
        EXPECT_EQ(CountOf(o.calls, "GetIntValue(\"operating_region_configuration_mode\")"), c.reads) << c.region;
        std::vector<std::string> shown = {kWarning, kInProgress};
        Append(shown, c.texts);
        // Without a region text the run sends all eight commands and ends itself. With one it
        // stops after command 220 and hands over to "return_to_auto".
        if (c.texts.empty()) {
            EXPECT_THAT(o.sends, ElementsAre("15", "215", "220", "219", "205", "206", "216", "218")) << c.region;
            EXPECT_THAT(o.abortMethods, IsEmpty());
            Append(shown, {kDeviation, kAction});
        } else {
            EXPECT_THAT(o.sends, ElementsAre("15", "215", "220")) << c.region;
            EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto"));
        }
        // The loop note comes last in both branches.
        shown.push_back(kNote);
        EXPECT_EQ(o.shown, shown) << c.region;
    }
}

// Code 11 of command 215 has a text of its own in place of the response display; any other
// refusal is displayed. Either aborts the method before the wait.
TEST(CharacterizeLoop, TheStartOfTheCharacterizationRefused) {
    // 11 is the code with its own text; 7 stands for any other refusal.
    for (std::uint8_t code : {11, 7}) {
        LoopRun r;
        r.m.Script().responses[215] = {code};
        const auto o = r.m.Run("characterize_loop_method");
        EXPECT_FALSE(o.failure);
        EXPECT_THAT(o.sends, ElementsAre("15", "215"));
        EXPECT_THAT(o.shown, ElementsAre(kWarning,
                                         code == 11 ? "Acknowledge: Characterization error. Loop in Multidrop mode."
                                                    : "Response of command 215: code 7",
                                         kNote));
        // Either refusal leads to exactly one `ProcessAbort`.
        EXPECT_EQ(CountOf(o.calls, "ProcessAbort"), 1);
    }
}

// Feature off: nothing is sent and only what the host listed runs; in an abort method the run
// goes on as though the feature were there.
TEST(CharacterizeLoop, FeatureOff) {
    for (host::Bool16 inAbort : {host::kFalse, host::kTrue}) {
        LoopRun r;
        r.m.Set("power_advisory_device_configuration", Variant::Integer(0));
        ListAbortMethods(r.m, {"method_cancelled"});
        const auto o = r.m.Run("characterize_loop_method", inAbort);
        EXPECT_FALSE(o.failure);
        EXPECT_EQ(o.shown.front(), kFeature);
        if (inAbort) {
            // The same eight sends as a full run.
            EXPECT_EQ(o.sends.size(), 8u);
            EXPECT_THAT(o.abortMethods, IsEmpty());
        } else {
            EXPECT_THAT(o.sends, IsEmpty());
            EXPECT_THAT(o.abortMethods, ElementsAre("method_cancelled"));
            // The feature text and one more entry; nothing from the body itself follows.
            EXPECT_EQ(o.shown.size(), 2u);
        }
    }
}

// After the report: the two limits by item id in the deviation prompt, maximum above minimum,
// then the action, the baselines and the limit read back, exactly these calls.
TEST(CharacterizeLoop, TheDeviationLimitAndTheAction) {
    LoopRun r;
    const auto o = r.m.Run("characterize_loop_method");
    ASSERT_FALSE(o.failure);
    // The status-byte reads are left out, so the tail lists only the context calls of interest.
    const auto s = Sequence(o, false);
    // The check starts at the first item-id lookup, right after the region checks.
    const auto from = std::find(s.begin(), s.end(), "GetItemId(\"minimum_terminal_voltage_deviation_limit\")");
    ASSERT_NE(from, s.end());
    EXPECT_THAT(
        std::vector<std::string>(from, s.end()),
        ElementsAre("GetItemId(\"minimum_terminal_voltage_deviation_limit\")", "Aborted",
                    "GetItemId(\"maximum_terminal_voltage_deviation_limit\")", "Aborted", "Locals",
                    "GetDevVarValue(\"terminal_voltage_deviation\")", "Aborted", "Send(219)", "Aborted", "Send(205)",
                    "Aborted", "Locals", "GetDevVarValue(\"power_advisory_diagnostic_notification\")", "Aborted",
                    "Send(206)", "Aborted", "Send(216)", "Aborted", "Send(218)", "Aborted", "RemoveAllAbortMethods",
                    "Locals", "Acknowledge", "Aborted"));
    EXPECT_THAT(o.shown, ElementsAre(kWarning, kInProgress, kDeviation, kAction, kNote));
    // The prompt carries a format item for the limit. The shown text has it with three decimals,
    // as 2.250.
    EXPECT_THAT(o.calls, Contains(HasSubstr("GetDevVarValue(\"Maximum allowable voltage deviation is %[0.3f]{1}.")));
    // The ids of both limits are passed together with the variable the prompt asks for.
    EXPECT_THAT(o.calls, Contains(HasSubstr("[61,62]:Long(), \"terminal_voltage_deviation\")")));
    EXPECT_THAT(o.calls, Contains(HasSubstr("KeyedCollection.Add([61,62]:Long(), \"var_id\")")));
    // The values as entered, the action 4 "Alert Unlatched" included.
    EXPECT_EQ(r.m.h.Value("terminal_voltage_deviation"), Variant::Single(1.5f));
    EXPECT_EQ(r.m.h.Value("power_advisory_diagnostic_notification"), Variant::Integer(4));
}

// A refused deviation limit ends the run through "return_to_auto"; in an abort method the run
// goes on with the remaining commands.
TEST(CharacterizeLoop, ARefusedDeviationLimit) {
    for (host::Bool16 inAbort : {host::kFalse, host::kTrue}) {
        LoopRun r;
        r.m.Script().responses[219] = {9};
        const auto o = r.m.Run("characterize_loop_method", inAbort);
        // A refused limit is reported, not turned into a failure.
        EXPECT_FALSE(o.failure);
        EXPECT_THAT(o.shown, Contains("Response of command 219: code 9"));
        if (inAbort) {
            // Inside an abort method the refusal of 219 does not stop the remaining four commands.
            EXPECT_THAT(o.sends, ElementsAre("15", "215", "220", "219", "205", "206", "216", "218"));
        } else {
            // In a normal run nothing after 219 is sent.
            EXPECT_THAT(o.sends, ElementsAre("15", "215", "220", "219"));
            EXPECT_THAT(o.abortMethods, ElementsAre("return_to_auto"));
        }
    }
}

}  // namespace
}  // namespace methods_test
