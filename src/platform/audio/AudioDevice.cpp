/*
 * Works out a voice's final loudness and supplies the headless device as a scene's default.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/core/Scene.h"

namespace aisle {

// A volume of 0.5 through a group whose chain gives 0.4 plays at 0.2.
float VoiceSettings::Gain() const {
    return group ? volume * group->EffectiveGain() : volume;
}

std::shared_ptr<AudioDevice> AudioDevice::MakeDefault(Scene& scene) {
    return std::make_shared<HeadlessAudioDevice>(scene.GetClock());
}

}  // namespace aisle
