#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderRegistry.h"

namespace aisle {

void MeshRenderer::OnActivated() {
    GetScene().Service<RenderRegistry>().Add(*this);
}

void MeshRenderer::OnDeactivated() {
    // FindService: a scene tearing down must not make a new registry on its way out.
    if (RenderRegistry* registry = GetScene().FindService<RenderRegistry>()) {
        registry->Remove(*this);
    }
}

Bounds MeshRenderer::WorldBounds() const {
    // The corners of the unit cube, carried to the world: the box around them encloses the shape.
    const Matrix4 toWorld = Owner().LocalToWorld();
    float height = 0.5f;
    if (primitive == Primitive::Plane) {
        height = 0.0f;
    } else if (primitive == Primitive::Capsule) {
        height = 1.0f;
    }
    Vector3 min{INFINITY}, max{-INFINITY};
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? height : -height,
                             (i & 4) ? 0.5f : -0.5f};
        const Vector3 world = Vector3(toWorld * Vector4(corner, 1.0f));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

}  // namespace aisle
