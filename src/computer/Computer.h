#pragma once

#include "player/InteractableObject.h"

namespace aisle {

// The store's computer: using it opens the computer panel, where the player orders boxes of
// products and furniture. It is always usable, and the panel opens even while it is not.
class Computer : public InteractableObject {
public:
    Computer();
    // Whatever the settings say, a computer starts usable.
    explicit Computer(const Settings& settings);

    void Interact() override;
};

}  // namespace aisle
