/*
 * Checks a clip's format as it is made and works out its length.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>

namespace aisle {

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : name(std::move(name)),
      sampleRate(sampleRate),
      channels(channels),
      samples(std::move(samples)) {
    assert(sampleRate > 0);
    assert(channels == 1 || channels == 2);
    // Reads the member through this, as the parameter of the same name has been moved from.
    assert(this->samples.size() % static_cast<std::size_t>(channels) == 0);
}

// Counts frames, not samples: 88200 stereo samples at 44100 Hz are 44100 frames, so one second.
float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(FrameCount()) / sampleRate);
}

}  // namespace aisle
