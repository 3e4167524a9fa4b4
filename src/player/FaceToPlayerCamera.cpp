/*
 * Copies the player camera's whole rotation, roll included, onto its owner in the late update.
 */
#include "player/FaceToPlayerCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "player/Player.h"

namespace aisle {

void FaceToPlayerCamera::OnLateUpdate() {
    const Player* player = Player::Instance(GetScene());
    const Camera* camera = player != nullptr ? player->PlayerCamera() : nullptr;
    if (camera == nullptr) {
        // Only a player without a camera warns here; with no player the sign just keeps its last
        // rotation.
        if (player != nullptr) {
            GetScene().WarnOnce("face-camera-without-camera",
                                "The player has no camera: signs that face it stay as they are");
        }
        return;
    }
    Owner().SetRotation(camera->Owner().Rotation());
}

}  // namespace aisle
