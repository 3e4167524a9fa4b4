#pragma once

#include <cstddef>
#include <limits>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

// The simple shapes the store is drawn with; each is one unit across, centred on its object, and
// sized by the object's scale. The capsule, a person's shape, is two units tall along y; the
// cylinder is one tall along y; the plane faces +y.
enum class Primitive { Box, Cylinder, Sphere, Capsule, Plane };

// Draws its object as one primitive in one coloured material. While active it is on the scene's
// RenderRegistry, which is all the renderer looks at.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(Primitive primitive, const Color& color) : primitive(primitive), color(color) {}

    Primitive GetPrimitive() const { return primitive; }
    void SetPrimitive(Primitive value) { primitive = value; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    // Glows in its own colour, unlit (lamps, screens).
    bool IsEmissive() const { return emissive; }
    void SetEmissive(bool value) { emissive = value; }

    Bounds WorldBounds() const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class RenderRegistry;
    static constexpr std::size_t kUnregistered = std::numeric_limits<std::size_t>::max();

    Primitive primitive = Primitive::Box;
    Color color;
    bool emissive = false;
    std::size_t registrySlot =
        kUnregistered;  // its place in the registry's list, for a quick leave
};

}  // namespace aisle
