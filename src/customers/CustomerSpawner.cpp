/*
 * Places a random template at a random point through SpawnAt, which both public spawn calls share
 * with different point lists. Activate starts a coroutine that waits and spawns in turn until
 * Deactivate stops it, and a failed spawn does not end it.
 */
#include "customers/CustomerSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {

CustomerSpawner::CustomerSpawner(Settings settings)
    : spawnPoints(std::move(settings.spawnPoints)),
      customerPrefabs(std::move(settings.customerPrefabs)),
      testSpawnPoints(std::move(settings.testSpawnPoints)),
      minSpawnDelay(settings.minSpawnDelay),
      maxSpawnDelay(settings.maxSpawnDelay) {}

GameObject* CustomerSpawner::Spawn() {
    return SpawnAt(spawnPoints, "spawn points");
}

GameObject* CustomerSpawner::SpawnTestCustomer() {
    return SpawnAt(testSpawnPoints, "test spawn points");
}

GameObject* CustomerSpawner::SpawnAt(const std::vector<Handle<GameObject>>& points,
                                     const char* what) {
    if (points.empty() || customerPrefabs.empty()) {
        // With both lists empty, the warning names just the missing points.
        Log::Warning("The customer spawner has no {}",
                     points.empty() ? what : "customer templates");
        return nullptr;
    }
    Random& random = GetScene().GetRandom();
    // The result is used as an index unchecked, so the upper bound must be exclusive: three points
    // allow 0, 1 and 2.
    const int pointIndex = random.Range(0, static_cast<int>(points.size()));
    const int templateIndex = random.Range(0, static_cast<int>(customerPrefabs.size()));
    const GameObject* point = points[static_cast<std::size_t>(pointIndex)].Get();
    if (point == nullptr) {
        Log::Warning("A customer spawn point is gone");
        return nullptr;
    }
    return GetScene().Instantiate(customerPrefabs[static_cast<std::size_t>(templateIndex)],
                                  point->Position(), point->Rotation());
}

Routine CustomerSpawner::SpawnRoutime() {
    while (true) {
        // The wait comes first and is drawn anew each round, so activating never spawns at once.
        co_await WaitSeconds{GetScene().GetRandom().Range(minSpawnDelay, maxSpawnDelay)};
        Spawn();
    }
}

void CustomerSpawner::Activate() {
    isActive = true;
    // Stopping the earlier routine makes a repeated Activate restart the wait instead of leaving
    // two timers running.
    StopRoutine(spawnRoutine);
    spawnRoutine = StartRoutine(SpawnRoutime());
}

void CustomerSpawner::Deactivate() {
    isActive = false;
    StopRoutine(spawnRoutine);
}

}  // namespace aisle
