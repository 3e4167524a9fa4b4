/*
 * Feeds faked keys, mouse moves and touch axes to the player's movement and look components, then
 * reads back the input sums, the pitch and the jump and crouch states. A test calls Build first,
 * because SetUp leaves the character and its two inputs null. Input set for a frame goes through
 * the character when the scene runs, and ViewScript joins in later in that same frame to show what
 * other scripts see of the camera.
 */
#include <cmath>
#include <set>

#include "platform/input/TouchControls.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "player/FirstPersonCharacterInput.h"
#include "player/FirstPersonCharacterLookInput.h"
#include "player/PlayerFixture.h"

namespace aisle::testing {
namespace {

// Touch axes and the Jump control, set by the test.
class FakeTouch : public TouchControls {
public:
    // The transparent comparator lets find take a string_view without building a string for the
    // lookup.
    std::map<std::string, float, std::less<>> axes;
    bool GetButtonDown(std::string_view) const override { return false; }
    bool GetButton(std::string_view) const override { return false; }
    bool GetButtonUp(std::string_view) const override { return false; }
    float GetAxisRaw(std::string_view name) const override { return Read(name); }
    float GetAxis(std::string_view name) const override { return Read(name); }

private:
    // An axis the test has not set reads as zero, so clearing the map lets go of the touch
    // controls.
    float Read(std::string_view name) const {
        auto it = axes.find(name);
        return it == axes.end() ? 0.0f : it->second;
    }
};

// Another script of the frame: it may turn the view as well, and reads the camera in its update.
class ViewScript : public Component {
public:
    static constexpr int kFrameOrder = 200;  // after the character has had its input

    ViewScript(FirstPersonCharacter& character, GameObject& camera)
        : character(character), camera(camera) {}

    float extraPitch = 0.0f;
    Quaternion seen{1.0f, 0.0f, 0.0f, 0.0f};

    // Adds its pitch first and reads the camera second, so a pitch that moved the camera at once
    // would already show in seen.
    void OnUpdate() override {
        character.AddPitchInput(extraPitch, -80.0f, 80.0f);
        seen = camera.Rotation();
    }

private:
    FirstPersonCharacter& character;  // the test's objects outlive the script
    GameObject& camera;
};

class MovementInputTest : public PlayerFixture {
protected:
    FirstPersonCharacter* character = nullptr;
    FirstPersonCharacterInput* move = nullptr;
    FirstPersonCharacterLookInput* look = nullptr;
    std::shared_ptr<FakeTouch> touch = std::make_shared<FakeTouch>();

