/*
 * Runs one clip at a time by handing its callback a normalized time. SetTrigger looks up a clip
 * name and goes through Play, which resets the time and poses at once; OnUpdate then advances the
 * time until it reaches 1. The index of the current clip outlives the end of playback, so the last
 * clip can still be named.
 */
#include "platform/animation/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {

void Animator::AddClip(std::string name, float length,
                       std::function<void(GameObject&, float)> apply) {
    AnimationClip clip{std::move(name), length, std::move(apply)};
    if (const std::size_t found = FindClip(clip.name); found != kNoClip) {
        // Replaced in place, so the index held in current still refers to the clip of the same
        // name.
        clips[found] = std::move(clip);
    } else {
        clips.push_back(std::move(clip));
    }
}

void Animator::AddTrigger(std::string trigger, std::string clip) {
    triggers[std::move(trigger)] = std::move(clip);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (auto it = triggerCounts.find(trigger); it != triggerCounts.end()) {
        ++it->second;
    } else {
        triggerCounts.emplace(std::string(trigger), 1);
    }
    const auto bound = triggers.find(trigger);
    if (bound == triggers.end()) {
        GetScene().WarnOnce("Animator trigger " + Owner().Name() + "/" + std::string(trigger),
                            "Animator on \"" + Owner().Name() + "\" has no trigger \"" +
                                std::string(trigger) + "\"");
        return;
    }
    Play(bound->second);
}

bool Animator::Play(std::string_view clip) {
    const std::size_t found = FindClip(clip);
    if (found == kNoClip) {
        GetScene().WarnOnce(
            "Animator clip " + Owner().Name() + "/" + std::string(clip),
            "Animator on \"" + Owner().Name() + "\" has no clip \"" + std::string(clip) + "\"");
        return false;
    }
    current = found;
    const AnimationClip& chosen = clips[current];
    // A clip without length starts at 1 and so never counts as playing, which keeps OnUpdate from
    // dividing by its length.
    normalizedTime = chosen.length > 0.0f ? 0.0f : 1.0f;
    playing = normalizedTime < 1.0f;
    if (chosen.apply) {
        chosen.apply(Owner(), normalizedTime);
    }
    return true;
}

const std::string& Animator::CurrentClip() const {
    static const std::string kNone;
    return current == kNoClip ? kNone : clips[current].name;
}

float Animator::GetClipLength(std::string_view clip) const {
    const std::size_t found = FindClip(clip);
    return found == kNoClip ? 0.0f : clips[found].length;
}

int Animator::TriggerCount(std::string_view trigger) const {
    const auto it = triggerCounts.find(trigger);
    return it == triggerCounts.end() ? 0 : it->second;
}

void Animator::OnUpdate() {
    if (!playing) {
        return;
    }
    const AnimationClip& clip = clips[current];
    // A frame of 0.1 s in a clip of 0.5 s adds 0.2.
    normalizedTime += GetScene().GetClock().DeltaTime() / clip.length;
    if (normalizedTime >= 1.0f) {
        // Clamped before the callback runs, so the last pose is exactly the one at 1 however long
        // the frame was.
        normalizedTime = 1.0f;
        playing = false;
    }
    if (clip.apply) {
        clip.apply(Owner(), normalizedTime);
    }
}

std::size_t Animator::FindClip(std::string_view clip) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == clip) {
            return i;
        }
    }
    return kNoClip;
}

}  // namespace aisle
