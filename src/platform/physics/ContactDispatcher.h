#pragma once

#include <cstdint>
#include <set>
#include <utility>

namespace aisle {

class Scene;
struct PhysicsState;

// Tells objects what began touching in the last step: OnCollisionEnter and OnTriggerEnter, by the
// rules in PhysicsWorld.h. It keeps the pairs touching after each step, by collider serial, so a
// pair that stays in touch reports nothing more. Private to platform/physics.
class ContactDispatcher {
public:
    // Reads Bullet's contact manifolds after a step and runs the hooks of the pairs new in it.
    void Dispatch(PhysicsState& state, Scene& scene);

private:
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
};

}  // namespace aisle
