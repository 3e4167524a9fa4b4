/*
 * Turns the mouse and touch state of each frame into button clicks, and answers which UI lies
 * under a screen point. LateFrame drives the clicks: ReadMouse and ReadTouches update the shared
 * pointer list, Press remembers the button under a new pointer, and Release queues a click if the
 * pointer ends over that same button. Every search for a button goes through HitTest, which walks
 * CanvasesInDrawOrder backwards so that what draws last is hit first. Queued clicks run only after
 * stale pointers are dropped and the pressed looks are updated.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenMarker.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace aisle {

namespace {

// Fingers have ids from zero up; the mouse is a pointer of its own.
constexpr int kMousePointerId = std::numeric_limits<int>::min();

// An image that is disabled or is no target does not rule the object out: its label is asked next,
// so either one is enough.
bool IsRaycastTarget(const GameObject& object) {
    const UIImage* image = object.GetComponent<UIImage>();
    if (image != nullptr && image->Enabled() && image->raycastTarget) {
        return true;
    }
    const TextLabel* label = object.GetComponent<TextLabel>();
    return label != nullptr && label->Enabled() && label->raycastTarget;
}

// The object's place in the tree as the sibling index at each level from the root, so that
// comparing two paths compares hierarchy order.
std::vector<std::size_t> HierarchyPath(const GameObject& object, const Scene& scene) {
    // The second child of the third root gives {2, 1}. Compared as vectors, {2} < {2, 1} < {3}, so
    // a parent comes before its children and they come before the parent's next sibling.
    std::vector<std::size_t> path;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const GameObject* parent = o->Parent();
        const std::size_t count = parent != nullptr ? parent->ChildCount() : scene.RootCount();
        for (std::size_t i = 0; i < count; ++i) {
            if (&(parent != nullptr ? parent->Child(i) : scene.Root(i)) == o) {
                path.push_back(i);
                break;
            }
        }
    }
    // The walk went from the object up to its root, and the comparison needs the root's index
    // first.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::shared_ptr<UISystem> UISystem::MakeDefault(Scene& scene) {
    return std::make_shared<UISystem>(scene);
}

UISystem::UISystem(Scene& scene) : scene(scene) {}
UISystem::~UISystem() = default;

void UISystem::Register(Canvas& canvas) {
    // Dropping an earlier entry first keeps each canvas in the list once, and clears out handles
    // whose canvas is gone.
    Unregister(canvas);
    canvases.emplace_back(canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases,
                  [&canvas](const Handle<Canvas>& h) { return h.IsGone() || h.Get() == &canvas; });
}

void UISystem::Register(ScreenMarker& marker) {
    // Registering again moves the marker to the end of the list, which is the order Markers()
    // returns.
    Unregister(marker);
    markers.emplace_back(marker);
}

void UISystem::Unregister(ScreenMarker& marker) {
    std::erase_if(markers, [&marker](const Handle<ScreenMarker>& h) {
        return h.IsGone() || h.Get() == &marker;
    });
}

std::vector<ScreenMarker*> UISystem::Markers() const {
    std::vector<ScreenMarker*> active;
    for (const Handle<ScreenMarker>& handle : markers) {
        // A marker that is switched off stays registered and is only passed over here, so it keeps
        // its place in the order.
        if (ScreenMarker* marker = handle.Get();
            marker != nullptr && marker->IsActiveAndEnabled()) {
            active.push_back(marker);
        }
    }
    return active;
}

void UISystem::AddMarkerKeepOut(UIRect& rect) {
    markerKeepOuts.emplace_back(rect);
}

std::vector<Rect> UISystem::MarkerKeepOuts() const {
    // The rectangles are asked for anew at each call, so a keep-out that moves or is hidden counts
    // as it is now.
    std::vector<Rect> rects;
    for (const Handle<UIRect>& handle : markerKeepOuts) {
        if (const UIRect* rect = handle.Get();
            rect != nullptr && rect->Owner().ActiveInHierarchy()) {
            rects.push_back(rect->ScreenRect());
        }
    }
    return rects;
}

std::size_t UISystem::FirstCanvasOverMarkers(const std::vector<Canvas*>& inDrawOrder) {
    // Relies on the order CanvasesInDrawOrder gives: with the screen canvases sorted by sortOrder,
    // all those after the first match lie over the markers too. World canvases are passed over
    // whatever their sortOrder.
    for (std::size_t i = 0; i < inDrawOrder.size(); ++i) {
        const Canvas* canvas = inDrawOrder[i];
        if (!canvas->IsWorldSpace() && canvas->sortOrder > ScreenMarker::kSortOrder) {
            return i;
        }
    }
    return inDrawOrder.size();
}

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() const {
    struct Entry {
        Canvas* canvas;
        std::vector<std::size_t> path;
        float distance;
    };
    // Looked up at the first world canvas met, so a scene with screen canvases alone needs no
    // search for a camera.
    const Camera* camera = nullptr;
    std::vector<Entry> world, screen;
    for (const Handle<Canvas>& handle : canvases) {
        Canvas* canvas = handle.Get();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled()) {
            continue;
        }
        // The path is worked out once for each canvas here, since finding it inside the sort would
        // walk the tree at every comparison.
        Entry entry{canvas, HierarchyPath(canvas->Owner(), scene), 0.0f};
        if (canvas->IsWorldSpace()) {
            if (camera == nullptr) {
                camera = Camera::Current(scene);
            }
            // Without a camera all distances stay 0, and world canvases of equal sortOrder fall
            // back to hierarchy order.
            if (camera != nullptr) {
                entry.distance =
                    glm::length(canvas->Owner().Position() - camera->Owner().Position());
            }
            world.push_back(std::move(entry));
        } else {
            screen.push_back(std::move(entry));
        }
    }
    std::sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) {
            return a.canvas->sortOrder < b.canvas->sortOrder;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;  // drawn far to near, so the nearer covers
        }
        return a.path < b.path;
    });
    std::sort(screen.begin(), screen.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) {
            return a.canvas->sortOrder < b.canvas->sortOrder;
        }
        return a.path < b.path;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(world.size() + screen.size());
    for (const Entry& e : world) {
        ordered.push_back(e.canvas);
    }
    for (const Entry& e : screen) {
        ordered.push_back(e.canvas);
    }
    return ordered;
}

GameObject* UISystem::HitTest(const Vector2& screenPoint) const {
    const std::vector<Canvas*> ordered = CanvasesInDrawOrder();
    // From the canvas drawn last to the one drawn first: the first canvas with a target under the
    // point decides, and those below are not asked.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        const auto point = (*it)->ScreenToCanvasPoint(screenPoint);
        // No canvas point exists for this screen point, so the canvas cannot be hit.
        if (!point) {
            continue;
        }
        GameObject* top = nullptr;
        (*it)->ForEachElement([&](GameObject& object, const UIPlacement& placement) {
            if (IsRaycastTarget(object) && placement.rect.Contains(*point)) {
                top = &object;  // later visits draw on top
            }
        });
        if (top != nullptr) {
            return top;
        }
    }
    return nullptr;
}

bool UISystem::IsPointerOverUI(const Vector2& screenPoint) const {
    return HitTest(screenPoint) != nullptr;
}

UIButtonControl* UISystem::ButtonAt(const Vector2& screenPoint) const {
    // The hit is often a label or an image inside the button, so the search climbs from it. Only
    // the topmost target counts: an image lying over a button without being its descendant keeps
    // the button from being found.
    for (GameObject* object = HitTest(screenPoint); object != nullptr; object = object->Parent()) {
        for (UIButtonControl* button : object->GetComponents<UIButtonControl>()) {
            // A disabled button is passed over and the climb goes on. CanClick is not asked here,
            // so callers check it themselves.
            if (button->Enabled()) {
                return button;
            }
        }
        // Tested after the object's own buttons, so a button on the canvas object itself is still
        // found, but nothing above it.
        if (object->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

UISystem::Pointer& UISystem::PointerFor(int id) {
    // The reference returned points into the vector, so it holds only until a pointer is added or
    // erased.
    for (Pointer& pointer : pointers) {
        if (pointer.id == id) {
            return pointer;
        }
    }
    pointers.push_back(Pointer{id});
    return pointers.back();
}

void UISystem::Press(Pointer& pointer) {
    UIButtonControl* button = ButtonAt(pointer.position);
    // A press on nothing clickable stores an empty handle and the pointer is still tracked.
    // Sliding onto a button afterwards and letting go there therefore clicks nothing.
    pointer.pressed = button != nullptr && button->CanClick() ? Handle<UIButtonControl>(button)
                                                              : Handle<UIButtonControl>();
}

void UISystem::Release(Pointer& pointer, std::vector<Handle<UIButtonControl>>& clicks) {
    UIButtonControl* pressed = pointer.pressed.Get();
    // The button must still exist, still accept clicks, and be the one under the pointer now.
    // Press on one button, let go over another, and neither is clicked.
    if (pressed != nullptr && pressed->CanClick() && ButtonAt(pointer.position) == pressed) {
        clicks.push_back(pointer.pressed);
    }
    // Copied because `pointer` is an element of the vector being erased from. After this call the
    // caller's reference is no longer valid.
    const int id = pointer.id;
    std::erase_if(pointers, [id](const Pointer& p) { return p.id == id; });
}

void UISystem::ReadMouse(std::vector<Handle<UIButtonControl>>& clicks) {
    const Input& input = scene.Service<Input>();
    auto find = [this]() -> Pointer* {
        for (Pointer& pointer : pointers) {
            if (pointer.id == kMousePointerId) {
                return &pointer;
            }
        }
        return nullptr;
    };
    // A locked cursor steers the view; its clicks are the game's, not the UI's.
    if (input.IsCursorLocked()) {
        // Forgets a press under way without a click, so locking the cursor in mid-press cancels
        // it.
        std::erase_if(pointers, [](const Pointer& p) { return p.id == kMousePointerId; });
        return;
    }
    const Vector2 position = input.MousePosition();
    // The release is handled before a new press. With an up and a down in one frame, the old press
    // can still click before the pointer starts again on what is under it now.
    if (Pointer* mouse = find(); mouse != nullptr && input.GetMouseButtonUp(MouseButton::Left)) {
        mouse->position = position;
        Release(*mouse, clicks);
    }
    if (input.GetMouseButtonDown(MouseButton::Left)) {
        Pointer& mouse = PointerFor(kMousePointerId);
        mouse.position = position;
        Press(mouse);
    }
    // Looked up again, because Release and PointerFor above may have changed the vector. Moving
    // the position along here is what lets ShowPressed follow a drag.
    if (Pointer* mouse = find()) {
        mouse->position = position;
        mouse->seen = true;
        if (!input.GetMouseButton(MouseButton::Left)) {
            Release(*mouse, clicks);  // pressed and released within the frame
        }
    }
}

void UISystem::ReadTouches(std::vector<Handle<UIButtonControl>>& clicks) {
    const Input& input = scene.Service<Input>();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        if (touch.fingerId == Input::kMouseFingerId) {
            continue;  // the mouse's stand-in finger: the mouse itself was read above
        }
        Pointer* known = nullptr;
        for (Pointer& pointer : pointers) {
            if (pointer.id == touch.fingerId) {
                known = &pointer;
            }
        }
        switch (touch.phase) {
            case TouchPhase::Began: {
                // If the id is still in the list, its entry is reused and the new press replaces
                // the old one.
                Pointer& pointer = PointerFor(touch.fingerId);
                pointer.position = touch.position;
                pointer.seen = true;
                Press(pointer);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A finger that was down before the UI looked is not a press.
                if (known != nullptr) {
                    known->position = touch.position;
                    known->seen = true;
                }
                break;
            case TouchPhase::Ended: {
                // A tap that began and ended between two frames is still a tap.
                Pointer& pointer = known != nullptr ? *known : PointerFor(touch.fingerId);
                // Where the tap began is not known, so it counts as pressed at the place where it
                // ended.
                if (known == nullptr) {
                    pointer.position = touch.position;
                    Press(pointer);
                }
                pointer.position = touch.position;
                Release(pointer, clicks);
                break;
            }
            case TouchPhase::Canceled:
                // A cancelled touch ends without Release, so it never clicks.
                std::erase_if(pointers, [&](const Pointer& p) { return p.id == touch.fingerId; });
                break;
        }
    }
}

void UISystem::ShowPressed() {
    // Only the buttons lit by the last call are reset, so no list of all buttons is needed. One
    // destroyed since then gives null and is passed over.
    for (const Handle<UIButtonControl>& handle : shownPressed) {
        if (UIButtonControl* button = handle.Get()) {
            button->pressed = false;
        }
    }
    shownPressed.clear();
    for (const Pointer& pointer : pointers) {
        UIButtonControl* button = pointer.pressed.Get();
        // The same test as in Release, so a button looks pressed just while letting go would click
        // it. Sliding off clears the look and sliding back brings it again.
        if (button != nullptr && button->CanClick() && ButtonAt(pointer.position) == button) {
            button->pressed = true;
            shownPressed.push_back(pointer.pressed);
        }
    }
}

void UISystem::LateFrame() {
    // Cleared first, so that the two readers mark the pointers still present and the rest can be
    // dropped below.
    for (Pointer& pointer : pointers) {
        pointer.seen = false;
    }
    std::vector<Handle<UIButtonControl>> clicks;
    ReadMouse(clicks);
    ReadTouches(clicks);
    // Fingers that left without an end.
    std::erase_if(pointers, [](const Pointer& p) { return !p.seen; });
    ShowPressed();
    // Clicks go last, when the UI's own state is settled, since listeners may change anything.
    for (const Handle<UIButtonControl>& click : clicks) {
        // The handle is resolved just before its click, since an earlier listener may have
        // destroyed this button.
        if (UIButtonControl* button = click.Get()) {
            button->Click();
        }
    }
}

}  // namespace aisle
