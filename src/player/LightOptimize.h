#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class GameObject;
class Light;

// A lamp that saves the renderer's lights for where they are seen: it is on only while the player
// is nearer than a set distance. A scene without a player has no use for it, and it takes itself
// away at the start.
class LightOptimize : public Component {
public:
    struct Settings {
        float availableDistance = 0.0f;  // metres
    };

    LightOptimize() = default;
    explicit LightOptimize(const Settings& settings);

    float AvailableDistance() const { return availableDistance; }
    // The distance to the player measured in the last frame.
    float Distance() const { return distance; }
    Light* Lightcomponent() const { return lightcomponent.Get(); }
    GameObject* Player() const { return player.Get(); }

    void OnStarted() override;
    void OnUpdate() override;

private:
    float availableDistance = 0.0f;
    float distance = 0.0f;
    Handle<Light> lightcomponent;
    Handle<GameObject> player;
};

}  // namespace aisle
