/*
 * Checks that using the radio pauses its track and resumes it in place, and that a use never
 * starts a track that is not playing. Radio builds the object with its source and switcher, Play
 * runs frames for a length of time, and the tests call Interact directly and read the source's
 * state and time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/MusicSwitcher.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/Counts.h"

namespace aisle {
namespace {

constexpr float kFrame = 0.02f;

class MusicSwitcherTest : public ::testing::Test {
protected:
    // Declared before the scene, so it is destroyed after it and is still there while the scene
    // goes down.
    ScopedLogCapture log;
    Scene scene;

    // The radio is used by calls, not by a player pointing at it.
    MusicSwitcherTest() { testing::ExpectLeftOut(log, "Player"); }

    // A radio of a 10 s looping track, playing from the start or not.
    MusicSwitcher& Radio(bool playOnAwake) {
        GameObject& radio = scene.CreateObject("Radio");
        AudioSource& source = radio.AddComponent<AudioSource>(AudioSource::Settings{
            .clip = std::make_shared<const AudioClip>("tune", 1000, 1,
                                                      std::vector<std::int16_t>(10000)),
            .loop = true,
            .playOnAwake = playOnAwake,
        });
        return radio.AddComponent<MusicSwitcher>(
            MusicSwitcher::Settings{.musicSource = Handle<AudioSource>(source)});
    }

    // Runs whole frames of 0.02 seconds, so one second is 50 frames. The small margin is for
    // rounding: 50 additions may end just under 1.0, and without it a 51st frame would run.
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            scene.RunFrame(kFrame);
        }
    }
};

TEST_F(MusicSwitcherTest, TwoUsesPauseAndResumeTheTrackWhereItWas) {
    MusicSwitcher& radio = Radio(true);
    AudioSource& music = *radio.MusicSource();
    Play(1.0f);
    ASSERT_TRUE(music.IsPlaying());

    radio.Interact();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    const float pausedAt = music.Time();
    EXPECT_NEAR(pausedAt, 1.0f, 1e-3f);
    Play(2.0f);
    EXPECT_FLOAT_EQ(music.Time(), pausedAt);  // the pause holds the place

    radio.Interact();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Time(), pausedAt);  // it carries on, not from the top
    // The track is 10 seconds long and stands near 1.0, so it does not wrap round and the times
    // can simply be added.
    Play(0.5f);
    EXPECT_NEAR(music.Time(), pausedAt + 0.5f, 1e-3f);
}

TEST_F(MusicSwitcherTest, ARadioThatIsNotPlayingStaysSilentOnUse) {
    struct Case {
        const char* what;
        bool playOnAwake;
        bool stopped;  // played, then stopped
    };
    const Case cases[] = {
        {"never started", false, false},
        {"stopped", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case adds another radio to the same scene; the checks look only at the newest one.
        MusicSwitcher& radio = Radio(c.playOnAwake);
        AudioSource& music = *radio.MusicSource();
        Play(0.2f);
        if (c.stopped) {
            music.Stop();
        }
        radio.Interact();
        // Gives a track that was wrongly started time to move on, so the checks on its state and
        // time would show it.
        Play(0.2f);
        EXPECT_FALSE(music.IsPlaying());
        radio.Interact();
        EXPECT_FALSE(music.IsPlaying());
        EXPECT_EQ(music.Time(), 0.0f);
    }
}

TEST_F(MusicSwitcherTest, UsesSwitchTheMusicAlsoWhenTheRadioIsNotInteractable) {
    MusicSwitcher& radio = Radio(true);
    int told = 0;
    // Counts the event apart from the music: while the radio is deactivated a use still pauses the
    // track but tells nobody, and after Activate the next use resumes it and is counted.
    radio.OnInteract.Attach([&] { ++told; });
    radio.Deactivate();
    Play(0.2f);
    radio.Interact();
    EXPECT_TRUE(radio.MusicSource()->IsPaused());
    EXPECT_EQ(told, 0);
    radio.Activate();
    radio.Interact();
    EXPECT_TRUE(radio.MusicSource()->IsPlaying());
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace aisle
