/*
 * Keeps the running motions in a list and advances them once a frame. Start marks any motion it
 * replaces as ended and appends the new one; LateFrame steps each motion that is due, runs the
 * callbacks of those that finish, and sweeps out the ended ones last. The ended flag is shared
 * with the Tween handles, so a kill, a replacement and a normal finish all leave the list by the
 * same sweep.
 */
#include "platform/animation/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {

namespace {

// Frame times are floats: without a little slack, ten frames of 0.1 s fall short of a second and
// a tween would take one frame more than asked.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

// Looks at the object as well as the flag, because LateFrame sets the flag only when it next
// reaches the motion: an object asked to be destroyed stops counting at once.
bool Tween::Motion::Playing() const {
    if (ended) {
        return false;
    }
    const GameObject* target = object.Get();
    return target != nullptr && !target->IsDestroyRequested();
}

std::shared_ptr<TweenSystem> TweenSystem::MakeDefault(Scene& scene) {
    return std::make_shared<TweenSystem>(scene.GetClock());
}

TweenSystem::TweenSystem(const Clock& clock) : clock(clock) {}

std::size_t TweenSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(
        motions.begin(), motions.end(), [](const auto& motion) { return motion->Playing(); }));
}

Tween TweenSystem::Start(Tween::Motion motion) {
    for (const auto& running : motions) {
        // The local flag is not compared, so a local move replaces a world move of the same
        // object. The replaced motion is marked and not erased, since a callback may call this
        // while LateFrame is walking the list by index.
        if (!running->ended && running->channel == motion.channel &&
            running->object == motion.object) {
            running->ended = true;
            running->onComplete = nullptr;
        }
    }
    // LateFrame skips motions stamped with the current frame, which holds back even one that a
    // callback appends during the pass.
    motion.madeInFrame = clock.FrameCount();
    auto shared = std::make_shared<Tween::Motion>(std::move(motion));
    motions.push_back(shared);
    return Tween(shared);
}

void TweenSystem::LateFrame() {
    const long frame = clock.FrameCount();
    const float deltaTime = clock.DeltaTime();
    // Indexing and a held reference: a callback may start tweens, which grows the list.
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const std::shared_ptr<Tween::Motion> motion = motions[i];
        if (motion->ended || motion->madeInFrame == frame) {
            continue;
        }
        GameObject* object = motion->object.Get();
        // Checked for each motion as its turn comes, because a callback earlier in the same pass
        // may have asked for this object to be destroyed.
        if (object == nullptr || object->IsDestroyRequested()) {
            motion->ended = true;
            motion->onComplete = nullptr;
            continue;
        }
        if (Step(*motion, *object, deltaTime)) {
            // Marked before the callback runs, so that inside it the handle already reports not
            // playing, and a new tween of the same kind does not treat this one as running.
            motion->ended = true;
            // Moved into a local so the function being run survives if its own code kills this
            // tween, which clears the motion's callback. A moved-from std::function has an
            // unspecified value, hence the explicit reset after it.
            const std::function<void()> done = std::move(motion->onComplete);
            motion->onComplete = nullptr;
            if (done) {
                done();
            }
        }
    }
    // Erasing waits until the loop is over so that the indexes stay valid, and it keeps the
    // remaining motions in order.
    std::erase_if(motions, [](const auto& motion) { return motion->ended; });
}

bool TweenSystem::Step(Tween::Motion& motion, GameObject& object, float deltaTime) const {
    // The start pose is read here and not in Start, so whatever moved the object between the call
    // and this step is taken into account.
    if (!motion.begun) {
        motion.begun = true;
        switch (motion.channel) {
            case Tween::Channel::Position:
                motion.startVector = motion.local ? object.LocalPosition() : object.Position();
                break;
            case Tween::Channel::Rotation:
                motion.startRotation = motion.local ? object.LocalRotation() : object.Rotation();
                break;
            case Tween::Channel::Scale:
                motion.startVector = object.LocalScale();
                break;
        }
    }
    motion.elapsed += deltaTime;
    // With a length of 0 this already holds at the first step, so the division below is reached
    // only with a positive length. For a one-second tween, an elapsed sum of 0.999995 counts as
    // the end.
    const bool last = motion.elapsed >= motion.seconds - kEndTolerance;
    const float t = last ? 1.0f : ApplyEase(motion.ease, motion.elapsed / motion.seconds);
    switch (motion.channel) {
        case Tween::Channel::Position: {
            // The last step takes the target itself, as mixing at 1 could leave a rounding error.
            const Vector3 at =
                last ? motion.targetVector : glm::mix(motion.startVector, motion.targetVector, t);
            if (motion.local) {
                object.SetLocalPosition(at);
            } else {
                object.SetPosition(at);
            }
            break;
        }
        case Tween::Channel::Rotation: {
            // glm's slerp turns the short way round; the last step is the target itself.
            const Quaternion at =
                last ? motion.targetRotation
                     : glm::normalize(glm::slerp(motion.startRotation, motion.targetRotation, t));
            if (motion.local) {
                object.SetLocalRotation(at);
            } else {
                object.SetRotation(at);
            }
            break;
        }
        case Tween::Channel::Scale:
            object.SetLocalScale(last ? motion.targetVector
                                      : glm::mix(motion.startVector, motion.targetVector, t));
            break;
    }
    return last;
}

}  // namespace aisle
