/*
 * Drives an Animator through a real Scene at a tenth of a second a frame and checks which clip it
 * reports, how far along it is and what pose it leaves. The fixture registers two clips and three
 * triggers, and its pose callbacks log each t they are given, so a test can tell how often a pose
 * was applied as well as what the last one was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// A panel that slides up by one unit over half a second, and a flash that takes no time.
class AnimatorTest : public ::testing::Test {
protected:
    Scene scene;
    GameObject& panel = scene.CreateObject("Panel");
    Animator& animator = panel.AddComponent<Animator>();
    // Each t handed to a pose callback, in order; both clips write to it.
    std::vector<float> poses;

    void SetUp() override {
        animator.AddClip("SlideIn", 0.5f, [this](GameObject& object, float t) {
            poses.push_back(t);
            object.SetLocalPosition({0.0f, t, 0.0f});
        });
        animator.AddClip("Flash", 0.0f, [this](GameObject&, float t) { poses.push_back(t); });
        animator.AddTrigger("Show", "SlideIn");
        animator.AddTrigger("Blink", "Flash");
        // The clip is never added. The warning test starts its log capture after this runs, so the
        // warning it counts comes from SetTrigger.
        animator.AddTrigger("Broken", "NoSuchClip");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame(0.1f);
        }
    }
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipToTheEnd) {
    Frames(1);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentClip(), "");

    animator.SetTrigger("Show");
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentClip(), "SlideIn");
    EXPECT_EQ(poses, std::vector<float>{0.0f});  // posed at once

    // Two frames of 0.1 s out of 0.5 s give 0.4, and the clip writes t straight into y.
    Frames(2);
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-5f);
    EXPECT_NEAR(panel.LocalPosition().y, 0.4f, 1e-5f);
    Frames(3);
    EXPECT_FALSE(animator.IsPlaying());
    // Compared exactly: the last pose must be t = 1 however the frame steps add up.
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_EQ(panel.LocalPosition().y, 1.0f);
    // Done: later frames leave the pose alone.
    const std::size_t posed = poses.size();
    Frames(2);
    EXPECT_EQ(poses.size(), posed);
    EXPECT_EQ(animator.TriggerCount("Show"), 1);
}

TEST_F(AnimatorTest, SettingATriggerAgainRestartsTheClip) {
    animator.SetTrigger("Show");
    Frames(3);
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-5f);
    animator.SetTrigger("Show");
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_EQ(panel.LocalPosition().y, 0.0f);
    Frames(5);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.TriggerCount("Show"), 2);
}

TEST_F(AnimatorTest, TimeIsTheScenesScaledTime) {
    scene.GetClock().SetTimeScale(0.0f);
    animator.SetTrigger("Show");
    Frames(10);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, AClipOfNoLengthPosesItsEndAtOnce) {
    animator.SetTrigger("Blink");
    // With no length there is no frame to wait for: SetTrigger poses t = 1 and finishes, yet the
    // clip stays the current one.
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentClip(), "Flash");
    EXPECT_EQ(poses, std::vector<float>{1.0f});
}

TEST_F(AnimatorTest, UnknownTriggersAndClipsWarnOnceAndChangeNothing) {
    ScopedLogCapture log;
    for (int i = 0; i < 3; ++i) {
        animator.SetTrigger("Hide");
        animator.SetTrigger("Broken");
    }
    // Six calls, two warnings: a repeated problem is not logged again.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Sink().Contains("\"Hide\""));
    EXPECT_TRUE(log.Sink().Contains("\"NoSuchClip\""));
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_TRUE(poses.empty());
    // Setting an unknown trigger still counts.
    EXPECT_EQ(animator.TriggerCount("Hide"), 3);
    EXPECT_EQ(animator.TriggerCount("Never"), 0);
}

TEST_F(AnimatorTest, ClipsAreListedWithTheirLengths) {
    ASSERT_EQ(animator.Clips().size(), 2u);
    EXPECT_EQ(animator.Clips()[0].name, "SlideIn");
    EXPECT_EQ(animator.GetClipLength("SlideIn"), 0.5f);
    EXPECT_EQ(animator.GetClipLength("Missing"), 0.0f);
    // A taken name replaces the clip instead of adding a third.
    animator.AddClip("SlideIn", 2.0f, {});
    EXPECT_EQ(animator.Clips().size(), 2u);
    EXPECT_EQ(animator.GetClipLength("SlideIn"), 2.0f);
}

}  // namespace
}  // namespace aisle
