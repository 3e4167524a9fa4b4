#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

namespace aisle {

class ObjectData;

// The base of every usable object of the store: the computer, the register, products, boxes,
// doors, the bin. The player's pointer, touches and the tutorial drive them only through
// Interact.
class InteractableObject : public Component {
public:
    struct Settings {
        // Data assets live for the whole run, so the kind can be held as a plain pointer.
        const aisle::ObjectData* objectData = nullptr;
        bool interactable = true;
        bool isTouchable = false;
    };

    InteractableObject();
    explicit InteractableObject(const Settings& settings);

    CallbackList<> OnInteract;

    const aisle::ObjectData* ObjectData() const { return objectData; }
    bool Interactable() const { return interactable; }
    bool IsTouchable() const { return isTouchable; }

    void Activate() { interactable = true; }
    void Deactivate() { interactable = false; }

    // When interactable: clears the player's pointer and tells the listeners. Overrides add their
    // own work and always run this too.
    virtual void Interact();

private:
    const aisle::ObjectData* objectData;
    bool interactable;
    bool isTouchable;
};

}  // namespace aisle
