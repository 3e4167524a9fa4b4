#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class Box;
class InteractableObject;
class PlayerInteract;
class ProductSO;
class ScreenMarker;

// Take the box of flour: the step marks the nearest box that still holds products and ends when
// the player picks up any box of flour that still holds products, marked or not. A box picked up
// before the step does not count, nor does an emptied one.
class GoInsideAndTakeBoxStep : public TutorialStep {
public:
    struct Settings {
        const ProductSO* flourSO = nullptr;
        Handle<aisle::PlayerInteract> playerInteract;
    };

    GoInsideAndTakeBoxStep() = default;
    explicit GoInsideAndTakeBoxStep(Settings settings);

    const ProductSO* FlourSO() const { return flourSO; }
    aisle::PlayerInteract* PlayerInteract() const { return playerInteract.Get(); }
    ScreenMarker* Marker() const { return marker.Get(); }
    aisle::Box* Box() const { return box.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    void HandleTakeObject(InteractableObject* interactableObject);
    Handle<aisle::Box> NearestBoxWithProducts() const;

    const ProductSO* flourSO = nullptr;
    Handle<aisle::PlayerInteract> playerInteract;
    Handle<ScreenMarker> marker;
    Handle<aisle::Box> box;
    bool marked = false;
};

}  // namespace aisle
