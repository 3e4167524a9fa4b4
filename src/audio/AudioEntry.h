#pragma once

#include <memory>
#include <string>

#include "platform/core/Handle.h"

namespace aisle {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

// What a sound effect and a music track of the registry have in common: a name, a clip, how it
// plays, and the source it plays on.
class AudioEntry {
public:
    std::string name;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    std::shared_ptr<const AudioMixerGroup> audioMixerGroup;

    AudioSource* Source() const { return source.Get(); }

    // Takes the source and sets it up from the entry.
    void SetSource(AudioSource& audioSource);
    void Stop();

protected:
    AudioEntry() = default;
    ~AudioEntry() = default;
    AudioEntry(const AudioEntry&) = default;
    AudioEntry& operator=(const AudioEntry&) = default;

    void PauseSource();
    void ResumeSource();

    Handle<AudioSource> source;
};

}  // namespace aisle
