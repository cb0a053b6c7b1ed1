// Registration of every item, and a request that walks a whole name list.
#include <benchmark/benchmark.h>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace {

void RegisterEverything(benchmark::State& state) {
    for (auto _ : state) {
        memhost::Host h;
        h.SetModel(std::make_shared<frame::DDDataModel>());
        h.RegisterAll();
        benchmark::DoNotOptimize(h.Items().items.size());
    }
}
BENCHMARK(RegisterEverything);

void DispatchUnknownVariable(benchmark::State& state) {
    memhost::Host h;
    auto model = std::make_shared<frame::DDDataModel>();
    auto obj = h.New<host::IVariable>("Variable");
    std::string name = "no_such_variable";
    for (auto _ : state) benchmark::DoNotOptimize(model->ComputeVarAttrs(h.Kernel(), h.ComponentModel(), name, obj));
}
BENCHMARK(DispatchUnknownVariable);

}  // namespace

namespace {

// A whole request on a fresh host object, as a host makes it: the largest table and a command
// with reference expressions.
template <class Obj, class Member>
void Request(benchmark::State& state, const char* item, const char* hostClass, Member member) {
    memhost::Host h;
    auto model = std::make_shared<frame::DDDataModel>();
    h.SetModel(model);
    h.RegisterAll();
    for (const auto& i : h.Items().items) {
        if (auto a = std::dynamic_pointer_cast<memhost::ItemArray>(i); a && !a->elements)
            a->elements = h.New<memhost::ElementList>("ElementList");
    }
    std::string name = item;
    for (auto _ : state) {
        h.Log().Clear();
        auto obj = h.New<Obj>(hostClass);
        benchmark::DoNotOptimize((model.get()->*member)(h.Kernel(), h.ComponentModel(), name, obj));
    }
}

void ComputeUnitsCode(benchmark::State& state) {
    Request<host::IVariable>(state, "units_code", "Variable", &host::IDDDataModel::ComputeVarAttrs);
}
BENCHMARK(ComputeUnitsCode);

void ComputeReadDeviceVariableInformation(benchmark::State& state) {
    Request<host::ICommand>(state, "read_device_variable_information", "Command", &host::IDDDataModel::ComputeCmdAttrs);
}
BENCHMARK(ComputeReadDeviceVariableInformation);

}  // namespace
