#include "ui/CursorLockHint.h"

#include "platform/core/GameObject.h"
#include "player/Game.h"
#include "player/InputSource.h"

namespace aisle {

void CursorLockHint::OnActivated() {
    // Right from the frame the panel opens, not one frame later.
    Refresh();
}

void CursorLockHint::OnUpdate() {
    Refresh();
}

void CursorLockHint::Refresh() {
    GameObject* shown = hint.Get();
    if (shown == nullptr) {
        return;
    }
    const Game* game = Game::Instance(GetScene());
    const bool locked = game != nullptr && game->IsCursorLocked();
    shown->SetActive(locked && !IsTouchInputSource(GetScene()));
}

}  // namespace aisle
