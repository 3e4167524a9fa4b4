#pragma once

#include <memory>
#include <string>

#include "platform/Handle.h"

namespace aisle {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

// One named music track of the registry, with the source that plays it. Tracks loop by default.
class Music {
public:
    std::string name;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = true;
    bool playOnAwake = false;
    std::shared_ptr<const AudioMixerGroup> audioMixerGroup;

    AudioSource* Source() const { return source.Get(); }

    void SetSource(AudioSource& audioSource);
    // Sets the entry's volume again first: something else may have faded the source.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

private:
    Handle<AudioSource> source;
};

}  // namespace aisle
