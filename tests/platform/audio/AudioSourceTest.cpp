/*
 * Plays sources in scenes whose audio device is headless and checks their state after a set number
 * of frames. The play position moves with the scene's frames and not with real time, so the tests
 * can predict it: a frame is 0.02 s and the clip 0.1 s. They cover the play and pause states,
 * scaled time, activation, destruction, gain through mixer groups and the refusals to play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

constexpr float kFrame = 0.02f;

// A tenth of a second of silence at 1 kHz: five frames of play.
std::shared_ptr<const AudioClip> TenthOfASecond() {
    return std::make_shared<const AudioClip>("blip", 1000, 1, std::vector<std::int16_t>(100));
}

HeadlessAudioDevice& Device(Scene& scene) {
    // A cast to a reference throws std::bad_cast if the scene holds another kind of device, so a
    // wrong setup fails here and not later through a null pointer.
    return dynamic_cast<HeadlessAudioDevice&>(scene.Service<AudioDevice>());
}

void RunFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.RunFrame(kFrame);
    }
}

// Each case is a script of steps run on a source in a fresh scene, followed by the state expected
// at the end. A source that has stopped or finished reports time 0, while a paused one keeps its
// place.
TEST(AudioSource, PlaysPausesAndStopsAsTheGameExpects) {
    enum class Do { Play, Stop, Pause, UnPause, Frames };
    struct Step {
        Do what;
        // Read only when the step is Do::Frames.
        int frames = 0;
    };
    struct Case {
        const char* what;
        AudioSource::Settings settings;
        std::vector<Step> steps;
        bool playing;
        bool paused;
        float time;
    };
    const Step play{Do::Play}, stop{Do::Stop}, pause{Do::Pause}, unpause{Do::UnPause};
    auto frames = [](int count) { return Step{Do::Frames, count}; };
    // The times follow from 0.02 s a frame. At pitch 2 a frame covers 0.04 s, so two frames reach
    // 0.08 and the third passes 0.1 and ends the clip. The loop's seven frames make 0.14, which
    // wraps round to 0.04.
    const std::vector<Case> cases = {
        {"a new source is silent", {}, {}, false, false, 0.0f},
        {"play moves on with game time", {}, {play, frames(2)}, true, false, 0.04f},
        {"play again restarts from the beginning", {}, {play, frames(3), play}, true, false, 0.0f},
        {"play on a paused source restarts it",
         {},
         {play, frames(2), pause, play},
         true,
         false,
         0.0f},
        {"pause holds the place", {}, {play, frames(2), pause, frames(3)}, false, true, 0.04f},
        {"pause does nothing to a stopped source", {}, {pause}, false, false, 0.0f},
        {"pause does nothing to a one-shot that ended",
         {},
         {play, frames(5), pause},
         false,
         false,
         0.0f},
        {"unpause does nothing to a stopped source", {}, {unpause, frames(1)}, false, false, 0.0f},
        {"unpause does nothing to a playing source",
         {},
         {play, frames(1), unpause, frames(1)},
         true,
         false,
         0.04f},
        {"unpause goes on from where it paused",
         {},
         {play, frames(2), pause, frames(3), unpause, frames(1)},
         true,
         false,
         0.06f},
        {"a one-shot ends when its clip has played", {}, {play, frames(5)}, false, false, 0.0f},
        {"a one-shot plays until then", {}, {play, frames(4)}, true, false, 0.08f},
        {"a loop keeps playing, round and round",
         {.loop = true},
         {play, frames(7)},
         true,
         false,
         0.04f},
        {"stop rewinds", {}, {play, frames(2), stop}, false, false, 0.0f},
        {"pitch scales the rate", {.pitch = 2.0f}, {play, frames(2)}, true, false, 0.08f},
        {"a higher pitch ends a one-shot sooner",
         {.pitch = 2.0f},
         {play, frames(3)},
         false,
         false,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        // The table leaves the clip unset, so a copy of the settings is given one here; without it
        // Play would refuse.
        AudioSource::Settings settings = c.settings;
        settings.clip = TenthOfASecond();
        auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>(settings);
        for (const Step& step : c.steps) {
            switch (step.what) {
                case Do::Play:
                    source.Play();
                    break;
                case Do::Stop:
                    source.Stop();
                    break;
                case Do::Pause:
                    source.Pause();
                    break;
                case Do::UnPause:
                    source.UnPause();
                    break;
                case Do::Frames:
                    RunFrames(scene, step.frames);
                    break;
            }
        }
        EXPECT_EQ(source.IsPlaying(), c.playing);
        EXPECT_EQ(source.IsPaused(), c.paused);
        // The position is a sum of float steps, so it is compared within a tolerance.
        EXPECT_NEAR(source.Time(), c.time, 1e-4f);
    }
}

TEST(AudioSource, RunsOnScaledGameTime) {
    Scene scene;
    auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>(
        AudioSource::Settings{.clip = TenthOfASecond()});
    scene.GetClock().SetTimeScale(0.5f);
    source.Play();
    // At full speed five frames would end the clip. At half speed they cover 5 * 0.01 = 0.05 s and
    // leave it playing.
    RunFrames(scene, 5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.05f, 1e-4f);
}

TEST(AudioSource, PlayOnAwakeStartsWhenTheSourceBecomesActive) {
    Scene scene;
    const AudioSource::Settings awake{.clip = TenthOfASecond(), .loop = true, .playOnAwake = true};

    // The object is already active, so the sound starts while the component is being added, before
    // any frame has run.
    auto& created = scene.CreateObject("created").AddComponent<AudioSource>(awake);
    EXPECT_TRUE(created.IsPlaying());

    GameObject& shelf = scene.CreateObject("shelf");
    // Done before the radio is added, so that its source begins life inactive through its parent.
    shelf.SetActive(false);
    auto& waiting = scene.CreateObject("radio", &shelf).AddComponent<AudioSource>(awake);
    RunFrames(scene, 2);
    EXPECT_FALSE(waiting.IsPlaying());
    shelf.SetActive(true);
    EXPECT_TRUE(waiting.IsPlaying());
    // The two frames spent inactive must not count towards the position.
    EXPECT_FLOAT_EQ(waiting.Time(), 0.0f);

    auto& quiet = scene.CreateObject("quiet").AddComponent<AudioSource>(
        AudioSource::Settings{.clip = TenthOfASecond()});
    EXPECT_FALSE(quiet.IsPlaying());
}

TEST(AudioSource, DeactivationStopsIt) {
    Scene scene;
    GameObject& shelf = scene.CreateObject("shelf");
    GameObject& radio = scene.CreateObject("radio", &shelf);
    auto& source = radio.AddComponent<AudioSource>(
        AudioSource::Settings{.clip = TenthOfASecond(), .loop = true});

    struct Case {
        const char* what;
        std::function<void()> deactivate;
        std::function<void()> reactivate;
    };
    // The ways a source can become inactive. The cases share one source, so each must leave it
    // active again for the next one's Play.
    const Case cases[] = {
        {"its object", [&] { radio.SetActive(false); }, [&] { radio.SetActive(true); }},
        {"a parent", [&] { shelf.SetActive(false); }, [&] { shelf.SetActive(true); }},
        {"the source itself", [&] { source.SetEnabled(false); }, [&] { source.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source.Play();
        RunFrames(scene, 2);
        c.deactivate();
        // The clip loops, so it cannot have ended by itself; only the deactivation can have
        // stopped it.
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.Time(), 0.0f);
        // Without play-on-awake, coming back does not start it again.
        c.reactivate();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(AudioSource, DestroyingItStopsItAndGivesBackItsVoice) {
    Scene scene;
    GameObject& radio = scene.CreateObject("radio");
    auto& source = radio.AddComponent<AudioSource>(
        AudioSource::Settings{.clip = TenthOfASecond(), .loop = true});
    source.Play();
    // A looping clip would keep its voice, so the drop to zero below is due to the destruction.
    EXPECT_EQ(Device(scene).VoiceCount(), 1u);
    scene.Destroy(radio);
    // A destroyed object stays until the frame ends, so one frame has to run before the voices are
    // counted again.
    scene.RunFrame(kFrame);
    EXPECT_EQ(Device(scene).VoiceCount(), 0u);
}

TEST(AudioSource, PlaysAtItsVolumeThroughItsGroups) {
    Scene scene;
    AudioMixer& mixer = scene.Service<AudioMixer>();
    mixer.Master().SetVolume(0.5f);
    const auto sounds = mixer.Find("Sounds");
    sounds->SetVolume(0.5f);
    auto& source = scene.CreateObject("bell").AddComponent<AudioSource>(AudioSource::Settings{
        .clip = TenthOfASecond(), .volume = 0.8f, .outputAudioMixerGroup = sounds});
    // 0.8 for the source * 0.5 for Sounds * 0.5 for Master = 0.2. With Sounds at full it is 0.4,
    // and with no group neither volume applies, which leaves the source's own 0.8.
    EXPECT_FLOAT_EQ(source.Gain(), 0.2f);
    sounds->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(source.Gain(), 0.4f);
    source.SetOutputAudioMixerGroup(nullptr);
    EXPECT_FLOAT_EQ(source.Gain(), 0.8f);
    // A source's volume is held to at most 1, as a group's is.
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

TEST(AudioSource, ANewClipStopsTheOldOne) {
    Scene scene;
    auto& source = scene.CreateObject("radio").AddComponent<AudioSource>(
        AudioSource::Settings{.clip = TenthOfASecond(), .loop = true});
    source.Play();
    // This is a separate clip object with the same content. The change stops the sound but leaves
    // the source ready for another Play.
    source.SetClip(TenthOfASecond());
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioSource, RefusesToPlayWithoutAClipOrWhileInactiveAndSaysSoOnce) {
    ScopedLogCapture log;
    Scene scene;
    auto& empty = scene.CreateObject("empty").AddComponent<AudioSource>();
    GameObject& stored = scene.CreateObject("stored");
    auto& inactive =
        stored.AddComponent<AudioSource>(AudioSource::Settings{.clip = TenthOfASecond()});
    stored.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        empty.Play();
        inactive.Play();
    }
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_FALSE(inactive.IsPlaying());
    // Six refused calls give two warnings, one for each source.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace aisle
