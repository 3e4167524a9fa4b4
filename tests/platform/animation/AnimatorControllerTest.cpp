/*
 * Checks the animator controller on a small customer rig: playing, looping, holding, fading
 * between states, triggers and warnings. SetUp registers the states, each with a clip that poses
 * named parts from the time it is given; the tests then call Play, CrossFade or SetTrigger, let
 * time pass with Run, and read the pose from the parts. A fade's length is a share of the state
 * being left, not seconds, and most expected angles follow from that. Exact comparisons are kept
 * for poses that should have no blending left in them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// The angle of the turn that leads from a to b, from 0 to 180. The vector part has the sine of
// half the angle as its length and w is the cosine, so a 90 degree turn gives atan2(0.707, 0.707)
// = 45, doubled to 90. The absolute value is there because q and -q are the same rotation; without
// it the long way round could be measured.
float DegreesBetween(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = glm::inverse(a) * b;
    return glm::degrees(2.0f *
                        std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

// A rotation as an object holds it once set (the engine keeps rotations normalized), for
// comparing a pose that should be the target exactly.
Quaternion AsSet(const Quaternion& rotation) {
    return glm::normalize(rotation);
}

// One full swing as t goes from 0 to 1: 30 degrees at 0.25, back through zero at 0.5 and -30 at
// 0.75.
float Swing(float t) {
    return 30.0f * std::sin(2.0f * std::numbers::pi_v<float> * t);
}

float Glance(float t) {
    return 60.0f * std::sin(2.0f * std::numbers::pi_v<float> * t);
}

// A customer as the store builds one: a body of boxes with a head, arms and legs, and the states
// a customer goes through. Idle leaves every part at rest.
class AnimatorControllerTest : public ::testing::Test {
protected:
    // The times the tests run are whole multiples of this frame, so an expected moment is met
    // exactly and not stepped over.
    static constexpr float kFrame = 0.05f;

    Scene scene;
    // The order of these members matters: Part uses both scene and customer, and the controller is
    // added once the parts are there.
    GameObject& customer = scene.CreateObject("Customer");
    GameObject& head = Part("Head", {0.0f, 1.7f, 0.0f});
    GameObject& armRight = Part("Arm Right", {0.3f, 1.3f, 0.0f});
    GameObject& legLeft = Part("Leg Left", {-0.1f, 0.5f, 0.0f});
    GameObject& legRight = Part("Leg Right", {0.1f, 0.5f, 0.0f});
    AnimatorController& controller = customer.AddComponent<AnimatorController>();

    // The t a clip receives is the share of its length that has played, from 0 to 1, not seconds:
    // 0.1 s into the 0.5 s "Take Item" is t = 0.2. The last argument of AddState tells whether the
    // state loops.
    void SetUp() override {
        // Idle has no pose function, so it moves nothing. It has to be added first, since the
        // first state is the one entered at the start.
        controller.AddState("Idle", {"Idle", 2.0f, {}}, true);
        controller.AddState("Walk",
                            {"Walk", 1.0f,
                             [](const GameObject&, float t, AnimationPose& pose) {
                                 pose.SetLocalEuler("Leg Left", {Swing(t), 0.0f, 0.0f});
                                 pose.SetLocalEuler("Leg Right", {-Swing(t), 0.0f, 0.0f});
                                 pose.SetLocalEuler("Arm Right", {Swing(t), 0.0f, 0.0f});
                             }},
                            true);
        controller.AddState("Take Item",
                            {"Take Item", 0.5f,
                             [](const GameObject&, float t, AnimationPose& pose) {
                                 // The reach grows evenly with t, from rest to -90 degrees and 0.2
                                 // forward, so the angle shows how far the clip has played.
                                 pose.SetLocalEuler("Arm Right", {-90.0f * t, 0.0f, 0.0f});
                                 // The position is given in full, not as an offset; at t = 0 it
                                 // equals the arm's place in the rig.
                                 pose.SetLocalPosition("Arm Right", {0.3f, 1.3f, 0.2f * t});
                             }},
                            false);
        controller.AddState("Give Money",
                            {"Give Money", 0.4f,
                             [](const GameObject&, float, AnimationPose& pose) {
                                 // The same pose at any t, so during a fade from rest the angle
                                 // shows the weight directly: half faded is -40 degrees.
                                 pose.SetLocalEuler("Arm Right", {-80.0f, 0.0f, 0.0f});
                             }},
                            false);
        controller.AddState("Looking",
                            {"Looking", 2.0f,
                             [](const GameObject&, float t, AnimationPose& pose) {
                                 pose.SetLocalEuler("Head", {0.0f, Glance(t), 0.0f});
                             }},
                            true);
    }

    // The position given here is the part's rest position, to which it returns when a state does
    // not pose it.
    GameObject& Part(const char* name, const Vector3& at) {
        GameObject& part = scene.CreateObject(name, &customer);
        part.SetLocalPosition(at);
        return part;
    }

    void Run(float seconds) {
        // Rounded and not cut off, because a quotient such as 0.3 / 0.05 can come out just under 6
        // in floating point and would lose a frame.
        for (int i = std::lround(seconds / kFrame); i > 0; --i) {
            scene.RunFrame(kFrame);
        }
    }

    // How far a part is turned about x from rest, in degrees, signed.
    static float Pitch(const GameObject& part) {
        // The measured angle has no sign, so it is taken from the x component. This holds for
        // turns about x alone, which is how the arms and legs move here.
        const float degrees = DegreesBetween(Quaternion(1, 0, 0, 0), part.LocalRotation());
        return part.LocalRotation().x < 0.0f ? -degrees : degrees;
    }
};

TEST_F(AnimatorControllerTest, TheFadeIsAShareOfTheStateBeingLeftAndBlendsThePoses) {
    // The controller enters its first state when the scene runs, so one frame has to pass first.
    Run(kFrame);
    EXPECT_EQ(controller.CurrentState(), "Idle");  // the first state, entered at the start

    Run(0.5f);
    // 0.1 of a 2 s state is 0.2 s.
    ASSERT_TRUE(controller.CrossFade("Give Money", 0.1f));
    EXPECT_TRUE(controller.IsFading());
    EXPECT_EQ(controller.FadeWeight(), 0.0f);
    EXPECT_EQ(controller.CurrentState(), "Give Money");
    EXPECT_EQ(controller.PreviousState(), "Idle");
    // At weight 0 the pose is still wholly Idle's, so starting a fade does not make the arm jump.
    EXPECT_EQ(armRight.LocalRotation(), Quaternion(1, 0, 0, 0));

    Run(0.1f);
    // 0.1 s of the 0.2 s fade gives weight 0.5, and halfway from rest to -80 degrees is -40.
    EXPECT_NEAR(controller.FadeWeight(), 0.5f, 1e-4f);
    EXPECT_TRUE(controller.IsFading());
    EXPECT_NEAR(Pitch(armRight), -40.0f, 0.01f);

    Run(0.1f);
    EXPECT_FALSE(controller.IsFading());
    EXPECT_EQ(controller.FadeWeight(), 1.0f);
    // A previous state is named only while it is still being blended in; once the fade ends the
    // name is empty.
    EXPECT_EQ(controller.PreviousState(), "");
    EXPECT_EQ(armRight.LocalRotation(), AsSet(EulerDegrees(-80.0f, 0.0f, 0.0f)));

    // The same share of the 0.4 s state now being left is 0.04 s.
    controller.CrossFade("Idle", 0.1f);
    // A single 0.05 s frame is longer than this 0.04 s fade, so the fade ends within it.
    Run(kFrame);
    EXPECT_FALSE(controller.IsFading());
    EXPECT_EQ(armRight.LocalRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(AnimatorControllerTest, PartsTheNewStateLeavesOutGoBackToRestWhileTheOldOneGoesOn) {
    controller.Play("Walk");
    Run(0.25f);
    EXPECT_NEAR(Pitch(legLeft), 30.0f, 0.01f);
    // The walk lasts 1 s, so a share of 0.2 is 0.2 s.
    controller.CrossFade("Looking", 0.2f);  // 0.2 s
    Run(0.1f);
    // Halfway: the walk, still playing, at 0.35 of its cycle; the look at 0.1 s of its 2 s.
    EXPECT_NEAR(Pitch(legLeft), Swing(0.35f) / 2.0f, 0.01f);
    // The walk was at 0.25 and played on for 0.1 s. Swing(0.35) is about 24.3 degrees, and half of
    // it is 12.1, with the opposite sign for this leg.
    EXPECT_NEAR(Pitch(legRight), -Swing(0.35f) / 2.0f, 0.01f);
    // 0.1 s of a 2 s clip is t = 0.05, where Glance is about 18.5 degrees; at weight 0.5 the head
    // is turned by 9.3.
    EXPECT_NEAR(DegreesBetween(head.LocalRotation(), Quaternion(1, 0, 0, 0)), Glance(0.05f) / 2.0f,
                0.01f);
    Run(0.1f);
    // Compared exactly: when the fade ends the walk must leave no small remainder in the legs.
    EXPECT_EQ(legLeft.LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(legRight.LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(legLeft.LocalPosition(), Vector3(-0.1f, 0.5f, 0.0f));
    EXPECT_NEAR(DegreesBetween(head.LocalRotation(), EulerDegrees(0, Glance(0.1f), 0)), 0.0f,
                0.01f);

    // A jump with Play leaves nothing behind either.
    controller.Play("Walk");
    Run(0.25f);
    controller.Play("Idle");
    // No frame has run since Play, so the jump itself must have put the parts back to rest.
    EXPECT_EQ(legLeft.LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(head.LocalRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(AnimatorControllerTest, AFadeToAMissingStateWarnsOnceAndKeepsTheCurrentState) {
    controller.Play("Walk");
    Run(0.2f);
    // Kept to show below that a refused fade does not touch the pose at all.
    const Quaternion leg = legLeft.LocalRotation();
    ScopedLogCapture log;
    EXPECT_FALSE(controller.CrossFade("Dance", 0.2f));
    EXPECT_FALSE(controller.CrossFade("Dance", 0.2f));
    EXPECT_FALSE(controller.CrossFade("walk", 0.2f));  // names are exact
    // Three failed calls give two warnings, one for each missing name; the repeated "Dance" adds
    // none.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Sink().Contains("\"Dance\""));
    EXPECT_TRUE(log.Sink().Contains("\"walk\""));
    EXPECT_EQ(controller.CurrentState(), "Walk");
    EXPECT_FALSE(controller.IsFading());
    // The walk goes on from where it was, 0.2 s into its 1 s, and is not restarted.
    EXPECT_NEAR(controller.NormalizedTime(), 0.2f, 1e-4f);
    EXPECT_EQ(legLeft.LocalRotation(), leg);
}

TEST_F(AnimatorControllerTest, ClipLengthsAreLookedUpByExactNameFirstInOrder) {
    // A second clip called "Walk" under a state of another name. States and clips are named
    // separately, and clip names may repeat.
    ASSERT_TRUE(controller.AddState("Walk Fast", {"Walk", 0.6f, {}}, true));
    // The five of SetUp and this one, listed in the order in which they were added.
    ASSERT_EQ(controller.Clips().size(), 6u);
    EXPECT_EQ(controller.Clips()[0].name, "Idle");
    EXPECT_EQ(controller.Clips()[2].name, "Take Item");
    EXPECT_EQ(controller.Clips()[5].length, 0.6f);

    EXPECT_EQ(controller.ClipLength("Walk"), 1.0f);  // the first of the two
    EXPECT_EQ(controller.ClipLength("Take Item"), 0.5f);
    EXPECT_EQ(controller.ClipLength("walk"), std::nullopt);
    EXPECT_EQ(controller.ClipLength("Walk "), std::nullopt);
    EXPECT_EQ(controller.ClipLength("Wal"), std::nullopt);
    EXPECT_EQ(controller.ClipLength("Walk Fast"), std::nullopt);  // a state, not a clip

    ScopedLogCapture log;
    // State names, unlike clip names, must be unique. The refused state does not leave its clip
    // behind either, so the count stays at six.
    EXPECT_FALSE(controller.AddState("Walk", {"Stroll", 3.0f, {}}, true));
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    EXPECT_EQ(controller.Clips().size(), 6u);
}

TEST_F(AnimatorControllerTest, ALoopWrapsAndAOneShotHoldsItsLastPose) {
    controller.Play("Walk");
    // 1.25 s of a 1 s loop is one whole round and a quarter, so the time reads 0.25 and not 1.25.
    Run(1.25f);
    EXPECT_NEAR(controller.NormalizedTime(), 0.25f, 1e-4f);
    EXPECT_FALSE(controller.IsFinished());
    EXPECT_NEAR(Pitch(legLeft), 30.0f, 0.01f);

    scene.GetClock().SetTimeScale(0.0f);
    // Frames still run at time scale 0, but no animation time passes, so the walk stays at 0.25.
    Run(0.5f);
    EXPECT_NEAR(controller.NormalizedTime(), 0.25f, 1e-4f);
    scene.GetClock().SetTimeScale(1.0f);

    controller.Play("Take Item");
    EXPECT_EQ(armRight.LocalRotation(), Quaternion(1, 0, 0, 0));  // posed at its start at once
    EXPECT_EQ(legLeft.LocalRotation(), Quaternion(1, 0, 0, 0));
    Run(0.25f);
    // Half of the 0.5 s clip has played, so the arm is halfway to -90.
    EXPECT_NEAR(Pitch(armRight), -45.0f, 0.01f);
    EXPECT_FALSE(controller.IsFinished());
    // 0.75 s in all, well past the clip's 0.5 s: the time stops at 1 and does not wrap as a loop's
    // would.
    Run(0.5f);
    EXPECT_TRUE(controller.IsFinished());
    EXPECT_EQ(controller.NormalizedTime(), 1.0f);
    EXPECT_EQ(armRight.LocalRotation(), AsSet(EulerDegrees(-90.0f, 0.0f, 0.0f)));
    EXPECT_EQ(armRight.LocalPosition(), Vector3(0.3f, 1.3f, 0.2f));
}

TEST_F(AnimatorControllerTest, ALoopAlreadyPlayingGoesOnAndAOneShotPlaysAgain) {
    controller.Play("Walk");
    Run(0.3f);
    // A fade to the loop that is already playing changes nothing: no blend starts and its time
    // stays at 0.3.
    controller.CrossFade("Walk", 0.5f);
    EXPECT_FALSE(controller.IsFading());
    EXPECT_NEAR(controller.NormalizedTime(), 0.3f, 1e-4f);

    // A share of 0 gives a fade without length. The 0.6 s that follow are more than the clip's 0.5
    // s, so it has finished and holds its last pose.
    controller.CrossFade("Take Item", 0.0f);
    Run(0.6f);
    ASSERT_TRUE(controller.IsFinished());
    controller.CrossFade("Take Item", 0.5f);  // a second item: 0.25 s from the held pose
    EXPECT_FALSE(controller.IsFinished());
    EXPECT_EQ(controller.NormalizedTime(), 0.0f);
    // The same state is on both sides of the fade: the finished play, held at its end, and the new
    // one starting from 0.
    EXPECT_EQ(controller.PreviousState(), "Take Item");
    // The new play begins at rest, but at weight 0 the arm still shows the old play's last pose,
    // so it does not snap back.
    EXPECT_EQ(armRight.LocalRotation(), AsSet(EulerDegrees(-90.0f, 0.0f, 0.0f)));
    // As long as the whole clip, so the 0.25 s fade is over too and the arm is at the full reach
    // again.
    Run(0.5f);
    EXPECT_TRUE(controller.IsFinished());
    EXPECT_EQ(armRight.LocalRotation(), AsSet(EulerDegrees(-90.0f, 0.0f, 0.0f)));
}

TEST_F(AnimatorControllerTest, AFadeBegunDuringAFadeStartsFromTheBlendedPose) {
    // No frame has run yet, so there is no pose to fade from.
    controller.CrossFade("Give Money", 0.5f);  // nothing played yet: a jump
    EXPECT_FALSE(controller.IsFading());
    controller.Play("Idle");
    controller.CrossFade("Give Money", 0.5f);  // 1 s
    Run(0.5f);
    // Half of the 1 s fade from rest to -80 degrees.
    ASSERT_NEAR(Pitch(armRight), -40.0f, 0.01f);
    const Quaternion held = armRight.LocalRotation();

    controller.CrossFade("Take Item", 0.5f);  // half of the 0.4 s state being left: 0.2 s
    EXPECT_TRUE(controller.IsFading());
    // What is being left is now the blended pose as it stood, not a state, so there is no name to
    // give although a fade is running.
    EXPECT_EQ(controller.PreviousState(), "");
    // Beginning the second fade must not move the arm: it starts from the pose of the first as it
    // was.
    EXPECT_NEAR(DegreesBetween(armRight.LocalRotation(), held), 0.0f, 0.01f);
    Run(0.1f);
    // Halfway from -40 degrees to the reach at 0.2 of its clip, -18 degrees.
    EXPECT_NEAR(Pitch(armRight), -29.0f, 0.01f);
    // At t = 0.2 the reach is 0.04 forward, and halfway there from the held 0 is 0.02.
    EXPECT_NEAR(armRight.LocalPosition().z, 0.02f, 1e-4f);
    Run(0.1f);
    EXPECT_FALSE(controller.IsFading());
    // After 0.2 s the clip is at t = 0.4, which gives -90 * 0.4 = -36 degrees and 0.2 * 0.4 = 0.08
    // forward, with nothing of the held pose left.
    EXPECT_NEAR(Pitch(armRight), -36.0f, 0.01f);
    EXPECT_NEAR(armRight.LocalPosition().z, 0.08f, 1e-4f);
}

TEST_F(AnimatorControllerTest, TriggersFadeToTheirStates) {
    controller.AddTrigger("Pay", "Give Money", 0.25f);
    // A trigger may name a state that does not exist; the warning comes when it is set. This test
    // expects no error here.
    controller.AddTrigger("Broken", "Nowhere");
    controller.Play("Idle");
    controller.SetTrigger("Pay");  // a quarter of 2 s
    EXPECT_EQ(controller.CurrentState(), "Give Money");
    Run(0.25f);
    // A quarter of Idle's 2 s is a fade of 0.5 s, so 0.25 s is halfway.
    EXPECT_NEAR(controller.FadeWeight(), 0.5f, 1e-4f);
    Run(0.25f);
    EXPECT_FALSE(controller.IsFading());

    ScopedLogCapture log;
    controller.SetTrigger("Dance");
    controller.SetTrigger("Dance");
    controller.SetTrigger("Broken");
    // "Dance" is not a trigger and is reported once for its two calls; "Broken" is one, but its
    // state is missing, which gives the second warning.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Sink().Contains("\"Nowhere\""));
    EXPECT_EQ(controller.CurrentState(), "Give Money");
}

TEST_F(AnimatorControllerTest, APartTheRigLacksIsWarnedAboutOnceAndTheRestStillMove) {
    controller.AddState("Wave",
                        {"Wave", 1.0f,
                         [](const GameObject&, float, AnimationPose& pose) {
                             // The fixture's rig has a right arm but no left one. The missing part
                             // is posed before the head, so this also shows that the clip carries
                             // on after it.
                             pose.SetLocalEuler("Arm Left", {0.0f, 0.0f, 90.0f});
                             pose.SetLocalEuler("Head", {0.0f, 20.0f, 0.0f});
                         }},
                        true);
    ScopedLogCapture log;
    controller.Play("Wave");
    // Ten frames pose the missing part again and again, yet it must be reported once.
    Run(0.5f);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Sink().Contains("\"Arm Left\""));
    EXPECT_EQ(head.LocalRotation(), AsSet(EulerDegrees(0.0f, 20.0f, 0.0f)));
}

}  // namespace
}  // namespace aisle
