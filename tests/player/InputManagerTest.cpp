/*
 * Checks how keys, mouse buttons and touch buttons become one-frame pulses, and which of the two
 * sources is read. The fixture owns the devices and shares them with a scene that each test builds
 * with or without a Game component. A test then plays frames with scripted presses and compares
 * the names of the pulses that are set with the expected ones, so an extra pulse fails as surely
 * as a missing one. Later tests cover readers that run at different points of the frame, and the
 * cursor lock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "player/Game.h"
#include "player/InputManager.h"

namespace aisle {
namespace {

// Touch buttons the test presses by name, for one frame at a time.
class FakeTouchControls : public TouchControls {
public:
    // The transparent comparator std::less<> lets contains() look up a string_view without first
    // building a string.
    std::set<std::string, std::less<>> down;
    bool GetButtonDown(std::string_view name) const override { return down.contains(name); }
    bool GetButton(std::string_view) const override { return false; }
    bool GetButtonUp(std::string_view) const override { return false; }
    float GetAxisRaw(std::string_view) const override { return 0.0f; }
    float GetAxis(std::string_view) const override { return 0.0f; }
};

using Pulse = bool (InputManager::*)() const;

struct PulseName {
    const char* name;
    Pulse read;
};

// Set() sees nothing but the pulses listed here, so a pulse added to InputManager needs a row or
// the tests will not notice when it is set by mistake.
const PulseName kPulses[] = {
    {"interact", &InputManager::IsInteract}, {"throw", &InputManager::IsThrow},
    {"destroy", &InputManager::IsDestroy},   {"build mode", &InputManager::IsBuildMode},
    {"build", &InputManager::IsBuild},       {"build full shelf", &InputManager::IsBuildFullShelf},
    {"rotate", &InputManager::IsRotate},
};

class InputManagerTest : public ::testing::Test {
protected:
    // The devices outlive the scene: a second Build replaces the scene but keeps the same Input,
    // with whatever keys and cursor lock it had. Tests that build more than once have to reset
    // these themselves.
    std::shared_ptr<Input> input = std::make_shared<Input>();
    std::shared_ptr<FakeTouchControls> touch = std::make_shared<FakeTouchControls>();
    std::unique_ptr<Scene> scene;

    void Build(std::optional<Game::Settings> game) {
        scene = std::make_unique<Scene>();
        scene->SetService(input);
        // Registered under the interface type, since a lookup of TouchControls would not be a
        // lookup of the fake's own type.
        scene->SetService<TouchControls>(touch);
        Scene::BuildScope scope(*scene);
        if (game)
            scene->CreateObject("Game").AddComponent<Game>(*game);
        scene->CreateObject("InputManager").AddComponent<InputManager>();
    }

    // One frame in which `press` happens on the devices.
    void Frame(const std::function<void()>& press = {}) {
        input->BeginFrame();
        // Touch buttons are dropped at the start of each frame, while a pressed key stays held
        // until the test releases it.
        touch->down.clear();
        if (press)
            press();
        scene->RunFrame(1.0f / 60.0f);
    }

    std::set<std::string> Set() const {
        std::set<std::string> set;
        for (const auto& pulse : kPulses) {
            if ((InputManager::Instance(*scene)->*pulse.read)())
                set.insert(pulse.name);
        }
        return set;
    }
};

TEST_F(InputManagerTest, EachKeyAndMouseButtonSetsItsPulseForOneFrame) {
    Build(Game::Settings{});
    const std::pair<Key, const char*> keys[] = {
        {Key::E, "interact"},         {Key::R, "throw"},  {Key::Q, "build mode"}, {Key::B, "build"},
        {Key::V, "build full shelf"}, {Key::T, "rotate"},
    };
    for (const auto& [key, pulse] : keys) {
        Frame([&, k = key] { input->PressKey(k); });
        EXPECT_EQ(Set(), (std::set<std::string>{pulse})) << KeyName(key);
        Frame();  // still held
        EXPECT_TRUE(Set().empty()) << KeyName(key);
        input->ReleaseKey(key);
    }
    Frame([&] { input->PressMouseButton(MouseButton::Middle); });
    EXPECT_EQ(Set(), (std::set<std::string>{"destroy"}));
}

TEST_F(InputManagerTest, PulsesOfOneFrameAreIndependent) {
    Build(Game::Settings{});
    Frame([&] {
        input->PressKey(Key::E);
        input->PressKey(Key::R);
    });
    EXPECT_EQ(Set(), (std::set<std::string>{"interact", "throw"}));
}

TEST_F(InputManagerTest, TouchControlsOnTheDesktopTakeTheirButtonsAndIgnoreKeys) {
    Build(Game::Settings{.isMobileControl = true});
    const std::pair<const char*, const char*> buttons[] = {
        {"Interact", "interact"}, {"Throw", "throw"}, {"Toggle Build Mode", "build mode"},
        {"Destroy", "destroy"},   {"Build", "build"}, {"Rotate", "rotate"},
    };
    for (const auto& [button, pulse] : buttons) {
        Frame([&, b = button] { touch->down.insert(b); });
        EXPECT_EQ(Set(), (std::set<std::string>{pulse})) << button;
    }
    // No key sets a pulse with touch input, and a filled unit has no touch button.
    Frame([&] {
        input->PressKey(Key::E);
        input->PressKey(Key::V);
        input->PressMouseButton(MouseButton::Middle);
    });
    EXPECT_TRUE(Set().empty());
}

TEST_F(InputManagerTest, KeyboardInputIgnoresTouchButtons) {
    Build(Game::Settings{});
    Frame([&] { touch->down.insert("Interact"); });
    EXPECT_TRUE(Set().empty());
}

TEST_F(InputManagerTest, AMobilePlatformUsesTouchWithoutAskingGame) {
    // There is no Game to ask, yet no warning is expected, because the mobile platform settles the
    // choice by itself. The next test has the same scene on a desktop and does get the warning.
    Build(std::nullopt);
    input->SetMobilePlatform(true);
    ScopedLogCapture log;
    Frame([&] { touch->down.insert("Throw"); });
    EXPECT_EQ(Set(), (std::set<std::string>{"throw"}));
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

TEST_F(InputManagerTest, ASceneWithoutGameReadsTheKeyboardWithOneWarning) {
    Build(std::nullopt);
    ScopedLogCapture log;
    Frame([&] { input->PressKey(Key::E); });
    EXPECT_EQ(Set(), (std::set<std::string>{"interact"}));
    // Six frames run in all, each without a Game, and still one warning is expected rather than
    // six.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
}

// Counts the frames in which it saw the interact pulse.
class PulseReader : public Component {
public:
    int seen = 0;
    void OnUpdate() override { seen += InputManager::Instance(GetScene())->IsInteract() ? 1 : 0; }
};

class EarlyPulseReader : public PulseReader {
public:
    // Low enough to run before InputManager in the frame, so this reader meets the pulses that the
    // frame before left behind.
    static constexpr int kFrameOrder = -2000;
};

TEST_F(InputManagerTest, ReadersBeforeAndAfterItSeeEachPressOnce) {
    Build(Game::Settings{});
    auto& early = scene->CreateObject("early").AddComponent<EarlyPulseReader>();
    auto& late = scene->CreateObject("late").AddComponent<PulseReader>();
    // The late reader sees the pulse in the frame of the press. The early one has already run by
    // then and sees it at the start of the next frame, before InputManager clears it. The third
    // frame shows that neither sees it twice, though E is still held.
    Frame([&] { input->PressKey(Key::E); });
    EXPECT_EQ(late.seen, 1);
    EXPECT_EQ(early.seen, 0);
    Frame();
    Frame();
    EXPECT_EQ(early.seen, 1);
    EXPECT_EQ(late.seen, 1);
}

TEST_F(InputManagerTest, EscapeFlipsTheCursorLockInEitherInputSource) {
    for (bool touchInput : {false, true}) {
        SCOPED_TRACE(touchInput ? "touch" : "keyboard");
        // The Input is shared by both rounds, so the lock is put back to a known state before the
        // second scene is built.
        input->SetCursorLocked(false);
        Build(Game::Settings{.isMobileControl = touchInput, .isCursorLocked = false});
        Frame();
        EXPECT_FALSE(input->IsCursorLocked());  // an unlocked start leaves the cursor alone
        Frame([&] { input->PressKey(Key::Escape); });
        EXPECT_TRUE(input->IsCursorLocked());
        EXPECT_TRUE(Game::Instance(*scene)->IsCursorLocked());
        // Released so that the next press is a new one; a held Escape would not flip the lock
        // again.
        input->ReleaseKey(Key::Escape);
        Frame([&] { input->PressKey(Key::Escape); });
        EXPECT_FALSE(input->IsCursorLocked());
        EXPECT_FALSE(Game::Instance(*scene)->IsCursorLocked());
        input->ReleaseKey(Key::Escape);
    }
}

TEST_F(InputManagerTest, ALockedStartLocksTheCursor) {
    Build(Game::Settings{.isDebug = true, .isCursorLocked = true});
    // Building the scene does not touch the cursor; the lock from the settings is applied in the
    // first frame.
    EXPECT_FALSE(input->IsCursorLocked());
    Frame();
    EXPECT_TRUE(input->IsCursorLocked());
    EXPECT_TRUE(Game::Instance(*scene)->IsDebug());
    EXPECT_FALSE(Game::Instance(*scene)->IsMoileControl());
}

}  // namespace
}  // namespace aisle
