/*
 * Plays one clip at a time through a voice on the scene's AudioDevice. The source keeps its own
 * settings, and opens a voice only at the first Play that succeeds; from then on each setter also
 * sends the settings to the device. The other calls go through VoiceDevice, which answers nullptr
 * unless the voice belongs to the device the scene uses now, so before the first Play they have no
 * effect on any sound. The voice is given back on destruction.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

float ClampVolume(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// NaN falls back to normal pitch, where a NaN volume falls back to silence.
float ClampPitch(float value) {
    return std::isnan(value)
               ? 1.0f
               : std::clamp(value, AudioSource::kMinimumPitch, AudioSource::kMaximumPitch);
}

}  // namespace

// Puts the given settings through the same limits as the setters, so the stored values are in
// range from the start.
AudioSource::AudioSource(Settings given) : settings(std::move(given)) {
    settings.volume = ClampVolume(settings.volume);
    settings.pitch = ClampPitch(settings.pitch);
}

AudioSource::~AudioSource() {
    // A source that never heard OnDestroyed (it was never created) still gives its voice back.
    ReleaseVoice();
}

// Setting the clip it already has leaves the sound playing. A different one stops the voice first,
// which would otherwise go on with the old clip; the new one waits for Play.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == settings.clip) {
        return;
    }
    Stop();
    settings.clip = std::move(clip);
}

void AudioSource::SetVolume(float value) {
    settings.volume = ClampVolume(value);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    settings.pitch = ClampPitch(value);
    ApplySettings();
}

void AudioSource::SetLoop(bool value) {
    settings.loop = value;
    ApplySettings();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group) {
    settings.outputAudioMixerGroup = std::move(group);
    ApplySettings();
}

float AudioSource::Gain() const {
    return CurrentVoiceSettings().Gain();
}

// Refuses, with a warning, while inactive or without a clip. Otherwise it reuses the source's
// voice, so a second Play restarts the sound and does not layer another over it.
void AudioSource::Play() {
    Scene& scene = GetScene();
    if (!IsActiveAndEnabled()) {
        // The key carries the owner's name, so sources whose owners share a name share one
        // warning.
        scene.WarnOnce(
            "AudioSource.inactive/" + Owner().Name(),
            fmt::format("The sound of \"{}\" cannot play: it is inactive", Owner().Name()));
        return;
    }
    if (!settings.clip) {
        scene.WarnOnce(
            "AudioSource.noClip/" + Owner().Name(),
            fmt::format("The sound of \"{}\" cannot play: it has no clip", Owner().Name()));
        return;
    }
    AudioDevice* target = VoiceDevice();
    if (target == nullptr) {
        // A voice on a device the scene no longer uses is given back to it.
        if (auto old = device.lock(); old && voice != AudioDevice::kNoVoice) {
            old->CloseVoice(voice);
        }
        target = &scene.Service<AudioDevice>();
        // The voice and its device are stored together, as a voice number means something only to
        // the device that opened it.
        voice = target->OpenVoice();
        device = target->weak_from_this();
    }
    target->Play(voice, settings.clip, CurrentVoiceSettings());
}

void AudioSource::Stop() {
    if (AudioDevice* target = VoiceDevice()) {
        target->Stop(voice);
    }
}

void AudioSource::Pause() {
    if (AudioDevice* target = VoiceDevice()) {
        target->Pause(voice);
    }
}

void AudioSource::UnPause() {
    if (AudioDevice* target = VoiceDevice()) {
        target->Resume(voice);
    }
}

bool AudioSource::IsPlaying() const {
    AudioDevice* target = VoiceDevice();
    return target != nullptr && target->State(voice) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const {
    AudioDevice* target = VoiceDevice();
    return target != nullptr && target->State(voice) == VoiceState::Paused;
}

float AudioSource::Time() const {
    AudioDevice* target = VoiceDevice();
    return target != nullptr ? target->Position(voice) : 0.0f;
}

// Reaches only an existing voice: a time set before the first Play is not remembered, and Play
// starts from the beginning anyway.
void AudioSource::SetTime(float seconds) {
    if (AudioDevice* target = VoiceDevice()) {
        target->Seek(voice, std::isnan(seconds) ? 0.0f : seconds);
    }
}

void AudioSource::OnActivated() {
    if (settings.playOnAwake) {
        Play();
    }
}

// Stops and does not pause, so activating again starts the clip over if playOnAwake is set and
// otherwise stays silent.
void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::OnDestroyed() {
    ReleaseVoice();
}

// The device is held weakly and compared with the scene's current one. If the scene has switched
// devices, the old voice number is not used on the new device, and the source reads as stopped
// until Play opens a fresh voice.
AudioDevice* AudioSource::VoiceDevice() const {
    if (voice == AudioDevice::kNoVoice) {
        return nullptr;
    }
    AudioDevice* current = GetScene().FindService<AudioDevice>();
    auto owning = device.lock();
    return owning && owning.get() == current ? current : nullptr;
}

VoiceSettings AudioSource::CurrentVoiceSettings() const {
    return {settings.volume, settings.pitch, settings.loop, settings.outputAudioMixerGroup};
}

// Goes to the device that opened the voice and not through VoiceDevice, so it needs no scene and
// also reaches a device the scene has since replaced. Resetting both fields makes a second call
// harmless, as when the destructor follows OnDestroyed.
void AudioSource::ReleaseVoice() {
    if (auto owning = device.lock(); owning && voice != AudioDevice::kNoVoice) {
        owning->CloseVoice(voice);
    }
    voice = AudioDevice::kNoVoice;
    device.reset();
}

// Without a usable voice there is nothing to send; the stored settings go along with the next
// Play.
void AudioSource::ApplySettings() {
    if (AudioDevice* target = VoiceDevice()) {
        target->Apply(voice, CurrentVoiceSettings());
    }
}

}  // namespace aisle
