#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"

namespace aisle {

// A view of the scene. The active camera with the highest depth draws the frame, so a camera that
// takes over (the register's, while serving) is simply switched on.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 200.0f;
    int depth = 0;
    Color background = Color::FromBytes(24, 26, 32);

    // The camera that draws: the highest depth among active cameras (of equal depths, the one
    // active longest); nullptr when none is active.
    static Camera* Current(const class Scene& scene);

    void OnActivated() override;
    void OnDeactivated() override;

    // World to view, and view to clip for the given aspect ratio (width / height). The view looks
    // down +z in the scene's left-handed frame; the matrices turn that into OpenGL's clip space.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;

    // The ray from the near plane through a pixel of a screen this camera fills, the pixel's
    // origin at the bottom left as Input reports the mouse.
    Ray ScreenPointToRay(const Vector2& pixel, int screenWidth, int screenHeight) const;
};

}  // namespace aisle
