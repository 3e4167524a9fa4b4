/*
 * Plays short text scripts into an Input, one frame for each Poll, and checks the keys, axes and
 * touches that can be read back after it. Malformed scripts must give no backend and an error that
 * says what was wrong. The last two tests leave the scripts out and drive Input directly, with
 * BeginFrame opening each frame.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"

namespace aisle {
namespace {

// Parse gives null for bad text and fills error, which is shown as the failure message.
std::unique_ptr<ScriptedInputBackend> Script(const std::string& text) {
    std::string error;
    auto script = ScriptedInputBackend::Parse(text, "test.input", error);
    EXPECT_TRUE(script) << error;
    return script;
}

TEST(ScriptedInput, PlaysEachFrameItsEventsAndHeldKeysStayHeld) {
    // A line is a frame number and then an event; blank and # lines are skipped. Frame 2 has no
    // line but still takes a Poll, and the three lines of frame 3 all play in one.
    auto script = Script(
        "# walk forward, then interact\n"
        "1 key down W\n"
        "\n"
        "3 key up W\n"
        "3 key down E\n"
        "3 mouse move 10 -4\n"
        "4 axis Mouse X 2.5\n");
    Input input;
    script->Poll(input);
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
    script->Poll(input);
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    script->Poll(input);
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_TRUE(input.GetKeyDown(Key::E));
    // A mouse move is in device units and reaches the axis scaled, while the axis event of frame 4
    // sets its value as written.
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 10.0f * Input::kMouseAxisScale);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), -4.0f * Input::kMouseAxisScale);
    script->Poll(input);
    // Exactly 2.5 also shows that the movement of frame 3 was not carried over.
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 2.5f);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
}

TEST(ScriptedInput, TouchesGoThroughTheirPhases) {
    // Nothing is scripted for frame 2, so the finger that is down reads as Stationary there.
    auto script = Script(
        "1 touch down 0 100 200\n"
        "3 touch move 0 120 200\n"
        "4 touch up 0\n");
    Input input;
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                   TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        script->Poll(input);
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, phase);
    }
    // The touch up line has no position, so the ended touch keeps the x of 120 from the move in
    // frame 3.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 120.0f);
    // An ended touch can be read for one frame and is gone in the next, even though the script has
    // no more lines.
    script->Poll(input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(ScriptedInput, QuitEndsTheRunAfterItsFrame) {
    auto script = Script("2 quit\n");
    Input input;
    script->Poll(input);
    EXPECT_FALSE(script->QuitRequested());
    script->Poll(input);
    EXPECT_TRUE(script->QuitRequested());
}

TEST(ScriptedInput, BadLinesAreReportedWithFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"key down W", "test.input:1: a line starts with its frame number"},
        {"0 key down W", "test.input:1: a line starts with its frame number"},
        {"# fine\n2 key down Hyper", "test.input:2: unknown key 'Hyper'"},
        {"1 mouse down Fourth", "unknown mouse button 'Fourth'"},
        {"1 mouse move 3", "mouse move needs two finite numbers"},
        {"1 axis Horizontal", "axis needs a name and a finite number"},
        {"1 touch down 0 5", "touch down needs a finger id and two finite numbers"},
        {"1 jump", "unknown event 'jump'"},
        {"1 key down W twice", "unexpected 'twice'"},
        {"1 quit now", "unknown event 'quit now'"},
        // A number that is not finite would reach the look and the build's aim as nan.
        {"1 mouse move nan 0", "test.input:1: mouse move needs two finite numbers"},
        {"\n1 mouse at 10 inf", "test.input:2: mouse at needs two finite numbers"},
        {"1 mouse move 1e39 0", "mouse move needs two finite numbers"},
        {"1 axis Mouse X -inf", "test.input:1: axis needs a name and a finite number"},
        {"1 touch down 0 nan 5", "touch down needs a finger id and two finite numbers"},
        {"1 key down W\n2 key up " + std::string(ScriptedInputBackend::kMaxLineBytes, 'W'),
         "test.input:2: a line longer than 4096 bytes"},
    };
    for (const auto& [text, message] : cases) {
        // Fresh for each case, so a message left by one cannot satisfy the next.
        std::string error;
        EXPECT_EQ(ScriptedInputBackend::Parse(text, "test.input", error), nullptr) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    }
}

TEST(Input, AKeyGoesDownInOneFrameOnly) {
    Input input;
    input.BeginFrame();
    input.PressKey(Key::E);
    EXPECT_TRUE(input.GetKeyDown(Key::E));
    input.BeginFrame();
    input.PressKey(Key::E);  // held: the device repeats, the press does not
    EXPECT_FALSE(input.GetKeyDown(Key::E));
    EXPECT_TRUE(input.GetKey(Key::E));
}

TEST(Input, WithTheCursorFreeTheLeftButtonIsTheFirstTouch) {
    Input input;
    input.BeginFrame();
    input.SetMousePosition({30.0f, 40.0f});
    input.PressMouseButton(MouseButton::Left);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 40.0f);
    input.BeginFrame();
    input.ReleaseMouseButton(MouseButton::Left);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // The release was readable as Ended during its own frame; opening the next one drops the
    // touch.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);

    // The earlier touch is already gone, so the count of 0 below comes from the locked cursor
    // alone.
    input.SetCursorLocked(true);
    input.PressMouseButton(MouseButton::Left);
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace aisle
