#pragma once

#include <memory>
#include <string>

namespace aisle {

// A named volume bus that sources play through ("Sounds", "Music"), itself feeding its parent
// ("Master"). The settings menu turns these to set the loudness of a whole kind of sound.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent = {});

    const std::string& Name() const { return name; }
    // The bus it feeds; the parent is fixed at creation, so the chain never loops.
    const std::shared_ptr<const AudioMixerGroup>& Parent() const { return parent; }

    // Its own volume, 0 (silent) to 1 (as played); values outside are clamped.
    float Volume() const { return volume; }
    void SetVolume(float value);
    // What a sound sent here is multiplied by: its volume times every parent's.
    float EffectiveGain() const;

private:
    std::string name;
    std::shared_ptr<const AudioMixerGroup> parent;
    float volume = 1.0f;
};

}  // namespace aisle
