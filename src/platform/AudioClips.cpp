/*
 * Hands out sounds by name, reading each from a .wav file in one folder on first request and
 * keeping the result for later ones.
 */
#include "platform/AudioClips.h"

#include <cassert>

#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/WavFile.h"

#ifndef AISLE_ASSETS_DIR
#define AISLE_ASSETS_DIR "Assets"
#endif

namespace aisle {

std::shared_ptr<AudioClips> AudioClips::MakeDefault(Scene&) {
    std::error_code ec;
    // The error_code form does not throw: a path that cannot be examined counts as no folder. The
    // path is relative to the working directory.
    if (std::filesystem::is_directory("Assets/Audio", ec)) {
        return std::make_shared<AudioClips>("Assets/Audio");
    }
    return std::make_shared<AudioClips>(std::filesystem::path(AISLE_ASSETS_DIR) / "Audio");
}

AudioClips::AudioClips(std::filesystem::path folder) : folder(std::move(folder)) {}

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    if (auto it = clips.find(name); it != clips.end()) {
        return it->second;
    }
    const std::filesystem::path file = folder / (std::string(name) + ".wav");
    std::string error;
    std::shared_ptr<const AudioClip> clip = WavFile::Read(file, std::string(name), error);
    if (!clip) {
        Log::Error("The sound \"{}\" cannot be played: {}: {}", name, file.string(), error);
    }
    // A failed read is kept too, as null, so a missing sound is logged once and not read again on
    // each request.
    clips.emplace(std::string(name), clip);
    return clip;
}

void AudioClips::Add(std::shared_ptr<const AudioClip> clip) {
    assert(clip != nullptr);
    // The name is taken first because the next line moves the clip away. That line replaces an
    // entry of the same name, a remembered failure included.
    const std::string name = clip->Name();
    clips[name] = std::move(clip);
}

}  // namespace aisle
