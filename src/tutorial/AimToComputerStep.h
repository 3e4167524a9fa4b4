#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class ObjectData;
class PlayerInteract;
class ScreenMarker;

// Point at the computer: a mark on the screen shows where it is, and the step ends once the
// player's pointer rests on it. The check runs every frame, its turn or not.
class AimToComputerStep : public TutorialStep {
public:
    struct Settings {
        Handle<ScreenMarker> marker;
        Handle<aisle::PlayerInteract> playerInteract;
        const ObjectData* computerObjectData = nullptr;
    };

    AimToComputerStep() = default;
    explicit AimToComputerStep(Settings settings);

    ScreenMarker* Marker() const { return marker.Get(); }
    aisle::PlayerInteract* PlayerInteract() const { return playerInteract.Get(); }
    const ObjectData* ComputerObjectData() const { return computerObjectData; }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    void ShowMarker(bool shown) const;

    Handle<ScreenMarker> marker;
    Handle<aisle::PlayerInteract> playerInteract;
    const ObjectData* computerObjectData = nullptr;
};

}  // namespace aisle
