#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Camera;

// The second way into an object's interaction: a touch that begins on an object marked
// touchable runs its Interact directly, even while the player's own pointer is off (serving at
// the register, where products and money are tapped).
class TouchController : public Component {
public:
    explicit TouchController(Handle<Camera> camera = {}) : currentCamera(camera) {}

    // Raised in each frame a touch begins, after the object it began on (if any) was used: the
    // developer's debug line shows it.
    CallbackList<> OnTouch;

    void SetCamera(Camera& camera) { currentCamera = Handle<Camera>(camera); }

    void OnUpdate() override;

private:
    Handle<Camera> currentCamera;
};

}  // namespace aisle
