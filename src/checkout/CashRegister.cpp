/*
 * Turns a use of the register into the start of a checkout on the store's CashMachine, and
 * switches the marker object on and off.
 */
#include "checkout/CashRegister.h"

#include "checkout/CashMachine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"

namespace aisle {

CashRegister::CashRegister(const Settings& settings)
    : InteractableObject(settings.usable), marker(settings.marker) {}

void CashRegister::Interact() {
    // The base handling runs on each use; without a store or a machine the use ends there and no
    // checkout starts.
    InteractableObject::Interact();
    Supermarket* store = Supermarket::Instance(GetScene());
    if (CashMachine* machine = store != nullptr ? store->CashMachine() : nullptr) {
        machine->StartCheckOut();
    }
}

void CashRegister::ShowMarker() {
    if (GameObject* object = marker.Get()) {
        object->SetActive(true);
    }
}

void CashRegister::HideMarker() {
    if (GameObject* object = marker.Get()) {
        object->SetActive(false);
    }
}

}  // namespace aisle
