#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class Construction;
class Shelf;

// Stock the shelves: the step marks a shelving unit and counts every product put on any shelf
// while it runs, on its hint, until there are twelve.
class PlaceProductsOnShelvesStep : public TutorialStep {
public:
    static constexpr int kRequiredProducts = 12;

    int PlacedProducts() const { return placedProducts; }
    int RequiredProducts() const { return requiredProducts; }
    Construction* ShelfConstruction() const { return shelfConstruction.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    void HandleProductAdded(Shelf* shelf);

    int placedProducts = 0;
    int requiredProducts = kRequiredProducts;
    Handle<Construction> shelfConstruction;
    bool marked = false;
};

}  // namespace aisle
