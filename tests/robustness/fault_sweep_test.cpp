// The whole device under host failures: registration, every registered item of every kind and
// the main road of every method, each made again with each of its host calls failing in turn
// (every call, none skipped). Each must end with exactly that failure, make no call after it,
// make the same calls before it as a request that succeeds, and release every host object it
// made once the host lets go of what it handed over. Items and methods are taken from the
// registries, so each item that a later change adds is swept too.
//
// A request is made again on one registered host rather than on a new host per failing call: a
// request keeps nothing on the host but what the host hands back to it, which each making
// restores (a fresh Obj; for a method run the values, the script and the session).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/dd_data_model.h"
#include "frame/registry.h"
#include "memhost/host.h"
#include "methods/roads.h"
#include "whole_device.h"

namespace {
using host::Ptr;
using Keys = std::vector<std::string>;

// What a call was, without the objects: "IVariable.Label", "create Command". A failure injected
// at the call says the same.
std::string Key(const memhost::Call& c) {
    return c.iface == "create" ? "create " + c.member : c.iface + "." + c.member;
}

Keys KeysOf(const std::vector<memhost::Call>& calls) {
    Keys out;
    out.reserve(calls.size());
    for (const auto& c : calls) out.push_back(Key(c));
    return out;
}

// A host's object factory, installed only while one of that host's requests is made (two hosts
// alive at once on one thread each make their own objects), with a record of every object made
// through it, so that a sweep can tell whether those a failed request made are released.
class MadeObjects {
public:
    // Takes the factory installed now: made right after its host, whose factory that is.
    MadeObjects() : host_(host::SetObjectFactory(nullptr)) { host::SetObjectFactory(host_); }

    // Runs `make` with this factory installed.
    void During(const std::function<void()>& make) {
        struct Restore {
            host::ObjectFactory previous;
            ~Restore() { host::SetObjectFactory(std::move(previous)); }
        } restore{host::SetObjectFactory([this](const std::string& className) {
            auto obj = host_(className);
            made_.emplace_back(className, obj);
            return obj;
        })};
        make();
    }

    void Forget() { made_.clear(); }
    // The classes of the objects made since Forget that something still holds.
    [[nodiscard]] std::string Held() const {
        std::string out;
        for (const auto& [className, obj] : made_)
            if (!obj.expired()) out += (out.empty() ? "" : ", ") + className;
        return out;
    }

private:
    host::ObjectFactory host_;
    std::vector<std::pair<std::string, std::weak_ptr<host::IObject>>> made_;
};

// A request as a host makes it. `make` makes it afresh and lets its failure through; `release`
// lets go of what the host keeps from it (a method run's locals and abort list).
struct Request {
    std::string what;
    std::function<void()> make;
    std::function<void()> release = [] {};
};

// Checks one making of a request whose call n failed; false, after reporting, when it does not
// hold.
bool EndsAtTheFailure(const std::string& what, std::size_t n, const Keys& clean,
                      const std::optional<host::Failure>& failure, const std::vector<memhost::Call>& calls) {
    const std::string where = what + ", failing call " + std::to_string(n) + " " + clean[n - 1];
    if (!failure) {
        ADD_FAILURE() << where << ": the request did not fail";
        return false;
    }
    if (failure->Code() != host::kFail || failure->Text() != "injected failure: " + clean[n - 1]) {
        ADD_FAILURE() << where << ": the request ended with another failure: " << failure->Text();
        return false;
    }
    if (calls.size() != n || !calls.back().failed) {
        ADD_FAILURE() << where << ": " << calls.size() << " calls"
                      << (calls.empty() ? std::string() : ", the last " + calls.back().Text());
        return false;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (Key(calls[i]) != clean[i]) {
            ADD_FAILURE() << where << ": call " << i + 1 << " is " << calls[i].Text() << ", not " << clean[i];
            return false;
        }
    }
    return true;
}

// Sweeps the requests made on one host; made right after it.
class Sweeper {
public:
    explicit Sweeper(memhost::Host& h) : h_(h) {}

    // The calls of the request made without a failure; twice, so that making it again on the same
    // host is shown to make the same calls. Empty, after reporting, when it fails.
    Keys Clean(const Request& r) {
        Keys first;
        for (int round = 0; round < 2; ++round) {
            h_.Log().Clear();
            h_.Log().ClearFaults();
            try {
                made_.During(r.make);
            } catch (const host::Failure& f) {
                ADD_FAILURE() << r.what << " fails without an injected failure: " << f.Text();
                r.release();
                return {};
            }
            r.release();
            auto keys = KeysOf(h_.Log().Calls());
            if (round == 0) {
                first = std::move(keys);
            } else if (keys != first) {
                ADD_FAILURE() << r.what << " makes other calls when made again";
                return {};
            }
        }
        return first;
    }

