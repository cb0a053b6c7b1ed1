// The cost of the whole device. Each request is timed twice: against the in-memory host with its
// transcript off, and against the null host, whose members do nothing, so that its time is the
// component's own. The requests: registration, one computation of every item, the smallest and
// the largest single requests and the largest menu, and a scripted run of the longest method on
// its main road. An item request is timed a third time, against the null host with a component
// that does nothing: what the bench and the host spend around the component, taken off the null
// host's time. At the end a table gives for each the host calls it makes, the time per host
// call against each host, and the component's own share of the in-memory host's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/dd_data_model.h"
#include "memhost/host.h"
#include "methods/roads.h"
#include "null_host.h"
#include "whole_device.h"

namespace {

using host::Ptr;
using whole_device::ItemRequest;

// ---- the in-memory host ----------------------------------------------------------------------

// The component registered on the in-memory host. The host holds every item array empty and no
// value, as the null host does, so that both see the same calls.
struct Registered {
    Registered() {
        h.SetModel(model);
        h.RegisterAll();
        for (const auto& item : h.Items().items) {
            if (auto a = std::dynamic_pointer_cast<memhost::ItemArray>(item)) {
                a->elements = h.New<memhost::ElementList>("ElementList");
                h.GetCore().computed.insert(static_cast<const host::IObject*>(a.get()));
            }
        }
    }
    void Make(const ItemRequest& r) {
        r.make(*model, h.Kernel(), h.ComponentModel(), h.New<host::IObject>(r.hostClass));
    }

    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();
};

void Register(memhost::Host& h, frame::DDDataModel& model) {
    for (const auto& init : whole_device::kInits)
        (model.*init.member)(h.ComponentModel(), h.commandList, h.relationList);
}

void Register(nullhost::Host& h, frame::DDDataModel& model) {
    for (const auto& init : whole_device::kInits) (model.*init.member)(h.ComponentModel(), h.List(), h.List());
}

// A method run on its road, on a host that has run it before: the road's values and answers again.
void Run(memhost::Host& h, const methods_test::Road& road, const std::map<std::string, host::Variant>& values) {
    auto& core = h.GetCore();
    core.values = values;
    core.script = memhost::MethodScript{};
    core.session = memhost::MethodSession{};
    methods_test::Prepare(h, road);
    h.RunMethod(road.method);
}

void Run(nullhost::Host& h, frame::DDDataModel& model, const methods_test::Road& road) {
    auto& m = h.Method();
    m = nullhost::MethodState{};
    m.answers.assign(road.answers.begin(), road.answers.end());
    for (const auto& [name, value] : road.values)
        if (value.IsNumeric()) m.values[name] = value.AsNumber();
    std::string name = road.method;
    Ptr<host::IDDItem> obj = h.MethodItem();
    host::Bool16 inAbort = host::kFalse;
    model.ExecuteMethodBody(h.Kernel(), h.ComponentModel(), name, obj, inAbort);
}

// A component whose members do nothing: a request made of it costs what the bench and the host
// spend around the component (making the object, the member call), which is no part of the
// component's own time.
class NullModel final : public host::IDDDataModel {
public:
    using K = Ptr<host::IKernel>;
    using CM = Ptr<host::IComponentModel>;
    using L = Ptr<host::IItemRefList>;
    Ptr<host::IKeyedCollection> GetCompilerAttrs() override { return nullptr; }
    void InitVariables(CM, L, L) override {}
    void InitCommands(CM, L, L) override {}
    void InitCollections(CM, L, L) override {}
    void InitMenus(CM, L, L) override {}
    void InitEditDisplays(CM, L, L) override {}
    void InitMethods(CM, L, L) override {}
    void InitRelations(CM, L, L) override {}
    void InitArrays(CM, L, L) override {}
    Ptr<host::IItemArray> ComputeArrayAttrs(K, CM, std::string&, Ptr<host::IItemArray>& o) override { return o; }
    Ptr<host::ICommand> ComputeCmdAttrs(K, CM, std::string&, Ptr<host::ICommand>& o) override { return o; }
    Ptr<host::ICollection> ComputeCollectionAttrs(K, CM, std::string&, Ptr<host::ICollection>& o) override { return o; }
    Ptr<host::IEditDisplay> ComputeEditDisplayAttrs(K, CM, std::string&, Ptr<host::IEditDisplay>& o) override {
        return o;
    }
    Ptr<host::IMenu> ComputeMenuAttrs(K, CM, std::string&, Ptr<host::IMenu>& o) override { return o; }
    Ptr<host::IMethod> ComputeMethodAttrs(K, CM, std::string&, Ptr<host::IMethod>& o) override { return o; }
    Ptr<host::IRefreshRelation> ComputeRefreshSpecifier(K, CM, std::string&, Ptr<host::IRefreshRelation>& o) override {
        return o;
    }
    Ptr<host::IUnitRelation> ComputeUnitSpecifier(K, CM, std::string&, Ptr<host::IUnitRelation>& o) override {
        return o;
    }
    Ptr<host::IVariable> ComputeVarAttrs(K, CM, std::string&, Ptr<host::IVariable>& o) override { return o; }
    Ptr<host::IWriteAsOneRelation> ComputeWriteAsOneSpecifier(K, CM, std::string&,
                                                              Ptr<host::IWriteAsOneRelation>& o) override {
        return o;
    }
    void ExecuteMethodBody(K, CM, std::string&, Ptr<host::IDDItem>&, host::Bool16&) override {}
    host::Bool16 ComputeMethodValidity(K, CM, std::string&, Ptr<host::IMethod>&) override { return host::kTrue; }
    Ptr<host::IVariable> ComputeVarType(K, CM, std::string&, Ptr<host::IVariable>& o) override { return o; }
    host::Bool16 ComputeVarValidity(K, CM, std::string&, Ptr<host::IVariable>&) override { return host::kTrue; }
};

// ---- what is measured ----------------------------------------------------------------------

// One measured request: what it makes on each host, and what making it costs the bench and the
// null host with a component that does nothing (none where that is too small to matter).
struct Measured {
    std::string name;
    std::function<void(benchmark::State&)> memhost;
    std::function<void(benchmark::State&)> null;
    std::function<void(benchmark::State&)> around = nullptr;
};

// The host calls of one making of the request against the null host, from its count of calls;
// fails the benchmark when they are not the calls the in-memory host saw.
void CountNullCalls(benchmark::State& state, std::size_t before, std::size_t memhostCalls) {
    if (state.iterations() == 0) return;
    const auto calls = (nullhost::Host::Calls() - before) / state.iterations();
    state.counters["calls"] = static_cast<double>(calls);
    if (calls != memhostCalls)
        state.SkipWithError(("the null host saw " + std::to_string(calls) + " calls, the in-memory host " +
                             std::to_string(memhostCalls))
                                .c_str());
}

// Requests of items, made one after another, each with a fresh object.
Measured Items(const std::string& name, const std::vector<const ItemRequest*>& requests) {
    std::size_t calls = 0;
    {
        Registered r;
        for (const auto* q : requests) r.Make(*q);  // the kernel fills the items it hands out
        r.h.Log().Clear();
        for (const auto* q : requests) r.Make(*q);
        calls = r.h.Log().Calls().size();
    }
    return {name,
            [requests, calls](benchmark::State& state) {
                Registered r;
                for (const auto* q : requests) r.Make(*q);
                memhost::Transcript::PauseScope off(r.h.Log());
                for (auto _ : state)
                    for (const auto* q : requests) r.Make(*q);
                state.counters["calls"] = static_cast<double>(calls);
            },
            [requests, calls](benchmark::State& state) {
                nullhost::Host h;
                frame::DDDataModel model;
                const auto before = nullhost::Host::Calls();
                for (auto _ : state)
                    for (const auto* q : requests) q->make(model, h.Kernel(), h.ComponentModel(), h.New(q->hostClass));
                CountNullCalls(state, before, calls);
            },
            [requests](benchmark::State& state) {
                nullhost::Host h;
                NullModel model;
                for (auto _ : state)
                    for (const auto* q : requests) q->make(model, h.Kernel(), h.ComponentModel(), h.New(q->hostClass));
            }};
}

Measured Registration() {
    std::size_t calls = 0;
    {
        memhost::Host h;
        frame::DDDataModel model;
        Register(h, model);
        calls = h.Log().Calls().size();
    }
    return {"registration",
            [calls](benchmark::State& state) {
                for (auto _ : state) {
                    memhost::Host h;
                    frame::DDDataModel model;
                    memhost::Transcript::PauseScope off(h.Log());
                    Register(h, model);
                }
                state.counters["calls"] = static_cast<double>(calls);
            },
            [calls](benchmark::State& state) {
                nullhost::Host h;
                const auto before = nullhost::Host::Calls();
                for (auto _ : state) {
                    frame::DDDataModel model;
                    Register(h, model);
                }
                CountNullCalls(state, before, calls);
            }};
}

// The road's run, made once more on the same host for every iteration.
Measured Method(const methods_test::Road& road, std::size_t calls) {
    return {std::string(road.method) + " (method run)",
            [&road, calls](benchmark::State& state) {
                memhost::Host h;
                auto model = std::make_shared<frame::DDDataModel>();
                h.SetModel(model);
                h.RegisterAll();
                const auto values = h.GetCore().values;
                Run(h, road, values);
                memhost::Transcript::PauseScope off(h.Log());
                for (auto _ : state) Run(h, road, values);
                state.counters["calls"] = static_cast<double>(calls);
            },
            [&road, calls](benchmark::State& state) {
                nullhost::Host h;
                frame::DDDataModel model;
                const auto before = nullhost::Host::Calls();
                for (auto _ : state) Run(h, model, road);
                CountNullCalls(state, before, calls);
            }};
}

// The calls of each item request and method road against the in-memory host; the measured
// requests chosen by them.
std::vector<Measured> Chosen() {
    static const auto requests = whole_device::EveryItemRequest();
    std::vector<std::pair<std::size_t, const ItemRequest*>> byCalls;
    {
        Registered r;
        for (const auto& q : requests) r.Make(q);
        for (const auto& q : requests) {
            r.h.Log().Clear();
            r.Make(q);
            if (!q.validity && !r.h.Log().Calls().empty()) byCalls.emplace_back(r.h.Log().Calls().size(), &q);
        }
    }
    std::stable_sort(byCalls.begin(), byCalls.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const ItemRequest* largestMenu = nullptr;
    for (const auto& [calls, q] : byCalls)
        if (std::string(q->kind) == "menu") largestMenu = q;

    const methods_test::Road* longest = nullptr;
    std::size_t longestCalls = 0;
    for (const auto& road : methods_test::Roads()) {
        memhost::Host h;
        auto model = std::make_shared<frame::DDDataModel>();
        h.SetModel(model);
        h.RegisterAll();
        h.Log().Clear();
        Run(h, road, h.GetCore().values);
        if (h.Log().Calls().size() > longestCalls) {
            longestCalls = h.Log().Calls().size();
            longest = &road;
        }
    }

    std::vector<const ItemRequest*> every;
    for (const auto& q : requests) every.push_back(&q);
    // What any request costs before its first host call: a name that no item bears.
    static const ItemRequest none{
        .kind = "variable",
        .name = "no_such_item",
        .hostClass = "Variable",
        .validity = false,
        .make = whole_device::detail::Maker<host::IVariable>("no_such_item", &host::IDDDataModel::ComputeVarAttrs)};
    const auto* smallest = byCalls.front().second;
    const auto* largest = byCalls.back().second;
    return {
        Registration(),
        Items("every item", every),
        Items("a name that no item bears (no host call)", {&none}),
        Items(smallest->What() + " (smallest)", {smallest}),
        Items(largestMenu->What() + " (largest menu)", {largestMenu}),
        Items(largest->What() + " (largest)", {largest}),
        Method(*longest, longestCalls),
    };
}

// ---- the table at the end ----------------------------------------------------------------------

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, the median of a request's runs stands for it.
        for (const auto& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration) continue;
            auto calls = run.counters.find("calls");
            results_[run.run_name.str()] = {run.real_accumulated_time / static_cast<double>(run.iterations),
                                            calls == run.counters.end() ? 0.0 : calls->second.value};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Table(const std::vector<Measured>& measured) const {
        std::printf("\n%-58s %8s %12s %12s %10s %10s %7s\n", "request", "calls", "memhost us", "own us", "memhost ns",
                    "own ns", "own");
        std::printf("%-58s %8s %12s %12s %10s %10s %7s\n", "", "", "", "", "per call", "per call", "share");
        for (const auto& m : measured) {
            auto a = results_.find(m.name + "/memhost"), b = results_.find(m.name + "/null");
            if (a == results_.end() || b == results_.end()) continue;
            const double calls = a->second.calls, host = a->second.seconds;
            // The component's own time: the null host's, less what the same requests cost with a
            // component that does nothing.
            double own = b->second.seconds;
            if (auto c = results_.find(m.name + "/around"); m.around && c != results_.end()) own -= c->second.seconds;
            std::printf("%-58s %8.0f %12.2f %12.2f", m.name.c_str(), calls, host * 1e6, own * 1e6);
            if (calls > 0)
                std::printf(" %10.0f %10.0f", host * 1e9 / calls, own * 1e9 / calls);
            else
                std::printf(" %10s %10s", "-", "-");
            std::printf(" %6.1f%%\n", 100.0 * own / host);
        }
    }

private:
    struct Result {
        double seconds;  // per iteration
        double calls;
    };
    std::map<std::string, Result> results_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const auto measured = Chosen();
    for (const auto& m : measured) {
        benchmark::RegisterBenchmark((m.name + "/memhost").c_str(), m.memhost)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((m.name + "/null").c_str(), m.null)->Unit(benchmark::kMicrosecond);
        if (m.around)
            benchmark::RegisterBenchmark((m.name + "/around").c_str(), m.around)->Unit(benchmark::kMicrosecond);
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Table(measured);
    benchmark::Shutdown();
    return 0;
}
