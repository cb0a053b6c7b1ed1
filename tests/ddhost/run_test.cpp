// ddhost run: a method run on the in-memory host, scripted from the command line or answered by
// a person at a terminal.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>

#include <cerrno>
#include <csignal>

#include "ddhost/runner.h"
#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace {

using ddhost_test::Ddhost;
using ddhost_test::Result;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The same run of the linked component in the in-memory host: its host calls, then the end.
std::vector<std::string> InProcess(const std::string& method, const std::function<void(memhost::Host&)>& script) {
    memhost::Host h;
    auto model = std::make_shared<frame::DDDataModel>();
    h.SetModel(model);
    h.RegisterAll();
    script(h);
    h.Log().Clear();
    h.RunMethod(method);
    auto lines = h.Log().Lines();
    lines.push_back(std::string("ended: ") + (h.Session().aborted ? "aborted" : "completed"));
    return lines;
}

TEST(DdhostRun, ShowsEveryHostCallOfTheRunAndHowItEnded) {
    const auto r = Ddhost({"run", "zero_trim"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(memhost::Renumber(r.Lines()), memhost::Renumber(InProcess("zero_trim", [](memhost::Host&) {})));
    EXPECT_EQ(r.Lines().back(), "ended: completed");
}

TEST(DdhostRun, AnswersResponsesValuesAndAborts) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> present, absent;
        std::string end;
    };
    const std::string ctx = "IMethodBuiltins.";
    const std::vector<Case> cases = {
        // Answers in order; the trim command refused with a code of the trim table.
        {{"lower_trim", "--answer", "12", "--answer", "10.5", "--respond", "131=9"},
         {"\"pressure_trim_units\") -> 0:Long -- answered 12 (kPa)", "0:Single) -> 0:Long -- answered 10.5",
          ctx + "PutFloatValue(\"pressure_lower_trim_point\", 10.5:Single)", "Acknowledge(\"Value was too high.\""},
         {"Send(128:Long"},
         "ended: aborted"},
        {{"zero_trim", "--set", "write_protect=1"},
         {"The security switch is currently enabled."},
         {"Send(131:Long"},
         "ended: aborted"},
        {{"zero_trim", "--abort-at", "2"},
         {"\"Warning - This will affect sensor calibration.\", 0:Integer) -> 0:Long -- cancelled: prompt 2 is the "
          "script's abort point",
          "GetMethodContext(Method#", "\"return_to_auto\") -> "},
         {"Send(131:Long"},
         "ended: aborted"},
        // As an abort method: ProcessAbort does not end the run.
        {{"zero_trim", "--in-abort", "--respond", "131=9"},
         {ctx + "ProcessAbort", "Send(128:Long"},
         {},
         "ended: aborted"},
        // No answer left, or nothing on standard input: the operator has gone, which cancels the run.
        {{"lower_trim", "--answer", "12"},
         {"0:Single) -> 0:Long -- cancelled: no answer left"},
         {"PutFloatValue"},
         "ended: aborted"},
        {{"lower_trim"},
         {"\"pressure_trim_units\") -> 0:Long -- cancelled: end of input", "\"method_cancelled\") -> True"},
         {"GetLocalVarValue"},
         "ended: aborted"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = Ddhost(args);
        const auto shown = ::testing::PrintToString(c.args);
        ASSERT_EQ(r.code, 0) << shown << ": " << r.err;
        for (const auto& p : c.present) EXPECT_THAT(r.out, HasSubstr(p)) << shown;
        for (const auto& a : c.absent) EXPECT_THAT(r.out, Not(HasSubstr(a))) << shown;
        EXPECT_EQ(r.Lines().back(), c.end) << shown;
    }
}

// The codes of a command's sends in turn, the last for every later send; 0 for other commands.
TEST(DdhostRun, TheLastResponseCodeAnswersEveryLaterSend) {
    const auto r = Ddhost({"run", "applied_rerange", "--in-abort", "--respond", "15=0,7", "--answer", "0", "--answer",
                           "0", "--answer", "1", "--answer", "0", "--answer", "0", "--answer", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> shown;
    for (const auto& l : r.Lines())
        if (l.find("DisplayResponseStatus") != std::string::npos) shown.push_back(l.substr(l.find("Display")));
    EXPECT_THAT(shown, ::testing::ElementsAre("DisplayResponseStatus(15:Long, 7:Integer)",
                                              "DisplayResponseStatus(15:Long, 7:Integer)"));
}

TEST(DdhostRun, AFailureEndsTheRunWithItsCodeAndText) {
    // Equal scale ends: a division by zero.
    const auto r = Ddhost({"run", "analog_output_calibration_method", "--answer", "1", "--answer", "1", "--answer", "5",
                           "--answer", "5", "--answer", "0"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.Lines().back(), "ended: failed 0x80020012 floating-point division by zero");
    EXPECT_THAT(r.err, HasSubstr("analog_output_calibration_method: the method failed: 0x80020012"));
}

TEST(DdhostRun, WhatAPersonCanGetWrong) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"run", "zero_trim", "--respond", "131"}, "--respond 131: expected CMD=CODE"},
        {{"run", "zero_trim", "--respond", "131=256"}, "--respond 131=256: \"256\" is not a number from 0 to 255"},
        {{"run", "zero_trim", "--respond", "131=1,,2"}, "is not a number"},
        {{"run", "zero_trim", "--answer", "x:Long"}, "--answer x:Long: \"x\" is not a whole number"},
        {{"run", "zero_trim", "--abort-at", "0"}, "--abort-at"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = Ddhost(args);
        EXPECT_EQ(r.code, 2) << message;
        EXPECT_THAT(r.err, HasSubstr(message));
    }
    const auto r = Ddhost({"run", "manufacturer_id"});
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, HasSubstr("manufacturer_id is not a method"));
}

