#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace aisle {

class AudioMixerGroup;
class Scene;

// The game's volume buses by name. There is always a "Master"; every other group feeds Master or
// another group. Sources hold their group, so a group lives as long as anyone plays through it.
class AudioMixer {
public:
    // Master, with "Sounds" and "Music" feeding it: the buses the game's settings turn.
    static std::shared_ptr<AudioMixer> MakeDefault(Scene& scene);

    AudioMixer();

    AudioMixerGroup& Master() const { return *master; }
    // A new group feeding the named parent. A name already taken, or an unknown parent, is
    // refused: nullptr, with an error.
    std::shared_ptr<AudioMixerGroup> Add(std::string name, std::string_view parent = "Master");
    // The group of the name; nullptr, with an error, when there is none.
    std::shared_ptr<AudioMixerGroup> Find(std::string_view name) const;
    bool Contains(std::string_view name) const;

private:
    std::shared_ptr<AudioMixerGroup> master;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups;
};

}  // namespace aisle
