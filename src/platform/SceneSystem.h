#pragma once

namespace aisle {

// An engine service that takes part in the scene's frame: physics steps its world after the
// components' physics hooks, and so on. A service that derives from this is called in the order
// services were added to the scene.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    // After the components' OnPhysicsStep of one fixed step.
    virtual void FixedStep(float seconds) { (void)seconds; }
    // After the late-update hooks, before drawing.
    virtual void LateFrame() {}
};

}  // namespace aisle