// Answers piped on standard input, one a line, go to the prompts that take one, as --answer
// would; the end of the input cancels; what cannot be taken fails the run, as a scripted answer.
TEST(DdhostRun, AnswersPipedOnStandardInput) {
    const auto r = Ddhost({"run", "applied_rerange"}, {}, "1\n0\n");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> sends, menus;
    for (const auto& l : r.Lines()) {
        if (l.find("IMethodBuiltins.Send(") != std::string::npos) sends.push_back(l.substr(l.find("Send(")));
        if (l.find("IMethodBuiltins.SelectFromList(") != std::string::npos) menus.push_back(l.substr(l.find(" -> ")));
    }
    EXPECT_THAT(sends, ::testing::ElementsAre(HasSubstr("Send(15:"), HasSubstr("Send(1:"), HasSubstr("Send(36:"),
                                              HasSubstr("Send(15:")));
    EXPECT_THAT(menus, ::testing::ElementsAre(" -> 1:Long -- answered 1 (20mA)",
                                              " -> 0:Long -- answered 0 (Set as 20mA value)",
                                              " -> 0:Long -- cancelled: end of input"));
    EXPECT_EQ(r.Lines().back(), "ended: aborted");
    EXPECT_THAT(r.err, HasSubstr("Select range value to set:\n  0  4mA\n  1  20mA\n  2  Exit\n"));

    const auto refused = Ddhost({"run", "applied_rerange"}, {}, "20mA\n");
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.Lines().back(), HasSubstr("the answer \"20mA\" is not a number"));
}

// What the options of a run asked for and the run never did: a cancel at a prompt it did not
// show, a response to a command it did not send or not as often, a failure past its last host
// call. Exit 2, saying what the run did, and no transcript.
TEST(DdhostRun, AnOptionThatNeverAppliedIsAnError) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--abort-at", "7"}, "--abort-at 7: the run of zero_trim showed 6 prompt(s); it never reached prompt 7"},
        {{"--respond", "48=5"}, "--respond 48=5: the run of zero_trim never sent command 48; it sent 15, 128 and 131"},
        {{"--respond", "15=0,7"}, "--respond 15=0,7: the run of zero_trim sent command 15 once, fewer than the 2 codes "
                                  "given"},
        {{"--fail-at", "53"}, "--fail-at 53: the run of zero_trim makes 52 host call(s); nothing was injected"},
    };
    for (const auto& [options, message] : cases) {
        std::vector<std::string> args = {"run", "zero_trim"};
        args.insert(args.end(), options.begin(), options.end());
        const auto r = Ddhost(args);
        EXPECT_EQ(r.code, 2) << message;
        EXPECT_THAT(r.err, HasSubstr("ddhost: " + message + "\n"));
        EXPECT_EQ(r.out, "") << message;
    }
    // At their limits they apply.
    EXPECT_EQ(Ddhost({"run", "zero_trim", "--abort-at", "6", "--respond", "15=0", "--respond", "131=0"}).code, 0);
    EXPECT_EQ(Ddhost({"run", "zero_trim", "--fail-at", "52"}).code, 1);
}

