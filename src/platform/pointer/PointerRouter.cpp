#include "platform/pointer/PointerRouter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"

namespace aisle {

std::shared_ptr<PointerRouter> PointerRouter::MakeDefault(Scene& scene) {
    return std::make_shared<PointerRouter>(scene);
}

void PointerRouter::LateFrame() {
    const Input& input = scene.Service<Input>();
    if (!input.GetMouseButtonDown(MouseButton::Left)) {
        return;
    }
    const Camera* camera = Camera::Current(scene);
    if (camera == nullptr) {
        return;
    }
    // A press on the screen's buttons is theirs, not the world's behind them.
    if (!input.IsCursorLocked() &&
        scene.Service<UISystem>().IsPointerOverUI(input.MousePosition())) {
        return;
    }
    const Screen& screen = scene.Service<Screen>();
    const Vector2 pixel = input.IsCursorLocked() ? screen.Center() : input.MousePosition();
    const Ray ray = camera->ScreenPointToRay(pixel, screen.Width(), screen.Height());
    RaycastHit hit;
    if (scene.Service<PhysicsWorld>().Raycast(ray, camera->farClip,
                                               QueryFilter{.layerMask = layerMask}, hit)) {
        if (GameObject* object = hit.object.Get()) {
            scene.SendPointerPress(*object);
        }
    }
}

}  // namespace aisle
