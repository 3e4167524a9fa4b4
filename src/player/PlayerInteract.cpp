#include "player/PlayerInteract.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "player/InteractableObject.h"
#include "player/ObjectData.h"
#include "player/Player.h"

namespace aisle {

PlayerInteract::PlayerInteract() : PlayerInteract(Settings{}) {}

PlayerInteract::PlayerInteract(const Settings& settings)
    : cam(settings.cam),
      interactableMask(settings.interactableMask),
      rayDistance(settings.rayDistance) {}

GameObject* PlayerInteract::Raycast() {
    const Camera* view = cam.Get();
    if (view == nullptr) {
        return nullptr;
    }
    const GameObject& eye = view->Owner();
    if (!GetScene().Service<PhysicsWorld>().Raycast(eye.Position(), eye.Forward(), rayDistance,
                                                    interactableMask, hit)) {
        return nullptr;
    }
    return hit.object.Get();
}

void PlayerInteract::OnUpdate() {
    // While building, the pointer keeps what it held when the mode began.
    if (const Player* player = Player::Instance(GetScene());
        player != nullptr && player->IsBuilding()) {
        return;
    }
    GameObject* target = Raycast();
    if (target == nullptr) {
        ResetHighlightObject();
        OnAimAtUsable.Raise(false);
        return;
    }
    // The usable object sits on the very object of the collider, not on a parent.
    InteractableObject* usable = target->GetComponent<InteractableObject>();
    if (usable == nullptr) {
        ResetHighlightObject();
        return;
    }
    if (usable == pointedObject.Get()) {
        return;
    }
    HighlightObject(*usable);
    // Told for a usable thing that cannot be used now too (a product on a shelf): the object
    // pointed at before, if any, is still the one the button uses.
    OnAimAtUsable.Raise(true);
}

void PlayerInteract::HighlightObject(InteractableObject& intObject) {
    if (!intObject.Interactable()) {
        return;
    }
    pointedObject = Handle<InteractableObject>(intObject);
    if (intObject.ObjectData() == nullptr) {
        Log::Error("\"{}\" has no object data: its name cannot be shown", intObject.Owner().Name());
    }
    OnHighlightChanged.Raise(&intObject);
}

void PlayerInteract::ResetHighlightObject() {
    pointedObject.Reset();
    OnHighlightChanged.Raise(nullptr);
}

void PlayerInteract::Interact() {
    InteractableObject* pointed = pointedObject.Get();
    if (pointed == nullptr || pointed->Owner().IsDestroyRequested()) {
        return;
    }
    // The object's own interaction may clear the pointer (every interactable one does), so the
    // listeners are told of the object held before it ran.
    const Handle<InteractableObject> used(*pointed);
    pointed->Interact();
    OnInteract.Raise(used.Get());
}

}  // namespace aisle
