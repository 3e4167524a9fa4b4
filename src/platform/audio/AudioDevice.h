#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/SceneSystem.h"

namespace aisle {

class AudioClip;
class AudioMixerGroup;
class Scene;

enum class VoiceState : std::uint8_t { Stopped, Playing, Paused };

// How a voice sounds; the source that owns it sends these whenever one changes.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::shared_ptr<const AudioMixerGroup> group;  // none: straight to the output

    // The loudness it plays at: its volume through its group's chain.
    float Gain() const;
};

// Where the game's sounds go: the speakers (OpenAlAudioDevice) or nowhere, with the same state
// kept (HeadlessAudioDevice, the default, which tests and --headless use). AudioSource is the only
// caller; game code plays sounds through sources.
//
// A voice is one source's channel on the device: stopped, playing one clip, or paused. A one-shot
// voice stops by itself when its clip ends; a looping one plays on. Positions are seconds into the
// clip. Calls with a voice that was closed, or never opened, do nothing.
class AudioDevice : public SceneSystem, public std::enable_shared_from_this<AudioDevice> {
public:
    static constexpr int kFrameOrder = system_order::kAudio;
    using Voice = std::uint32_t;  // 0 is no voice
    static constexpr Voice kNoVoice = 0;

    // The headless device, timed by the scene's clock.
    static std::shared_ptr<AudioDevice> MakeDefault(Scene& scene);

    virtual Voice OpenVoice() = 0;
    virtual void CloseVoice(Voice voice) = 0;

    // Plays the clip from its beginning, whatever the voice was doing.
    virtual void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
                      const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    // Pause acts only on a playing voice, Resume only on a paused one.
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    // Moves a playing or paused voice within its clip.
    virtual void Seek(Voice voice, float seconds) = 0;
    virtual void Apply(Voice voice, const VoiceSettings& settings) = 0;

    virtual VoiceState State(Voice voice) const = 0;
    // 0 when stopped.
    virtual float Position(Voice voice) const = 0;
    // False for a device that keeps the state but makes no sound.
    virtual bool IsAudible() const = 0;
};

}  // namespace aisle
