#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"

namespace aisle {

class Light;

// A lamp that will not hold steady: its light's intensity glides from one random level to the
// next, each glide taking the same time, for as long as the lamp is on.
//
// Its levels come from a random stream of its own, seeded by its object's name, not from the
// scene's: a lamp is for looks, and adding or removing one must not change what any customer of a
// seeded run chooses.
class LightFlicker : public Component {
public:
    // A glide counts as finished this close to its target.
    static constexpr double Tolerance = 0.0001;

    struct Settings {
        float MinLightIntensity = 0.6f;
        float MaxLightIntensity = 1.0f;
        float AccelerateTime = 0.15f;  // seconds from one level to the next; above 0
    };

    LightFlicker() = default;
    explicit LightFlicker(const Settings& settings);

    float MinLightIntensity() const { return minLightIntensity; }
    float MaxLightIntensity() const { return maxLightIntensity; }
    float AccelerateTime() const { return accelerateTime; }
    float TargetIntensity() const { return _targetIntensity; }

    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    void Flicker(float seconds);

    float minLightIntensity = 0.6f;
    float maxLightIntensity = 1.0f;
    float accelerateTime = 0.15f;
    float _targetIntensity = 1.0f;
    float _lastIntensity = 1.0f;
    float _timePassed = 0.0f;
    Handle<Light> _lt;
    Random random;
};

}  // namespace aisle
