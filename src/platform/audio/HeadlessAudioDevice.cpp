/*
 * Simulates playback by arithmetic on the scene clock. Each voice stores a state, a position and
 * the clock time at which that position held; while it plays, its current position is worked out
 * from these on demand. Changes of pause or settings first fold the elapsed time into the stored
 * position. The end of a one-shot is noticed on reading, so the stored state may still say playing
 * until LateFrame or a rebase writes the stop down.
 */
#include "platform/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Clock.h"

namespace aisle {
namespace {

// Game time is summed from float frame times, so five frames of 0.02 s fall a hair short of 0.1 s;
// without this a clip of exactly that length would play one frame too long.
constexpr double kEndTolerance = 1e-5;

}  // namespace

HeadlessAudioDevice::HeadlessAudioDevice(const Clock& clock) : clock(clock) {}

AudioDevice::Voice HeadlessAudioDevice::OpenVoice() {
    const Voice voice = nextVoice++;
    voices.emplace(voice, Record{});
    return voice;
}

void HeadlessAudioDevice::CloseVoice(Voice voice) {
    voices.erase(voice);
}

// Replacing the whole record drops the old position, so playing again restarts from 0. A null clip
// leaves the voice stopped, which keeps the rule that a playing or paused record has a clip for
// PositionNow and Seek to read.
void HeadlessAudioDevice::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
                               const VoiceSettings& settings) {
    Record* record = Find(voice);
    if (record == nullptr) {
        return;
    }
    *record =
        Record{clip, settings, clip ? VoiceState::Playing : VoiceState::Stopped, 0.0, clock.Time()};
}

void HeadlessAudioDevice::Stop(Voice voice) {
    if (Record* record = Find(voice)) {
        record->state = VoiceState::Stopped;
        record->position = 0.0;
    }
}

void HeadlessAudioDevice::Pause(Voice voice) {
    Record* record = Find(voice);
    if (record == nullptr || State(voice) != VoiceState::Playing) {
        return;
    }
    Rebase(*record);
    // Rebase stops a one-shot that has reached its end, and that must not be overwritten with
    // Paused.
    if (record->state == VoiceState::Playing) {
        record->state = VoiceState::Paused;
    }
}

void HeadlessAudioDevice::Resume(Voice voice) {
    Record* record = Find(voice);
    if (record == nullptr || record->state != VoiceState::Paused) {
        return;
    }
    record->state = VoiceState::Playing;
    // The paused stretch must not count: paused at 0.4 s and resumed 10 s later, the voice goes on
    // from 0.4 s.
    record->since = clock.Time();
}

void HeadlessAudioDevice::Seek(Voice voice, float seconds) {
    Record* record = Find(voice);
    const VoiceState state = State(voice);
    if (record == nullptr || state == VoiceState::Stopped) {
        return;
    }
    record->state = state;
    // A seek past the length lands on the end, where a playing one-shot reads as stopped and a
    // looping one wraps to 0.
    record->position =
        std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(record->clip->Length()));
    record->since = clock.Time();
}

void HeadlessAudioDevice::Apply(Voice voice, const VoiceSettings& settings) {
    if (Record* record = Find(voice)) {
        // The time played so far went at the old pitch.
        if (record->state == VoiceState::Playing) {
            // After 1 s at pitch 1, a change to pitch 2 goes on from 1 s; without the rebase it
            // would jump to 2 s.
            Rebase(*record);
        }
        record->settings = settings;
    }
}

VoiceState HeadlessAudioDevice::State(Voice voice) const {
    const Record* record = Find(voice);
    if (record == nullptr) {
        return VoiceState::Stopped;
    }
    if (record->state == VoiceState::Playing) {
        bool ended = false;
        PositionNow(*record, ended);
        return ended ? VoiceState::Stopped : VoiceState::Playing;
    }
    return record->state;
}

float HeadlessAudioDevice::Position(Voice voice) const {
    const Record* record = Find(voice);
    if (record == nullptr) {
        return 0.0f;
    }
    switch (record->state) {
        case VoiceState::Playing: {
            bool ended = false;
            const double position = PositionNow(*record, ended);
            return ended ? 0.0f : static_cast<float>(position);
        }
        case VoiceState::Paused:
            return static_cast<float>(record->position);
        case VoiceState::Stopped:
            break;
    }
    return 0.0f;
}

void HeadlessAudioDevice::LateFrame() {
    for (auto& [voice, record] : voices) {
        // Writes down an end that State has so far only derived; State and Position answer the
        // same before and after.
        if (record.state == VoiceState::Playing && State(voice) == VoiceState::Stopped) {
            record.state = VoiceState::Stopped;
            record.position = 0.0;
        }
    }
}

HeadlessAudioDevice::Record* HeadlessAudioDevice::Find(Voice voice) {
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

const HeadlessAudioDevice::Record* HeadlessAudioDevice::Find(Voice voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

// The record must have a clip. From position 0.5, 2 s at pitch 1.5 lead to 3.5: in a 3 s clip a
// loop is then at 0.5, while a one-shot has ended and is held at 3.
double HeadlessAudioDevice::PositionNow(const Record& record, bool& ended) const {
    const double length = record.clip->Length();
    const double position = record.position + (clock.Time() - record.since) * record.settings.pitch;
    if (record.settings.loop) {
        ended = false;
        // fmod by zero gives NaN, so a looping clip without length stays at 0.
        return length > 0.0 ? std::fmod(position, length) : 0.0;
    }
    ended = position >= length - kEndTolerance;
    return std::min(position, length);
}

void HeadlessAudioDevice::Rebase(Record& record) const {
    bool ended = false;
    record.position = PositionNow(record, ended);
    record.since = clock.Time();
    if (ended) {
        record.state = VoiceState::Stopped;
        record.position = 0.0;
    }
}

}  // namespace aisle
