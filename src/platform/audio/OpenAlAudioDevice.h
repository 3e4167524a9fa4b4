#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace aisle {

// The speakers, through OpenAL Soft: one OpenAL source per voice, made when the voice first plays,
// and one buffer per clip, shared by every voice that plays it. Voices are not placed in the world
// (they play relative to the listener, at its position), as the game's sounds belong to the player.
// Sounds play in real time whatever the game's time scale (the headless device follows scaled
// time, as the tests need): a game that stops time and wants silence pauses its sources.
class OpenAlAudioDevice : public AudioDevice {
public:
    // The default output device. On a machine without one it logs one warning and gives the
    // headless device instead, so the game plays on in silence. OpenAL's own log stays quiet
    // unless ALSOFT_LOGLEVEL asks otherwise.
    static std::shared_ptr<AudioDevice> Create(Scene& scene);

    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    Voice OpenVoice() override;
    void CloseVoice(Voice voice) override;
    void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
              const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Seek(Voice voice, float seconds) override;
    void Apply(Voice voice, const VoiceSettings& settings) override;
    VoiceState State(Voice voice) const override;
    float Position(Voice voice) const override;
    bool IsAudible() const override { return true; }

    // Follows the mixer: a group's volume may change while its sounds play.
    void LateFrame() override;

private:
    struct Backend;
    explicit OpenAlAudioDevice(std::unique_ptr<Backend> backend);

    std::unique_ptr<Backend> backend;
};

}  // namespace aisle
