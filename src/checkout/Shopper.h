#pragma once

#include "platform/core/Component.h"

namespace aisle {

// Whoever the register serves: the customer whose products lie on the belt. The register tells
// it when to hold out its money, when the money is taken and when the change is counted out; the
// customers, which sit above the checkout, are its shoppers.
class Shopper : public Component {
public:
    virtual void ReadyToPayHandle() = 0;
    virtual void Pay() = 0;
    virtual void TakeChange() = 0;
};

}  // namespace aisle
