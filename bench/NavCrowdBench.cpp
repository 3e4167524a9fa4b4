// What the customers' walking costs a frame, and what building their ground costs.
//
// NavCrowd/N: N agents wander a 60 m square floor between rows of shelving-sized blocks, each sent
// to a new random point of the mesh when it arrives; one iteration is one 1/60 s frame of that
// scene, most of it the crowd's step. NavMeshBuild: the store's whole mesh built from its
// colliders (the 12 x 16 m floor inside the 40 m lot); NavMeshRebuildArea: the tiles under one
// shelving unit, as placing or removing one rebuilds them.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchStore.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kHalfFloor = 30.0f;

// Sends its agent somewhere new whenever it has nowhere to go.
class Wanderer : public aisle::Component {
public:
    void OnUpdate() override {
        auto* agent = Owner().GetComponent<aisle::NavMeshAgent>();
        if (agent->HasPath()) {
            return;
        }
        aisle::Random& random = GetScene().GetRandom();
        const aisle::Vector3 wish{random.Range(-kHalfFloor, kHalfFloor), 0.0f,
                                  random.Range(-kHalfFloor, kHalfFloor)};
        if (const std::optional<aisle::Vector3> point =
                GetScene().Service<aisle::NavMesh>().SamplePosition(wish, 1.0f)) {
            agent->SetDestination(*point);
        }
    }
};

void AddBlock(aisle::Scene& scene, const aisle::Vector3& center, const aisle::Vector3& size) {
    aisle::GameObject& block = scene.CreateObject("Block");
    block.SetPosition(center);
    block.SetLocalScale(size);
    block.AddComponent<aisle::Collider>();
}

// The floor, with a 2 x 0.6 m unit every 4 m across and 3 m along it.
void BuildFloor(aisle::Scene& scene) {
    AddBlock(scene, {0.0f, -0.05f, 0.0f}, {2 * kHalfFloor, 0.1f, 2 * kHalfFloor});
    for (float x = -kHalfFloor + 3.0f; x < kHalfFloor - 2.0f; x += 4.0f) {
        for (float z = -kHalfFloor + 2.5f; z < kHalfFloor - 2.0f; z += 3.0f) {
            AddBlock(scene, {x, 0.9f, z}, {2.0f, 1.8f, 0.6f});
        }
    }
}

void NavCrowdWalk(benchmark::State& state) {
    aisle::Log::SetTerminalEnabled(false);
    aisle::Scene scene(7);
    BuildFloor(scene);
    auto& mesh = scene.Service<aisle::NavMesh>();
    if (!mesh.Build()) {
        state.SkipWithError("no navigation mesh");
        return;
    }
    const auto count = static_cast<int>(state.range(0));
    aisle::Random& random = scene.GetRandom();
    for (int placed = 0; placed < count;) {
        const aisle::Vector3 wish{random.Range(-kHalfFloor, kHalfFloor), 0.0f,
                                  random.Range(-kHalfFloor, kHalfFloor)};
        const std::optional<aisle::Vector3> point = mesh.SamplePosition(wish, 0.05f);
        if (!point) {
            continue;
        }
        aisle::GameObject& walker = scene.CreateObject("Customer");
        walker.SetPosition(*point);
        walker.AddComponent<aisle::NavMeshAgent>(aisle::NavMeshAgent::Settings{.speed = 1.4f});
        walker.AddComponent<Wanderer>();
        ++placed;
    }
    // Everyone has set off and the first paths are planned.
    for (int i = 0; i < 120; ++i) {
        scene.RunFrame(kFrameSeconds);
    }
    for (auto _ : state) {
        scene.RunFrame(kFrameSeconds);
    }
    state.counters["walking"] = mesh.Crowd().AgentCount();
}
BENCHMARK(NavCrowdWalk)
    ->Name("NavCrowd")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void NavMeshBuild(benchmark::State& state) {
    BenchStore store;
    auto& mesh = store.GetScene().Service<aisle::NavMesh>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.Build());
    }
    state.counters["tiles"] = mesh.TileCount();
}
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond);

void NavMeshRebuildArea(benchmark::State& state) {
    BenchStore store;
    auto& mesh = store.GetScene().Service<aisle::NavMesh>();
    mesh.Build();
    // One of the store's units, standing at (2.6, 0, -1).
    const aisle::Bounds unit{{2.6f, 0.9f, -1.0f}, {1.0f, 0.9f, 0.3f}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.RebuildArea(unit));
    }
}
BENCHMARK(NavMeshRebuildArea)->Unit(benchmark::kMillisecond);

}  // namespace
