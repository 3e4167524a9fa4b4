/*
 * Works out where a marker goes on the screen and keeps it registered with the UI system while
 * active. Placed collects the current camera, the screen size and the keep-out rectangles and
 * passes them to PlaceOn. That projects the owner's position with Place, which clamps points out
 * of view to the edge, and then lets KeepOut move the result below rectangles it would touch.
 */
#include "platform/ui/ScreenMarker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"

namespace aisle {

ScreenMarker::Placement ScreenMarker::Place(const Matrix4& viewProjection, const Vector3& world,
                                            const Vector2& screen, float edgeMargin) {
    // Points with a w at or below this are treated as behind the camera, which also avoids
    // dividing by a value near zero.
    constexpr float kNearW = 1e-4f;
    const Vector4 clip = viewProjection * Vector4(world, 1.0f);
    Placement placement;
    if (clip.w > kNearW) {
        const Vector2 ndc{clip.x / clip.w, clip.y / clip.w};
        if (std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f && clip.z <= clip.w) {
            // Maps -1..1 to 0..screen: (0.5, 0) on 1920x1080 gives (1440, 540).
            placement.position = (ndc * 0.5f + 0.5f) * screen;
            return placement;
        }
    }
    // Off the view: the side the point lies on, seen from the middle of the screen. Behind the
    // camera the division by w would mirror it, so the clip coordinates are taken as they are.
    Vector2 toward =
        clip.w > kNearW ? Vector2{clip.x / clip.w, clip.y / clip.w} : Vector2{clip.x, clip.y};
    Vector2 pixels = toward * 0.5f * screen;
    // A point straight behind has no side to lean to, so it is sent downward; normalizing a zero
    // vector would give no usable direction.
    if (glm::length(pixels) < 1e-6f) {
        pixels = {0.0f, -1.0f};
    }
    const Vector2 half = 0.5f * screen;
    // At least one pixel, so that a margin larger than half the screen cannot turn the mark to the
    // opposite side.
    const Vector2 room = glm::max(half - Vector2(edgeMargin), Vector2(1.0f));
    // The axis that meets its limit first decides. On 1920x1080 with a margin of 48 the room is
    // (912, 492); an offset of (1920, 0) scales by 0.475 and lands at (1872, 540).
    const float scale = std::min(std::abs(pixels.x) > 0.0f ? room.x / std::abs(pixels.x) : 1e9f,
                                 std::abs(pixels.y) > 0.0f ? room.y / std::abs(pixels.y) : 1e9f);
    placement.position = half + pixels * scale;
    placement.direction = glm::normalize(pixels);
    placement.onScreen = false;
    return placement;
}

ScreenMarker::Placement ScreenMarker::KeepOut(Placement placement, const std::vector<Rect>& rects,
                                              float size) {
    // The mark reaches from its tip back along its direction by its arrow and round head.
    constexpr float kReach = 2.0f;
    constexpr float kGap = 4.0f;
    // A move can bring the mark under a rectangle checked earlier, so the list is gone through
    // again, at most as many times as it has rectangles.
    for (int pass = 0; pass < static_cast<int>(rects.size()); ++pass) {
        bool moved = false;
        for (const Rect& rect : rects) {
            // Pointing down at size 34, the tail lies 68 pixels above the tip, and the box around
            // both is widened by 18.7 on each side.
            const Vector2 tail = placement.position - placement.direction * (size * kReach);
            const Vector2 low = glm::min(placement.position, tail) - Vector2(size * 0.55f);
            const Vector2 high = glm::max(placement.position, tail) + Vector2(size * 0.55f);
            const bool overlaps = low.x < rect.max.x && high.x > rect.min.x && low.y < rect.max.y &&
                                  high.y > rect.min.y;
            if (overlaps) {
                // With y up, min.y is the lower edge. The tip goes under it, and pointing up makes
                // the body hang below, away from the rectangle.
                placement.position.y = rect.min.y - kGap;
                placement.direction = {0.0f, 1.0f};
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return placement;
}

std::optional<ScreenMarker::Placement> ScreenMarker::Placed() const {
    const Camera* camera = Camera::Current(GetScene());
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Vector2 screen = GetScene().Service<Screen>().Size();
    const Matrix4 viewProjection =
        camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix();
    // The UI system is optional here: without it there are no keep-outs.
    const UISystem* ui = GetScene().FindService<UISystem>();
    return PlaceOn(viewProjection, screen,
                   ui != nullptr ? ui->MarkerKeepOuts() : std::vector<Rect>{});
}

ScreenMarker::Placement ScreenMarker::PlaceOn(const Matrix4& viewProjection, const Vector2& screen,
                                              const std::vector<Rect>& keepOuts) const {
    return KeepOut(Place(viewProjection, Owner().Position(), screen, edgeMargin), keepOuts, size);
}

void ScreenMarker::OnActivated() {
    GetScene().Service<UISystem>().Register(*this);
}

void ScreenMarker::OnDeactivated() {
    if (UISystem* ui = GetScene().FindService<UISystem>()) {
        ui->Unregister(*this);
    }
}

}  // namespace aisle
