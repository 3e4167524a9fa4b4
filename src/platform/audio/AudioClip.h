#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace aisle {

// One sound the game can play: a bell, a beep, the store's music. Its samples are 16-bit PCM,
// interleaved when it has two channels. Clips are immutable once made and shared by every source
// that plays them; the game gets them by name from AudioClips.
class AudioClip {
public:
    // `samples` holds whole frames: its size is a multiple of `channels`. Rates from 1 Hz up and
    // one or two channels.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    // Samples per channel.
    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    // How long it plays at pitch 1, in seconds.
    float Length() const;
    const std::vector<std::int16_t>& Samples() const { return samples; }

private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples;
};

}  // namespace aisle
