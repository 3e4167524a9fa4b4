#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace aisle {

// A mark on the screen that points the player at something in the world: drawn over where its
// object appears, or at the screen's edge, pointing toward it, when it is behind the view or
// outside it. Its object is a child of what it marks, placed where the mark should point; the
// mark shows while its object is active, so showing and hiding it is activating its object.
// Marks draw over the screen's canvases of sort order up to kSortOrder (the HUD) and under those
// above it (an ad's overlay), and never sit under a keep-out of the UI system (the hint panel).
class ScreenMarker : public Component {
public:
    static constexpr int kSortOrder = 50;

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

    // A mark that would sit under one of the rectangles is moved to just below it, pointing up
    // toward what it marks, which is hidden behind the rectangle.
    static Placement KeepOut(Placement placement, const std::vector<Rect>& rects, float size);

    // Through the scene's current camera on its screen, kept out of the UI system's keep-outs;
    // nothing without a camera.
    std::optional<Placement> Placed() const;
    // Where it goes on a screen of that size seen through that camera, clear of the rects: what
    // the renderer draws.
    Placement PlaceOn(const Matrix4& viewProjection, const Vector2& screen,
                      const std::vector<Rect>& keepOuts) const;

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace aisle
