/*
 * Answers sounds by name from a map that Get fills from WAV files and Add fills with clips made in
 * code; later lookups treat both alike.
 */
#include "platform/audio/AudioClips.h"

#include <cassert>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace aisle {

std::shared_ptr<AudioClips> AudioClips::MakeDefault(Scene&) {
    return std::make_shared<AudioClips>(AssetsRoot() / "Audio");
}

AudioClips::AudioClips(std::filesystem::path folder) : folder(std::move(folder)) {}

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    // A remembered failure is found here too and returned as nullptr, without touching the disk
    // again.
    if (auto it = clips.find(name); it != clips.end()) {
        return it->second;
    }
    const std::filesystem::path file = folder / (std::string(name) + ".wav");
    std::string error;
    std::shared_ptr<const AudioClip> clip = WavFile::Read(file, std::string(name), error);
    if (!clip) {
        Log::Error("The sound \"{}\" cannot be played: {}: {}", name, file.string(), error);
    }
    clips.emplace(std::string(name), clip);
    return clip;
}

void AudioClips::Add(std::shared_ptr<const AudioClip> clip) {
    assert(clip != nullptr);
    const std::string name = clip->Name();
    // Assignment replaces whatever the name held, a remembered failure included. Sources already
    // holding the earlier clip keep it.
    clips[name] = std::move(clip);
}

}  // namespace aisle
