// Customers/N: one headless frame of a large store with N customers in it, walking the
// navigation mesh, taking products from stocked shelves and queuing at the register. The store
// is the shipped one with two dozen more shelving units out on the lot; the customers come from
// the store's own spawner and templates, and whoever leaves is replaced every five seconds.
//
// CustomersBurst/N: one headless frame of the shipped store while N test customers, brought at
// once through the spawner, walk in, choose their shelves and their spots and claim queue places;
// every ten seconds of game time they are sent away and N more come.
//
// Each figure is the average over the same span of play, whatever N: a crowd's cost changes as
// it goes from walking in to standing at shelves and in the queue, so a count of frames chosen
// by how long they take would time a few seconds of the big crowd walking in against minutes of
// the small one settled, and differ from run to run.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchStore.h"
#include "building/Construction.h"
#include "content/Templates.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/Supermarket.h"

namespace {

constexpr int kWarmUpFrames = 600;     // ten seconds: the first customers reach the shelves
constexpr int kMeasuredFrames = 3600;  // the minute after that
constexpr int kTopUpFrames = 300;
constexpr int kBurstFrames = 600;  // a burst's ten seconds
constexpr int kBurstsMeasured = 5;
constexpr int kBurstMeasuredFrames = kBurstFrames * kBurstsMeasured;

// Stocks every empty place of the store's shelves with the developer's fill.
void Restock(aisle::Scene& scene) {
    aisle::Supermarket* store = aisle::Supermarket::Instance(scene);
    for (const aisle::Handle<aisle::Shelf>& shelf : store->Shelves()) {
        for (const aisle::Handle<aisle::ShelfPlace>& place : shelf->ShelfPlaces()) {
            if (!place->HasProducts()) {
                place->SetRandomProducts();
            }
        }
    }
}

void KeepCustomers(aisle::Scene& scene, std::size_t count) {
    aisle::CustomerSpawner* spawner = aisle::Supermarket::Instance(scene)->CustomerSpawner();
    for (std::size_t present = scene.FindAllActive<aisle::Customer>().size(); present < count;
         ++present) {
        spawner->Spawn();
    }
}

// Brings back whoever left, and fills what they took.
void TopUp(aisle::Scene& scene, std::size_t count) {
    Restock(scene);
    KeepCustomers(scene, count);
}

void Customers(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    BenchStore store(BenchStore::Data::Shipped);
    aisle::Scene& scene = store.GetScene();
    store.Frame();
    // Two dozen more units on the lot, either side of the building.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 6; ++row) {
            const float x = (column < 2 ? -17.0f : 11.0f) + 3.0f * static_cast<float>(column % 2);
            const float z = -22.0f + 5.0f * static_cast<float>(row);
            aisle::GameObject* unit = scene.Instantiate(aisle::Templates::kShelvingUnit,
                                                        {x, 0.0f, z}, aisle::EulerDegrees(0, 0, 0));
            unit->GetComponent<aisle::Construction>()->Place();
        }
    }
    store.Frame();
    scene.Service<aisle::NavMesh>().Build();
    Restock(scene);
    KeepCustomers(scene, count);
    int frames = 0;
    while (frames < kWarmUpFrames) {
        store.Frame();
        if (++frames % kTopUpFrames == 0) {
            TopUp(scene, count);
        }
    }
    for (auto _ : state) {
        store.Frame();
        if (++frames % kTopUpFrames == 0) {
            state.PauseTiming();
            TopUp(scene, count);
            state.ResumeTiming();
        }
    }
    state.counters["customers"] =
        static_cast<double>(scene.FindAllActive<aisle::Customer>().size());
    // Walkers cost the crowd far more than those standing at a shelf or in the queue, so how
    // many walk tells one figure from another.
    double walking = 0.0;
    for (const aisle::NavMeshAgent* agent : scene.FindAllActive<aisle::NavMeshAgent>()) {
        walking += agent->HasPath() ? 1.0 : 0.0;
    }
    state.counters["walking"] = walking;
}
BENCHMARK(Customers)
    ->Iterations(kMeasuredFrames)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

void Burst(aisle::Scene& scene, int count) {
    for (aisle::Customer* customer : scene.FindAllActive<aisle::Customer>()) {
        scene.Destroy(customer->Owner());
    }
    aisle::CustomerSpawner* spawner = aisle::Supermarket::Instance(scene)->CustomerSpawner();
    for (int i = 0; i < count; ++i) {
        spawner->SpawnTestCustomer();
    }
}

void CustomersBurst(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BenchStore store(BenchStore::Data::Shipped);
    aisle::Scene& scene = store.GetScene();
    store.Frame();
    Restock(scene);
    Burst(scene, count);
    int frames = 0;
    for (auto _ : state) {
        store.Frame();
        if (++frames % kBurstFrames == 0) {
            state.PauseTiming();
            Restock(scene);
            Burst(scene, count);
            store.Frame();  // the last ones go
            state.ResumeTiming();
        }
    }
}
BENCHMARK(CustomersBurst)->Iterations(kBurstMeasuredFrames)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
