#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace aisle {

class AudioClip;
class AudioMixerGroup;

// Plays one clip at a time on the scene's audio device: the register's beep, the door bell, the
// store's music. Sounds are not placed in the world: every source sounds as if at the player's
// ear. Deactivating or destroying its object stops it.
class AudioSource : public Component {
public:
    static constexpr float kMinimumPitch = 0.01f;
    static constexpr float kMaximumPitch = 3.0f;

    struct Settings {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;  // 0..1
        float pitch = 1.0f;   // playback rate: 2 plays twice as fast and an octave up
        bool loop = false;
        // Plays each time the source becomes active, from its creation on.
        bool playOnAwake = false;
        std::shared_ptr<const AudioMixerGroup> outputAudioMixerGroup;  // none: straight out
    };

    AudioSource() = default;
    explicit AudioSource(Settings settings);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return settings.clip; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return settings.volume; }
    void SetVolume(float value);
    float Pitch() const { return settings.pitch; }
    void SetPitch(float value);
    bool Loop() const { return settings.loop; }
    void SetLoop(bool value);
    bool PlayOnAwake() const { return settings.playOnAwake; }
    void SetPlayOnAwake(bool value) { settings.playOnAwake = value; }
    const std::shared_ptr<const AudioMixerGroup>& OutputAudioMixerGroup() const {
        return settings.outputAudioMixerGroup;
    }
    void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group);
    // The loudness it plays at: its volume through its group's chain.
    float Gain() const;

    // Plays the clip from the beginning, also when it is playing or paused. Refused, with a
    // warning, without a clip or while the source is inactive.
    void Play();
    // Stops and rewinds.
    void Stop();
    // Pause acts only on a playing source, UnPause only on a paused one.
    void Pause();
    void UnPause();
    // False while paused, and once a one-shot has played to its end.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip; 0 when stopped.
    float Time() const;
    // Moves a playing or paused source within its clip; a stopped one plays from the beginning.
    void SetTime(float seconds);

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    // The device this source's voice is on, when it has one on the scene's current device.
    AudioDevice* VoiceDevice() const;
    VoiceSettings CurrentVoiceSettings() const;
    void ApplySettings();
    void ReleaseVoice();

    Settings settings;
    std::weak_ptr<AudioDevice> device;  // the one `voice` belongs to
    AudioDevice::Voice voice = AudioDevice::kNoVoice;
};

}  // namespace aisle
