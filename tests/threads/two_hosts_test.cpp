// Two hosts in two threads, each with its own component objects, computing every item and running
// the main road of every method at the same time. The component's only state that outlives a
// call and is shared between its objects (the transactions it appended to command objects, and
// the counts of live objects and server locks) must keep each host's requests to that host: each
// thread sees exactly what a host alone sees. Under ThreadSanitizer (the tsan preset) the test
// also shows that no two threads touch the same memory unguarded.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "frame/class_factory.h"
#include "frame/identity.h"
#include "frame/module.h"
#include "memhost/host.h"
#include "methods/roads.h"
#include "whole_device.h"

namespace {
using host::Ptr;

// What one host sees of a whole session: registration, every item computed twice (so that the
// second computation of each command finds the transactions of the first), and every method on
// its main road. The host's transcript, every line of it.
std::string Session() {
    memhost::Host h;
    auto factory = host::Need(frame::GetClassFactory(frame::kClsidDDDataModel), "class factory");
    auto model = host::Need(host::As<host::IDDDataModel>(factory->CreateInstance()), "data model");
    h.SetModel(model);
    h.RegisterAll();
    whole_device::SetResolvingValues([&](const std::string& name, host::Variant v) { h.SetValue(name, v); });
    const auto values = h.GetCore().values;

    const auto requests = whole_device::EveryItemRequest();
    for (const auto& r : requests) {
        auto obj = h.New<host::IObject>(r.hostClass);
        r.make(*model, h.Kernel(), h.ComponentModel(), obj);
        r.make(*model, h.Kernel(), h.ComponentModel(), obj);
    }
    for (const auto& road : methods_test::Roads()) {
        h.GetCore().values = values;
        h.Script() = memhost::MethodScript{};
        h.Session() = memhost::MethodSession{};
        methods_test::Prepare(h, road);
        h.RunMethod(road.method);
    }
    h.Session() = memhost::MethodSession{};
    return h.Log().Text();
}

TEST(Threads, TwoHostsComputeEveryItemAndRunEveryMethodAtOnce) {
    const std::string alone = Session();
    ASSERT_FALSE(alone.empty());
    const auto objects = frame::LiveObjects();

    constexpr int kRounds = 3;
    std::string seen[2][kRounds];
    std::vector<std::thread> threads;
    for (auto& mine : seen) {
        threads.emplace_back([&mine] {
            for (auto& round : mine) {
                try {
                    round = Session();
                } catch (const host::Failure& f) {
                    round = "failed: " + f.Text();
                }
            }
        });
    }
    for (auto& t : threads) t.join();

    for (const auto& mine : seen)
        for (const auto& round : mine) EXPECT_TRUE(round == alone) << "a host saw other calls than a host alone";
    EXPECT_EQ(frame::LiveObjects(), objects);
}

}  // namespace
