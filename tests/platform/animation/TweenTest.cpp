#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/Tween.h"
#include "platform/animation/TweenSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// The turn from one rotation to another, in degrees, whichever way round it is written.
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

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A product on the belt, played at ten frames a second.
class TweenTest : public ::testing::Test {
protected:
    Scene scene;
    GameObject& product = scene.CreateObject("Product");

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame(0.1f);
        }
    }
    std::size_t Running() { return scene.Service<TweenSystem>().Count(); }
};

TEST_F(TweenTest, ATweenReachesItsTargetExactlyAtItsDurationAndCallsBackOnce) {
    int moved = 0;
    int turned = 0;
    const Vector3 bag{2.0f, 1.0f, -4.0f};
    Tween move = Tween::MoveTo(product, bag, 1.0f, [&] { ++moved; });
    Tween turn = Tween::RotateTo(product, {0.0f, 90.0f, 0.0f}, 1.0f, [&] { ++turned; });
    EXPECT_EQ(product.Position(), Vector3(0.0f));  // the first step is in the next frame

    Frames(1);
    ExpectNear(product.Position(), bag * 0.1f, "after one frame");
    EXPECT_NEAR(DegreesBetween(product.Rotation(), EulerDegrees(0, 9, 0)), 0.0f, 0.01f);
    Frames(8);
    EXPECT_NE(product.Position(), bag);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_EQ(moved + turned, 0);

    Frames(1);
    EXPECT_EQ(product.Position(), bag);
    EXPECT_EQ(product.Rotation(), AsSet(EulerDegrees(0.0f, 90.0f, 0.0f)));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(turned, 1);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(turn.IsPlaying());
    Frames(5);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(product.Position(), bag);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, TweensRunInScaledGameTime) {
    Tween::MoveTo(product, {4.0f, 0.0f, 0.0f}, 1.0f);
    scene.GetClock().SetTimeScale(0.0f);
    Frames(5);
    EXPECT_EQ(product.Position().x, 0.0f);
    scene.GetClock().SetTimeScale(0.5f);
    Frames(10);
    EXPECT_NEAR(product.Position().x, 2.0f, 1e-4f);
    Frames(10);
    EXPECT_EQ(product.Position().x, 4.0f);
}

