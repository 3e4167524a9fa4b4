/*
 * Checks that sounds are looked up by name in a folder, read from disk once and kept, and that a
 * failed read is reported once. The fixture gives its tests a temporary folder to fill, while the
 * last test uses a scene's own AudioClips service and so needs the shipped sound files to be found
 * at run time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

class AudioClipsTest : public ::testing::Test {
protected:
    // The test's name is part of the path so that tests of this fixture do not share a folder.
    // GoogleTest has already set current_test_info() when the fixture is constructed.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("aisle-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScopedLogCapture log;

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(AudioClipsTest, LoadsEachSoundOnceByItsName) {
    std::string error;
    // 250 samples at 1000 Hz make the 0.25 s checked below.
    ASSERT_TRUE(WavFile::Write(folder / "object fall.wav",
                               AudioClip("object fall", 1000, 1, std::vector<std::int16_t>(250)),
                               error));
    AudioClips clips(folder);
    const auto first = clips.Get("object fall");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "object fall");
    EXPECT_FLOAT_EQ(first->Length(), 0.25f);

    // Changing the file does not change the sound: it was read once, for the run.
    std::filesystem::remove(folder / "object fall.wav");
    EXPECT_EQ(clips.Get("object fall"), first);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

TEST_F(AudioClipsTest, AMissingOrBrokenSoundIsReportedOnceWithItsPath) {
    std::ofstream(folder / "garbled.wav") << "not a sound";
    AudioClips clips(folder);
    for (const char* name : {"missing", "garbled"}) {
        SCOPED_TRACE(name);
        // Each name starts with a clean log, so the single error expected below covers both calls:
        // a failure is remembered just as a success is.
        log.Sink().Clear();
        EXPECT_EQ(clips.Get(name), nullptr);
        EXPECT_EQ(clips.Get(name), nullptr);
        ASSERT_EQ(log.Sink().Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Sink().Contains((folder / (std::string(name) + ".wav")).string()));
    }
}

TEST_F(AudioClipsTest, AClipMadeInCodeStandsInForItsFile) {
    AudioClips clips(folder);
    auto made = std::make_shared<const AudioClip>("beep", 1000, 1, std::vector<std::int16_t>(10));
    // The folder holds no beep.wav, so only the added clip can answer.
    clips.Add(made);
    EXPECT_EQ(clips.Get("beep"), made);
}

// The sounds the tool made and the game ships: each loads, as the tool wrote it.
TEST(GameSounds, EveryShippedSoundLoadsWithItsLength) {
    struct Case {
        const char* name;
        int rate;
        float seconds;
    };
    const Case cases[] = {
        {"bell", 44100, 1.5f},
        {"scan_product", 44100, 0.15f},
        {"cash_register_open", 44100, 1.3f},
        {"whoosh", 44100, 0.7f},
        {"wrong", 44100, 0.5f},
        {"purchase", 44100, 0.9f},
        {"cashregister_reset", 44100, 0.42f},
        {"pop", 44100, 0.15f},
        {"delivered", 44100, 1.4f},
        {"not_enough_money", 44100, 0.5f},
        {"throw", 44100, 0.26f},
        {"object fall", 44100, 0.5f},
        {"store_music", 22050, 19.2f},
    };
    // Made before the scene, so errors logged while the scene is set up count too.
    ScopedLogCapture log;
    Scene scene;
    AudioClips& clips = scene.Service<AudioClips>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = clips.Get(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        // The tolerance is half a sample period, about 11 microseconds at 44100 Hz, so a clip that
        // is one sample too long or too short fails.
        EXPECT_NEAR(clip->Length(), c.seconds, 0.5f / c.rate);
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace aisle
