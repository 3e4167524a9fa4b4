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
    // A press on the screen's buttons is theirs, not the world's behind them. The router uses the
    // UI and the world the scene has and makes neither: a scene without them has nothing there.
    const UISystem* ui = scene.FindService<UISystem>();
    if (!input.IsCursorLocked() && ui != nullptr && ui->IsPointerOverUI(input.MousePosition())) {
        return;
    }
    const PhysicsWorld* world = scene.FindService<PhysicsWorld>();
    if (world == nullptr) {
        return;
    }
    const Screen& screen = scene.Service<Screen>();
    const Vector2 pixel = input.IsCursorLocked() ? screen.Center() : input.MousePosition();
    const Ray ray = camera->ScreenPointToRay(pixel, screen.Width(), screen.Height());
    RaycastHit hit;
    if (world->Raycast(ray, camera->farClip, QueryFilter{.layerMask = layerMask}, hit)) {
        if (GameObject* object = hit.object.Get()) {
            scene.SendPointerPress(*object);
        }
    }
}

}  // namespace aisle
