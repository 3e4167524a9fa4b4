/*
 * Shows the counted change as objects on the tray. A tapped ChangeMoneyButton raises OnChange,
 * GiveChange makes the note or coin at the spawn point, and FlyToPlacePoint sends it to the pile.
 * The CashMachine's reset and confirm events both lead to DestroyMoney, which clears the pile. The
 * height in yOffset is shared by these steps: it grows with each piece that flies and returns to
 * zero on a clear.
 */
#include "checkout/ChangeController.h"

#include "checkout/CashMachine.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneyObject.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "platform/animation/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"
#include "ui/GamePanel.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

// Gives null when any link from the UI manager to the panel is missing, so attaching and detaching
// can both skip the buttons.
ChangeUI* ChangePanel(Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    GamePanel* hud = ui != nullptr ? ui->GamePanel() : nullptr;
    return hud != nullptr ? hud->ChangeUI.Get() : nullptr;
}

CashMachine* Register(Scene& scene) {
    Supermarket* store = Supermarket::Instance(scene);
    return store != nullptr ? store->CashMachine() : nullptr;
}

}  // namespace

ChangeController::ChangeController(Settings settings)
    : changeSpawnPoint(std::move(settings.changeSpawnPoint)),
      changePlacePoint(std::move(settings.changePlacePoint)),
      flyDuration(settings.flyDuration),
      yOffsetSetep(settings.yOffsetSetep),
      maxSideOffset(settings.maxSideOffset) {}

void ChangeController::OnStarted() {
    if (ChangeUI* panel = ChangePanel(GetScene())) {
        for (const Handle<ChangeMoneyButton>& button : panel->ChangeMoneyButtons()) {
            if (button) {
                button->OnChange.Attach(*this, &ChangeController::GiveChange);
            }
        }
    }
    if (CashMachine* machine = Register(GetScene())) {
        machine->OnResetChange.Attach(*this, &ChangeController::DestroyMoney);
        machine->OnConfirmChange.Attach(*this, &ChangeController::DestroyMoney);
    }
    // Records that OnStarted ran, even if the panel or the register was not found; a controller
    // destroyed before its start then has nothing to detach.
    attached = true;
}

void ChangeController::OnDestroyed() {
    if (attached) {
        Detach();
    }
}

// Mirrors OnStarted and must be kept in step with it. ChangeUI keeps the button list once it has
// found some, so the same buttons come back here, less those that are gone.
void ChangeController::Detach() {
    if (ChangeUI* panel = ChangePanel(GetScene())) {
        for (const Handle<ChangeMoneyButton>& button : panel->ChangeMoneyButtons()) {
            if (button) {
                button->OnChange.Detach(*this, &ChangeController::GiveChange);
            }
        }
    }
    if (CashMachine* machine = Register(GetScene())) {
        machine->OnResetChange.Detach(*this, &ChangeController::DestroyMoney);
        machine->OnConfirmChange.Detach(*this, &ChangeController::DestroyMoney);
    }
}

void ChangeController::GiveChange(const ChangeMoneySO* moneySO) {
    const GameObject* spawn = changeSpawnPoint.Get();
    if (moneySO == nullptr || spawn == nullptr) {
        return;
    }
    GameObject* made =
        GetScene().Instantiate(moneySO->Prefab, spawn->Position(), spawn->Rotation());
    // Two failures end in the error below: the template made nothing, or it made an object without
    // a ChangeMoneyObject. The second kind is destroyed at once, since DestroyMoney finds pieces
    // by that component and would leave it lying there.
    ChangeMoneyObject* money = made != nullptr ? made->GetComponent<ChangeMoneyObject>() : nullptr;
    if (money == nullptr) {
        Log::Error("Denomination '{}' has no note or coin template '{}'", moneySO->Id(),
                   moneySO->Prefab);
        if (made != nullptr) {
            GetScene().Destroy(*made);
        }
        return;
    }
    // DestroyMoney searches only under this owner, so a piece left without this parent would
    // survive the clear.
    made->SetParent(&Owner());
    FlyToPlacePoint(*money);
}

void ChangeController::FlyToPlacePoint(ChangeMoneyObject& money) {
    const GameObject* place = changePlacePoint.Get();
    if (place == nullptr) {
        return;
    }
    // Raised before use, so each piece lands one step above the last: with a step of 0.005 the
    // first lies at 0.005, the second at 0.010.
    yOffset += yOffsetSetep;
    Random& random = GetScene().GetRandom();
    // Two separate statements fix the order of the random draws, which operands inside one
    // expression would not.
    const float a = random.Range(-maxSideOffset, maxSideOffset);
    const float b = random.Range(-maxSideOffset, maxSideOffset);
    const Vector3 target =
        place->Position() + kVectorUp * yOffset + kVectorRight * a + kVectorForward * b;
    Tween::MoveTo(money.Owner(), target, flyDuration);
    const int turn = random.Range(0, 360);
    Tween::RotateTo(money.Owner(), Vector3{0.0f, static_cast<float>(turn), 0.0f}, flyDuration);
}

void ChangeController::DestroyMoney() {
    for (ChangeMoneyObject* money : Owner().GetComponentsInChildren<ChangeMoneyObject>()) {
        GetScene().Destroy(money->Owner());
    }
    // The next pile starts from the bottom again.
    yOffset = 0.0f;
}

}  // namespace aisle
