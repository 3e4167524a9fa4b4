#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/Tween.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/SceneSystem.h"

namespace aisle {

class Clock;
class GameObject;
class Scene;

// The state of one tween, shared by the system that steps it and the handles that watch it.
struct Tween::Motion {
    Handle<GameObject> object;
    Channel channel = Channel::Position;
    bool local = false;
    Vector3 targetVector{0.0f};  // position or scale
    Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float seconds = 0.0f;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
    long madeInFrame = 0;
    bool begun = false;
    Vector3 startVector{0.0f};
    Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float elapsed = 0.0f;
    bool ended = false;

    bool Playing() const;
};

// Steps every tween of the scene once a frame, in its part of the systems' pass: after the
// late-update hooks and before physics syncs the colliders that moved, so rays and presses in the
// same frame find a flying product where it is drawn. Tweens step in the order they were made;
// one made during a frame, its callbacks' included, takes its first step in the next frame.
class TweenSystem : public SceneSystem {
public:
    static constexpr int kFrameOrder = system_order::kTweens;
    static std::shared_ptr<TweenSystem> MakeDefault(Scene& scene);

    explicit TweenSystem(const Clock& clock);

    // Tweens still playing.
    std::size_t Count() const;

    void LateFrame() override;

private:
    friend class Tween;

    // Ends the object's running tween of the same kind, without its callback, and adds this one.
    Tween Start(Tween::Motion motion);
    // One step; true when it was the last.
    bool Step(Tween::Motion& motion, GameObject& object, float deltaTime) const;

    const Clock& clock;  // the scene's; the scene outlives its services
    std::vector<std::shared_ptr<Tween::Motion>> motions;
};

}  // namespace aisle