// --fail-at over every host call of one run of a method of each family: the transcript ends with
// that call, failed, and the run ends with its failure; past the last call, exit 2.
TEST(DdhostRun, AFailureAtEachHostCallOfARun) {
    const std::vector<std::vector<std::string>> runs = {
        {"factory_trim_recall_method", "--answer", "0"},
        {"device_master_reset"},
        {"power_advisory_reset_alert_method", "--set", "power_advisory_device_configuration=1"},
        {"method_change_pressure_units", "--answer", "12"},
    };
    for (const auto& run : runs) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), run.begin(), run.end());
        const auto whole = Ddhost(args);
        ASSERT_EQ(whole.code, 0) << run[0] << ": " << whole.err;
        const std::size_t calls = whole.Lines().size() - 1;
        ASSERT_GT(calls, 5u) << run[0];
        for (std::size_t n = 1; n <= calls + 1; ++n) {
            auto failing = args;
            failing.insert(failing.end(), {"--fail-at", std::to_string(n)});
            const auto r = Ddhost(failing);
            const std::string where = run[0] + " call " + std::to_string(n);
            if (n > calls) {
                EXPECT_EQ(r.code, 2) << where;
                EXPECT_THAT(r.err, HasSubstr("makes " + std::to_string(calls) + " host call(s)")) << where;
                continue;
            }
            EXPECT_EQ(r.code, 1) << where;
            const auto lines = r.Lines();
            ASSERT_EQ(lines.size(), n + 1) << where;
            EXPECT_THAT(lines[n - 1], HasSubstr(" !! FAILED")) << where;
            EXPECT_THAT(lines[n], ::testing::StartsWith("ended: failed 0x80004005 injected failure: ")) << where;
        }
    }
}

// ddhost with a terminal on standard input and standard error, standard output into a file;
// `typed` is what the person types, line by line, and then the end of input. Returns what the
// terminal showed.
std::string AtTerminal(const std::vector<std::string>& args, const std::string& typed, Result& r) {
    const std::string out = ddhost_test::OutputDir() + "/terminal" + std::to_string(getpid()) + ".out";
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        std::vector<char*> argv = {const_cast<char*>(DDHOST_PATH)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(DDHOST_PATH, argv.data());
        _exit(127);
    }
    EXPECT_GT(pid, 0);
    const std::string input = typed + "\x04";  // end of input at the start of a line
    (void)!write(master, input.data(), input.size());
    std::string screen;
    char buf[4096];
    for (;;) {
        // A run that waits for more than the person typed must not hold the test up.
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 30000) == 0) {
            ADD_FAILURE() << "ddhost still waits at the terminal:\n" << screen;
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(master, buf, sizeof buf);
        if (n > 0) {
            screen.append(buf, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the child has closed the terminal
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ddhost_test::ReadFile(out);
    std::filesystem::remove(out);
    return screen;
}

// Without answers, at a terminal, a person answers: each prompt is shown with its placeholders
// filled in, the options of a list numbered.
TEST(DdhostRun, APersonAtATerminalAnswersThePrompts) {
    Result r;
    const std::string screen =
        AtTerminal({"run", "lower_trim", "--respond", "128=5"}, "\n12\n\n\nten\n10.5\n\n\n\n", r);
    EXPECT_EQ(r.code, 0) << screen;
    EXPECT_THAT(screen, HasSubstr("Warning - Loop should be removed from automatic control."));
    // The units chosen show as the entry's description; a word where a number is wanted is asked again.
    EXPECT_THAT(screen, HasSubstr("  12  kPa"));
    EXPECT_THAT(screen, HasSubstr("Enter applied pressure value in kPa:"));
    EXPECT_THAT(screen, HasSubstr("\"ten\" is not a number; it takes a number"));
    EXPECT_THAT(screen, HasSubstr("Response of command 128: code 5"));
    EXPECT_THAT(r.out, HasSubstr("PutFloatValue(\"pressure_lower_trim_point\", 10.5:Single)"));
    EXPECT_EQ(r.Lines().back(), "ended: completed");

    const std::string aborted = AtTerminal({"run", "factory_trim_recall_method"}, "\nabort\n", r);
    EXPECT_THAT(aborted, HasSubstr("  0  Sensor trim"));
    EXPECT_THAT(aborted, HasSubstr("  1  Analog output trim"));
    EXPECT_THAT(r.out, Not(HasSubstr("Send(138")));
    EXPECT_THAT(r.out, HasSubstr("\"Sensor trim;Analog output trim\") -> 0:Long -- cancelled: abort typed"));
    EXPECT_EQ(r.Lines().back(), "ended: aborted");
}

// The end of input at a terminal cancels the prompt that meets it. The abort method's closing
// note takes no answer and so needs no one: it passes, and the run ends as a cancel.
TEST(DdhostRun, TheEndOfInputAtATerminalCancels) {
    Result r;
    const std::string screen = AtTerminal({"run", "lower_trim"}, "\n", r);
    EXPECT_EQ(r.code, 0) << screen;
    const auto lines = r.Lines();
    const auto cancelled = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.ends_with("\"pressure_trim_units\") -> 0:Long -- cancelled: end of input");
    });
    ASSERT_NE(cancelled, lines.end()) << r.out;
    const auto note = std::find_if(cancelled, lines.end(), [](const std::string& l) {
        return l.find("IMethodBuiltins.Acknowledge(\"Note - Loop may be returned to automatic control.\", "
                      "0:Integer) -> 0:Long") != std::string::npos;
    });
    EXPECT_NE(note, lines.end()) << "return_to_auto did not run to its end:\n" << r.out;
    EXPECT_THAT(r.out, Not(HasSubstr("FAILED")));
    EXPECT_EQ(lines.back(), "ended: aborted");
}

}  // namespace

