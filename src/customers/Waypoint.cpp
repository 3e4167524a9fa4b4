/*
 * Takes a point's position from its owning object at each call.
 */
#include "customers/Waypoint.h"

#include "platform/core/GameObject.h"

namespace aisle {

Vector3 Waypoint::Position() const {
    return Owner().Position();
}

}  // namespace aisle
