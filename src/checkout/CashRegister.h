#pragma once

#include "platform/core/Handle.h"
#include "player/InteractableObject.h"

namespace aisle {

class GameObject;

// The register on the counter: using it puts the player behind it to serve.
class CashRegister : public InteractableObject {
public:
    struct Settings {
        InteractableObject::Settings usable;
        Handle<GameObject> marker;
    };

    CashRegister() = default;
    explicit CashRegister(const Settings& settings);

    void Interact() override;
    void ShowMarker();
    void HideMarker();

private:
    Handle<GameObject> marker;
};

}  // namespace aisle
