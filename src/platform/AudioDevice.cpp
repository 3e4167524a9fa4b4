/*
 * Scales a voice's volume by its mixer group's effective gain, if it has a group, and makes the
 * headless device a scene's default.
 */
#include "platform/AudioDevice.h"

#include "platform/AudioMixerGroup.h"
#include "platform/HeadlessAudioDevice.h"
#include "platform/Scene.h"

namespace aisle {

float VoiceSettings::Gain() const {
    return group ? volume * group->EffectiveGain() : volume;
}

std::shared_ptr<AudioDevice> AudioDevice::MakeDefault(Scene& scene) {
    return std::make_shared<HeadlessAudioDevice>(scene.GetClock());
}

}  // namespace aisle
