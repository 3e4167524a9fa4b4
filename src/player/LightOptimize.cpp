#include "player/LightOptimize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"

namespace aisle {

LightOptimize::LightOptimize(const Settings& settings)
    : availableDistance(settings.availableDistance) {}

void LightOptimize::OnStarted() {
    lightcomponent = Handle<Light>(Owner().GetComponent<Light>());
    GameObject* found = GetScene().FindWithTag("Player");
    if (found == nullptr) {
        GetScene().Destroy(*this);
        return;
    }
    player = Handle<GameObject>(found);
}

void LightOptimize::OnUpdate() {
    if (IsDestroyRequested()) {
        return;  // it took itself away at the start, and goes at the frame's end
    }
    const GameObject* target = player.Get();
    if (target == nullptr) {
        // The player went with its scene's end or a reload: the lamp stays as it was rather
        // than reading a dead object.
        GetScene().WarnOnce("light-optimize-player-gone",
                            "A lamp that follows the player lost it; it stays as it is");
        return;
    }
    distance = glm::distance(target->Position(), Owner().Position());
    Light* light = lightcomponent.Get();
    if (light == nullptr) {
        return;
    }
    // Exactly at the distance the lamp keeps its state, so it does not blink on the boundary.
    if (distance < availableDistance) {
        light->SetEnabled(true);
    } else if (distance > availableDistance) {
        light->SetEnabled(false);
    }
}

}  // namespace aisle
