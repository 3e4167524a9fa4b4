#pragma once

#include "platform/core/Component.h"

namespace aisle {

// Keeps a sign or a label square to the player's view: every frame its object takes the player
// camera's orientation (not a turn toward the camera's position), so it reads straight on from
// wherever the player looks.
class FaceToPlayerCamera : public Component {
public:
    // After the first-person character, which writes the camera's pitch in its late update: the
    // sign follows this frame's view, not the last one's.
    static constexpr int kFrameOrder = 200;

    void OnLateUpdate() override;
};

}  // namespace aisle
