#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace aisle {

class AudioClip;
class Scene;

// The game's sounds by name, each read once from <folder>/<name>.wav on first ask and kept for the
// run. A sound that is missing or cannot be played is reported once, with its path, and answers
// "none" from then on: the game goes on without it.
class AudioClips {
public:
    // The scene's default reads Assets/Audio beside the working folder when there is one, else the
    // one the game was built with.
    static std::shared_ptr<AudioClips> MakeDefault(Scene& scene);

    explicit AudioClips(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder; }
    // The clip of the name; nullptr when it cannot be had.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    // A clip made in code stands in for a file of its name.
    void Add(std::shared_ptr<const AudioClip> clip);

private:
    std::filesystem::path folder;
    // A failed load is kept as nullptr, so that it is reported once and never read again.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

}  // namespace aisle
