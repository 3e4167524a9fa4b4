#include "ui/GamePanel.h"

#include "checkout/CashMachine.h"
#include "store/Supermarket.h"

namespace aisle {

void GamePanel::OnStarted() {
    Supermarket* store = Supermarket::Instance(GetScene());
    if (CashMachine* machine = store != nullptr ? store->CashMachine() : nullptr) {
        machine->OnStartCheckOut.Attach(*this, &GamePanel::StartCheckOut);
        machine->OnStopCheckOut.Attach(*this, &GamePanel::StopCheckOut);
        attached = true;
    }
}

void GamePanel::OnDestroyed() {
    Supermarket* store = Supermarket::Instance(GetScene());
    if (CashMachine* machine = store != nullptr ? store->CashMachine() : nullptr;
        attached && machine != nullptr) {
        machine->OnStartCheckOut.Detach(*this, &GamePanel::StartCheckOut);
        machine->OnStopCheckOut.Detach(*this, &GamePanel::StopCheckOut);
    }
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
