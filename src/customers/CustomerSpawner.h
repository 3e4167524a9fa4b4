#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class GameObject;

// Brings customers in: one at a time, of a random template at a random spawn point, on an
// endless timer with a random wait or on request; test customers come at points of their own.
class CustomerSpawner : public Component {
public:
    struct Settings {
        std::vector<Handle<GameObject>> spawnPoints;
        std::vector<std::string> customerPrefabs;  // customer templates
        std::vector<Handle<GameObject>> testSpawnPoints;
        float minSpawnDelay = 4.0f;
        float maxSpawnDelay = 10.0f;
    };

    CustomerSpawner() = default;
    explicit CustomerSpawner(Settings settings);

    bool IsActive() const { return isActive; }

    GameObject* Spawn();
    GameObject* SpawnTestCustomer();
    void Activate();
    void Deactivate();

private:
    GameObject* SpawnAt(const std::vector<Handle<GameObject>>& points, const char* what);
    Routine SpawnRoutime();

    std::vector<Handle<GameObject>> spawnPoints;
    std::vector<std::string> customerPrefabs;
    std::vector<Handle<GameObject>> testSpawnPoints;
    float minSpawnDelay;
    float maxSpawnDelay;
    bool isActive = false;
    RoutineHandle spawnRoutine;
};

}  // namespace aisle
