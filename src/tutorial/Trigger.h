#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Collider;

// A zone the tutorial watches, such as the floor in front of the computer: it says when anything
// comes into its trigger volume, and only while it is shown. Whatever is already inside when it
// is shown counts as coming in, once, so a player waiting in the zone is not kept waiting.
class Trigger : public Component {
public:
    CallbackList<> OnEnter;

    void Show();
    void Hide();

    void OnActivated() override;
    void OnDeactivated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnPhysicsStep() override;

private:
    void Enter();
    // The characters and bodies in the volume now; standing walls and floors do not count.
    std::vector<Handle<Collider>> MovingInside() const;

    // Shown, and nothing has entered since: what stands inside is looked for at the next step.
    bool lookInside = false;
    // Counted as inside when the zone was shown; should the physics also report them coming in
    // at that step, they are not counted twice.
    std::vector<Handle<Collider>> countedInside;
};

}  // namespace aisle
