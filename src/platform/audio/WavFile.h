#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace aisle {

class AudioClip;

// Reads and writes the game's sound files: RIFF WAVE with PCM samples of 8 or 16 bits, one or two
// channels, at any rate. 8-bit samples are widened to 16 bits on reading, so every clip is 16-bit
// in memory. The sound tool writes with it; AudioClips reads with it.
class WavFile {
public:
    // The clip in the bytes of a WAV file; nullptr, with the problem in `error`, when they are not
    // one we can play.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::byte> bytes, std::string name,
                                             std::string& error);
    static std::shared_ptr<AudioClip> Read(const std::filesystem::path& file, std::string name,
                                           std::string& error);
    // Writes 16-bit PCM; false, with the problem in `error`, when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const AudioClip& clip, std::string& error);
};

}  // namespace aisle
