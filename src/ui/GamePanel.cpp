#include "ui/GamePanel.h"

namespace aisle {

void GamePanel::FollowCheckout(CallbackList<>& started, CallbackList<>& stopped) {
    const Handle<GamePanel> self(*this);
    auto to = [self](void (GamePanel::*handler)()) {
        return [self, handler] {
            if (GamePanel* live = self.Get()) {
                (live->*handler)();
            }
        };
    };
    checkOutStarted = started.Subscribe(to(&GamePanel::StartCheckOut));
    checkOutStopped = stopped.Subscribe(to(&GamePanel::StopCheckOut));
}

void GamePanel::OnDestroyed() {
    checkOutStarted.Cancel();
    checkOutStopped.Cancel();
}

void GamePanel::StartCheckOut() {
    if (UIElement* aim = Aim.Get()) {
        aim->Hide();
    }
}

void GamePanel::StopCheckOut() {
    if (UIElement* aim = Aim.Get()) {
        aim->Show();
    }
}

}  // namespace aisle
