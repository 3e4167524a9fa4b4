/*
 * Turns anchors, pivots and scales into rectangles on a canvas and on the screen. Placement
 * collects the objects from this one up to the nearest canvas, then runs Place from the top down,
 * each result being the parent of the next. Nothing is cached, so every query walks the chain
 * again and sees the current fields. ScreenRect and ContainsScreenPoint add the canvas's own
 * conversion between canvas and screen.
 */
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"

namespace aisle {

UIRect::Layout UIRect::Anchored(const Vector2& anchor, const Vector2& pivot,
                                const Vector2& position, const Vector2& size) {
    // Equal anchors leave no span between them, so the size delta is the whole size.
    return {anchor, anchor, pivot, position, size};
}

// In an 800 by 600 parent, margins of left 10, top 20, right 30 and bottom 40 give position (10,
// 40) and size delta (-40, -60), so a rectangle of 760 by 540.
UIRect::Layout UIRect::Stretch(const Edges& margins) {
    // With the pivot at the bottom left, the position moves the lower edges in and the size
    // delta pulls the upper ones back.
    return {kBottomLeft,
            kTopRight,
            kBottomLeft,
            {margins.left, margins.bottom},
            {-(margins.left + margins.right), -(margins.top + margins.bottom)}};
}

void UIRect::SetLayout(const Layout& layout) {
    anchorMin = layout.anchorMin;
    anchorMax = layout.anchorMax;
    pivot = layout.pivot;
    anchoredPosition = layout.anchoredPosition;
    sizeDelta = layout.sizeDelta;
}

void UIRect::SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin = min;
    anchorMax = max;
}

UIPlacement UIRect::Place(const UIPlacement& parent, const GameObject& object) {
    const UIRect* self = object.GetComponent<UIRect>();
    if (self == nullptr) {
        return parent;
    }
    // Laid out in the parent's own units, before its scale.
    const Vector2 parentSize = parent.rect.Size() / parent.scale;
    const Vector2 lowAnchor = self->anchorMin * parentSize;
    const Vector2 highAnchor = self->anchorMax * parentSize;
    const Vector2 size = highAnchor - lowAnchor + self->sizeDelta;
    const Vector2 pivotPoint =
        lowAnchor + (highAnchor - lowAnchor) * self->pivot + self->anchoredPosition;
    const Vector2 localMin = pivotPoint - size * self->pivot;

    // Into the canvas through the parent's scale, then this object's own scale about its pivot.
    const Vector2 ownScale{object.LocalScale().x, object.LocalScale().y};
    const Vector2 min = parent.rect.min + localMin * parent.scale;
    const Vector2 scaledSize = size * parent.scale;
    const Vector2 pivotInCanvas = min + scaledSize * self->pivot;
    UIPlacement placed;
    // The pivot stays put: a width of 100 from 0, with pivot 0.5 and own scale 2, runs from -50 to
    // 150.
    placed.rect.min = pivotInCanvas - scaledSize * self->pivot * ownScale;
    placed.rect.max = placed.rect.min + scaledSize * ownScale;
    placed.scale = parent.scale * ownScale;
    return placed;
}

Canvas* UIRect::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

UIPlacement UIRect::Placement() const {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        // The canvas's own object stays out of the chain, so its UIRect and scale are not applied
        // here.
        if ((canvas = object->GetComponent<Canvas>()) != nullptr) {
            break;
        }
        chain.push_back(object);
    }
    UIPlacement placement;
    placement.rect.max = canvas != nullptr ? canvas->Size() : GetScene().Service<Screen>().Size();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        placement = Place(placement, **it);
    }
    return placement;
}

Rect UIRect::CanvasRect() const {
    return Placement().rect;
}

Rect UIRect::ScreenRect() const {
    const Rect local = CanvasRect();
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        return local;
    }
    // All four corners are needed, as a canvas in the world can project to a slanted shape; one
    // corner that fails to convert empties the result.
    const Vector2 corners[4] = {
        local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}};
    Rect bounds;
    bool first = true;
    for (const Vector2& corner : corners) {
        const auto screen = canvas->CanvasToScreenPoint(corner);
        if (!screen) {
            return {};
        }
        // The first corner seeds the bounds, so the default Rect does not stretch them.
        if (first) {
            bounds = {*screen, *screen};
            first = false;
        }
        bounds.min = glm::min(bounds.min, *screen);
        bounds.max = glm::max(bounds.max, *screen);
    }
    return bounds;
}

bool UIRect::ContainsScreenPoint(const Vector2& screenPoint) const {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        return CanvasRect().Contains(screenPoint);
    }
    // The point is taken into the canvas instead of being tested against ScreenRect, whose bounds
    // can cover more than a slanted rectangle does. A point that cannot be converted is outside.
    const auto point = canvas->ScreenToCanvasPoint(screenPoint);
    return point && CanvasRect().Contains(*point);
}

}  // namespace aisle
