// What idle products cost the store's frame: the headless frame of the store with extra static
// boxes standing on shelves, none of them moving. A stocked store holds thousands; the frame
// should cost about the same as the empty store's.
#include <benchmark/benchmark.h>

#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace {

constexpr int kShelves = 8;
constexpr int kAcross = 10;  // products side by side on one level
constexpr int kLevels = 5;

// Products in rows on `kShelves` shelf objects in the back half of the store, each product a
// child of its shelf as stocking puts it.
void StockShelves(aisle::Scene& scene, int count) {
    aisle::Scene::BuildScope scope(scene);
    std::vector<aisle::GameObject*> shelves;
    for (int s = 0; s < kShelves; ++s) {
        aisle::GameObject& shelf = scene.CreateObject("Bench shelf " + std::to_string(s));
        shelf.SetPosition({-4.5f + 2.4f * static_cast<float>(s % 4), 0.3f,
                           1.0f + 3.0f * static_cast<float>(s / 4)});
        shelves.push_back(&shelf);
    }
    for (int i = 0; i < count; ++i) {
        const int perShelf = i / kShelves;
        const int column = perShelf % kAcross;
        const int level = (perShelf / kAcross) % kLevels;
        const int row = perShelf / (kAcross * kLevels);
        aisle::GameObject& product =
            scene.CreateObject("Bench product", shelves[static_cast<std::size_t>(i % kShelves)]);
        product.SetLocalPosition({0.2f * static_cast<float>(column),
                                  0.4f * static_cast<float>(level),
                                  0.16f * static_cast<float>(row)});
        product.AddComponent<aisle::Collider>(
            aisle::Collider::Settings{.size = aisle::Vector3(0.15f, 0.2f, 0.12f)});
    }
}

void IdleColliders(benchmark::State& state) {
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
    StockShelves(scene, static_cast<int>(state.range(0)));
    // The first frames start everything; what is measured is the store standing.
    for (int i = 0; i < 10; ++i) {
        input->BeginFrame();
        scene.RunFrame(1.0f / 60.0f);
    }
    for (auto _ : state) {
        input->BeginFrame();
        scene.RunFrame(1.0f / 60.0f);
    }
}
BENCHMARK(IdleColliders)->Arg(0)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
