#include "player/TouchController.h"

#include <limits>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "player/InteractableObject.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {

void TouchController::OnUpdate() {
    Scene& scene = GetScene();
    const Input& input = scene.GetInput();
    if (input.TouchCount() == 0) {
        return;
    }
    Log::Info("Touch");
    const Touch touch = input.GetTouch(0);
    if (touch.phase != TouchPhase::Began) {
        return;
    }
    if (const Camera* camera = currentCamera.Get()) {
        PhysicsWorld& physics = scene.Service<PhysicsWorld>();
        const Ray ray =
            camera->ScreenPointToRay(touch.position, physics.ScreenWidth(), physics.ScreenHeight());
        RaycastHit hit;
        if (physics.Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                            layers::kDefaultRaycastLayers, hit)) {
            GameObject* object = hit.object.Get();
            InteractableObject* usable =
                object != nullptr ? object->GetComponent<InteractableObject>() : nullptr;
            if (usable != nullptr && usable->IsTouchable()) {
                usable->Interact();
            }
        }
    }
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->DebugText() != nullptr) {
        ui->DebugText()->UpdateText("Touch");
    }
}

}  // namespace aisle
