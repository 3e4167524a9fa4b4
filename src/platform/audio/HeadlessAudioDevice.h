#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"

namespace aisle {

class Clock;

// The silent device: it opens nothing and keeps each voice's state, clip and position as a sound
// device would, advanced by the scene's scaled game time (times the pitch), so that tests and
// headless runs see a one-shot end when its clip has played through.
class HeadlessAudioDevice : public AudioDevice {
public:
    explicit HeadlessAudioDevice(const Clock& clock);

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
    bool IsAudible() const override { return false; }

    // Marks the one-shots that ended as stopped.
    void LateFrame() override;

    std::size_t VoiceCount() const { return voices.size(); }

private:
    // A playing voice's position is `position` at clock time `since`, moving on at its pitch; so it
    // can be read at any moment of the frame without being stepped.
    struct Record {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        VoiceState state = VoiceState::Stopped;
        double position = 0.0;
        double since = 0.0;
    };

    Record* Find(Voice voice);
    const Record* Find(Voice voice) const;
    // Where a playing voice is now, and whether a one-shot has ended.
    double PositionNow(const Record& record, bool& ended) const;
    // Takes the position so far as the new starting point, before the rate or state changes.
    void Rebase(Record& record) const;

    const Clock& clock;  // the scene's; the scene outlives its services
    std::unordered_map<Voice, Record> voices;
    Voice nextVoice = 1;
};

}  // namespace aisle
