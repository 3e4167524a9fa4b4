#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Camera;
struct Touch;

// The second way into an object's interaction: a touch that begins on an object marked
// touchable runs its Interact directly, even while the player's own pointer is off (serving at
// the register, where products and money are tapped).
class TouchController : public Component {
public:
    explicit TouchController(Handle<Camera> camera = {}) : currentCamera(camera) {}

    void SetCamera(Camera& camera) { currentCamera = Handle<Camera>(camera); }

    void OnUpdate() override;

private:
    // Whether the first touch went down in this frame. A quick tap goes down and up between two
    // frames and reaches us already ended; it began now if its finger was not on the screen in
    // the frame before. Without a look at that frame (the first one, or after a pause) an ended
    // finger might have been held all along, so it is no tap.
    bool BeganThisFrame(const Touch& touch) const;

    Handle<Camera> currentCamera;
    std::vector<int> fingersLastFrame;
    long lastFrame = -1;  // the clock's frame count when the fingers above were on the screen
};

}  // namespace aisle
