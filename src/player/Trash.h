#pragma once

#include "platform/core/CallbackList.h"
#include "player/InteractableObject.h"

namespace aisle {

class GameObject;

// The bin: using it destroys whatever the player carries, with no refund.
class Trash : public InteractableObject {
public:
    using InteractableObject::InteractableObject;

    // Raised with the carried thing just before it is destroyed, inside the save's action that
    // binning is: the store forgets a kept box in the same action.
    CallbackList<GameObject&> OnThrowAway;

    void Interact() override;
};

}  // namespace aisle
