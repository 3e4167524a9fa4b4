/*
 * Keeps the volume buses in a map by name and links each new one to a parent already in it. Master
 * is made first, so the chain from any group leads back to it.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Log.h"

namespace aisle {

std::shared_ptr<AudioMixer> AudioMixer::MakeDefault(Scene&) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->Add("Sounds");
    mixer->Add("Music");
    return mixer;
}

AudioMixer::AudioMixer() : master(std::make_shared<AudioMixerGroup>("Master")) {
    // The map holds the same object as the master member, so Master can be found and named as a
    // parent like any other group.
    groups.emplace("Master", master);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Add(std::string name, std::string_view parent) {
    if (Contains(name)) {
        Log::Error("There is already a mixer group \"{}\"", name);
        return nullptr;
    }
    auto feeds = groups.find(parent);
    if (feeds == groups.end()) {
        Log::Error("The mixer group \"{}\" cannot feed \"{}\": there is no such group", name,
                   parent);
        return nullptr;
    }
    // The name is copied here because the next line moves it into the map as the key.
    auto group = std::make_shared<AudioMixerGroup>(name, feeds->second);
    groups.emplace(std::move(name), group);
    return group;
}

// Logs when the name is unknown; Contains asks the same question silently.
std::shared_ptr<AudioMixerGroup> AudioMixer::Find(std::string_view name) const {
    if (auto it = groups.find(name); it != groups.end()) {
        return it->second;
    }
    Log::Error("There is no mixer group \"{}\"", name);
    return nullptr;
}

bool AudioMixer::Contains(std::string_view name) const {
    return groups.contains(name);
}

}  // namespace aisle
