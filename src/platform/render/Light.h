#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

// A light of the store: one directional light (the sun, or the ceiling's general glow) shining
// along its object's forward, and point lights whose intensity game scripts may change. While
// active it is on the scene's RenderRegistry, where the renderer finds it.
class Light : public Component {
public:
    enum class Type { Directional, Point };

    Type type = Type::Point;
    Color color;
    float intensity = 1.0f;
    float range = 10.0f;  // point lights fade to nothing at this distance

    Light() = default;
    Light(Type type, const Color& color, float intensity, float range = 10.0f)
        : type(type), color(color), intensity(intensity), range(range) {}

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace aisle
