/*
 * Drives a scene frame by frame with scripted fingers and mouse, and checks what the on-screen
 * controls report through TouchControls. TouchLayout builds a HUD with a look pad, a stick and two
 * buttons; its Frame feeds input between BeginFrame and RunFrame, and the reader methods then
 * query the kit for that frame. TouchStick repeats the stick's cases on several screen sizes.
 * OneButton is a smaller scene for tests of the kit's names and of a scene with no kit. Steps
 * within a test share one scene, so each depends on the fingers that earlier steps left down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/render/Screen.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchControlsKit.h"
#include "platform/touch/TouchJoystick.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace aisle {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// Reads the kit when the input manager does, first thing in the frame's updates.
class ButtonProbe : public Component {
public:
    static constexpr int kFrameOrder = -1000;
    std::vector<bool> downs;
    // Adds one entry per frame, so a test can see in which frame the press was visible and that it
    // was visible in no other.
    void OnUpdate() override {
        downs.push_back(GetScene().Service<TouchControls>().GetButtonDown("Interact"));
    }
};

// The touch layout on a screen canvas of the 1920 x 1080 reference size: a stick at the bottom
// left (base 300 units wide, centre at 250, 250, so its reach is 150), a look pad over the right
// half, two round buttons in it, and a plain panel that is no control.
class TouchLayout : public ::testing::Test {
protected:
    static constexpr Vector2 kStick{250, 250};
    static constexpr Vector2 kInteract{1680, 280};
    static constexpr Vector2 kJump{1680, 480};
    static constexpr Vector2 kPanel{1300, 950};
    // Lies in the right half (x above 960) but clear of the panel, which spans x 1200 to 1400 and
    // y 900 to 1000, and of both buttons. A touch here therefore reaches the look pad.
    static constexpr Vector2 kLookArea{1300, 600};
    // Left of the pad's edge at x 960 and outside the stick's square, which spans 100 to 400 on
    // both axes, so no control lies under it.
    static constexpr Vector2 kLeftEmpty{700, 800};

    explicit TouchLayout(Vector2 screen = {1920, 1080}) {
        // The kit goes in before any control exists. A control on a scene without one warns and
        // does nothing, as the last test shows.
        TouchControlsKit::Install(scene);
        scene.Service<Screen>().SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Scene::BuildScope scope(scene);
        GameObject& canvas = scene.CreateObject("HUD");
        canvas.AddComponent<Canvas>();
        layout = &scene.CreateObject("Touch Controls", &canvas);
        layout->AddComponent<UIRect>(UIRect::Stretch());

        // Created first, so the buttons and the panel made later lie over it and take the touches
        // that land on them. Moving it later in the order could let the pad catch fingers meant
        // for a button.
        GameObject& pad =
            Element("Look", UIRect::Layout{{0.5f, 0.0f}, {1, 1}, {0, 0}, {0, 0}, {0, 0}});
        look = &pad.AddComponent<TouchLookPad>();

        // The corner at 100, 100 plus half of the 300 side gives the centre 250, 250 that kStick
        // names. Change one and the other must follow.
        GameObject& base = Element("Stick", Corner({100, 100}, {300, 300}));
        base.AddComponent<UIImage>(Color{1, 1, 1, 0.3f}, 150.0f);
        stick = &base.AddComponent<TouchJoystick>();
        GameObject& knob = scene.CreateObject("Knob", &base);
        // Anchored and pivoted at the base's centre, so its anchoredPosition is the knob's offset
        // from rest and can be compared directly with the finger's offset.
        knobRect = &knob.AddComponent<UIRect>(
            UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {120, 120}));
        knob.AddComponent<UIImage>(Color{1, 1, 1, 0.6f}, 60.0f);

        interact = &Button("Interact", kInteract);
        jump = &Button("Jump", kJump);
        Element("Panel", Corner(kPanel - Vector2{100, 50}, {200, 100}))
            .AddComponent<UIImage>(Color{0, 0, 0, 0.5f});

        scene.CreateObject("Probe").AddComponent<ButtonProbe>();
    }

    // Anchor and pivot are both the bottom left, so `min` is the element's lower left corner
    // measured from that of the layout.
    UIRect::Layout Corner(Vector2 min, Vector2 size) {
        return UIRect::Anchored(UIRect::kBottomLeft, UIRect::kBottomLeft, min, size);
    }
    GameObject& Element(const char* name, const UIRect::Layout& rect) {
        GameObject& object = scene.CreateObject(name, layout);
        object.AddComponent<UIRect>(rect);
        return object;
    }
    // Turns a centre into a corner: 1680, 280 less 80 on each axis gives 1600, 200 for a square of
    // 160. The corner radius of 80 is half the side, which makes it round. The object and the
    // button share one name.
    TouchButton& Button(const char* name, Vector2 centre) {
        GameObject& object = Element(name, Corner(centre - Vector2{80, 80}, {160, 160}));
        object.AddComponent<UIImage>(Color{1, 1, 1, 0.5f}, 80.0f);
        return object.AddComponent<TouchButton>(name);
    }

    // Runs one whole frame. The script must come after BeginFrame, which opens the new frame's
    // input, and before RunFrame, whose updates read it. Begin, Move and End each use up a frame
    // of their own, so events that belong to the same frame have to go into one script.
    void Frame(const std::function<void(Input&)>& script = {}) {
        input->BeginFrame();
        if (script) {
            script(*input);
        }
        scene.RunFrame(kFrameTime);
    }
    void Begin(int finger, Vector2 at) {
        Frame([=](Input& in) { in.BeginTouch(finger, at); });
    }
    void Move(int finger, Vector2 to) {
        Frame([=](Input& in) { in.MoveTouch(finger, to); });
    }
    void End(int finger) {
        Frame([=](Input& in) { in.EndTouch(finger); });
    }

    const TouchControls& Kit() const { return scene.Service<TouchControls>(); }
    Vector2 Stick() const { return {Kit().GetAxisRaw("Horizontal"), Kit().GetAxisRaw("Vertical")}; }
    Vector2 SmoothStick() const { return {Kit().GetAxis("Horizontal"), Kit().GetAxis("Vertical")}; }
    Vector2 Look() const { return {Kit().GetAxisRaw("Mouse X"), Kit().GetAxisRaw("Mouse Y")}; }
    // Down, held, up.
    std::vector<bool> ButtonState(const char* name) const {
        return {Kit().GetButtonDown(name), Kit().GetButton(name), Kit().GetButtonUp(name)};
    }

    // Mutable so that the const readers above can ask it for services. It must be declared before
    // `input`, which is fetched from it during construction.
    mutable Scene scene;
    std::shared_ptr<Input> input = scene.SharedService<Input>();
    GameObject* layout = nullptr;
    TouchLookPad* look = nullptr;
    TouchJoystick* stick = nullptr;
    UIRect* knobRect = nullptr;
    TouchButton* interact = nullptr;
    TouchButton* jump = nullptr;
};

// The expected triples, in the order of ButtonState. In the frame of the press a button counts as
// held too; in the frame of the release it no longer does.
const std::vector<bool> kUp{false, false, false};
const std::vector<bool> kWentDown{true, true, false};
const std::vector<bool> kHeld{false, true, false};
const std::vector<bool> kWentUp{false, false, true};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(TouchLayout, TheInstalledKitIsTheScenesTouchControlsAndHoldsTheActiveControls) {
    ASSERT_NE(scene.FindService<TouchControlsKit>(), nullptr);
    EXPECT_EQ(&scene.Service<TouchControls>(), scene.FindService<TouchControlsKit>());
    // The look pad, the stick and the two buttons make 4; the panel and the knob are not counted.
    // They are registered before a single frame has run.
    EXPECT_EQ(scene.FindService<TouchControlsKit>()->Controls().size(), 4u);

    Scene bare;
    EXPECT_FALSE(bare.Service<TouchControls>().GetButtonDown("Interact"));
    EXPECT_EQ(bare.FindService<TouchControlsKit>(), nullptr);  // asking made none
}

TEST_F(TouchLayout, AButtonGoesDownInExactlyOneFrameIsHeldAndGoesUp) {
    struct Case {
        const char* name;
        std::function<void(Input&)> press, release;
    };
    const Case cases[] = {
        {"a finger", [](Input& in) { in.BeginTouch(3, kInteract); },
         [](Input& in) { in.EndTouch(3); }},
        {"the free mouse",
         [](Input& in) {
             in.SetMousePosition(kInteract);
             in.PressMouseButton(MouseButton::Left);
         },
         [](Input& in) { in.ReleaseMouseButton(MouseButton::Left); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene and one probe, so entries from the case before must go or the
        // list of five frames below would not match.
        auto& probe = *scene.FindFirstActive<ButtonProbe>();
        probe.downs.clear();
        Frame(c.press);
        EXPECT_EQ(ButtonState("Interact"), kWentDown);
        Frame();
        // Runs in the mouse case as well, where finger 3 is already up; moving it must then leave
        // the button held by the mouse.
        Frame([](Input& in) { in.MoveTouch(3, kInteract + Vector2{5, 5}); });
        EXPECT_EQ(ButtonState("Interact"), kHeld);
        Frame(c.release);
        EXPECT_EQ(ButtonState("Interact"), kWentUp);
        Frame();
        EXPECT_EQ(ButtonState("Interact"), kUp);
        // What the input manager reads in its own update: the press, in the frame it happened.
        EXPECT_EQ(probe.downs, (std::vector<bool>{true, false, false, false, false}));
        EXPECT_EQ(ButtonState("Jump"), kUp);
    }
    // Names are exact.
    Begin(0, kInteract);
    EXPECT_FALSE(Kit().GetButtonDown("interact"));
    EXPECT_FALSE(Kit().GetButton("Interact "));
    EXPECT_EQ(Kit().GetAxisRaw("Throw"), 0.0f);
}

TEST_F(TouchLayout, ATapBetweenTwoFramesGoesDownAndUpInOneFrame) {
    Frame([](Input& in) {
        in.BeginTouch(0, kInteract);
        in.EndTouch(0);
    });
    // Both edges are reported although the button is not held at the end of the frame, so a quick
    // tap is not lost.
    EXPECT_EQ(ButtonState("Interact"), (std::vector<bool>{true, false, true}));
    Frame();
    EXPECT_EQ(ButtonState("Interact"), kUp);
}

TEST_F(TouchLayout, OnlyAFingerThatBeginsOnAButtonPressesIt) {
    struct Case {
        const char* name;
        Vector2 from;
    };
    const Case cases[] = {
        {"from empty screen", kLeftEmpty},
        {"from the look area", kLookArea},
        {"from a panel", kPanel},
        {"from another button", kJump},
    };
    // Finger 0 is used again in each case, so End must lift it before the next Begin.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(0, c.from);
        Move(0, kInteract);
        EXPECT_EQ(ButtonState("Interact"), kUp);
        // A second move within the button checks that the finger is still not adopted once it
        // already rests there.
        Move(0, kInteract + Vector2{10, 0});
        EXPECT_EQ(ButtonState("Interact"), kUp);
        End(0);
        EXPECT_EQ(ButtonState("Interact"), kUp);
    }
    // A thumb that drifts off keeps holding, and neither looks around nor steers.
    Begin(0, kInteract);
    Move(0, kLookArea);
    EXPECT_EQ(ButtonState("Interact"), kHeld);
    EXPECT_EQ(Look(), Vector2(0.0f));
    Move(0, kStick);
    EXPECT_EQ(ButtonState("Interact"), kHeld);
    EXPECT_EQ(Stick(), Vector2(0.0f));
    End(0);
    EXPECT_EQ(ButtonState("Interact"), kWentUp);
}

TEST_F(TouchLayout, SeveralFingersHoldAButtonUntilTheLastLifts) {
    Begin(0, kJump);
    Begin(1, kJump + Vector2{20, 0});
    // The second finger lands while the first is holding, and this gives no new down edge.
    // Likewise the first lift gives no up edge, as one finger remains.
    EXPECT_EQ(ButtonState("Jump"), kHeld);
    End(0);
    EXPECT_EQ(ButtonState("Jump"), kHeld);
    End(1);
    EXPECT_EQ(ButtonState("Jump"), kWentUp);
}

// The stick's raw value for a finger that begins at its centre and then moves by an offset in
// canvas units, on screens of different sizes.
class TouchStick : public TouchLayout, public ::testing::WithParamInterface<Vector2> {
protected:
    TouchStick() : TouchLayout(GetParam()) {}
    // Touches are given in screen pixels while the cases are in canvas units, so points are
    // multiplied by the canvas scale. At 1280 x 720, two thirds of the reference size, 250 units
    // become about 167 pixels.
    Vector2 Pixels(Vector2 canvasPoint) const {
        return canvasPoint * stick->Owner().GetComponentInParent<Canvas>()->ScaleFactor();
    }
};

TEST_P(TouchStick, ReadsTheKnobsOffsetOverItsReach) {
    const float diagonal = 0.70710678f;
    struct Case {
        const char* name;
        Vector2 offset;
        Vector2 raw;
        Vector2 knob;
    };
    // The raw value is the offset over the reach of 150, cut to length 1 and rescaled past a dead
    // zone of 0.1. An offset of 75 is 0.5, and (0.5 - 0.1) / 0.9 gives 0.4 / 0.9. The diagonal
    // keeps its full 0.7071 per axis, so the dead zone applies to the length and not to each axis.
    const Case cases[] = {
        {"full right", {150, 0}, {1, 0}, {150, 0}},
        {"full up", {0, 150}, {0, 1}, {0, 150}},
        {"full down", {0, -150}, {0, -1}, {0, -150}},
        {"far left, clamped", {-600, 0}, {-1, 0}, {-150, 0}},
        {"far down left, clamped", {-400, -400}, {-diagonal, -diagonal}, {-106.066f, -106.066f}},
        {"half right, past the dead zone", {75, 0}, {0.4f / 0.9f, 0}, {75, 0}},
        {"inside the dead zone", {10, -5}, {0, 0}, {10, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(0, Pixels(kStick));
        EXPECT_EQ(Stick(), Vector2(0.0f));
        Move(0, Pixels(kStick + c.offset));
        ExpectNear(Stick(), c.raw);
        ExpectNear(stick->RawValue(), c.raw);
        ExpectNear(knobRect->anchoredPosition, c.knob, 0.01f);
        End(0);
        EXPECT_EQ(Stick(), Vector2(0.0f));
        // The knob and the raw value return to rest in the very frame of the lift; the smoothed
        // value takes longer.
        EXPECT_EQ(knobRect->anchoredPosition, Vector2(0.0f));
        for (int i = 0; i < 30; ++i) {
            Frame();  // let the smoothed value come back to rest
        }
    }
}

// Two sizes share the 16:9 shape of the reference and the third is wider. The expected values stay
// the same on all of them.
INSTANTIATE_TEST_SUITE_P(Screens, TouchStick,
                         ::testing::Values(Vector2{1920, 1080}, Vector2{1280, 720},
                                           Vector2{2560, 1080}));

TEST_F(TouchLayout, TheSmoothedStickMovesThreePerSecondAndSnapsOnReversal) {
    // Three per second over a sixtieth of a second is 0.05 a frame, so full deflection takes 20
    // frames.
    const float step = 3.0f * kFrameTime;
    Begin(0, kStick);
    Move(0, kStick + Vector2{150, 0});
    EXPECT_NEAR(SmoothStick().x, step, 1e-5f);
    EXPECT_EQ(Stick().x, 1.0f);
    // The move above was frame 1. The value reaches 1 in frame 20, and the remaining five check
    // that it stays there.
    for (int frame = 2; frame <= 25; ++frame) {
        Frame();
        EXPECT_NEAR(SmoothStick().x, std::min(1.0f, frame * step), 1e-4f) << "frame " << frame;
    }
    // Pushed the other way: it drops to 0 at once and moves on from there.
    Move(0, kStick + Vector2{-150, 0});
    // One step below zero, not one step below 1: the reset and the first step happen in the same
    // frame.
    EXPECT_NEAR(SmoothStick().x, -step, 1e-5f);
    // Let go: back toward 0 at the same rate, in real time even while the game is paused.
    scene.GetClock().SetTimeScale(0.0f);
    for (int frame = 2; frame <= 20; ++frame) {
        Frame();
    }
    // The reversal was the first step and the loop adds 19 more, so the value stands at -1
    // although game time is stopped.
    ExpectNear(SmoothStick(), {-20 * step, 0});
    End(0);
    EXPECT_EQ(Stick().x, 0.0f);
    EXPECT_NEAR(SmoothStick().x, -19 * step, 1e-4f);
    for (int frame = 0; frame < 19; ++frame) {
        Frame();
    }
    // After 19 further steps the value must land exactly on 0 and not swing past it.
    EXPECT_EQ(SmoothStick(), Vector2(0.0f));

    EXPECT_FLOAT_EQ(TouchJoystick::MoveToward(0.5f, 0.2f, 3.0f, 1.0f, 0.1f), 0.4f);  // gravity
    EXPECT_FLOAT_EQ(TouchJoystick::MoveToward(0.2f, 0.5f, 1.0f, 3.0f, 0.1f), 0.3f);  // sensitivity
}

TEST_F(TouchLayout, TheLookPadGivesTheFingersMotionAsMouseMotion) {
    Begin(1, kLookArea);
    EXPECT_EQ(Look(), Vector2(0.0f));
    EXPECT_TRUE(look->IsDragging());
    Move(1, kLookArea + Vector2{30, -20});
    ExpectNear(Look(), Vector2{30, -20} * Input::kMouseAxisScale);
    // Look motion is not smoothed, unlike the stick, so both readings agree.
    EXPECT_EQ(Kit().GetAxis("Mouse X"), Kit().GetAxisRaw("Mouse X"));
    Frame();  // still down, not moving
    EXPECT_EQ(Look(), Vector2(0.0f));
    // The last move before the finger lifts still turns the view.
    Frame([](Input& in) {
        in.MoveTouch(1, kLookArea + Vector2{40, -20});
        in.EndTouch(1);
    });
    ExpectNear(Look(), Vector2{10, 0} * Input::kMouseAxisScale);
    EXPECT_FALSE(look->IsDragging());
    Frame();
    EXPECT_EQ(Look(), Vector2(0.0f));

    // Outside the pad, on a panel, on a button: no look.
    for (Vector2 from : {kLeftEmpty, kPanel, kJump}) {
        Begin(2, from);
        Move(2, from + Vector2{0, 50});
        EXPECT_EQ(Look(), Vector2(0.0f));
        End(2);
    }
}

TEST_F(TouchLayout, TheStickAndTheLookPadWorkAtOnce) {
    Frame([](Input& in) {
        in.BeginTouch(0, kStick);
        in.BeginTouch(1, kLookArea);
    });
    Frame([](Input& in) {
        in.MoveTouch(0, kStick + Vector2{0, 150});
        in.MoveTouch(1, kLookArea + Vector2{-50, 0});
    });
    ExpectNear(Stick(), {0, 1});
    // 50 units left give -5, since the mouse axis scale works out at 0.1.
    ExpectNear(Look(), {-5, 0});
    // A third finger on the stick or on the pad is nobody's.
    Frame([](Input& in) {
        in.BeginTouch(2, kStick + Vector2{-20, 0});
        in.BeginTouch(3, kLookArea + Vector2{0, 100});
    });
    Frame([](Input& in) {
        in.MoveTouch(2, kStick + Vector2{-150, 0});
        in.MoveTouch(3, kLookArea + Vector2{0, 200});
    });
    // Finger 0 still owns the stick, so finger 2 pulling left changes nothing. Finger 1 owns the
    // pad but rested in this frame, so the look is zero.
    ExpectNear(Stick(), {0, 1});
    EXPECT_EQ(Look(), Vector2(0.0f));

    // Lifting the look finger must not disturb the stick, which goes on following finger 0.
    End(1);
    Move(0, kStick + Vector2{150, 0});
    ExpectNear(Stick(), {1, 0});
    End(0);
    EXPECT_EQ(Stick(), Vector2(0.0f));
}

TEST_F(TouchLayout, JumpIsAlsoAnAxisWhileHeld) {
    EXPECT_EQ(Kit().GetAxisRaw("Jump"), 0.0f);
    Begin(0, kJump);
    EXPECT_TRUE(Kit().GetButtonDown("Jump"));
    // The first pass reads the frame of the press itself. The smoothed axis is already 1 there, as
    // a button's axis does not ramp up like the stick's.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Kit().GetAxisRaw("Jump"), 1.0f);
        EXPECT_EQ(Kit().GetAxis("Jump"), 1.0f);
        Frame();
    }
    End(0);
    EXPECT_EQ(Kit().GetAxisRaw("Jump"), 0.0f);
    EXPECT_EQ(Kit().GetAxis("Jump"), 0.0f);
}

TEST_F(TouchLayout, SticksOnTheSameAxesAddUpWithinTheRange) {
    GameObject& second = Element("Second Stick", Corner({500, 100}, {300, 300}));
    second.AddComponent<UIImage>();
    // Without a dead zone an offset of 75 reads exactly 0.5, which keeps the sums below simple.
    second.AddComponent<TouchJoystick>().deadZone = 0.0f;
    const Vector2 secondCentre{650, 250};
    Frame([&](Input& in) {
        in.BeginTouch(0, kStick);
        in.BeginTouch(1, secondCentre);
    });
    Frame([&](Input& in) {
        in.MoveTouch(0, kStick + Vector2{150, 0});
        in.MoveTouch(1, secondCentre + Vector2{75, 0});
    });
    // 1 + 0.5 is limited to 1. With the second stick pulled left it becomes 1 - 0.5 = 0.5, so the
    // limit applies to the sum.
    EXPECT_EQ(Stick().x, 1.0f);
    Move(1, secondCentre + Vector2{-75, 0});
    EXPECT_NEAR(Stick().x, 0.5f, 1e-5f);
}

TEST_F(TouchLayout, AHiddenLayoutReportsNothingAndLetsGoOfItsFingers) {
    Frame([](Input& in) {
        in.BeginTouch(0, kStick);
        in.BeginTouch(1, kInteract);
        in.BeginTouch(2, kLookArea);
    });
    Frame([](Input& in) {
        in.MoveTouch(0, kStick + Vector2{150, 0});
        in.MoveTouch(2, kLookArea + Vector2{10, 0});
    });
    ASSERT_EQ(ButtonState("Interact"), kHeld);
    ASSERT_EQ(Stick(), Vector2(1, 0));
    TouchControlsKit& kit = *scene.FindService<TouchControlsKit>();
    EXPECT_EQ(kit.HolderOf(1), interact);
    EXPECT_EQ(kit.HolderOf(0), stick);

    layout->SetActive(false);  // hidden mid-press, during the frame
    // Everything is read without running another frame: hiding takes effect at once. The button
    // shows no up edge and the smoothed stick drops straight to 0 instead of easing back.
    EXPECT_EQ(ButtonState("Interact"), kUp);
    EXPECT_EQ(Stick(), Vector2(0.0f));
    EXPECT_EQ(SmoothStick(), Vector2(0.0f));
    EXPECT_EQ(Look(), Vector2(0.0f));
    EXPECT_EQ(knobRect->anchoredPosition, Vector2(0.0f));
    EXPECT_TRUE(kit.Controls().empty());
    EXPECT_EQ(kit.HolderOf(1), nullptr);
    Frame([](Input& in) { in.MoveTouch(2, kLookArea + Vector2{50, 0}); });
    EXPECT_EQ(Look(), Vector2(0.0f));

    // Shown again under the same fingers: they stay spent until they lift.
    layout->SetActive(true);
    Frame([](Input& in) {
        in.MoveTouch(0, kStick + Vector2{0, 150});
        in.MoveTouch(2, kLookArea + Vector2{90, 0});
    });
    EXPECT_EQ(ButtonState("Interact"), kUp);
    EXPECT_EQ(Stick(), Vector2(0.0f));
    EXPECT_EQ(Look(), Vector2(0.0f));
    Frame([](Input& in) {
        in.EndTouch(0);
        in.EndTouch(1);
        in.EndTouch(2);
    });
    // The lifts bring no up edge, because the button had let go of its finger when it was hidden.
    EXPECT_EQ(ButtonState("Interact"), kUp);

    // A finger that came down while the layout was hidden is no press either.
    layout->SetActive(false);
    Begin(4, kInteract);
    layout->SetActive(true);
    Frame();
    EXPECT_EQ(ButtonState("Interact"), kUp);
    End(4);
    // A fresh finger that begins on the visible button presses it, so nothing from the hidden
    // spell lingers. Finger 5 stays down for the check below.
    Begin(5, kInteract);
    EXPECT_EQ(ButtonState("Interact"), kWentDown);

    // One hidden button alone reports nothing while the others still work.
    Begin(6, kJump);
    jump->Owner().SetActive(false);
    EXPECT_EQ(ButtonState("Jump"), kUp);
    EXPECT_EQ(Kit().GetAxisRaw("Jump"), 0.0f);
    EXPECT_EQ(ButtonState("Interact"), kHeld);
}

TEST_F(TouchLayout, TheMouseIsAFingerOnlyWithTheCursorFree) {
    input->SetCursorLocked(true);
    Frame([](Input& in) {
        in.SetMousePosition(kInteract);
        in.PressMouseButton(MouseButton::Left);
    });
    EXPECT_EQ(ButtonState("Interact"), kUp);
    // The mouse button has to come up first so that the next press counts as a new one.
    Frame([](Input& in) { in.ReleaseMouseButton(MouseButton::Left); });

    input->SetCursorLocked(false);
    // The pointer has not moved since the locked press, so this press lands on the same button.
    Frame([](Input& in) { in.PressMouseButton(MouseButton::Left); });
    EXPECT_EQ(ButtonState("Interact"), kWentDown);
    // Locking the cursor takes the mouse away from the controls at once.
    input->SetCursorLocked(true);
    Frame();
    // Unlike hiding the layout, locking the cursor ends the press with a normal up edge in the
    // next frame. The real release that follows adds no second one.
    EXPECT_EQ(ButtonState("Interact"), kWentUp);
    Frame([](Input& in) { in.ReleaseMouseButton(MouseButton::Left); });
    EXPECT_EQ(ButtonState("Interact"), kUp);

    // The free mouse drags the view like a finger.
    input->SetCursorLocked(false);
    Frame([](Input& in) {
        in.SetMousePosition(kLookArea);
        in.PressMouseButton(MouseButton::Left);
    });
    Frame([](Input& in) { in.SetMousePosition(kLookArea + Vector2{20, 10}); });
    ExpectNear(Look(), {2, 1});
}

// A bare screen canvas with one round button in its middle, on a scene that may have no kit.
struct OneButton {
    Scene scene;
    std::shared_ptr<Input> input = scene.SharedService<Input>();

    // `kitNames`: the names its kit is installed with; none, no kit.
    explicit OneButton(const char* name,
                       std::optional<std::vector<std::string>> kitNames = std::nullopt) {
        if (kitNames) {
            TouchControlsKit::Install(scene, *kitNames);
        }
        GameObject& canvas = scene.CreateObject("HUD");
        canvas.AddComponent<Canvas>();
        GameObject& button = scene.CreateObject(name, &canvas);
        button.AddComponent<UIRect>(
            UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {200, 200}));
        button.AddComponent<UIImage>(Color{1, 1, 1, 1}, 100.0f);
        button.AddComponent<TouchButton>(name);
    }
    // Presses or lifts finger 0 at the screen's centre, where the button sits. Callers alternate
    // the flag, since passing true twice in a row would begin a finger that is already down. With
    // no finger down, false feeds no input.
    void Frame(bool touching) {
        input->BeginFrame();
        if (touching) {
            input->BeginTouch(0, scene.Service<Screen>().Center());
        } else if (input->TouchCount() > 0) {
            input->EndTouch(0);
        }
        scene.RunFrame(kFrameTime);
    }
};

TEST(TouchKitNames, ANameTheGameNeverReadsWarnsOnceWhetherAskedForOrGivenToAButton) {
    // The capture starts before the layout is built, so warnings raised while the button is
    // created are counted too.
    ScopedLogCapture log;
    OneButton layout("Interakt", std::vector<std::string>{"Interact", "Jump"});
    const TouchControls& kit = layout.scene.Service<TouchControls>();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(kit.GetButtonDown("Interact"));
        EXPECT_EQ(kit.GetAxis("Jump"), 0.0f);
        EXPECT_FALSE(kit.GetButton("Thorw"));
        EXPECT_EQ(kit.GetAxisRaw("Thorw"), 0.0f);
        layout.Frame(frame % 2 == 0);
    }
    // One warning for the button's name and one for the queried name, though the latter is asked
    // for six times through two different methods. \"Interact\" and \"Jump\" are on the list and
    // raise none, even with no control behind them.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Sink().Contains("\"Interakt\" (the button on \"Interakt\")"));
    EXPECT_TRUE(log.Sink().Contains("\"Thorw\" (asked for)"));
}

TEST(TouchKitNames, AKitGivenNoNamesChecksNone) {
    ScopedLogCapture log;
    OneButton layout("Anything", std::vector<std::string>{});
    layout.Frame(true);
    EXPECT_TRUE(layout.scene.Service<TouchControls>().GetButton("Anything"));
    EXPECT_FALSE(layout.scene.Service<TouchControls>().GetButton("Else"));
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

TEST(TouchKitNames, AControlOnASceneWithNoKitWarnsOnceAndPressesNothing) {
    ScopedLogCapture log;
    OneButton layout("Interact");
    // Two presses and two lifts pass, yet a single warning is expected. Asking for TouchControls
    // each frame must not create a kit either.
    for (int frame = 0; frame < 4; ++frame) {
        layout.Frame(frame % 2 == 0);
        EXPECT_FALSE(layout.scene.Service<TouchControls>().GetButton("Interact"));
    }
    EXPECT_EQ(layout.scene.FindService<TouchControlsKit>(), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Sink().Contains("no touch kit"));
}

}  // namespace
}  // namespace aisle
