// What idle products cost the store's frame: the headless frame of the store with extra static
// boxes standing on shelves, none of them moving. A stocked store holds thousands; the frame
// should cost about the same as the empty store's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchStore.h"
#include "ProductRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace {

constexpr int kShelves = 8;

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
    const ProductRows rows({0.0f, 0.0f, 0.0f}, {0.2f, 0.4f, 0.16f}, 10, 5);
    for (int i = 0; i < count; ++i) {
        aisle::GameObject& product =
            scene.CreateObject("Bench product", shelves[static_cast<std::size_t>(i % kShelves)]);
        product.SetLocalPosition(rows.Place(i / kShelves));
        product.AddComponent<aisle::Collider>(
            aisle::Collider::Settings{.size = aisle::Vector3(0.15f, 0.2f, 0.12f)});
    }
}

void IdleColliders(benchmark::State& state) {
    BenchStore store;
    StockShelves(store.GetScene(), static_cast<int>(state.range(0)));
    // The first frames start everything; what is measured is the store standing.
    for (int i = 0; i < 10; ++i) {
        store.Frame();
    }
    for (auto _ : state) {
        store.Frame();
    }
}
BENCHMARK(IdleColliders)->Arg(0)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
