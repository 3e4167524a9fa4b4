#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/PhysicsFixtures.h"

namespace aisle::testing {

constexpr float kFrame = 1.0f / 60.0f;

// A 20 m square floor, its top at y = 0, split along x = 0 by a wall 2.5 m high with a doorway
// 1.2 m wide between z = 2.4 and z = 3.6.
struct DoorwayRoom {
    static constexpr float kDoorMinZ = 2.4f;
    static constexpr float kDoorMaxZ = 3.6f;

    static void Build(Scene& scene) {
        AddBlock(scene, "floor", {0.0f, -0.05f, 0.0f}, {20.0f, 0.1f, 20.0f});
        const float below = kDoorMinZ + 10.0f;  // wall length from the floor's edge to the door
        const float above = 10.0f - kDoorMaxZ;
        AddBlock(scene, "wall south", {0.0f, 1.25f, -10.0f + below / 2}, {0.2f, 2.5f, below});
        AddBlock(scene, "wall north", {0.0f, 1.25f, 10.0f - above / 2}, {0.2f, 2.5f, above});
    }
};

inline GameObject& AddWalker(Scene& scene, const char* name, const Vector3& position,
                             const NavMeshAgent::Settings& settings = {}) {
    GameObject& walker = scene.CreateObject(name);
    walker.SetPosition(position);
    walker.AddComponent<NavMeshAgent>(settings);
    return walker;
}

// Plays 1/60 s frames until `done` holds, at most `limit` of them; how many it took, or -1.
inline int RunUntil(Scene& scene, const std::function<bool()>& done, int limit,
                    const std::function<void()>& eachFrame = {}) {
    for (int frame = 1; frame <= limit; ++frame) {
        if (eachFrame) {
            eachFrame();
        }
        scene.RunFrame(kFrame);
        if (done()) {
            return frame;
        }
    }
    return -1;
}

inline float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace aisle::testing
