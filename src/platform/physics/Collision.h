#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class Collider;
class GameObject;

// One contact that began in a physics step, as OnCollisionEnter receives it: the other side, where
// they touch, and the contact normal pointing from the other side towards the receiver.
struct Collision {
    Handle<GameObject> other;
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Handle<Collider> collider;  // the other side's collider
    // The impulse the step applied along the normal to stop the two: how hard they met, for sounds.
    Vector3 impulse{0.0f};
};

}  // namespace aisle
