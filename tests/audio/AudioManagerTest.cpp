/*
 * Exercises the audio manager in a bare scene with silent clips. Build hands the manager its
 * sounds and tracks, Frames moves time on, and the tests read the sources the manager made for
 * each entry. Time matters to the results: a clip ends only when enough frames have run, and a
 * restart shows as a source's time falling back to zero. Log captures are opened just before the
 * calls whose messages are counted.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// Silence at 1000 samples a second, so 0.2 seconds makes 200 samples.
std::shared_ptr<const AudioClip> Clip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, 1000, 1,
                                       std::vector<std::int16_t>(std::size_t(seconds * 1000), 0));
}

Sound Entry(const std::string& name, float seconds, bool loop = false) {
    Sound sound;
    sound.name = name;
    sound.clip = Clip(name, seconds);
    sound.loop = loop;
    return sound;
}

class AudioManagerTest : public ::testing::Test {
protected:
    Scene scene;
    AudioManager* manager = nullptr;

    void Build(AudioManager::Settings settings) {
        Scene::BuildScope scope(scene);
        manager = &scene.CreateObject("Audio").AddComponent<AudioManager>(std::move(settings));
    }
    // Each frame lasts 0.1 seconds, so Frames(5) is half a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.RunFrame(0.1f);
    }
    // Gives the first entry of that name, so a second "bell" has to be reached by index. It needs
    // Build to have run, and throws when the test itself names an entry it did not add.
    AudioSource& SourceOf(const std::string& name) {
        for (const Sound& sound : manager->Sounds()) {
            if (sound.name == name)
                return *sound.Source();
        }
        throw std::logic_error("no such entry");
    }
};

TEST_F(AudioManagerTest, EveryEntryGetsItsOwnSourceUnderItsHolder) {
    aisle::Music track;
    track.name = "radio";
    track.clip = Clip("radio", 10.0f);
    Build({.sounds = {Entry("bell", 1.0f), Entry("pop", 0.2f)}, .music = {track}});
    GameObject* sounds = manager->Owner().Find("Sounds");
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->ChildCount(), 2u);
    EXPECT_NE(manager->Owner().Find("Music/radio"), nullptr);
    EXPECT_EQ(SourceOf("bell").Clip()->Name(), "bell");
    // Nothing above asks the track to loop; its source must do so all the same.
    EXPECT_TRUE(manager->MusicTracks()[0].Source()->Loop());
}

TEST_F(AudioManagerTest, AHolderFromContentStillGetsTheEntriesSources) {
    GameObject& holder = scene.CreateObject("My Sounds");
    Build({.sounds = {Entry("bell", 1.0f)}, .soundsHolder = Handle<GameObject>(holder)});
    // The holder was made before the manager and had no children, so the one child is the source
    // for "bell".
    EXPECT_EQ(holder.ChildCount(), 1u);
    manager->PlaySound("bell");
    EXPECT_TRUE(SourceOf("bell").IsPlaying());
}

TEST_F(AudioManagerTest, PlaysTheFirstEntryOfAnExactNameAndRestartsIt) {
    Build({.sounds = {Entry("bell", 1.0f), Entry("bell", 2.0f)}});
    manager->PlaySound("bell");
    Frames(5);
    // Half a second has been played of a one-second clip, so it is still sounding; the limit of
    // 0.4 leaves room for a frame of lag.
    EXPECT_GT(manager->Sounds()[0].Source()->Time(), 0.4f);
    manager->PlaySound("bell");  // starts over: one ring, not two
    // No frame has run since the second call, so the time must be back at the start.
    EXPECT_LT(manager->Sounds()[0].Source()->Time(), 0.01f);
    EXPECT_FALSE(manager->Sounds()[1].Source()->IsPlaying());

    ScopedLogCapture log;
    // Names are matched by exact case, so this one is unknown and is only logged.
    manager->PlaySound("Bell");
    EXPECT_TRUE(log.Sink().Contains("Неправильное имя звук Bell"));
    EXPECT_EQ(log.Sink().Count(LogLevel::Information), 1);
}

TEST_F(AudioManagerTest, OnTheCallersSourceAClipPlaysOnceWhateverTheSourceLoop) {
    Build({.sounds = {Entry("throw", 0.3f)}});
    GameObject& crate = scene.CreateObject("crate");
    // The source starts out looping, so the checks below prove that playing the clip turned the
    // loop off.
    AudioSource& own = crate.AddComponent<AudioSource>(AudioSource::Settings{.loop = true});
    manager->PlaySound("throw", own);
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_FALSE(own.Loop());
    // Half a second outlasts the 0.3 second clip; a source still looping would be playing here.
    Frames(5);
    EXPECT_FALSE(own.IsPlaying());

    ScopedLogCapture log;
    own.SetLoop(true);
    manager->PlaySound("missing", own);
    EXPECT_TRUE(log.Sink().Contains("clip 'missing' not found"));
    EXPECT_TRUE(own.Loop());  // untouched
}

TEST_F(AudioManagerTest, AnUnknownNameIsLoggedTheFirstTimeEachWayItIsAskedFor) {
    Build({.sounds = {Entry("bell", 1.0f)}});
    AudioSource& own = scene.CreateObject("crate").AddComponent<AudioSource>();
    ScopedLogCapture log;
    // Five calls in each of three frames make fifteen, yet only four messages are expected.
    // StopSound adds none, because PlaySound has already reported "bel" as a sound.
    for (int frame = 0; frame < 3; ++frame) {
        manager->PlaySound("bel");
        manager->StopSound("bel");
        manager->PlaySound("bel", own);
        manager->PlayMusic("bel");
        manager->PlaySound("gong");
        Frames(1);
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Information), 3);  // "bel" as a sound and as music, "gong"
    // Playing on the caller's own source reports a missing name separately, as an error, even
    // though the same name was already logged the other way.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Sink().Contains("Неправильное имя звук gong"));
    EXPECT_TRUE(log.Sink().Contains("Неправильное имя музыки bel"));
    EXPECT_TRUE(log.Sink().Contains("clip 'bel' not found"));
}

TEST_F(AudioManagerTest, PauseAndUnPauseTouchOnlyWhatWasPlaying) {
    aisle::Music track;
    track.name = "radio";
    track.clip = Clip("radio", 30.0f);
    Build({.sounds = {Entry("hum", 5.0f, true), Entry("bell", 5.0f)}, .music = {track}});
    // No track yet: the effects are still paused and resumed.
    manager->PlaySound("hum");
    manager->Pause();
    EXPECT_FALSE(SourceOf("hum").IsPlaying());
    manager->UnPause();
    EXPECT_TRUE(SourceOf("hum").IsPlaying());
    // No track has been started at this point, so this also covers stopping with nothing current.
    manager->StopMusic();

    manager->PlayMusic("radio");
    manager->Pause();
    EXPECT_FALSE(manager->CurrentMusic()->Source()->IsPlaying());
    manager->UnPause();
    EXPECT_TRUE(manager->CurrentMusic()->Source()->IsPlaying());
    // The hum has now been through two pauses, the second together with the music.
    EXPECT_TRUE(SourceOf("hum").IsPlaying());
    EXPECT_FALSE(SourceOf("bell").IsPlaying());  // was not playing at the pause
}

}  // namespace
}  // namespace aisle
