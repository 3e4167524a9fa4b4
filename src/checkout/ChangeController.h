#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class ChangeMoneyObject;
class ChangeMoneySO;
class GameObject;

// The register's change tray: every denomination pressed lands there as a note or coin on a
// growing pile, cleared by a reset and by the booked sale. Decoration: the register counts.
class ChangeController : public Component {
public:
    struct Settings {
        Handle<GameObject> changeSpawnPoint;
        Handle<GameObject> changePlacePoint;
        float flyDuration = 0.4f;
        float yOffsetSetep = 0.005f;
        float maxSideOffset = 0.15f;
    };

    ChangeController() = default;
    explicit ChangeController(Settings settings);

    float YOffset() const { return yOffset; }

    void OnStarted() override;
    void OnDestroyed() override;

    void GiveChange(const ChangeMoneySO* moneySO);

private:
    void FlyToPlacePoint(ChangeMoneyObject& money);
    void DestroyMoney();
    void Detach();

    Handle<GameObject> changeSpawnPoint;
    Handle<GameObject> changePlacePoint;
    float flyDuration;
    float yOffset = 0.0f;
    float yOffsetSetep;
    float maxSideOffset;
    bool attached = false;
};

}  // namespace aisle
