#include "customers/CustomerPickMoneyTrigger.h"

#include "checkout/CashMachine.h"
#include "customers/Customer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

// Only the money of the customer the register serves is taken: a customer just come in holds out
// an area that its start has not hidden yet, and a press on it would otherwise open a payment with
// no sale, or take a second payment in the middle of one.
void TakeMoney(Scene& scene, const Customer* holder) {
    Supermarket* store = Supermarket::Instance(scene);
    CashMachine* register_ = store != nullptr ? store->CashMachine() : nullptr;
    if (register_ != nullptr && holder != nullptr && register_->Customer() == holder) {
        register_->TakeMoney();
    }
}

}  // namespace

void CustomerPickMoneyTrigger::OnStarted() {
    Deactivate();
}

void CustomerPickMoneyTrigger::OnPointerPress() {
    TakeMoney(GetScene(), customer.Get());
}

void CustomerPickMoneyTrigger::Interact() {
    InteractableObject::Interact();
    TakeMoney(GetScene(), customer.Get());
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