TEST_F(TweenTest, LocalTweensScalingAndEasesUnderATurnedParent) {
    GameObject& bag = scene.CreateObject("Bag");
    bag.SetPosition({10.0f, 0.0f, 0.0f});
    bag.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    product.SetParent(&bag, false);

    int done = 0;
    Tween::LocalMoveTo(product, {0.0f, 0.0f, 2.0f}, 1.0f, [&] { ++done; }).SetEase(Ease::OutQuad);
    Tween::LocalRotateTo(product, {0.0f, 0.0f, 40.0f}, 1.0f, [&] { ++done; });
    Tween::ScaleTo(product, {0.5f, 0.5f, 0.5f}, 1.0f, [&] { ++done; });
    Frames(5);
    // Out-quad is three quarters of the way at half time; the others are linear.
    ExpectNear(product.LocalPosition(), {0.0f, 0.0f, 1.5f}, "eased local move");
    EXPECT_NEAR(DegreesBetween(product.LocalRotation(), EulerDegrees(0, 0, 20)), 0.0f, 0.01f);
    ExpectNear(product.LocalScale(), Vector3(0.75f), "scale");
    Frames(5);
    EXPECT_EQ(product.LocalPosition(), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(product.LocalRotation(), AsSet(EulerDegrees(0.0f, 0.0f, 40.0f)));
    EXPECT_EQ(product.LocalScale(), Vector3(0.5f));
    ExpectNear(product.Position(), {12.0f, 0.0f, 0.0f}, "world pose through the parent");
    EXPECT_EQ(done, 3);

    // A world move and turn of a child end on the world target.
    Tween::MoveTo(product, {0.0f, 1.0f, 0.0f}, 0.5f);
    Tween::RotateTo(product, {0.0f, 180.0f, 0.0f}, 0.5f);
    Frames(5);
    ExpectNear(product.Position(), {0.0f, 1.0f, 0.0f}, "world move of a child");
    EXPECT_NEAR(DegreesBetween(product.Rotation(), EulerDegrees(0, 180, 0)), 0.0f, 0.01f);
}

TEST_F(TweenTest, ATweenEndsSilentlyWhenItsObjectIsDestroyed) {
    int called = 0;
    Tween move = Tween::MoveTo(product, {5.0f, 0.0f, 0.0f}, 1.0f, [&] { ++called; });
    GameObject& child = scene.CreateObject("Label", &product);
    Tween spin = Tween::LocalRotateTo(child, {0.0f, 90.0f, 0.0f}, 1.0f, [&] { ++called; });
    Frames(3);
    scene.Destroy(product);
    // Going from the moment it is asked, though the object stays until the frame ends.
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(spin.IsPlaying());
    EXPECT_EQ(Running(), 0u);
    Frames(15);
    EXPECT_EQ(called, 0);
    move.Kill();  // harmless once the object is gone
    EXPECT_FALSE(move.IsPlaying());
}

TEST_F(TweenTest, ACallbackMayDestroyItsObjectAndItsOtherTweensEndSilently) {
    int turned = 0;
    Tween::MoveTo(product, {1.0f, 0.0f, 0.0f}, 0.5f, [this] { scene.Destroy(product); });
    Tween turn = Tween::RotateTo(product, {0.0f, 90.0f, 0.0f}, 0.5f, [&] { ++turned; });
    Handle<GameObject> gone(product);
    Frames(5);
    EXPECT_FALSE(turn.IsPlaying());
    EXPECT_TRUE(gone.IsGone());
    Frames(3);
    EXPECT_EQ(turned, 0);
}

// A new tween of a kind an object is already playing takes over; the old one stops where it is
// without its callback, and tweens of other kinds go on.
TEST_F(TweenTest, ANewMoveReplacesTheRunningOneWithoutItsCallback) {
    std::vector<std::string> calls;
    Tween first = Tween::MoveTo(product, {10.0f, 0.0f, 0.0f}, 1.0f, [&] { calls.push_back("A"); });
    Tween::RotateTo(product, {0.0f, 90.0f, 0.0f}, 1.0f, [&] { calls.push_back("turn"); });
    Frames(5);
    // A local move is a move too.
    Tween second =
        Tween::LocalMoveTo(product, {0.0f, 0.0f, 2.0f}, 1.0f, [&] { calls.push_back("B"); });
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    Frames(1);
    ExpectNear(product.Position(), {4.5f, 0.0f, 0.2f}, "the new move starts where the old stopped");
    Frames(4);
    EXPECT_EQ(product.Rotation(), AsSet(EulerDegrees(0.0f, 90.0f, 0.0f)));
    EXPECT_EQ(calls, std::vector<std::string>{"turn"});
    Frames(5);
    EXPECT_EQ(product.Position(), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"turn", "B"}));

    // Killed: it stays where it is, with no callback.
    Tween third = Tween::MoveTo(product, {0.0f, 0.0f, 12.0f}, 1.0f, [&] { calls.push_back("C"); });
    Frames(5);
    third.Kill();
    Frames(10);
    EXPECT_NEAR(product.Position().z, 7.0f, 1e-4f);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, ARotationTurnsTheShortWayRound) {
    struct Case {
        Vector3 from;
        Vector3 to;
        Vector3 halfway;
    };
    const Case cases[] = {
        {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}},  {{0, 10, 0}, {0, 350, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 270, 0}, {0, 315, 0}}, {{0, 170, 0}, {0, -170, 0}, {0, 180, 0}},
        {{0, 30, 0}, {0, 120, 0}, {0, 75, 0}}, {{0, -100, 0}, {0, 100, 0}, {0, 180, 0}},
        {{350, 0, 0}, {10, 0, 0}, {0, 0, 0}},  {{0, 0, 20}, {0, 0, 340}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "yaw " << c.from.y << " to " << c.to.y << ", pitch " << c.from.x << " to "
                     << c.to.x << ", roll " << c.from.z << " to " << c.to.z);
        GameObject& object = scene.CreateObject("Turning");
        object.SetRotation(EulerDegrees(c.from));
        Tween::RotateTo(object, c.to, 1.0f);
        const float whole = DegreesBetween(EulerDegrees(c.from), EulerDegrees(c.to));
        Frames(1);
        EXPECT_NEAR(DegreesBetween(EulerDegrees(c.from), object.Rotation()), whole / 10.0f, 0.01f);
        Frames(4);
        EXPECT_NEAR(DegreesBetween(object.Rotation(), EulerDegrees(c.halfway)), 0.0f, 0.01f);
        Frames(5);
        EXPECT_EQ(object.Rotation(), AsSet(EulerDegrees(c.to)));
        scene.Destroy(object);
    }
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenOnItsObject) {
    int landed = 0;
    Tween next;
    Tween::MoveTo(product, {1.0f, 0.0f, 0.0f}, 0.5f, [&] {
        next = Tween::MoveTo(product, {1.0f, 0.0f, 1.0f}, 0.5f, [&] { ++landed; });
    });
    Frames(5);
    EXPECT_EQ(product.Position(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(next.IsPlaying());  // not taken for the one whose callback started it
    Frames(1);
    ExpectNear(product.Position(), {1.0f, 0.0f, 0.2f}, "the next tween's first step");
    Frames(4);
    EXPECT_EQ(product.Position(), Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(landed, 1);

    // Tweens of no length that restart themselves step once a frame, never round in one frame.
    int hops = 0;
    std::function<void()> hop = [&] {
        ++hops;
        Tween::MoveTo(product, product.Position() + Vector3(1.0f, 0.0f, 0.0f), 0.0f, hop);
    };
    Tween::MoveTo(product, {0.0f, 0.0f, 0.0f}, 0.0f, hop);
    Frames(3);
    EXPECT_EQ(hops, 3);
    EXPECT_EQ(product.Position(), Vector3(2.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace aisle
