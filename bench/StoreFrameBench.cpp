// What one headless frame of the store costs: the scene's hooks, routines and input, without
// drawing.
#include <benchmark/benchmark.h>

#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"

namespace {

void StoreFrame(benchmark::State& state) {
    aisle::Log::SetTerminalEnabled(false);
    auto templates = std::make_shared<aisle::TemplateRegistry>();
    auto assets = std::make_shared<aisle::AssetRegistry>();
    aisle::Templates::RegisterAll(*templates);
    aisle::AssetKinds::RegisterAll(*assets);
    auto input = std::make_shared<aisle::Input>();
    aisle::Scene scene;
    scene.SetService(input);
    scene.SetService(assets);
    scene.SetService(templates);
    aisle::StoreScene::Build(scene);
    for (auto _ : state) {
        input->BeginFrame();
        scene.RunFrame(1.0f / 60.0f);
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
        aisle::StoreScene::Build(scene);
        benchmark::DoNotOptimize(scene.RootCount());
    }
}
BENCHMARK(BuildStore);

}  // namespace

