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
         {ctx + "PutFloatValue(\"pressure_lower_trim_point\", 10.5:Single)", "Acknowledge(\"Value was too high.\""},
         {"Send(128:Long"},
         "ended: aborted"},
        {{"zero_trim", "--set", "write_protect=1"},
         {"The security switch is currently enabled."},
         {"Send(131:Long"},
         "ended: aborted"},
        {{"zero_trim", "--abort-at", "2"},
         {"GetMethodContext(Method#", "\"return_to_auto\") -> "},
         {"Send(131:Long"},
         "ended: aborted"},
        // As an abort method: ProcessAbort does not end the run.
        {{"zero_trim", "--in-abort", "--respond", "131=9"},
         {ctx + "ProcessAbort", "Send(128:Long"},
         {},
         "ended: aborted"},
        // No answer left: the operator has gone, which cancels the run.
        {{"lower_trim"}, {"\"method_cancelled\") -> True"}, {"GetLocalVarValue"}, "ended: aborted"},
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
    EXPECT_EQ(r.Lines().back(), "ended: aborted");
}

}  // namespace
