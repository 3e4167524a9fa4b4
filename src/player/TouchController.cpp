#include "player/TouchController.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "player/InteractableObject.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {

bool TouchController::BeganThisFrame(const Touch& touch) const {
    if (touch.phase == TouchPhase::Began) {
        return true;
    }
    return touch.phase == TouchPhase::Ended &&
           lastFrame == GetScene().GetClock().FrameCount() - 1 &&
           std::find(fingersLastFrame.begin(), fingersLastFrame.end(), touch.fingerId) ==
               fingersLastFrame.end();
}

void TouchController::OnUpdate() {
    Scene& scene = GetScene();
    const Input& input = scene.Service<Input>();
    const int count = input.TouchCount();
    const Touch touch = input.GetTouch(0);
    const bool began = count > 0 && BeganThisFrame(touch);
    fingersLastFrame.clear();
    for (int i = 0; i < count; ++i) {
        // A finger lifted now is off the screen in the next frame: its id may begin again.
        const Touch finger = input.GetTouch(i);
        if (finger.phase != TouchPhase::Ended && finger.phase != TouchPhase::Canceled) {
            fingersLastFrame.push_back(finger.fingerId);
        }
    }
    lastFrame = scene.GetClock().FrameCount();
    if (count == 0) {
        return;
    }
    Log::Info("Touch");
    if (!began) {
        return;
    }
    if (const Camera* camera = currentCamera.Get()) {
        PhysicsWorld& physics = scene.Service<PhysicsWorld>();
        const Screen& screen = scene.Service<Screen>();
        const Ray ray = camera->ScreenPointToRay(touch.position, screen.Width(), screen.Height());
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
    if (UIManager* ui = UIManager::Instance(scene); ui != nullptr && ui->DebugText() != nullptr) {
        ui->DebugText()->UpdateText("Touch");
    }
}

}  // namespace aisle
