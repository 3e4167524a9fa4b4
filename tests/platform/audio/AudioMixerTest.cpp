/*
 * Checks the tree of mixer groups: a scene's mixer comes with two groups under its master, a
 * group's gain depends on the groups above it, and a bad addition gives null and a logged error.
 * Only the first test takes its mixer from a scene; the others build what they need themselves.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

TEST(AudioMixer, TheGameHasMasterWithSoundsAndMusicUnderIt) {
    Scene scene;
    AudioMixer& mixer = scene.Service<AudioMixer>();
    for (const char* name : {"Sounds", "Music"}) {
        const auto group = mixer.Find(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->Parent().get(), &mixer.Master()) << name;
    }
    EXPECT_EQ(mixer.Master().Parent(), nullptr);
}

TEST(AudioMixer, GainIsTheProductOfTheVolumesUpTheChain) {
    AudioMixer mixer;
    const auto sounds = mixer.Add("Sounds");
    const auto till = mixer.Add("Till", "Sounds");
    ASSERT_NE(till, nullptr);
    mixer.Master().SetVolume(0.5f);
    sounds->SetVolume(0.8f);
    till->SetVolume(0.25f);
    // 0.25 * 0.8 * 0.5 = 0.1 for Till, and 0.8 * 0.5 = 0.4 for Sounds.
    EXPECT_FLOAT_EQ(till->EffectiveGain(), 0.1f);
    EXPECT_FLOAT_EQ(sounds->EffectiveGain(), 0.4f);
    // A later change at the top must reach groups whose own volume is untouched.
    mixer.Master().SetVolume(0.0f);
    EXPECT_FLOAT_EQ(till->EffectiveGain(), 0.0f);
}

TEST(AudioMixer, VolumesStayBetweenSilentAndFull) {
    AudioMixerGroup group("Sounds");
    const struct {
        float set;
        float kept;
    } cases[] = {{-1.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
    for (const auto& c : cases) {
        group.SetVolume(c.set);
        EXPECT_FLOAT_EQ(group.Volume(), c.kept) << c.set;
    }
}

TEST(AudioMixer, RefusesATakenNameOrAnUnknownParent) {
    ScopedLogCapture log;
    AudioMixer mixer;
    ASSERT_NE(mixer.Add("Music"), nullptr);
    EXPECT_EQ(mixer.Add("Music"), nullptr);
    EXPECT_EQ(mixer.Add("Jingles", "Radio"), nullptr);
    EXPECT_FALSE(mixer.Contains("Jingles"));
    EXPECT_EQ(mixer.Find("Radio"), nullptr);
    // The taken name, the unknown parent and the failed Find make three; Contains asks without
    // logging.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 3);
}

}  // namespace
}  // namespace aisle
