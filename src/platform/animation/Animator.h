#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace aisle {

// One animation an animator can play: its length in seconds and how it poses the object at each
// normalized time from 0 (start) to 1 (end).
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    std::function<void(GameObject&, float)> apply;
};

// Plays short procedural animations on its object: a panel sliding in, a drawer opening. Clips
// are named; triggers name the clip they start, so game code says what happened ("Open") and the
// object's setup decides how it looks. Time is the scene's scaled time, so a paused game pauses
// its animations. A clip here may pose anything (a door's hinge, a label's colour) and nothing is
// blended; a character's rig, with states that cross-fade, has AnimatorController.
class Animator : public Component {
public:
    // Adds a clip, or replaces the one of that name.
    void AddClip(std::string name, float length, std::function<void(GameObject&, float)> apply);
    // Binds a trigger to the clip it starts; the clip may be added later.
    void AddTrigger(std::string trigger, std::string clip);

    // Starts the trigger's clip from its beginning, restarting it when it is already playing. An
    // unknown trigger, or one bound to a missing clip, is warned about once and changes nothing.
    void SetTrigger(std::string_view trigger);
    // Starts a clip from its beginning and poses the object at time 0 at once, so no frame shows
    // the old pose; a clip of no length poses the end and is done. False, with a warning, for an
    // unknown clip.
    bool Play(std::string_view clip);
    // Leaves the object as it is posed now.
    void Stop() { playing = false; }

    bool IsPlaying() const { return playing; }
    // The clip playing or last played; empty before any.
    const std::string& CurrentClip() const;
    // 0 to 1 through the current clip; 1 once it has finished.
    float NormalizedTime() const { return normalizedTime; }

    const std::vector<AnimationClip>& Clips() const { return clips; }
    bool HasClip(std::string_view clip) const { return FindClip(clip) != kNoClip; }
    // In seconds; 0 for an unknown clip.
    float GetClipLength(std::string_view clip) const;
    // How many times the trigger was set, known or not.
    int TriggerCount(std::string_view trigger) const;

    void OnUpdate() override;

private:
    static constexpr std::size_t kNoClip = static_cast<std::size_t>(-1);

    std::size_t FindClip(std::string_view clip) const;

    std::vector<AnimationClip> clips;
    std::map<std::string, std::string, std::less<>> triggers;
    std::map<std::string, int, std::less<>> triggerCounts;
    std::size_t current = kNoClip;  // an index into clips, which only grow or replace in place
    float normalizedTime = 0.0f;
    bool playing = false;
};

}  // namespace aisle
