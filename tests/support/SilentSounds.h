#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/audio/AudioClip.h"

namespace aisle::testing {

// A clip of silence named after the sound it stands for: `samples` long at 1000 Hz, so a test
// chooses how long it plays in frames.
inline std::shared_ptr<const AudioClip> SilentClip(const std::string& name, int samples = 1000) {
    return std::make_shared<AudioClip>(
        name, 1000, 1, std::vector<std::int16_t>(static_cast<std::size_t>(samples)));
}

// The sound manager's settings for the named sounds, each on a silent clip of its own name.
template <typename Names>
AudioManager::Settings SilentSounds(const Names& names, int samples = 1000) {
    AudioManager::Settings settings;
    for (const char* name : names) {
        Sound sound;
        sound.name = name;
        sound.clip = SilentClip(name, samples);
        settings.sounds.push_back(sound);
    }
    return settings;
}
inline AudioManager::Settings SilentSounds(std::initializer_list<const char*> names,
                                           int samples = 1000) {
    return SilentSounds<std::initializer_list<const char*>>(names, samples);
}

}  // namespace aisle::testing
