// Method runs on the in-memory host: the component registered, a script for the operator and
// the device, and what a run did, read from the transcript.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace methods_test {

using host::Ptr;
using host::Variant;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// What one run did, as the host saw it.
struct Outcome {
    std::vector<std::string> calls;         // the transcript, objects renumbered
    std::vector<std::string> sends;         // the body's own: "15", "131", "SendCommand 0", "SendTrans 179/0"
    std::vector<std::string> abortMethods;  // the names of the contexts asked for after the first
    std::vector<std::string> shown;         // what the operator saw
    std::optional<host::Failure> failure;
    bool aborted = false;  // whether the host's context reports the run aborted
};

class MethodHost {
public:
    MethodHost() {
        h.SetModel(model);
        h.RegisterAll();
        h.Log().Clear();
    }

    memhost::MethodScript& Script() { return h.Script(); }
    void Set(const std::string& variable, Variant v) { h.SetValue(variable, std::move(v)); }

    // The registered item of a method: the Obj that a host passes.
    Ptr<host::IDDItem> Item(const std::string& method) { return h.GetCore().Find(method, host::kMethodKind); }

    // Runs the method as the host's ExecuteMethodBody does.
    Outcome Run(const std::string& method, host::Bool16 inAbort = host::kFalse) {
        Outcome o;
        try {
            h.RunMethod(method, inAbort);
        } catch (const host::Failure& f) {
            o.failure = f;
        }
        o.calls = memhost::Renumber(
            h.Log().Lines(),
            {{Tag(h.Kernel()), "Kernel"}, {Tag(h.ComponentModel()), "ComponentModel"}, {h.Items().Tag(), "Items"}});
        const std::string send = "IMethodBuiltins.Send(", sendCommand = "IMethodBuiltins.SendCommand(",
                          sendTrans = "IMethodBuiltins.SendTrans(", context = "IComponentModel.GetMethodContext(";
        bool first = true;
        for (const auto& line : o.calls) {
            const bool own = line.starts_with("MethodContext#1 ");  // not an abort method's context
            if (auto at = line.find(send); own && at != std::string::npos) {
                o.sends.push_back(Number(line, at + send.size()));
            } else if (at = line.find(sendCommand); own && at != std::string::npos) {
                o.sends.push_back("SendCommand " + Number(line, at + sendCommand.size()));
            } else if (at = line.find(sendTrans); own && at != std::string::npos) {
                const auto comma = line.find(", ", at);
                o.sends.push_back("SendTrans " + Number(line, at + sendTrans.size()) + "/" + Number(line, comma + 2));
            } else if (at = line.find(context); at != std::string::npos) {
                if (!first) {
                    const auto open = line.find('"', at), close = line.find('"', open + 1);
                    o.abortMethods.push_back(line.substr(open + 1, close - open - 1));
                }
                first = false;
            }
        }
        o.shown = h.Session().shown;
        o.aborted = h.Session().aborted;
        return o;
    }

    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();

private:
    static std::string Tag(const std::shared_ptr<host::IObject>& o) {
        auto t = std::dynamic_pointer_cast<memhost::HostObject>(o);
        return t ? t->Tag() : std::string();
    }
    static std::string Number(const std::string& line, std::size_t at) {
        return line.substr(at, line.find(':', at) - at);
    }
};

// A failure of each host call of one run in turn: `run(n)` makes the run afresh with its n-th host
// call failing (0: none fails). The run without a failure must make more than `atLeast` calls; each
// failing run must end with the injected failure, that call its last.
inline void ExpectEachFailingCallEndsTheRun(const std::function<Outcome(std::size_t)>& run, std::size_t atLeast) {
    const auto whole = run(0);
    ASSERT_FALSE(whole.failure) << whole.failure->Text();
    ASSERT_GT(whole.calls.size(), atLeast);
    for (std::size_t n = 1; n <= whole.calls.size(); ++n) {
        const auto o = run(n);
        ASSERT_TRUE(o.failure) << "call " << n;
        EXPECT_EQ(o.failure->Code(), host::kFail);
        EXPECT_THAT(o.failure->Text(), testing::HasSubstr("injected failure"));
        ASSERT_EQ(o.calls.size(), n) << "call " << n;
        EXPECT_THAT(o.calls.back(), testing::HasSubstr("!! FAILED"));
    }
}

}  // namespace methods_test
