#pragma once

#include "platform/core/Handle.h"
#include "player/InteractableObject.h"

namespace aisle {

class ShelfPlace;

// The usable front of a shelf place: the player aims at it and uses it to stock the place from
// the carried box.
class ShelfPlaceTrigger : public InteractableObject {
public:
    static constexpr const char* kNoProductsMessage = "No products to place";

    struct Settings {
        InteractableObject::Settings usable;
        Handle<aisle::ShelfPlace> shelfPlace;
    };

    ShelfPlaceTrigger() = default;
    explicit ShelfPlaceTrigger(const Settings& settings);

    aisle::ShelfPlace* ShelfPlace() const { return shelfPlace.Get(); }

    void Interact() override;

private:
    Handle<aisle::ShelfPlace> shelfPlace;
};

}  // namespace aisle
