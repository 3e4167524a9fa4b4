#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UIRect.h"

namespace aisle {

class GameObject;

// The root of a piece of UI: the objects below it (and the canvas's own object) are laid out in
// its units and drawn on it. A screen canvas covers the window, scaled so that its reference
// resolution fits: the HUD, panels and touch controls. A world canvas is a rectangle in the store
// at its object's pose, seen through the current camera: the register's display, the icons over
// customers' heads. It reads correctly when looked at along its object's forward, and its object's
// position is its centre. A canvas draws and takes touches only while active; canvases with a
// higher sortOrder draw on top, and every screen canvas draws over every world canvas.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortOrder = 0;
    // Screen canvases: the size the UI is designed at, and whether it keeps the reference width
    // (0) or height (1), or a blend, when the window's shape differs.
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 1.0f;
    // World canvases: the size in canvas units, and the world size of one unit.
    Vector2 worldSize{400.0f, 300.0f};
    float worldScale = 0.01f;

    Canvas() = default;
    explicit Canvas(RenderMode renderMode, int sortOrder = 0)
        : renderMode(renderMode), sortOrder(sortOrder) {}

    bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // Screen pixels per canvas unit for a screen canvas; 1 for a world canvas.
    float ScaleFactor() const;
    // The canvas's extent in its units.
    Vector2 Size() const;

    // Between the screen (the pixels Input reports: origin at the bottom left, y up) and the
    // canvas (its units, origin at its bottom left). For a world canvas these go through the
    // current camera, and answer nothing without one, or when the point is behind it.
    std::optional<Vector2> ScreenToCanvasPoint(const Vector2& screenPoint) const;
    std::optional<Vector2> CanvasToScreenPoint(const Vector2& canvasPoint) const;
    // A world canvas's units to the world: z is the canvas's plane.
    Matrix4 CanvasToWorld() const;

    // Visits the canvas's object and its active descendants with their placements, depth first,
    // parents before children and earlier siblings before later ones: the order they draw in, so
    // a later visit is on top. Stops at objects with a canvas of their own, which draw by
    // themselves.
    void ForEachElement(
        const std::function<void(GameObject& object, const UIPlacement& placement)>& visit) const;

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace aisle
