#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "player/FaceToPlayerCamera.h"
#include "player/FrameCounter.h"
#include "player/Game.h"
#include "player/InputManager.h"
#include "player/LightFlicker.h"
#include "player/LightOptimize.h"
#include "player/Player.h"

namespace aisle {
namespace {

// --- the flickering lamp ---

struct Sample {
    double time;
    float intensity;
};

// A lamp starting at the intensity, played in frames of 10 ms for the time; the intensity after
// each frame.
std::vector<Sample> Flicker(Scene& scene, float startIntensity, const LightFlicker::Settings& s,
                            float seconds) {
    GameObject& lamp = scene.CreateObject("Lamp");
    Light& light = lamp.AddComponent<Light>(Light::Type::Point, Color{}, startIntensity);
    lamp.AddComponent<LightFlicker>(s);
    std::vector<Sample> samples;
    for (float t = 0.0f; t < seconds; t += 0.01f) {
        scene.RunFrame(0.01f);
        samples.push_back({scene.GetClock().Time(), light.intensity});
    }
    return samples;
}

TEST(LightFlicker, EqualLimitsSettleAtThatLevel) {
    Scene scene;
    const std::vector<Sample> samples =
        Flicker(scene, 1.0f, {.MinLightIntensity = 0.8f, .MaxLightIntensity = 0.8f}, 1.0f);
    // From 1.0 the first target is reached at once, and the only level left is 0.8, reached by
    // 0.15 s and kept.
    for (const Sample& s : samples) {
        EXPECT_GE(s.intensity, 0.8f - 1e-4f);
        EXPECT_LE(s.intensity, 1.0f);
        if (s.time > 0.2) {
            EXPECT_NEAR(s.intensity, 0.8f, 1e-4f) << "at " << s.time;
        }
    }
    EXPECT_LT(samples[5].intensity, 1.0f);  // it glides rather than staying at the start
    EXPECT_GT(samples[5].intensity, 0.8f + 1e-3f);
}

TEST(LightFlicker, AnotherStartGlidesToOneOverTheGlideTimeFirst) {
    Scene scene;
    const std::vector<Sample> samples = Flicker(scene, 0.2f, {}, 1.0f);
    std::size_t reached = samples.size();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i].intensity - 1.0f) < 1e-4f) {
            reached = i;
            break;
        }
    }
    ASSERT_LT(reached, samples.size()) << "it never reached 1.0";
    // Reached when 0.15 s of glide have gone by, give or take a physics step.
    EXPECT_NEAR(samples[reached].time, 0.15, 0.02 + 1e-6);
    float last = 0.2f;
    for (std::size_t i = 0; i < reached; ++i) {
        EXPECT_GE(samples[i].intensity, last) << "at " << samples[i].time;
        EXPECT_LT(samples[i].intensity, 1.0f);
        last = samples[i].intensity;
    }
    // Halfway through the glide, about halfway up.
    for (const Sample& s : samples) {
        if (std::fabs(s.time - 0.08) < 0.005) {
            EXPECT_NEAR(s.intensity, 0.2f + 0.8f * (0.08f / 0.15f), 0.12f);
        }
    }
    // Then it drifts within the default limits.
    for (std::size_t i = reached; i < samples.size(); ++i) {
        EXPECT_GE(samples[i].intensity, 0.6f - 1e-4f);
        EXPECT_LE(samples[i].intensity, 1.0f + 1e-4f);
    }
}

TEST(LightFlicker, AGlideOfNoLengthJumpsToItsTargets) {
    for (const float accelerate : {0.0f, -0.5f}) {
        SCOPED_TRACE(accelerate);
        Scene scene;
        const std::vector<Sample> samples =
            Flicker(scene, 0.3f, {.AccelerateTime = accelerate}, 0.5f);
        // The first frame owes no physics step: only the start's step ran, reaching 1.0 at once.
        EXPECT_EQ(samples.front().intensity, 1.0f);
        for (const Sample& s : samples) {
            ASSERT_TRUE(std::isfinite(s.intensity)) << "at " << s.time;
            EXPECT_GE(s.intensity, 0.6f - 1e-4f);
            EXPECT_LE(s.intensity, 1.0f + 1e-4f);
        }
    }
}

TEST(LightFlicker, DrawsNoneOfTheScenesRandomNumbers) {
    Scene plain;
    Scene lit;
    const std::vector<Sample> samples = Flicker(lit, 1.0f, {}, 1.0f);
    for (int i = 0; i < 100; ++i) {
        plain.RunFrame(0.01f);
    }
    // It did flicker: several levels were drawn.
    std::set<float> levels;
    for (const Sample& s : samples) {
        levels.insert(s.intensity);
    }
    EXPECT_GT(levels.size(), 20u);
    // And the customers' random choices are what they would have been without it.
    EXPECT_EQ(lit.GetRandom().Range(0, 1 << 30), plain.GetRandom().Range(0, 1 << 30));
}

