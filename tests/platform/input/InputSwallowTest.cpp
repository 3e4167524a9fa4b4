#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace aisle {
namespace {

// A frame swallowed by what covers the screen: nothing of it is heard, and what was down through
// it stays unheard until it lifts, so that lifting it is no release either.
TEST(InputSwallow, AKeyDownThroughASwallowedFrameIsUnheardUntilReleasedAndThenPressesAgain) {
    Input input;
    input.BeginFrame();
    input.PressKey(Key::E);
    input.PressKey(Key::W);
    input.Swallow();
    EXPECT_FALSE(input.GetKeyDown(Key::E));
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f);

    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::W));  // still held on the keyboard
    input.ReleaseKey(Key::E);
    EXPECT_FALSE(input.GetKeyUp(Key::E));

    input.BeginFrame();
    input.PressKey(Key::E);
    EXPECT_TRUE(input.GetKeyDown(Key::E));
    input.ReleaseKey(Key::W);
    input.PressKey(Key::W);
    EXPECT_TRUE(input.GetKeyDown(Key::W));
}

TEST(InputSwallow, TheMouseButtonThatClosedItIsNoClickAndNoTouchWhenItLifts) {
    Input input;
    input.BeginFrame();
    input.SetMousePosition({100.0f, 100.0f});
    input.PressMouseButton(MouseButton::Left);
    input.MoveMouse({30.0f, 0.0f});
    ASSERT_EQ(input.TouchCount(), 1);
    input.Swallow();
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.GetAxisRaw("Mouse X"), 0.0f);

    input.BeginFrame();
    input.ReleaseMouseButton(MouseButton::Left);
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_EQ(input.TouchCount(), 0);

    input.BeginFrame();
    input.PressMouseButton(MouseButton::Left);
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(input.TouchCount(), 1);
}

TEST(InputSwallow, AFingerDownThroughItIsUnheardUntilItLifts) {
    Input input;
    input.BeginFrame();
    input.BeginTouch(3, {50.0f, 50.0f});
    input.Swallow();
    EXPECT_EQ(input.TouchCount(), 0);

    input.BeginFrame();
    input.MoveTouch(3, {80.0f, 50.0f});
    EXPECT_EQ(input.TouchCount(), 0);
    input.EndTouch(3);
    EXPECT_EQ(input.TouchCount(), 0);

    input.BeginFrame();
    input.BeginTouch(3, {60.0f, 60.0f});  // a new finger
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.GetTouch(0).beganThisFrame);
}

}  // namespace
}  // namespace aisle
