#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationPose.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class GameObject;

// One clip of a controller: its length in seconds and the pose it gives the rig's parts at each
// normalized time from 0 (start) to 1 (end), worked out from the animated object and that time.
struct PoseClip {
    std::string name;
    float length = 0.0f;
    std::function<void(const GameObject& object, float normalizedTime, AnimationPose& pose)> pose;
};

// Drives a character's rig through named states: a customer idles, walks, takes an item, holds
// out money, looks round. Each state plays one clip, looping or once; a one-shot that has played
// out holds its last pose. CrossFade moves to another state over a share of the length of the
// state being left, posing both clips meanwhile and blending their parts (positions lerped,
// rotations turned the short way) from the old pose to the new. Triggers name the state they move
// to, so game code says what happened ("Pay") and the rig decides how it looks. Time is the
// scene's scaled time.
//
// The parts are the rig's child transforms that any clip has posed, found by path below the
// object the first time a clip names them; each keeps the local pose it had then as its rest
// pose, which it returns to under every clip that leaves it out. Nothing else should move those
// parts while the controller plays. The first state added is entered when the controller starts,
// unless another was played before.
class AnimatorController : public Component {
public:
    // False, with a warning, for a state name already taken. The clip joins the clip list.
    bool AddState(std::string name, PoseClip clip, bool loop);
    // Binds a trigger to the state it fades to; the state may be added later.
    void AddTrigger(std::string trigger, std::string state, float normalizedFadeLength = 0.0f);

    // Cross-fades to the trigger's state. An unknown trigger is warned about once and changes
    // nothing.
    void SetTrigger(std::string_view trigger);
    // Enters a state from its beginning with no fade, posing the rig at once. False, with a
    // warning once, for an unknown state.
    bool Play(std::string_view state);
    // Fades from the current pose to the state's, over normalizedFadeLength times the length of
    // the state being left (during a fade, the one being faded to); the new state plays from its
    // beginning as it fades in, the old one goes on playing as it fades out. A fade begun during a
    // fade starts from the blended pose the first had reached, so nothing jumps. A looping state
    // already current (or being faded to) goes on as it is; a one-shot plays again. A fade of no
    // time is Play; with nothing played yet, so is any fade. An unknown state is warned about once
    // and changes nothing: false.
    bool CrossFade(std::string_view state, float normalizedFadeLength);

    // The state playing or being faded to; empty before any.
    const std::string& CurrentState() const;
    // The state being faded out of; empty when not fading, or when the fade began from a blended
    // pose.
    const std::string& PreviousState() const;
    bool IsFading() const { return fading; }
    // How much of the current state's pose the rig shows: 0 as a fade begins, 1 once it is over.
    float FadeWeight() const;
    // 0 to 1 through the current state's clip; a loop wraps, a one-shot stays at 1 when done.
    float NormalizedTime() const;
    // A one-shot that has played to its end; never a loop.
    bool IsFinished() const;
    bool HasState(std::string_view state) const;

    // Every state's clip, in the order the states were added.
    const std::vector<PoseClip>& Clips() const { return clips; }
    // The length of the first clip of exactly that name (case counts); nothing when there is none.
    std::optional<float> ClipLength(std::string_view clip) const;

    void OnStarted() override;
    void OnUpdate() override;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct State {
        std::string name;
        std::size_t clip = kNone;  // into clips, which only grow
        bool loop = false;
    };
    struct Trigger {
        std::string state;
        float normalizedFadeLength = 0.0f;
    };
    // Where one state is in its clip.
    struct Playhead {
        std::size_t state = kNone;
        float seconds = 0.0f;
    };
    struct PartPose {
        Vector3 localPosition{0.0f};
        Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Binding {
        std::string path;
        Handle<GameObject> part;  // empty when the rig has no such part
        PartPose rest;
    };

    std::size_t FindState(std::string_view state) const;
    std::size_t KnownState(std::string_view state);  // warns once for an unknown one
    float ClipSeconds(const Playhead& playhead) const;
    float Normalized(const Playhead& playhead) const;
    bool Done(const Playhead& playhead) const;
    void Enter(std::size_t state);
    void Evaluate(const Playhead& playhead, AnimationPose& pose) const;
    void Bind(const AnimationPose& pose);
    PartPose Resolve(const AnimationPose& pose, std::size_t binding) const;
    void Apply();

    std::vector<PoseClip> clips;
    std::vector<State> states;
    std::map<std::string, Trigger, std::less<>> triggers;
    Playhead current;
    Playhead previous;  // kNone while fading from a blended pose
    bool fading = false;
    float fadeSeconds = 0.0f;
    float fadeElapsed = 0.0f;
    std::vector<Binding> bindings;
    std::vector<PartPose> applied;  // each binding's pose as last set
    std::vector<PartPose> frozen;   // the blended pose a fade begun during a fade starts from
    AnimationPose toPose;           // kept between frames to reuse their storage
    AnimationPose fromPose;
};

}  // namespace aisle
