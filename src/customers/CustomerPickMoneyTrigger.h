#pragma once

#include "platform/core/Handle.h"
#include "player/InteractableObject.h"

namespace aisle {

class Customer;

// The money a customer holds out at the register: pressing, touching or using it takes the
// payment.
class CustomerPickMoneyTrigger : public InteractableObject {
public:
    using InteractableObject::InteractableObject;

    void OnStarted() override;
    void OnPointerPress() override;
    void Interact() override;

    void Show();
    void Hide();
    void Init(aisle::Customer& owner);

private:
    Handle<aisle::Customer> customer;
};

}  // namespace aisle
