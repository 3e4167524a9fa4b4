#include "customers/CustomerPickMoneyTrigger.h"

#include "checkout/CashMachine.h"
#include "customers/Customer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

void TakeMoney(Scene& scene) {
    Supermarket* store = Supermarket::Instance(scene);
    if (CashMachine* register_ = store != nullptr ? store->CashMachine() : nullptr) {
        register_->TakeMoney();
    }
}

}  // namespace

void CustomerPickMoneyTrigger::OnStarted() {
    Deactivate();
}

void CustomerPickMoneyTrigger::OnPointerPress() {
    TakeMoney(GetScene());
}

void CustomerPickMoneyTrigger::Interact() {
    InteractableObject::Interact();
    TakeMoney(GetScene());
}

void CustomerPickMoneyTrigger::Show() {
    Owner().SetActive(true);
}

void CustomerPickMoneyTrigger::Hide() {
    Owner().SetActive(false);
}

void CustomerPickMoneyTrigger::Init(aisle::Customer& owner) {
    customer = Handle<aisle::Customer>(owner);
}

}  // namespace aisle
