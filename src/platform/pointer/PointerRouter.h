#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/SceneSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {

class Scene;

// Where a press of the left mouse button goes: the screen's buttons take it first; a press that
// lands on no UI goes along the current camera's ray into the world, and the object of the first
// collider it meets hears OnPointerPress. A locked cursor stays put while the view turns, so then
// the press is at the screen's centre.
//
// It runs after physics has synced the frame's moves, so the ray sees the world as drawn.
class PointerRouter : public SceneSystem {
public:
    static constexpr int kFrameOrder = system_order::kPointer;

    static std::shared_ptr<PointerRouter> MakeDefault(Scene& scene);
    explicit PointerRouter(Scene& scene) : scene(scene) {}

    // Which layers a press can land on; every layer by default.
    void SetLayerMask(std::uint32_t mask) { layerMask = mask; }
    std::uint32_t LayerMask() const { return layerMask; }

    void LateFrame() override;

private:
    Scene& scene;
    std::uint32_t layerMask = PhysicsWorld::kAllLayers;
};

}  // namespace aisle