namespace {

// An answer that the prompt cannot take is refused, never turned into another value. Scripted, the
// run fails at that prompt, the last host call it makes; at a terminal the prompt says what it
// takes and asks again. A value builtin whose result cannot hold the variable's value fails too.
TEST(DdhostRun, WhatAPromptOrAValueBuiltinCannotTakeIsRefused) {
    const std::string level =
        "SelectFromList(\"Select analog output level:\", 0:Integer, \"4mA;20mA;Simulate Alarm;Other;End\")";
    const std::string fromZeroToFour = "; it takes a whole number from 0 to 4";
    const std::string pressure = "GetLocalVarValue(\"Enter applied pressure value in %{0}:\", [1]:Long(), 0:Single)";
    const std::string warning = "\n";      // the loop test's warning acknowledged
    const std::string trim = "\n12\n\n\n";  // lower_trim up to the applied pressure, in kPa
    struct Case {
        std::vector<std::string> args;  // after "run"; the last --answer is the one refused
        std::string call;               // the call that fails
        std::string why;                // how the failure's text ends: "the answer ..."
        std::string typed;              // at a terminal, up to and with the refused answer; empty: not there
        std::string retyped;            // then an answer that the prompt takes, and the call's result and note
        std::string taken;
    };
    const std::vector<Case> cases = {
        {{"transmitter_loop_test", "--answer", "End"}, level, "the answer \"End\" is not a number" + fromZeroToFour,
         warning + "End\n", "4\n", "4:Long -- answered 4 (End)"},
        {{"transmitter_loop_test", "--answer", ""}, level, "the answer \"\" is not a number" + fromZeroToFour,
         warning + "\n", "4\n", "4:Long -- answered 4 (End)"},
        {{"transmitter_loop_test", "--answer", ":Empty"}, level, "the answer Empty gives nothing" + fromZeroToFour,
         warning + ":Empty\n", "4\n", "4:Long -- answered 4 (End)"},
        {{"transmitter_loop_test", "--answer", "1.9"}, level,
         "the answer \"1.9\" is not a whole number" + fromZeroToFour, warning + "1.9\n", "4\n", "4:Long -- answered 4 (End)"},
        {{"transmitter_loop_test", "--answer", "5"}, level,
         "the answer \"5\" is no position in the list" + fromZeroToFour, warning + "5\n", "4\n", "4:Long -- answered 4 (End)"},
        {{"transmitter_loop_test", "--answer", "-1"}, level,
         "the answer \"-1\" is no position in the list" + fromZeroToFour, warning + "-1\n", "4\n",
         "4:Long -- answered 4 (End)"},
        {{"lower_trim", "--answer", "12", "--answer", "abc"}, pressure,
         "the answer \"abc\" is not a number; it takes a number", trim + "abc\n", "4\n", "0:Long -- answered 4"},
        {{"lower_trim", "--answer", "12", "--answer", "nan"}, pressure,
         "the answer \"nan\" is not a number; it takes a number", trim + "nan\n", "4\n", "0:Long -- answered 4"},
        {{"lower_trim", "--answer", "12", "--answer", "-inf"}, pressure,
         "the answer \"-inf\" is not a number; it takes a number", trim + "-inf\n", "4\n", "0:Long -- answered 4"},
        {{"lower_trim", "--answer", "12", "--answer", "1e300"}, pressure,
         "the answer \"1e300\" does not fit a Single; it takes a number", trim + "1e300\n", "4\n", "0:Long -- answered 4"},
        {{"lower_trim", "--answer", "12", "--answer", "inf"}, pressure,
         "the answer \"inf\" is not a number; it takes a number", "", "", ""},
        {{"configure_temperature_alert_method", "--set", "alerts_device_configuration=1", "--answer", "1", "--answer",
          "1e39"},
         "GetDevVarValue(\"Enter the Low Alert Value:\", 0:Integer, \"temperature_alert_low_level\")",
         "the answer \"1e39\" does not fit a Single; it takes a number", "", "", ""},
        {{"method_change_temp_units", "--answer", "12"},
         "GetDevVarValue(\"Select temperature units:\", 0:Integer, \"temperature_units\")",
         "the answer \"12\" is no entry's value; it takes one of 32 (degC), 33 (degF)", "12\n", "33\n",
         "0:Long -- answered 33 (degF)"},
        {{"configure_password_basic_method", "--set", "loi_meter_type=1", "--answer", "1", "--answer", "12345"},
         "GetDevVarValue(\"Enter a 4 digit numerical password below (if disabled enter 4 zeros).\", 0:Integer, "
         "\"loi_password\")",
         "the answer (not shown) is longer than 4 characters; it takes a text of at most 4 characters", "1\n12345\n",
         "1234\n", "0:Long -- answered (not shown)"},
        {{"applied_rerange", "--set", "primary_variable_code=70000", "--answer", "0"},
         "GetIntValue(\"primary_variable_code\")",
         "the value 70000:Long of primary_variable_code does not fit a 16-bit Integer", "", "", ""},
        {{"configure_alarm_and_saturation_method", "--set", "high_alarm_level=abc"},
         "GetFloatValue(\"high_alarm_level\")", "the value \"abc\":String of high_alarm_level is not a number", "", "",
         ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto where = ::testing::PrintToString(c.args);
        const auto r = Ddhost(args);
        EXPECT_EQ(r.code, 1) << where;
        const auto lines = r.Lines();
        ASSERT_GE(lines.size(), 2u) << where;
        // The refused call is the last one the run makes: nothing is sent after it.
        EXPECT_THAT(lines[lines.size() - 2], HasSubstr(c.call + " !! FAILED")) << where;
        EXPECT_THAT(lines.back(), ::testing::StartsWith("ended: failed 0x")) << where;
        EXPECT_THAT(lines.back(), ::testing::EndsWith(c.why)) << where;
        if (c.typed.empty()) continue;

        // At a terminal the same answer is refused with what the prompt takes, and asked again.
        std::vector<std::string> unanswered = {"run"};
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            if (c.args[i] == "--answer") {
                ++i;
            } else {
                unanswered.push_back(c.args[i]);
            }
        }
        Result t;
        const auto screen = AtTerminal(unanswered, c.typed + c.retyped, t);
        EXPECT_THAT(screen, HasSubstr(c.why.substr(std::string("the answer ").size()))) << where;
        EXPECT_THAT(t.out, HasSubstr(c.call + " -> " + c.taken)) << where;
        EXPECT_THAT(t.out, Not(HasSubstr("!! FAILED"))) << where;
    }
}

}  // namespace