    // The fake touch controls are registered before the inputs are added. The scope makes the
    // components start together, when they are all on the player.
    void Build(FirstPersonCharacterLookInput::Settings lookSettings = {}) {
        scene.SetService<TouchControls>(touch);
        Scene::BuildScope scope(scene);
        player->AddComponent<CharacterController>();
        character = &player->AddComponent<FirstPersonCharacter>();
        move = &player->AddComponent<FirstPersonCharacterInput>();
        look = &player->AddComponent<FirstPersonCharacterLookInput>(lookSettings);
    }
};

TEST_F(MovementInputTest, TheMovementSumCountsFramesNotSeconds) {
    Build();
    // The same 50 frames last about 1.67 s at the first step and 0.35 s at the last, yet each run
    // has to add 50.
    for (float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        const float before = move->AccamulatedInputMagnitude();
        input->PressKey(Key::W);
        for (int i = 0; i < 50; ++i) {
            // Frame() has a fixed step, so the loop opens the input frame and runs the scene
            // itself. The key stays held across the calls until it is released.
            input->BeginFrame();
            scene.RunFrame(frameTime);
        }
        input->ReleaseKey(Key::W);
        EXPECT_NEAR(move->AccamulatedInputMagnitude() - before, 50.0f, 1e-3f) << frameTime;
    }
    const float before = move->AccamulatedInputMagnitude();
    input->PressKey(Key::W);
    input->PressKey(Key::D);
    Frame();
    // Forward and sideways give an input of (1, 1), which counts with its full length of 1.414 and
    // is not cut to 1.
    EXPECT_NEAR(move->AccamulatedInputMagnitude() - before, std::sqrt(2.0f), 1e-5f);
    input->ReleaseKey(Key::W);
    input->ReleaseKey(Key::D);
    // The sum is read after a frame without keys, so the next five frames must leave it exactly
    // equal.
    Frame();
    const float still = move->AccamulatedInputMagnitude();
    Frames(5);
    EXPECT_EQ(move->AccamulatedInputMagnitude(), still);
}

TEST_F(MovementInputTest, LookInputScalesTurnsAndClampsThePitchWhileTheSumGrows) {
    Build({.mouseSensitivity = {2.0f, 2.0f}});
    // Yaw is 0 along +z and grows towards +x. The test compares a difference, so the starting
    // direction does not matter.
    const float startYaw = glm::degrees(std::atan2(player->Forward().x, player->Forward().z));
    Frame([&] { input->MoveMouse({50.0f, 0.0f}); });  // Mouse X 5, times 2
    EXPECT_NEAR(look->AccamulatedInputMagnitude(), 10.0f, 1e-4f);
    const float yaw = glm::degrees(std::atan2(player->Forward().x, player->Forward().z));
    EXPECT_NEAR(yaw - startYaw, 10.0f, 1e-3f);

    // Mouse up, inverted by default: the view tilts up, to the limit and no further.
    for (int i = 0; i < 10; ++i)
        Frame([&] { input->MoveMouse({0.0f, 100.0f}); });
    EXPECT_FLOAT_EQ(character->Pitch(), -80.0f);
    // The sum takes the input before the clamp: ten moves of 10 times 2 add 200, although the
    // pitch stops at -80 on the fourth.
    EXPECT_NEAR(look->AccamulatedInputMagnitude(), 10.0f + 10 * 20.0f, 1e-3f);
}

TEST_F(MovementInputTest, WithoutInvertingTheMouseSignIsThePitchSign) {
    Build({.invertLook = false});
    Frame([&] { input->MoveMouse({0.0f, 30.0f}); });
    // A move of 30 reads as 3, and at the default sensitivity it stays +3, which looks down.
    EXPECT_FLOAT_EQ(character->Pitch(), 3.0f);
}

TEST_F(MovementInputTest, ThePitchOfAFrameReachesTheCameraOnceAfterTheFramesUpdates) {
    Build();
    ViewScript& script = scene.CreateObject("script").AddComponent<ViewScript>(*character, *eye);
    Frame();
    // Positive looks down.
    const auto pitchOf = [](const Quaternion& rotation) {
        // The forward vector's height gives the angle. asin covers -90 to 90 degrees, enough for a
        // pitch held within 80.
        return glm::degrees(std::asin(-(rotation * kVectorForward).y));
    };

    // Mouse down 3 degrees (inverted: the view tilts down) and 10 more from the script.
    script.extraPitch = 10.0f;
    Frame([&] { input->MoveMouse({0.0f, -30.0f}); });
    EXPECT_FLOAT_EQ(character->Pitch(), 13.0f);
    EXPECT_NEAR(pitchOf(script.seen), 0.0f, 1e-3f);  // every update of the frame saw one view
    EXPECT_NEAR(pitchOf(eye->Rotation()), 13.0f, 1e-3f);

    // Two inputs past the limit in one frame: the camera shows the limit.
    script.extraPitch = 50.0f;
    // The pitch goes from 13 to 63 with the mouse, then the script's 50 would make 113, which is
    // clamped to 80.
    Frame([&] { input->MoveMouse({0.0f, -500.0f}); });
    EXPECT_FLOAT_EQ(character->Pitch(), 80.0f);
    // The script still sees the 13 degrees that the camera was given at the end of the frame
    // before.
    EXPECT_NEAR(pitchOf(script.seen), 13.0f, 1e-3f);
    EXPECT_NEAR(pitchOf(eye->Rotation()), 80.0f, 1e-2f);

    // No input: the view stays.
    script.extraPitch = 0.0f;
    Frame();
    EXPECT_NEAR(pitchOf(script.seen), 80.0f, 1e-2f);
    EXPECT_NEAR(pitchOf(eye->Rotation()), 80.0f, 1e-2f);
}

TEST_F(MovementInputTest, TheKeyboardJumpsOnThePressAndTouchWhileHeld) {
    Build();
    Frames(30);  // settle on the floor
    // Pressed inside the frame, so the character sees the key go down in this very frame.
    Frame([&] { input->PressKey(Key::Space); });
    EXPECT_TRUE(character->IsJumping());
    input->ReleaseKey(Key::Space);
    // A second and a half, long enough to land with the key up.
    Frames(90);
    EXPECT_FALSE(character->IsJumping());

    input->SetMobilePlatform(true);
    // The fake's button queries return false, so this jump can come from the axis value alone.
    touch->axes["Jump"] = 1.0f;
    touch->axes["Vertical"] = 1.0f;
    const float before = move->AccamulatedInputMagnitude();
    Frame();
    EXPECT_TRUE(character->IsJumping());
    EXPECT_NEAR(move->AccamulatedInputMagnitude() - before, 1.0f, 1e-5f);
    // A key does not move a touch player.
    touch->axes.clear();
    input->PressKey(Key::W);
    Frame();
    // Still measured from the same start: the touch frame added 1 and the frame with W added
    // nothing.
    EXPECT_NEAR(move->AccamulatedInputMagnitude() - before, 1.0f, 1e-5f);
}

TEST_F(MovementInputTest, CrouchingIsOnTheKeyboardWhateverTheSource) {
    Build();
    // Touch is now the source for moving, yet the C key has to work for as long as it is held.
    input->SetMobilePlatform(true);
    Frame([&] { input->PressKey(Key::C); });
    Frames(3);
    EXPECT_TRUE(character->IsCrouched());
    Frame([&] { input->ReleaseKey(Key::C); });
    Frames(3);
    EXPECT_FALSE(character->IsCrouched());
}

}  // namespace
}  // namespace aisle::testing
