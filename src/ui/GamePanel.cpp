/*
 * Turns the register's start and stop events into hiding and showing the aim mark; both
 * subscriptions are held so OnDestroyed can cancel them.
 */
#include "ui/GamePanel.h"

namespace aisle {

void GamePanel::FollowCheckout(CallbackList<>& started, CallbackList<>& stopped) {
    checkOutStarted = started.Subscribe(*this, &GamePanel::StartCheckOut);
    checkOutStopped = stopped.Subscribe(*this, &GamePanel::StopCheckOut);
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
