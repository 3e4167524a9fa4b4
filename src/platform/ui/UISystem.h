#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/core/SceneSystem.h"

namespace aisle {

class Canvas;
class GameObject;
class Scene;
class ScreenMarker;
class UIButtonControl;
class UIRect;

// The UI toolkit's part of the frame: after the late updates it reads the pointers (the mouse
// while the cursor is free, and every finger), finds what UI each is over, and clicks the buttons
// that were pressed and released under the same pointer. Game code asks it whether a point is
// over the UI, so a tap on a button does not also look around or pick up a product.
//
// Screen points are in the pixels Input reports: origin at the bottom left, y up, on the scene's
// Screen.
class UISystem : public SceneSystem {
public:
    static constexpr int kFrameOrder = system_order::kUi;

    static std::shared_ptr<UISystem> MakeDefault(Scene& scene);
    explicit UISystem(Scene& scene);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The object of the topmost raycast target under the point, for the current call only:
    // screen canvases over world ones, a higher sortOrder over a lower, and within a canvas later
    // objects over earlier ones, as they draw. nullptr when the point is over no UI.
    GameObject* HitTest(const Vector2& screenPoint) const;
    bool IsPointerOverUI(const Vector2& screenPoint) const;
    // The button that a press at the point would press: the nearest one on the hit object or above
    // it within its canvas; nullptr when the hit is not on a button.
    UIButtonControl* ButtonAt(const Vector2& screenPoint) const;

    // The active canvases in the order they draw, for the current call only: world canvases first
    // (by sortOrder, then farthest from the camera first), then screen canvases (by sortOrder,
    // then in hierarchy order).
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // The active screen markers, in the order they came on (later ones draw on top), for the
    // current call only.
    std::vector<ScreenMarker*> Markers() const;
    // A screen element no marker may sit under (a panel of hints that points the player at the
    // very things the markers mark), while its object is active in the hierarchy.
    void AddMarkerKeepOut(UIRect& rect);
    // The screen rectangles, in pixels, of the keep-outs active now.
    std::vector<Rect> MarkerKeepOuts() const;
    // Markers draw over the screen canvases up to ScreenMarker::kSortOrder and under those above
    // it (an ad's overlay): the index in `inDrawOrder` of the first canvas drawn over the markers,
    // or its size when none is.
    static std::size_t FirstCanvasOverMarkers(const std::vector<Canvas*>& inDrawOrder);

    void LateFrame() override;

private:
    friend class Canvas;
    friend class ScreenMarker;

    struct Pointer {
        int id = 0;
        Vector2 position{0.0f};
        Handle<UIButtonControl> pressed;
        bool seen = false;
    };

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(ScreenMarker& marker);
    void Unregister(ScreenMarker& marker);
    void ReadMouse(std::vector<Handle<UIButtonControl>>& clicks);
    void ReadTouches(std::vector<Handle<UIButtonControl>>& clicks);
    Pointer& PointerFor(int id);
    void Press(Pointer& pointer);
    void Release(Pointer& pointer, std::vector<Handle<UIButtonControl>>& clicks);
    void ShowPressed();

    Scene& scene;
    std::vector<Handle<Canvas>> canvases;
    std::vector<Handle<ScreenMarker>> markers;
    std::vector<Handle<UIRect>> markerKeepOuts;
    std::vector<Pointer> pointers;
    std::vector<Handle<UIButtonControl>> shownPressed;
};

}  // namespace aisle
