/*
 * Drives simulated mouse input through whole scene frames and counts the presses that reach two
 * blocks in front of a camera. Pixels and buttons are set on Input, RunFrame carries them to the
 * colliders, and each block's ContactLog keeps a tally. The tallies are never reset, so each
 * expectation builds on the clicks before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/pointer/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace aisle {
namespace {

using testing::AddBlock;
using testing::ContactLog;

TEST(PointerRouter, APressReachesTheColliderUnderTheMouse) {
    Scene scene;
    GameObject& eye = scene.CreateObject("eye");
    eye.SetPosition({0.0f, 1.0f, -5.0f});
    eye.AddComponent<Camera>();
    GameObject& button = AddBlock(scene, "button", {0.0f, 1.0f, 0.0f}, Vector3(0.5f));
    auto& log = button.AddComponent<ContactLog>();
    GameObject& other = AddBlock(scene, "other", {3.0f, 1.0f, 0.0f}, Vector3(0.5f));
    auto& otherLog = other.AddComponent<ContactLog>();
    scene.Service<PointerRouter>();
    scene.Service<Screen>().SetSize(800, 600);
    Input& input = scene.Service<Input>();

    auto click = [&](const Vector2& pixel) {
        input.BeginFrame();
        input.SetMousePosition(pixel);
        input.PressMouseButton(MouseButton::Left);
        scene.RunFrame(1.0f / 60.0f);
        // The release gets its own frame, so the next click is a new press and not a button still
        // held.
        input.BeginFrame();
        input.ReleaseMouseButton(MouseButton::Left);
        scene.RunFrame(1.0f / 60.0f);
    };
    click({400.0f, 300.0f});
    EXPECT_EQ(log.presses, 1);
    click({10.0f, 10.0f});
    EXPECT_EQ(log.presses, 1);
    EXPECT_EQ(otherLog.presses, 0);

    // The other block is 3 m right at 5 m: 31 degrees, inside a 60 degree view of 4:3.
    const float x = 400.0f + 300.0f * (3.0f / 5.0f) / std::tan(glm::radians(30.0f));
    // 300 * 0.6 / 0.577 is about 312, so x is about 712, inside the 800 pixel width.
    click({x, 300.0f});
    EXPECT_EQ(otherLog.presses, 1);

    // With the cursor locked, the press is at the screen's middle wherever the mouse was.
    input.SetCursorLocked(true);
    click({x, 300.0f});
    EXPECT_EQ(log.presses, 2);
    EXPECT_EQ(otherLog.presses, 1);

    // Held, not pressed again: nothing more.
    input.PressMouseButton(MouseButton::Left);
    // This frame takes the count from 2 to 3; the next, with the button still down, adds none.
    scene.RunFrame(1.0f / 60.0f);
    input.BeginFrame();
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(log.presses, 3);
}

}  // namespace
}  // namespace aisle
