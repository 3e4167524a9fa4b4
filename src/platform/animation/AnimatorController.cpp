/*
 * Turns named states into local positions and rotations on a rig's parts. Play and CrossFade
 * choose the playheads, OnUpdate advances them, and both routes end in Apply, which evaluates the
 * clips, binds newly named parts, blends and writes the result. The entries of bindings and
 * applied share one index, and applied remembers the last written pose so that an interrupted fade
 * can start from it. While fading, the source is either the previous state's clip or the frozen
 * pose, and an empty previous playhead selects the latter.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {

namespace {

// Frame times are floats: without a little slack, ten frames of 0.1 s fall short of a second and
// a clip or a fade would take one frame more than asked.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

bool AnimatorController::AddState(std::string name, PoseClip clip, bool loop) {
    if (FindState(name) != kNone) {
        Log::Warning(
            "AnimatorController on \"{}\" already has a state \"{}\"; the second is left out",
            Owner().Name(), name);
        return false;
    }
    clips.push_back(std::move(clip));
    // The clip was pushed first, so size() - 1 is its own index: with two clips already held, the
    // third gets 2.
    states.push_back(State{std::move(name), clips.size() - 1, loop});
    return true;
}

void AnimatorController::AddTrigger(std::string trigger, std::string state,
                                    float normalizedFadeLength) {
    triggers[std::move(trigger)] = Trigger{std::move(state), normalizedFadeLength};
}

void AnimatorController::SetTrigger(std::string_view trigger) {
    const auto bound = triggers.find(trigger);
    if (bound == triggers.end()) {
        GetScene().WarnOnce(
            "AnimatorController trigger " + Owner().Name() + "/" + std::string(trigger),
            "AnimatorController on \"" + Owner().Name() + "\" has no trigger \"" +
                std::string(trigger) + "\"");
        return;
    }
    CrossFade(bound->second.state, bound->second.normalizedFadeLength);
}

bool AnimatorController::Play(std::string_view state) {
    const std::size_t found = KnownState(state);
    if (found == kNone) {
        return false;
    }
    Enter(found);
    return true;
}

bool AnimatorController::CrossFade(std::string_view state, float normalizedFadeLength) {
    const std::size_t target = KnownState(state);
    if (target == kNone) {
        return false;
    }
    if (current.state == kNone) {
        Enter(target);
        return true;
    }
    if (target == current.state && states[target].loop) {
        return true;
    }
    // Measured on the state being left, so it must be read before current is replaced: a fade of
    // 0.25 out of a 2 s clip lasts 0.5 s. A negative fade counts as 0.
    const float seconds = std::max(0.0f, normalizedFadeLength) * ClipSeconds(current);
    if (seconds <= kEndTolerance) {
        Enter(target);
        return true;
    }
    if (fading) {
        // Fading from where the rig is now: leaving either state alone would snap the parts.
        frozen = applied;
        previous = Playhead{};
    } else {
        frozen.clear();
        previous = current;
    }
    current = Playhead{target, 0.0f};
    fading = true;
    fadeSeconds = seconds;
    fadeElapsed = 0.0f;
    // The weight is still 0 here, so this keeps the old pose on the rig while binding parts the
    // new clip names for the first time.
    Apply();
    return true;
}

const std::string& AnimatorController::CurrentState() const {
    static const std::string kNoState;
    return current.state == kNone ? kNoState : states[current.state].name;
}

const std::string& AnimatorController::PreviousState() const {
    static const std::string kNoState;
    return fading && previous.state != kNone ? states[previous.state].name : kNoState;
}

float AnimatorController::FadeWeight() const {
    // CrossFade starts a fade only when its length is above the tolerance, so the division never
    // meets 0.
    return fading ? std::clamp(fadeElapsed / fadeSeconds, 0.0f, 1.0f) : 1.0f;
}

float AnimatorController::NormalizedTime() const {
    return current.state == kNone ? 0.0f : Normalized(current);
}

bool AnimatorController::IsFinished() const {
    return current.state != kNone && Done(current);
}

bool AnimatorController::HasState(std::string_view state) const {
    return FindState(state) != kNone;
}

std::optional<float> AnimatorController::ClipLength(std::string_view clip) const {
    for (const PoseClip& candidate : clips) {
        if (candidate.name == clip) {
            return candidate.length;
        }
    }
    return std::nullopt;
}

void AnimatorController::OnStarted() {
    if (current.state == kNone && !states.empty()) {
        Enter(0);
    }
}

void AnimatorController::OnUpdate() {
    // A finished one-shot needs no more posing, but during a fade the work goes on even if its
    // clip has ended, since the weight is still changing.
    if (current.state == kNone || (!fading && Done(current))) {
        return;
    }
    const float deltaTime = GetScene().GetClock().DeltaTime();
    auto advance = [this, deltaTime](Playhead& playhead) {
        playhead.seconds += deltaTime;
        const float length = ClipSeconds(playhead);
        // In a 1 s loop, 0.95 s plus a frame of 0.1 s wraps to 0.05 s. A loop without length is
        // kept away from fmod, which would give NaN.
        if (states[playhead.state].loop && length > 0.0f && playhead.seconds >= length) {
            // Wrapped here, not only when posed, so a customer who walks all day keeps the
            // precision of the first lap.
            playhead.seconds = std::fmod(playhead.seconds, length);
        }
    };
    advance(current);
    if (fading) {
        if (previous.state != kNone) {
            advance(previous);
        }
        fadeElapsed += deltaTime;
        // The fade is dropped before Apply, so this same frame already shows the new state's pose
        // unblended.
        if (fadeElapsed >= fadeSeconds - kEndTolerance) {
            fading = false;
            previous = Playhead{};
            frozen.clear();
        }
    }
    Apply();
}

std::size_t AnimatorController::FindState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) {
            return i;
        }
    }
    return kNone;
}

std::size_t AnimatorController::KnownState(std::string_view state) {
    const std::size_t found = FindState(state);
    if (found == kNone) {
        GetScene().WarnOnce("AnimatorController state " + Owner().Name() + "/" + std::string(state),
                            "AnimatorController on \"" + Owner().Name() + "\" has no state \"" +
                                std::string(state) + "\"");
    }
    return found;
}

float AnimatorController::ClipSeconds(const Playhead& playhead) const {
    return clips[states[playhead.state].clip].length;
}

float AnimatorController::Normalized(const Playhead& playhead) const {
    const float length = ClipSeconds(playhead);
    // Within the tolerance of its end a one-shot gives exactly 1: at 0.999995 s of a 1 s clip the
    // final pose is reached, not one just short of it.
    if (length <= 0.0f || (!states[playhead.state].loop && Done(playhead))) {
        return 1.0f;
    }
    return std::clamp(playhead.seconds / length, 0.0f, 1.0f);
}

bool AnimatorController::Done(const Playhead& playhead) const {
    return !states[playhead.state].loop &&
           playhead.seconds >= ClipSeconds(playhead) - kEndTolerance;
}

void AnimatorController::Enter(std::size_t state) {
    current = Playhead{state, 0.0f};
    previous = Playhead{};
    fading = false;
    frozen.clear();
    Apply();
}

void AnimatorController::Evaluate(const Playhead& playhead, AnimationPose& pose) const {
    // The pose objects are reused, so values left by another clip or an earlier frame must go
    // first.
    pose.Clear();
    const PoseClip& clip = clips[states[playhead.state].clip];
    if (clip.pose) {
        clip.pose(Owner(), Normalized(playhead), pose);
    }
}

// Has to run before Apply writes to the parts, because a part's rest pose is read from its
// transform at this moment. Paths already bound are skipped, so the rest pose is captured once and
// never taken from an animated pose.
void AnimatorController::Bind(const AnimationPose& pose) {
    for (const AnimationPose::Part& part : pose.Parts()) {
        const bool bound = std::any_of(bindings.begin(), bindings.end(),
                                       [&part](const Binding& b) { return b.path == part.path; });
        if (bound) {
            continue;
        }
        Binding binding{part.path, nullptr, PartPose{}};
        if (GameObject* found = Owner().Find(part.path)) {
            binding.part = Handle<GameObject>(found);
            binding.rest = PartPose{found->LocalPosition(), found->LocalRotation()};
        } else {
            GetScene().WarnOnce("AnimatorController part " + Owner().Name() + "/" + part.path,
                                "AnimatorController on \"" + Owner().Name() + "\" has no part \"" +
                                    part.path + "\"; its clips leave it out");
        }
        applied.push_back(binding.rest);
        // A path that was not found is stored too, with an empty handle, so later frames do not
        // search for it again.
        bindings.push_back(std::move(binding));
    }
}

AnimatorController::PartPose AnimatorController::Resolve(const AnimationPose& pose,
                                                         std::size_t binding) const {
    // Position and rotation fall back to rest separately: a clip that only turns a part leaves it
    // at its rest position.
    PartPose resolved = bindings[binding].rest;
    if (const AnimationPose::Part* part = pose.Find(bindings[binding].path)) {
        if (part->localPosition) {
            resolved.localPosition = *part->localPosition;
        }
        if (part->localRotation) {
            resolved.localRotation = *part->localRotation;
        }
    }
    return resolved;
}

// Both clips are bound before the loop, so it also covers parts that only one of them names; the
// other side of the blend then uses their rest pose.
void AnimatorController::Apply() {
    Evaluate(current, toPose);
    Bind(toPose);
    const bool fromState = fading && previous.state != kNone;
    if (fromState) {
        Evaluate(previous, fromPose);
        Bind(fromPose);
    }
    const float weight = FadeWeight();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        PartPose pose = Resolve(toPose, i);
        if (fading) {
            // Parts bound after the pose was frozen have no entry in it. With three frozen parts
            // and a fourth named by the new clip, index 3 starts from rest.
            const PartPose from = fromState           ? Resolve(fromPose, i)
                                  : i < frozen.size() ? frozen[i]
                                                      : bindings[i].rest;
            // At weight 0 the source is copied as it is, so the fade's first pose matches it
            // without rounding from the blend.
            if (weight <= 0.0f) {
                pose = from;
            } else {
                // At 0.1 s of a 0.4 s fade the weight is 0.25, so a coordinate going from 0 to 2
                // stands at 0.5.
                pose.localPosition = glm::mix(from.localPosition, pose.localPosition, weight);
                pose.localRotation =
                    glm::normalize(glm::slerp(from.localRotation, pose.localRotation, weight));
            }
        }
        applied[i] = pose;
        if (GameObject* part = bindings[i].part.Get()) {
            part->SetLocalPosition(pose.localPosition);
            part->SetLocalRotation(pose.localRotation);
        }
    }
}

}  // namespace aisle
