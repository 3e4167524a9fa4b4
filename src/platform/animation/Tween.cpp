/*
 * Turns a request to move, turn or scale an object into a Motion and hands it to the TweenSystem
 * of the object's scene, which does the stepping. The public starters differ only in the channel,
 * space and target they pass to Start. The handle that comes back holds a weak pointer to the
 * Motion, and IsPlaying, Kill and SetEase lock it to read or change that shared state directly.
 * When the lock fails, they do nothing.
 */
#include "platform/animation/Tween.h"

#include <utility>

#include "platform/animation/TweenSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {

// Both quadratic eases are built from squares of t or of what remains, 1 - t. At 0.5, OutQuad
// gives 1 - 0.25 = 0.75. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75, and its two halves meet
// at 0.5. Clamping first keeps progress beyond either end from overshooting.
float ApplyEase(Ease ease, float progress) {
    const float t = glm::clamp(progress, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

Tween Tween::MoveTo(GameObject& object, const Vector3& position, float seconds,
                    std::function<void()> onComplete) {
    return Start(object, Channel::Position, false, position, {}, seconds, std::move(onComplete));
}

Tween Tween::LocalMoveTo(GameObject& object, const Vector3& localPosition, float seconds,
                         std::function<void()> onComplete) {
    return Start(object, Channel::Position, true, localPosition, {}, seconds,
                 std::move(onComplete));
}

Tween Tween::RotateTo(GameObject& object, const Vector3& eulerDegrees, float seconds,
                      std::function<void()> onComplete) {
    // The empty vector is just a filler: a Rotation tween is stepped from its target rotation
    // alone, as the other channels are from their vector.
    return Start(object, Channel::Rotation, false, {}, EulerDegrees(eulerDegrees), seconds,
                 std::move(onComplete));
}

Tween Tween::LocalRotateTo(GameObject& object, const Vector3& localEulerDegrees, float seconds,
                           std::function<void()> onComplete) {
    return Start(object, Channel::Rotation, true, {}, EulerDegrees(localEulerDegrees), seconds,
                 std::move(onComplete));
}

Tween Tween::ScaleTo(GameObject& object, const Vector3& localScale, float seconds,
                     std::function<void()> onComplete) {
    // Scale is stepped through the local scale whatever this flag says, so there is no world
    // variant.
    return Start(object, Channel::Scale, true, localScale, {}, seconds, std::move(onComplete));
}

bool Tween::IsPlaying() const {
    const auto shared = motion.lock();
    return shared != nullptr && shared->Playing();
}

void Tween::Kill() {
    if (const auto shared = motion.lock()) {
        // Only marks the motion; the system drops it from its list at the end of its next
        // LateFrame. Clearing the callback here releases what it captured without waiting for
        // that.
        shared->ended = true;
        shared->onComplete = nullptr;
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto shared = motion.lock()) {
        shared->ease = ease;
    }
    return *this;
}

Tween Tween::Start(GameObject& object, Channel channel, bool local, const Vector3& vector,
                   const Quaternion& rotation, float seconds, std::function<void()> onComplete) {
    Motion motion;
    motion.object = Handle<GameObject>(object);
    motion.channel = channel;
    motion.local = local;
    motion.targetVector = vector;
    motion.targetRotation = rotation;
    motion.seconds = seconds;
    motion.onComplete = std::move(onComplete);
    return object.GetScene().Service<TweenSystem>().Start(std::move(motion));
}

}  // namespace aisle