    // Makes the request once with each of its calls failing; stops at the first making that
    // does not hold.
    void EachCallFails(const Request& r, const Keys& clean) {
        for (std::size_t n = 1; n <= clean.size(); ++n) {
            h_.Log().Clear();
            h_.Log().ClearFaults();
            made_.Forget();
            h_.Log().FailAt(n);
            std::optional<host::Failure> failure;
            try {
                made_.During(r.make);
            } catch (const host::Failure& f) {
                failure = f;
            }
            h_.Log().ClearFaults();
            r.release();
            if (!EndsAtTheFailure(r.what, n, clean, failure, h_.Log().Calls())) return;
            if (const auto held = made_.Held(); !held.empty()) {
                ADD_FAILURE() << r.what << ", failing call " << n << " " << clean[n - 1]
                              << ": objects it made are still held: " << held;
                return;
            }
        }
    }

private:
    memhost::Host& h_;
    MadeObjects made_;
};

// ---- items ------------------------------------------------------------------------------

// The component registered on a host in one of two states:
//  - bare: no variable has a value and the host holds every item array empty, so that each
//    reference expression finds no element and takes its problem path, every INDEX variable
//    finds no element, and every validity reads a flag that is not set;
//  - resolving: the arrays as the component fills them and the values under which every
//    reference resolves and every conditional item takes its other road.
struct Device {
    explicit Device(bool resolving) {
        h.SetModel(model);
        h.RegisterAll();
        if (resolving) {
            whole_device::SetResolvingValues([this](const std::string& name, host::Variant v) { h.SetValue(name, v); });
            return;
        }
        for (const auto& item : h.Items().items) {
            if (auto a = std::dynamic_pointer_cast<memhost::ItemArray>(item)) {
                a->elements = h.New<memhost::ElementList>("ElementList");
                h.GetCore().computed.insert(static_cast<const host::IObject*>(a.get()));
            }
        }
    }

    Request For(const whole_device::ItemRequest& r) {
        return {.what = r.What(), .make = [this, &r] {
                    r.make(*model, h.Kernel(), h.ComponentModel(), h.New<host::IObject>(r.hostClass));
                }};
    }

    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();
    Sweeper sweeper{h};
};

const std::vector<whole_device::ItemRequest>& ItemRequests() {
    static const auto requests = whole_device::EveryItemRequest();
    return requests;
}

std::vector<std::string> Kinds() {
    std::vector<std::string> out;
    for (const auto& r : ItemRequests())
        if (std::find(out.begin(), out.end(), r.kind) == out.end()) out.emplace_back(r.kind);
    return out;
}

class EveryItem : public testing::TestWithParam<std::string> {};

// Each request in both states; in the resolving state only where it makes other calls there.
TEST_P(EveryItem, EndsWithTheFailureOfAnyOfItsHostCalls) {
    Device bare(false), resolving(true);
    std::size_t swept = 0;
    for (const auto& r : ItemRequests()) {
        if (r.kind != GetParam()) continue;
        const auto inBare = bare.For(r), inResolving = resolving.For(r);
        const auto clean = bare.sweeper.Clean(inBare);
        const auto other = resolving.sweeper.Clean(inResolving);
        if (clean.empty() && other.empty()) {  // an item that states no validity
            EXPECT_TRUE(r.validity) << r.What() << " makes no host call";
            continue;
        }
        ++swept;
        bare.sweeper.EachCallFails(inBare, clean);
        if (other != clean) resolving.sweeper.EachCallFails(inResolving, other);
    }
    EXPECT_GT(swept, 0u);
}

INSTANTIATE_TEST_SUITE_P(FaultSweep, EveryItem, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// ---- registration ------------------------------------------------------------------------

// Each Init member on a new host for each failing call, since what it registered before the
// failure stays with the host.
TEST(FaultSweep, RegistrationEndsWithTheFailureOfAnyOfItsHostCalls) {
    for (const auto& [what, init] : whole_device::kInits) {
        const auto make = [init](memhost::Host& h) {
            frame::DDDataModel model;
            (model.*init)(h.ComponentModel(), h.commandList, h.relationList);
        };
        Keys clean;
        {
            memhost::Host h;
            make(h);
            clean = KeysOf(h.Log().Calls());
        }
        ASSERT_FALSE(clean.empty()) << what;
        for (std::size_t n = 1; n <= clean.size(); ++n) {
            memhost::Host h;
            h.Log().FailAt(n);
            std::optional<host::Failure> failure;
            try {
                make(h);
            } catch (const host::Failure& f) {
                failure = f;
            }
            if (!EndsAtTheFailure(what, n, clean, failure, h.Log().Calls())) break;
        }
    }
}

// ---- methods ------------------------------------------------------------------------------

std::vector<std::string> MethodNames() {
    std::vector<std::string> out;
    for (const auto& row : frame::Methods()) out.emplace_back(row.name);
    return out;
}

class EveryMethod : public testing::TestWithParam<std::string> {};

// Each main road of the method, scripted as the body tests take it; the abort methods that the
// road runs are part of its run.
TEST_P(EveryMethod, EndsOnItsMainRoadWithTheFailureOfAnyOfItsHostCalls) {
    std::size_t roads = 0;
    for (const auto& road : methods_test::Roads()) {
        if (GetParam() != road.method) continue;
        ++roads;
        memhost::Host h;
        auto model = std::make_shared<frame::DDDataModel>();
        h.SetModel(model);
        h.RegisterAll();
        methods_test::Prepare(h, road);
        const auto values = h.GetCore().values;
        const auto script = h.Script();
        Sweeper sweeper(h);
        const Request run{.what = GetParam() + " on its main road",
                          .make =
                              [&] {
                                  auto& core = h.GetCore();
                                  core.values = values;
                                  core.script = script;
                                  core.session = memhost::MethodSession{};
                                  h.RunMethod(road.method);
                              },
                          .release = [&] { h.Session() = memhost::MethodSession{}; }};
        const auto clean = sweeper.Clean(run);
        ASSERT_FALSE(clean.empty()) << GetParam();
        sweeper.EachCallFails(run, clean);
    }
    EXPECT_GT(roads, 0u) << "no main road for " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(FaultSweep, EveryMethod, testing::ValuesIn(MethodNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
