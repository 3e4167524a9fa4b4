#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

// A mark on the screen that points the player at something in the world: drawn over where its
// object appears, or at the screen's edge, pointing toward it, when it is behind the view or
// outside it. Its object is a child of what it marks, placed where the mark should point; the
// mark shows while its object is active, so showing and hiding it is activating its object.
class ScreenMarker : public Component {
public:
    // Where a mark goes on a screen, in the pixels Input reports (origin bottom left, y up).
    struct Placement {
        Vector2 position{0.0f};
        // The way the mark points: down at the object while it is in view, toward it at an edge.
        Vector2 direction{0.0f, -1.0f};
        bool onScreen = true;
    };

    Color color = Color::FromBytes(255, 196, 0);
    float size = 34.0f;        // pixels, the arrow's length
    float edgeMargin = 48.0f;  // pixels kept clear between an edge mark and the screen's edge

    ScreenMarker() = default;
    explicit ScreenMarker(const Color& color) : color(color) {}

    // Where a world point shows on a screen of `screen` pixels seen through `viewProjection`
    // (OpenGL clip space). A point behind the view goes to the edge on the side it lies, and
    // one straight behind to the bottom edge.
    static Placement Place(const Matrix4& viewProjection, const Vector3& world,
                           const Vector2& screen, float edgeMargin);

    // Through the scene's current camera on its screen; nothing without a camera.
    std::optional<Placement> Placed() const;

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace aisle
