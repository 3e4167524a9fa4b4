// aisle_synth: writes the game's sounds into Assets/Audio, or checks that the files there are
// what the recipes make.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "Sounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

#ifndef AISLE_AUDIO_DIR
// The build can define another folder; this fallback is relative to the directory the tool is run
// from.
#define AISLE_AUDIO_DIR "Assets/Audio"
#endif

namespace {

// Two builds of the tool may round a sample differently in its last bit; nothing audible.
bool SameSound(const aisle::AudioClip& a, const aisle::AudioClip& b) {
    // Matching sizes are settled first, because the loop below uses one index for both clips.
    if (a.SampleRate() != b.SampleRate() || a.Channels() != b.Channels() ||
        a.Samples().size() != b.Samples().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Samples().size(); ++i) {
        // Samples of 100 and 101 still match, while 100 and 102 do not.
        if (std::abs(a.Samples()[i] - b.Samples()[i]) > 1) {
            return false;
        }
    }
    return true;
}

// Returns 2 so that a bad command line can be told from a failed sound, which makes main return 1.
int Usage() {
    std::fputs("usage: aisle_synth [--check] [FOLDER]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path folder = AISLE_AUDIO_DIR;
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--check") {
            // The option may come before or after the folder, and repeating it does no harm.
            check = true;
        } else if (!argument.empty() && argument[0] != '-' && !folderGiven) {
            folder = argument;
            folderGiven = true;
        } else {
            // Reached by an unknown option, an empty argument or a second folder.
            return Usage();
        }
    }

    // Checking creates no folder. When writing, a folder that already exists is not an error.
    if (!check) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            std::fprintf(stderr, "aisle_synth: cannot create %s: %s\n", folder.string().c_str(),
                         ec.message().c_str());
            return 1;
        }
    }

    int failures = 0;
    for (const synth::Sound& sound : synth::GameSounds()) {
        // Both modes make the sound afresh from its recipe; they differ only in whether the clip
        // is compared or written.
        const aisle::AudioClip clip = sound.make(sound.rate).ToClip(sound.name);
        const std::filesystem::path file = folder / (std::string(sound.name) + ".wav");
        // Declared inside the loop so that no message carries over from an earlier sound.
        std::string error;
        if (check) {
            const auto existing = aisle::WavFile::Read(file, sound.name, error);
            if (!existing) {
                std::fprintf(stderr, "aisle_synth: %s: %s\n", file.string().c_str(), error.c_str());
                // A failure is counted and the loop goes on, so one run reports each sound that is
                // missing, different or could not be written.
                ++failures;
            } else if (!SameSound(*existing, clip)) {
                std::fprintf(stderr,
                             "aisle_synth: %s is not what its recipe makes; run aisle_synth\n",
                             file.string().c_str());
                ++failures;
            }
        } else if (aisle::WavFile::Write(file, clip, error)) {
            std::printf("%-22s %5.2f s\n", sound.name, static_cast<double>(clip.Length()));
        } else {
            std::fprintf(stderr, "aisle_synth: %s\n", error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
