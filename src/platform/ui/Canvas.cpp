/*
 * Sizes a canvas, converts points between it and the screen, and walks its elements with their
 * placements. On a screen-space canvas the conversions need only ScaleFactor; on a world-space one
 * they go through the current camera and CanvasToWorld, and can fail. ForEachElement starts from a
 * placement as large as the canvas and derives each child's from its parent's.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"

namespace aisle {

namespace {

struct View {
    Matrix4 viewProjection;
    Vector2 screen;
};

std::optional<View> CurrentView(const Scene& scene, const Vector2& screen) {
    const Camera* camera = Camera::Current(scene);
    // An empty screen has no aspect ratio, so it counts as having no view, just like a missing
    // camera.
    if (camera == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) {
        return std::nullopt;
    }
    return View{camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix(), screen};
}

void VisitTree(GameObject& object, const UIPlacement& parent, bool isRoot,
               const std::function<void(GameObject&, const UIPlacement&)>& visit) {
    // An inactive object hides its whole subtree, and a nested canvas is left out with everything
    // under it, since its elements are placed from its own root.
    if (!object.ActiveInHierarchy() || (!isRoot && object.GetComponent<Canvas>() != nullptr)) {
        return;
    }
    const UIPlacement placement = isRoot ? parent : UIRect::Place(parent, object);
    visit(object, placement);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        VisitTree(object.Child(i), placement, false, visit);
    }
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (IsWorldSpace()) {
        return 1.0f;
    }
    const Vector2 screen = GetScene().Service<Screen>().Size();
    // The logarithms below need positive ratios, and callers divide by the result, so 1 stands in.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the two ratios in log space keeps a window twice as wide and half as tall at 1.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1920 by 1080 reference, a 3840 by 1080 screen and a match of 0.5, the logs are 1 and
    // 0, the blend is 0.5 and the factor about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector2 Canvas::Size() const {
    if (IsWorldSpace()) {
        return worldSize;
    }
    return GetScene().Service<Screen>().Size() / ScaleFactor();
}

Matrix4 Canvas::CanvasToWorld() const {
    Matrix4 m = glm::scale(Owner().LocalToWorld(), Vector3(worldScale, worldScale, worldScale));
    // Applied to points before the scaling, this puts the canvas's middle on the object's origin:
    // with a worldSize of 400 by 200, point (200, 100) lands there.
    return glm::translate(m, Vector3(-worldSize.x * 0.5f, -worldSize.y * 0.5f, 0.0f));
}

std::optional<Vector2> Canvas::ScreenToCanvasPoint(const Vector2& screenPoint) const {
    if (!IsWorldSpace()) {
        return screenPoint / ScaleFactor();
    }
    const auto view = CurrentView(GetScene(), GetScene().Service<Screen>().Size());
    if (!view) {
        return std::nullopt;
    }
    // The ray under the point, from the near plane to the far one, in the canvas's own frame,
    // meets the canvas where its z is 0.
    const Vector2 ndc = screenPoint / view->screen * 2.0f - 1.0f;
    const Matrix4 toCanvas = glm::inverse(view->viewProjection * CanvasToWorld());
    Vector4 nearPoint = toCanvas * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = toCanvas * Vector4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const float dz = farPoint.z - nearPoint.z;
    if (std::abs(dz) < 1e-9f) {
        return std::nullopt;  // seen edge on
    }
    // t runs from 0 at the near plane to 1 at the far one. With z going from 2 to -6, dz is -8 and
    // t is 0.25. Below 0 the canvas plane is met before the near plane; values above 1 pass, and
    // the hit may lie outside the canvas's size.
    const float t = -nearPoint.z / dz;
    if (t < 0.0f) {
        return std::nullopt;
    }
    const Vector4 hit = nearPoint + (farPoint - nearPoint) * t;
    return Vector2(hit.x, hit.y);
}

std::optional<Vector2> Canvas::CanvasToScreenPoint(const Vector2& canvasPoint) const {
    if (!IsWorldSpace()) {
        return canvasPoint * ScaleFactor();
    }
    const auto view = CurrentView(GetScene(), GetScene().Service<Screen>().Size());
    if (!view) {
        return std::nullopt;
    }
    const Vector4 clip = view->viewProjection * CanvasToWorld() * Vector4(canvasPoint, 0.0f, 1.0f);
    // A point at or behind the camera would divide by zero or come out mirrored.
    if (clip.w <= 0.0f) {
        return std::nullopt;
    }
    const Vector2 ndc = Vector2(clip) / clip.w;
    // Maps -1 to 1 onto 0 to the screen's size: 0 on a screen 800 wide gives 400.
    return (ndc + 1.0f) * 0.5f * view->screen;
}

void Canvas::ForEachElement(
    const std::function<void(GameObject& object, const UIPlacement& placement)>& visit) const {
    UIPlacement root;
    root.rect.max = Size();
    VisitTree(Owner(), root, true, visit);
}

void Canvas::OnActivated() {
    GetScene().Service<UISystem>().Register(*this);
}

void Canvas::OnDeactivated() {
    // FindService: a scene tearing down must not make a new UI system on its way out.
    if (UISystem* ui = GetScene().FindService<UISystem>()) {
        ui->Unregister(*this);
    }
}

}  // namespace aisle
