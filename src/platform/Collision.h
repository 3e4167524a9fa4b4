#pragma once

#include "platform/Handle.h"
#include "platform/Math.h"

namespace aisle {

class GameObject;

// One contact that began in a physics step, as OnCollisionEnter receives it.
struct Collision {
    Handle<GameObject> other;
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
};

}  // namespace aisle
