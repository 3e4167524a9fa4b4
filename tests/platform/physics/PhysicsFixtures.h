#pragma once

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace aisle::testing {

// Everything physics told an object.
class ContactLog : public Component {
public:
    std::vector<Collision> collisions;
    std::vector<Handle<Collider>> triggers;
    int presses = 0;

    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
    void OnTriggerEnter(Collider& other) override { triggers.emplace_back(other); }
    void OnPointerPress() override { ++presses; }
};

// A static block as the store builds them: a unit box collider scaled to size.
inline GameObject& AddBlock(Scene& scene, const char* name, const Vector3& center,
                            const Vector3& size, bool trigger = false) {
    GameObject& block = scene.CreateObject(name);
    block.SetPosition(center);
    block.SetLocalScale(size);
    block.AddComponent<Collider>(Collider::Settings{.isTrigger = trigger});
    return block;
}

// A dynamic box of the given size; the collider comes first, as templates usually add it.
inline GameObject& AddCrate(Scene& scene, const char* name, const Vector3& center,
                            const Vector3& size = Vector3(0.5f), float mass = 2.0f) {
    GameObject& crate = scene.CreateObject(name);
    crate.SetPosition(center);
    crate.AddComponent<Collider>(Collider::Settings{.size = size});
    crate.AddComponent<Rigidbody>(Rigidbody::Settings{.mass = mass});
    return crate;
}

inline void RunSeconds(Scene& scene, float seconds, float frame = Clock::kFixedDeltaTime) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += frame) {
        scene.RunFrame(frame);
    }
}

}  // namespace aisle::testing
