#pragma once

#include "player/InteractableObject.h"

namespace aisle {

// The bin: using it destroys whatever the player carries, with no refund.
class Trash : public InteractableObject {
public:
    using InteractableObject::InteractableObject;

    void Interact() override;
};

}  // namespace aisle