// --- the lamp near the player ---

class LightOptimizeTest : public ::testing::Test {
protected:
    Scene scene;
    GameObject* player = nullptr;

    GameObject& Player(const Vector3& at) {
        player = &scene.CreateObject("Player");
        player->SetTag("Player");
        player->SetPosition(at);
        return *player;
    }
    // A lamp 3 m from the origin that is on while the player is nearer than `distance`.
    Light& Lamp(float distance, bool on) {
        GameObject& lamp = scene.CreateObject("Lamp");
        lamp.SetPosition({3.0f, 0.0f, 0.0f});
        Light& light = lamp.AddComponent<Light>();
        light.SetEnabled(on);
        lamp.AddComponent<LightOptimize>(LightOptimize::Settings{.availableDistance = distance});
        return light;
    }
};

TEST_F(LightOptimizeTest, TheLampIsOnOnlyWhileThePlayerIsNearer) {
    struct Case {
        const char* what;
        float availableDistance;  // the player stands exactly 3 m away
        bool wasOn;
        bool on;
    };
    const Case cases[] = {
        {"nearer: on", 3.5f, false, true},
        {"farther: off", 2.5f, true, false},
        {"exactly there, on: stays on", 3.0f, true, true},
        {"exactly there, off: stays off", 3.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene fresh;
        GameObject& who = fresh.CreateObject("Player");
        who.SetTag("Player");
        GameObject& lamp = fresh.CreateObject("Lamp");
        lamp.SetPosition({3.0f, 0.0f, 0.0f});
        Light& light = lamp.AddComponent<Light>();
        light.SetEnabled(c.wasOn);
        auto& optimize = lamp.AddComponent<LightOptimize>(
            LightOptimize::Settings{.availableDistance = c.availableDistance});
        fresh.RunFrame(0.02f);
        EXPECT_EQ(optimize.Distance(), 3.0f);
        EXPECT_EQ(light.Enabled(), c.on);
        EXPECT_EQ(optimize.Player(), &who);
    }
}

TEST_F(LightOptimizeTest, TheLampFollowsThePlayerAsItWalks) {
    Player({0.0f, 0.0f, 0.0f});
    Light& light = Lamp(2.0f, true);
    scene.RunFrame(0.02f);
    EXPECT_FALSE(light.Enabled());
    player->SetPosition({2.0f, 0.0f, 0.0f});
    scene.RunFrame(0.02f);
    EXPECT_TRUE(light.Enabled());
}

TEST_F(LightOptimizeTest, WithoutAPlayerItRemovesItselfAndLeavesTheLightAlone) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        Scene fresh;
        GameObject& lamp = fresh.CreateObject("Lamp");
        lamp.SetPosition({100.0f, 0.0f, 0.0f});  // far from everything: it would switch off
        Light& light = lamp.AddComponent<Light>();
        light.SetEnabled(on);
        lamp.AddComponent<LightOptimize>(LightOptimize::Settings{.availableDistance = 1.0f});
        ScopedLogCapture log;
        fresh.RunFrame(0.02f);
        EXPECT_EQ(lamp.GetComponent<LightOptimize>(), nullptr);
        EXPECT_EQ(log.Sink().Lines().size(), 0u);  // no player is no fault
        EXPECT_EQ(light.Enabled(), on);
        // A player arriving later changes nothing: the lamp decided at its start.
        fresh.CreateObject("Player").SetTag("Player");
        fresh.RunFrame(0.02f);
        EXPECT_EQ(light.Enabled(), on);
    }
}

TEST_F(LightOptimizeTest, APlayerThatGoesLeavesTheLampAsItWas) {
    Player({0.0f, 0.0f, 0.0f});
    Light& light = Lamp(5.0f, false);
    scene.RunFrame(0.02f);
    ASSERT_TRUE(light.Enabled());
    scene.Destroy(*player);
    ScopedLogCapture log;
    for (int i = 0; i < 5; ++i) {
        scene.RunFrame(0.02f);
    }
    EXPECT_TRUE(light.Enabled());
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
}

// --- the sign that faces the view ---

