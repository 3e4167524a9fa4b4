#pragma once

#include <functional>
#include <memory>

#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class TweenSystem;

// How a tween's progress is shaped over its time: linear by default; out-quad starts fast and
// settles, which suits something landing in a bag or a tray.
enum class Ease { Linear, OutQuad, InOutQuad };

// Progress shaped by an ease: 0 at 0 and 1 at 1 for every ease.
float ApplyEase(Ease ease, float progress);

// One timed movement of an object: a scanned product flying from the belt into the bag, change
// sliding into the tray, the player being walked behind the register. The static calls start one
// and give back this handle, which only watches it: dropping the handle leaves the tween running.
//
// The rules, which TweenSystem plays in its part of the frame:
//  - Time is the scene's scaled time. A tween starts from the pose its object has at its first
//    step, in the frame after the call, and its last step sets the target exactly; then its
//    callback runs, once. A tween of no length jumps at its first step.
//  - An object has at most one tween of each kind: moving (world or local), turning (world or
//    local) and scaling. A new one replaces a running one of its kind, which ends where it is
//    without its callback; tweens of other kinds carry on.
//  - A tween ends silently, with no callback, once its object is asked to be destroyed, and when
//    it is killed. A callback may destroy the object or start another tween on it.
class Tween {
public:
    // World position.
    static Tween MoveTo(GameObject& object, const Vector3& position, float seconds,
                        std::function<void()> onComplete = {});
    static Tween LocalMoveTo(GameObject& object, const Vector3& localPosition, float seconds,
                             std::function<void()> onComplete = {});
    // World rotation given as Euler degrees, reached the shortest way round: from 350 to 10
    // degrees of yaw is a turn of 20 degrees.
    static Tween RotateTo(GameObject& object, const Vector3& eulerDegrees, float seconds,
                          std::function<void()> onComplete = {});
    static Tween LocalRotateTo(GameObject& object, const Vector3& localEulerDegrees, float seconds,
                               std::function<void()> onComplete = {});
    static Tween ScaleTo(GameObject& object, const Vector3& localScale, float seconds,
                         std::function<void()> onComplete = {});

    // A handle to no tween.
    Tween() = default;

    // Until the tween has reached its target, been killed or replaced, or its object is going.
    bool IsPlaying() const;
    // Stops the tween where its object is now, without its callback. Harmless once it has ended.
    void Kill();
    // Takes effect from the tween's next step.
    Tween& SetEase(Ease ease);

private:
    friend class TweenSystem;
    // What a tween drives; an object has at most one tween of each at a time.
    enum class Channel { Position, Rotation, Scale };
    struct Motion;

    static Tween Start(GameObject& object, Channel channel, bool local, const Vector3& vector,
                       const Quaternion& rotation, float seconds, std::function<void()> onComplete);

    explicit Tween(std::weak_ptr<Motion> motion) : motion(std::move(motion)) {}

    std::weak_ptr<Motion> motion;
};

}  // namespace aisle
