#pragma once

#include <btBulletDynamicsCommon.h>

namespace aisle {

// Bullet's discrete dynamics world, with the passes it makes every step over every object it
// holds (bounding boxes, kinematic states, simulation islands) made over the objects that can
// move by themselves: its rigid bodies. A stocked store holds thousands of standing products and
// shelves that none of these passes has anything to do for; the physics world updates the box of
// each of those it moves, when it moves it. Private to platform/physics.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override;
};

}  // namespace aisle
