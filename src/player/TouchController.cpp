#include "player/TouchController.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"
#include "player/InteractableObject.h"

namespace aisle {

void TouchController::OnUpdate() {
    Scene& scene = GetScene();
    const Input& input = scene.Service<Input>();
    if (input.TouchCount() == 0) {
        return;
    }
    Log::Info("Touch");
    // A quick tap that went down and up since the last frame is a touch that began now too.
    const Touch touch = input.GetTouch(0);
    if (!touch.beganThisFrame) {
        return;
    }
    // A tap on the screen's buttons is theirs, not the world's behind them: a change button over
    // a belt product would otherwise scan it too.
    const UISystem* screenUi = scene.FindService<UISystem>();
    const bool onTheScreen = screenUi != nullptr && screenUi->IsPointerOverUI(touch.position);
    if (const Camera* camera = currentCamera.Get(); camera != nullptr && !onTheScreen) {
        PhysicsWorld& physics = scene.Service<PhysicsWorld>();
        const Screen& screen = scene.Service<Screen>();
        const Ray ray = camera->ScreenPointToRay(touch.position, screen.Width(), screen.Height());
        RaycastHit hit;
        if (physics.Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                            layers::kPointerLayers, hit)) {
            GameObject* object = hit.object.Get();
            InteractableObject* usable =
                object != nullptr ? object->GetComponent<InteractableObject>() : nullptr;
            if (usable != nullptr && usable->IsTouchable()) {
                usable->Interact();
            }
        }
    }
    OnTouch.Raise();
}

}  // namespace aisle
