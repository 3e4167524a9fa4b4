#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

namespace aisle {

class Canvas;
class GameObject;

// Where a UI object sits once laid out: its rectangle in its canvas's units (origin at the
// canvas's bottom left, y up), and the product of its own and its parents' object scales, which
// also scales its text and corners.
struct UIPlacement {
    Rect rect;
    Vector2 scale{1.0f};
};

// The rectangle of a UI object, laid out against its parent's rectangle (the canvas's for a
// canvas's children). The anchors are fractions of the parent's rectangle: equal anchors pin a
// point of it, different ones stretch between two. The pivot is the point of this rectangle, in
// fractions of its size, that anchoredPosition places relative to the anchors (canvas units, y
// up); sizeDelta is how much larger the rectangle is than the span between the anchors (its whole
// size when the anchors are equal). An object's scale scales its rectangle about the pivot, and its
// children with it; rotation is not used.
//
// Every HUD panel, button, label and hint carries one. An object under a canvas without one
// covers its parent's rectangle.
class UIRect : public Component {
public:
    // The nine usual anchor and pivot points.
    static constexpr Vector2 kBottomLeft{0.0f, 0.0f};
    static constexpr Vector2 kBottom{0.5f, 0.0f};
    static constexpr Vector2 kBottomRight{1.0f, 0.0f};
    static constexpr Vector2 kLeft{0.0f, 0.5f};
    static constexpr Vector2 kCenter{0.5f, 0.5f};
    static constexpr Vector2 kRight{1.0f, 0.5f};
    static constexpr Vector2 kTopLeft{0.0f, 1.0f};
    static constexpr Vector2 kTop{0.5f, 1.0f};
    static constexpr Vector2 kTopRight{1.0f, 1.0f};

    struct Layout {
        Vector2 anchorMin{0.5f};
        Vector2 anchorMax{0.5f};
        Vector2 pivot{0.5f};
        Vector2 anchoredPosition{0.0f};
        Vector2 sizeDelta{100.0f};
    };
    // Distances in canvas units from the parent's edges inwards.
    struct Edges {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    // A rectangle of a fixed size whose pivot sits at `position` from an anchor point of the
    // parent: Anchored(kTopRight, kTopRight, {-20, -20}, {300, 80}) hugs the top right corner.
    static Layout Anchored(const Vector2& anchor, const Vector2& pivot, const Vector2& position,
                           const Vector2& size);
    // A rectangle that fills the parent less the margins.
    static Layout Stretch(const Edges& margins);
    static Layout Stretch() { return Stretch(Edges{}); }

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};

    UIRect() = default;
    explicit UIRect(const Layout& layout) { SetLayout(layout); }
    void SetLayout(const Layout& layout);
    void SetAnchors(const Vector2& min, const Vector2& max);

    // The canvas this object draws on: the nearest one on this object or above it; nullptr when
    // there is none.
    Canvas* GetCanvas() const;
    // The laid-out rectangle in canvas units (origin at the canvas's bottom left, y up), through
    // the parent chain. Outside any canvas, one canvas unit is one screen pixel.
    Rect CanvasRect() const;
    UIPlacement Placement() const;
    // The rectangle on the screen, in the pixels Input reports (origin at the bottom left, y up).
    // For a canvas in the world, the bounds of its projection; empty when it is behind the camera.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // Lays out one object inside its parent's placement; an object without a UIRect takes its
    // parent's.
    static UIPlacement Place(const UIPlacement& parent, const GameObject& object);
};

}  // namespace aisle
