#include "player/LightFlicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"

namespace aisle {
namespace {

// FNV-1a: the same on every machine, unlike std::hash.
std::uint64_t NameSeed(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

LightFlicker::LightFlicker(const Settings& settings)
    : minLightIntensity(settings.MinLightIntensity),
      maxLightIntensity(settings.MaxLightIntensity),
      accelerateTime(settings.AccelerateTime) {}

void LightFlicker::OnStarted() {
    random.Seed(NameSeed(Owner().Name()));
    _lt = Handle<Light>(Owner().GetComponent<Light>());
    const Light* light = _lt.Get();
    if (light == nullptr) {
        Log::Warning("The flickering lamp \"{}\" has no light", Owner().Name());
        return;
    }
    _lastIntensity = light->intensity;
    Flicker(GetScene().GetClock().DeltaTime());
}

void LightFlicker::OnPhysicsStep() {
    Flicker(GetScene().GetClock().FixedDeltaTime());
}

void LightFlicker::Flicker(float seconds) {
    Light* light = _lt.Get();
    if (light == nullptr) {
        return;
    }
    _timePassed += seconds;
    // A glide of no length (or a negative one, by mistake) jumps straight to its target rather
    // than dividing by zero and leaving the lamp at no number.
    const float t =
        accelerateTime > 0.0f ? std::clamp(_timePassed / accelerateTime, 0.0f, 1.0f) : 1.0f;
    light->intensity = _lastIntensity + t * (_targetIntensity - _lastIntensity);
    const float reached = light->intensity;
    if (std::fabs(static_cast<double>(reached) - static_cast<double>(_targetIntensity)) <
        Tolerance) {
        _lastIntensity = reached;
        _targetIntensity = random.Range(minLightIntensity, maxLightIntensity);
        _timePassed = 0.0f;
    }
}

}  // namespace aisle
