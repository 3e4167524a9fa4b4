#pragma once

#include <memory>
#include <string>

#include "platform/Handle.h"

namespace aisle {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

// One named sound effect of the registry, with the source that plays it.
class Sound {
public:
    std::string name;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    std::shared_ptr<const AudioMixerGroup> audioMixerGroup;

    AudioSource* Source() const { return source.Get(); }
    bool HasPaused() const { return hasPaused; }
    void SetHasPaused(bool value) { hasPaused = value; }

    // Takes the source and sets it up from the entry.
    void SetSource(AudioSource& audioSource);
    void Play();
    void Stop();
    // Pause marks the entry, so that only what was playing resumes.
    void Pause();
    void UnPause();

private:
    Handle<AudioSource> source;
    bool hasPaused = false;
};

}  // namespace aisle
