// What one headless frame of the store costs: the scene's hooks, routines and input, without
// drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStore.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/services/SaveStore.h"

namespace {

void StoreFrame(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) {
        store.Frame();
    }
}
BENCHMARK(StoreFrame);

void BuildStore(benchmark::State& state) {
    aisle::Log::SetTerminalEnabled(false);
    auto templates = std::make_shared<aisle::TemplateRegistry>();
    aisle::Templates::RegisterAll(*templates);
    for (auto _ : state) {
        aisle::Scene scene;
        scene.SetService(templates);
        scene.SetService(std::make_shared<aisle::SaveStore>());  // in memory
        aisle::StoreScene::Build(scene);
        benchmark::DoNotOptimize(scene.RootCount());
    }
}
BENCHMARK(BuildStore);

}  // namespace