TEST(FaceToPlayerCamera, TheSignTakesTheCamerasOrientationNotADirectionToIt) {
    Scene scene;
    scene.CreateObject("Game").AddComponent<Game>();
    scene.CreateObject("Input").AddComponent<InputManager>();
    GameObject& body = scene.CreateObject("Player");
    GameObject& eye = scene.CreateObject("Eye", &body);
    Camera& camera = eye.AddComponent<Camera>();
    body.AddComponent<Player>(Player::Settings{.playerCamera = Handle<Camera>(camera)});
    GameObject& stand = scene.CreateObject("Stand");
    stand.SetRotation(EulerDegrees(0.0f, 70.0f, 0.0f));
    GameObject& sign = scene.CreateObject("Sign", &stand);
    sign.SetLocalPosition({5.0f, 1.0f, 5.0f});
    sign.AddComponent<FaceToPlayerCamera>();

    body.SetPose({1.0f, 0.0f, -3.0f}, EulerDegrees(0.0f, -40.0f, 0.0f));
    eye.SetLocalRotation(EulerDegrees(25.0f, 0.0f, 0.0f));
    scene.RunFrame(0.02f);
    const Quaternion view = eye.Rotation();
    EXPECT_LT(1.0f - std::fabs(glm::dot(sign.Rotation(), view)), 1e-6f);
    EXPECT_EQ(sign.LocalPosition(), Vector3(5.0f, 1.0f, 5.0f));

    // A turn of the view within the frame's late update is followed in that same frame.
    body.SetRotation(EulerDegrees(0.0f, 120.0f, 0.0f));
    scene.RunFrame(0.02f);
    EXPECT_LT(1.0f - std::fabs(glm::dot(sign.Rotation(), eye.Rotation())), 1e-6f);
}

TEST(FaceToPlayerCamera, WithoutAPlayerOrItsCameraTheSignStaysAsItIs) {
    for (const bool player : {false, true}) {
        SCOPED_TRACE(player ? "a player without a camera" : "no player");
        Scene scene;
        if (player) {
            scene.CreateObject("Player").AddComponent<Player>();
        }
        GameObject& sign = scene.CreateObject("Sign");
        const Quaternion turned = EulerDegrees(0.0f, 33.0f, 0.0f);
        sign.SetRotation(turned);
        sign.AddComponent<FaceToPlayerCamera>();
        ScopedLogCapture log;
        for (int i = 0; i < 3; ++i) {
            scene.RunFrame(0.02f);
        }
        EXPECT_LT(1.0f - std::fabs(glm::dot(sign.Rotation(), turned)), 1e-6f);
        EXPECT_GE(log.Sink().Count(LogLevel::Warning), 1);
        EXPECT_LE(log.Sink().Count(LogLevel::Warning), 2);  // once each, not every frame
    }
}

// --- the frame counter ---

class FrameCounterTest : public ::testing::Test {
protected:
    Scene scene;
    FrameCounter& counter = scene.CreateObject("Frame Counter").AddComponent<FrameCounter>();

    std::string Shown() {
        const auto& commands = scene.Service<Overlay>().Commands();
        return commands.empty() ? "(nothing)" : commands.back().text;
    }
};

TEST_F(FrameCounterTest, ALongFrameCountsOnceAndItsSpareTimeIsDropped) {
    scene.RunFrame(1.5f);  // longer than the clock lets game time move in one frame
    EXPECT_EQ(counter.LastFps(), 1);
    EXPECT_EQ(Shown(), "1");
    // The half second beyond the first is not carried: three quarter-second frames are not a
    // full second yet, the fourth is.
    for (int i = 0; i < 3; ++i) {
        scene.RunFrame(0.25f);
        EXPECT_EQ(counter.LastFps(), 1);
    }
    scene.RunFrame(0.25f);
    EXPECT_EQ(counter.LastFps(), 4);
    EXPECT_EQ(Shown(), "4");
}

TEST_F(FrameCounterTest, CountsTheFramesOfASecondAndLiftsTheCap) {
    EXPECT_EQ(counter.LastFps(), 0);
    for (int i = 0; i < 32; ++i) {
        scene.RunFrame(0.03125f);  // 32 frames make up a second, with no rounding
        if (i < 31) {
            EXPECT_EQ(counter.LastFps(), 0) << i;
        }
    }
    EXPECT_EQ(counter.LastFps(), 32);
    EXPECT_EQ(scene.Service<Application>().TargetFrameRate(), FrameCounter::kTargetFrameRate);
    // Drawn at the top left: 20 px in, 250 px down, 200 x 50, large and bold.
    const Overlay::Command& shown = scene.Service<Overlay>().Commands().back();
    const float height = static_cast<float>(scene.Service<Screen>().Height());
    EXPECT_EQ(shown.rect.min, Vector2(20.0f, height - 300.0f));
    EXPECT_EQ(shown.rect.Size(), Vector2(200.0f, 50.0f));
    EXPECT_EQ(shown.size, 36.0f);
    EXPECT_TRUE(shown.bold);
}

}  // namespace
}  // namespace aisle
