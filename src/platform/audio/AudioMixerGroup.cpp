/*
 * Holds a bus's own volume and combines it with those of the buses above it.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace aisle {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : name(std::move(name)), parent(std::move(parent)) {}

void AudioMixerGroup::SetVolume(float value) {
    // NaN is handled apart because std::clamp would let it through.
    volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// Worked out afresh at each call, so a parent's new volume counts at once: 0.5 under a Master of
// 0.8 gives 0.4.
float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent.get()) {
        gain *= group->volume;
    }
    return gain;
}

}  // namespace aisle
