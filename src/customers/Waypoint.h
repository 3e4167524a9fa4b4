#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

// One point of a waypoint path, where its object stands. Its number is its place in its path,
// given when the path starts; the path finds a point's neighbours by it.
class Waypoint : public Component {
public:
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    // Where the point is in the world.
    Vector3 Position() const;

private:
    int id = 0;
};

}  // namespace aisle
