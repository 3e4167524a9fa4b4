/*
 * Casts a ray from the camera on each update outside building mode and remembers the usable object
 * it meets, which the interact press then uses. OnUpdate passes the result of Raycast to
 * HighlightObject or ResetHighlightObject, which change the pointed object and the HUD name
 * together, while OnUpdate itself shows or hides the touch button. Interact casts no ray of its
 * own: it acts on the object remembered from an earlier update.
 */
#include "player/PlayerInteract.h"

#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "player/InteractableObject.h"
#include "player/ObjectData.h"
#include "player/Player.h"
#include "ui/GamePanel.h"
#include "ui/MobileControls.h"
#include "ui/UIElement.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

// Null when the manager, the HUD or the label is absent; callers then skip the text.
UIText* NameLabel(Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    GamePanel* hud = ui != nullptr ? ui->GamePanel() : nullptr;
    return hud != nullptr ? hud->InteractableName.Get() : nullptr;
}

UIElement* InteractButton(Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    MobileControls* controls = ui != nullptr ? ui->MobileControls() : nullptr;
    return controls != nullptr ? controls->InteractButton() : nullptr;
}

}  // namespace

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
        if (UIElement* button = InteractButton(GetScene())) {
            button->Hide();
        }
        return;
    }
    // The usable object sits on the very object of the collider, not on a parent.
    InteractableObject* usable = target->GetComponent<InteractableObject>();
    if (usable == nullptr) {
        ResetHighlightObject();
        return;
    }
    // The name is already on the label, so it is not translated and set again every frame.
    if (usable == pointedObject.Get()) {
        return;
    }
    // An object that cannot be used now is not remembered, so this runs again on each update while
    // the ray rests on it, and it becomes the pointed one once it is activated.
    HighlightObject(*usable);
    // Shown for a usable thing that cannot be used now too (a product on a shelf): the object
    // pointed at before, if any, is still the one the button uses.
    if (UIElement* button = InteractButton(GetScene())) {
        button->Show();
    }
}

void PlayerInteract::HighlightObject(InteractableObject& intObject) {
    // Leaving before any change keeps the earlier pointed object and its name on the label in
    // step.
    if (!intObject.Interactable()) {
        return;
    }
    pointedObject = Handle<InteractableObject>(intObject);
    // Stays empty without object data, which clears the label as a reset does, so the previous
    // object's name does not linger.
    std::optional<std::string> name;
    if (const ObjectData* data = intObject.ObjectData()) {
        name = LocalizationManager::Of(GetScene()).GetText(data->UniqueName());
    } else {
        Log::Error("\"{}\" has no object data: its name cannot be shown", intObject.Owner().Name());
    }
    if (UIText* label = NameLabel(GetScene())) {
        label->UpdateText(name);
    }
}

void PlayerInteract::ResetHighlightObject() {
    pointedObject.Reset();
    if (UIText* label = NameLabel(GetScene())) {
        label->UpdateText(std::nullopt);
    }
}

void PlayerInteract::Interact() {
    InteractableObject* pointed = pointedObject.Get();
    // An object asked to be destroyed lasts until the frame's end, so the handle can still find
    // it; it must not be used any more.
    if (pointed == nullptr || pointed->Owner().IsDestroyRequested()) {
        return;
    }
    pointed->Interact();
    OnInteract.Raise(pointedObject.Get());
}

}  // namespace aisle
