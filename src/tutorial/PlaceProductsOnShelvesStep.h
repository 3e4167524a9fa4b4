#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class Construction;
class ProductSO;
class Shelf;

// Stock the shelves: the step marks a shelving unit and counts every product put on any shelf
// while it runs, on its hint, until there are twelve. So that the first sale can always be
// reached, a box of flour is delivered while the step runs when no box with products is left
// anywhere and the money does not buy one.
class PlaceProductsOnShelvesStep : public TutorialStep {
public:
    static constexpr int kRequiredProducts = 12;
    // How often the step looks whether the player has been left with nothing to stock.
    static constexpr float kCheckSeconds = 0.5f;

    struct Settings {
        const ProductSO* flourSO = nullptr;  // what the box delivered for nothing holds
    };

    PlaceProductsOnShelvesStep() = default;
    explicit PlaceProductsOnShelvesStep(Settings settings) : flourSO(settings.flourSO) {}

    int PlacedProducts() const { return placedProducts; }
    int RequiredProducts() const { return requiredProducts; }
    Construction* ShelfConstruction() const { return shelfConstruction.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    void HandleProductAdded(Shelf* shelf);
    // Delivers the flour box when nothing is left to stock with and nothing can be bought.
    void DeliverFlourWhenStuck();

    int placedProducts = 0;
    int requiredProducts = kRequiredProducts;
    Handle<Construction> shelfConstruction;
    bool marked = false;
    const ProductSO* flourSO = nullptr;
    double nextCheck = 0.0;
};

}  // namespace aisle
