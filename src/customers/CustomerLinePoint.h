#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Customer;

// One standing place of the checkout queue; its position is where the customer stands.
class CustomerLinePoint : public Component {
public:
    static constexpr float kSphereRadius = 0.1f;

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    bool IsOccupied() const { return isOccupied; }
    // The customer that last claimed the place; freeing it leaves the link.
    aisle::Customer* Customer() const { return customer.Get(); }

    void Occupy(aisle::Customer& claimant);
    void Free() { isOccupied = false; }

    // Drawn in the editor as a small sphere: red while taken, green while free.
    void OnLateUpdate() override;

private:
    int id = 0;
    bool isOccupied = false;
    Handle<aisle::Customer> customer;
};

}  // namespace aisle
