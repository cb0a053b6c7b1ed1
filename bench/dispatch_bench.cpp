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
