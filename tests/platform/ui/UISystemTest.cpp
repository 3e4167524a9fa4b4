/*
 * Drives small canvases in a bare scene with scripted mouse and finger input and checks which
 * object the pointer meets and which buttons click. Buttons made by the fixture's helper append
 * their name to one shared list, so the outcome of a press and release is read as a list of names.
 * Hit tests ask the UI system directly and work without running a frame, while pointer clicks need
 * a frame run after the input is set. The last test leaves the pointer aside and checks how long
 * overlay commands are kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace aisle {
namespace {

// A 1920 x 1080 screen, so canvas units are pixels, with one screen canvas.
class UIPointer : public ::testing::Test {
protected:
    UIPointer() {
        scene.Service<Screen>().SetSize(1920, 1080);
        canvasObject.AddComponent<Canvas>();
    }

    // An image at a rectangle given by its bottom left corner and size.
    GameObject& Image(const std::string& name, Vector2 min, Vector2 size,
                      GameObject* parent = nullptr) {
        // Without a parent the image goes straight under the fixture's canvas. With one, min
        // counts from the parent's bottom left corner: {10, 10} inside a parent at {100, 100}
        // starts at {110, 110} on screen.
        GameObject& object = scene.CreateObject(name, parent ? parent : &canvasObject);
        object.AddComponent<UIRect>(
            UIRect::Anchored(UIRect::kBottomLeft, UIRect::kBottomLeft, min, size));
        object.AddComponent<UIImage>(Color{0.2f, 0.2f, 0.2f, 1.0f});
        return object;
    }

    UIButtonControl& Button(const std::string& name, Vector2 min, Vector2 size,
                            GameObject* parent = nullptr) {
        UIButtonControl& button = Image(name, min, size, parent).AddComponent<UIButtonControl>();
        // The name is copied into the listener, because the parameter is a reference that may be
        // to a temporary gone by the time of the click.
        button.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // One frame whose input the script sets up.
    void Frame(const std::function<void(Input&)>& script = {}) {
        Input& input = scene.Service<Input>();
        // This has to come before the script, so that its presses and releases belong to the frame
        // run below. Called after the script, it would begin a new input frame and they would no
        // longer count as new.
        input.BeginFrame();
        if (script) {
            script(input);
        }
        scene.RunFrame(1.0f / 60.0f);
    }
    void MouseDown(Vector2 at) {
        Frame([at](Input& input) {
            input.SetMousePosition(at);
            input.PressMouseButton(MouseButton::Left);
        });
    }
    void MouseUp(Vector2 at) {
        Frame([at](Input& input) {
            input.SetMousePosition(at);
            input.ReleaseMouseButton(MouseButton::Left);
        });
    }

    // Members are initialised in the order they are declared, so scene has to stay above ui and
    // canvasObject, whose initialisers call into it.
    Scene scene;
    UISystem& ui = scene.Service<UISystem>();
    GameObject& canvasObject = scene.CreateObject("canvas");
    std::vector<std::string> clicks;
};

std::string NameAt(const UISystem& ui, Vector2 point) {
    const GameObject* hit = ui.HitTest(point);
    return hit != nullptr ? hit->Name() : "";
}

// "hidden" and "glass" fill the same 100 to 500 square as "back" and are made after it, so either
// would win if it counted. One is inactive, the other has raycastTarget off. The label is no
// target until the end of the test.
TEST_F(UIPointer, TheTopmostActiveRaycastTargetIsHit) {
    GameObject& back = Image("back", {100, 100}, {400, 400});
    Image("front", {200, 200}, {100, 100});
    GameObject& child = Image("child", {10, 10}, {50, 50}, &back);  // under "front" in order
    GameObject& hidden = Image("hidden", {100, 100}, {400, 400});
    hidden.SetActive(false);
    Image("glass", {100, 100}, {400, 400}).GetComponent<UIImage>()->raycastTarget = false;
    GameObject& label = scene.CreateObject("label", &canvasObject);
    label.AddComponent<UIRect>(
        UIRect::Anchored(UIRect::kBottomLeft, UIRect::kBottomLeft, {400, 400}, {50, 50}));
    label.AddComponent<TextLabel>("passes touches through");

    EXPECT_EQ(NameAt(ui, {250, 250}), "front");
    EXPECT_EQ(NameAt(ui, {120, 120}), "child");
    EXPECT_EQ(NameAt(ui, {450, 450}), "back");
    EXPECT_EQ(NameAt(ui, {50, 50}), "");
    EXPECT_FALSE(ui.IsPointerOverUI({50, 50}));
    EXPECT_TRUE(ui.IsPointerOverUI({450, 450}));

    // Disabling the image component is enough to drop the child from hit tests, though its object
    // stays active. (120, 120) is inside the child's 110 to 160 square and now falls through to
    // its parent.
    child.GetComponent<UIImage>()->SetEnabled(false);
    EXPECT_EQ(NameAt(ui, {120, 120}), "back");
    label.GetComponent<TextLabel>()->raycastTarget = true;
    EXPECT_EQ(NameAt(ui, {420, 420}), "label");
}

// The popup canvas is made after the fixture's, so the hierarchy alone would put it on top. Order
// -1 against 0 is the case that shows sortOrder being compared first. A change counts at the next
// hit test, with no frame in between.
TEST_F(UIPointer, AHigherSortOrderIsOnTopWhateverTheHierarchySays) {
    Image("low", {0, 0}, {500, 500});
    GameObject& popupCanvas = scene.CreateObject("popup canvas");
    Canvas& popup = popupCanvas.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace, 5);
    Image("popup", {100, 100}, {100, 100}, &popupCanvas);
    EXPECT_EQ(NameAt(ui, {150, 150}), "popup");

    popup.sortOrder = -1;
    EXPECT_EQ(NameAt(ui, {150, 150}), "low");
    popup.sortOrder = 0;  // a tie goes to the later canvas
    EXPECT_EQ(NameAt(ui, {150, 150}), "popup");
    popupCanvas.SetActive(false);
    EXPECT_EQ(NameAt(ui, {150, 150}), "low");
}

TEST_F(UIPointer, AClickIsAPressAndReleaseOverTheSameButton) {
    Button("a", {100, 100}, {100, 100});
    Button("b", {300, 100}, {100, 100});
    Image("blocker", {500, 100}, {100, 100});
    const Vector2 onA{150, 150}, onB{350, 150}, onBlocker{550, 150}, nowhere{50, 800};
    struct Case {
        const char* name;
        Vector2 press, release;
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {"on a", onA, onA, {"a"}},
        {"from a to b", onA, onB, {}},
        {"from nowhere to a", nowhere, onA, {}},
        {"from a to nowhere", onA, nowhere, {}},
        {"on a panel that is no button", onBlocker, onBlocker, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        MouseDown(c.press);
        EXPECT_TRUE(clicks.empty());
        MouseUp(c.release);
        EXPECT_EQ(clicks, c.clicked);
        // An idle frame between the cases keeps one case's release apart from the next one's
        // press.
        Frame();
    }
}

TEST_F(UIPointer, AButtonShowsPressedOnlyWhileThePressIsOverIt) {
    UIButtonControl& button = Button("a", {100, 100}, {100, 100});
    MouseDown({150, 150});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.CurrentTint(), button.pressedColor);
    // No release is scripted, so the mouse button stays held while the pointer is far outside the
    // button's 100 to 200 square. The press is remembered but no longer shown.
    Frame([](Input& input) { input.SetMousePosition({800, 800}); });
    EXPECT_FALSE(button.IsPressed());
    // Coming back before letting go still clicks.
    Frame([](Input& input) { input.SetMousePosition({120, 120}); });
    EXPECT_TRUE(button.IsPressed());
    MouseUp({120, 120});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(UIPointer, ADisabledOrHiddenButtonIsNotClicked) {
    UIButtonControl& button = Button("a", {100, 100}, {100, 100});
    button.interactable = false;
    MouseDown({150, 150});
    MouseUp({150, 150});
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(button.CurrentTint(), button.disabledColor);

    button.interactable = true;
    MouseDown({150, 150});
    button.interactable = false;  // disabled while held
    MouseUp({150, 150});
    button.interactable = true;
    MouseDown({150, 150});
    button.Owner().SetActive(false);  // hidden while held
    MouseUp({150, 150});
    EXPECT_TRUE(clicks.empty());
    button.Owner().SetActive(true);
    // The full click at the end shows that the three failed attempts leave nothing behind: clicks
    // holds exactly one entry.
    MouseDown({150, 150});
    MouseUp({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(UIPointer, ContentListenersRunFirstAndAClickCallsOnlyThoseAttachedWhenItBegan) {
    UIButtonControl& button = Image("buy", {100, 100}, {100, 100}).AddComponent<UIButtonControl>();
    std::vector<std::string> log;
    // Declared before the first listener, which captures it by reference, and given the real token
    // once the second listener is attached.
    UIButtonControl::Token late = 0;
    const UIButtonControl::Token code = button.AddListener([&] {
        log.push_back("code 1");
        // Removes a listener that this same click has yet to call. "code 2" is still heard this
        // time and is gone from the next click.
        button.RemoveListener(late);
    });
    late = button.AddListener([&] { log.push_back("code 2"); });
    button.AddContentListener([&] {
        log.push_back("content");
        // Attached during the click: heard from the next click on.
        button.AddListener([&] { log.push_back("added"); });
    });

    ASSERT_TRUE(button.Click());
    EXPECT_EQ(log, (std::vector<std::string>{"content", "code 1", "code 2"}));
    log.clear();
    // The first click removed "code 2" and attached one "added". With "code 1" removed here, the
    // second click hears "content" and that one "added". It attaches a second "added" too, which
    // stays silent until a later click.
    button.RemoveListener(code);
    MouseDown({150, 150});
    MouseUp({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"content", "added"}));
}

TEST_F(UIPointer, ALockedCursorDoesNotClick) {
    Button("a", {100, 100}, {100, 100});
    scene.Service<Input>().SetCursorLocked(true);
    MouseDown({150, 150});
    MouseUp({150, 150});
    EXPECT_TRUE(clicks.empty());

    // Locking while held cancels the press.
    scene.Service<Input>().SetCursorLocked(false);
    MouseDown({150, 150});
    scene.Service<Input>().SetCursorLocked(true);
    // Gives the UI a frame in which the cursor is locked and the mouse button still held. The
    // release comes after unlocking, so it is the dropped press, not the lock, that stops the
    // click.
    Frame();
    scene.Service<Input>().SetCursorLocked(false);
    MouseUp({150, 150});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UIPointer, FingersClickOnTheirOwnAndTheMouseCountsOnce) {
    Button("a", {100, 100}, {100, 100});
    Button("b", {300, 100}, {100, 100});
    // Two fingers at once, each on its button; one lets go on the other's.
    Frame([](Input& input) {
        input.BeginTouch(0, {150, 150});
        input.BeginTouch(1, {350, 150});
    });
    // Finger 0 pressed "a" and lifts over "b", which clicks neither. Finger 1 pressed and lifted
    // on "b", so "b" is clicked once.
    Frame([](Input& input) {
        input.MoveTouch(0, {350, 150});
        input.EndTouch(0);
        input.EndTouch(1);
    });
    EXPECT_EQ(clicks, std::vector<std::string>{"b"});
    clicks.clear();

    // A tap that starts and ends between two frames.
    Frame([](Input& input) {
        input.BeginTouch(2, {150, 150});
        input.EndTouch(2);
    });
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    clicks.clear();

    // The free mouse also shows up as a finger; it still clicks once.
    MouseDown({150, 150});
    // Checks the premise first: if the mouse were not reported as a touch, the single click below
    // would say nothing about double counting.
    ASSERT_EQ(scene.Service<Input>().TouchCount(), 1);
    MouseUp({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(UIPointer, APressOnALabelInsideAButtonPressesTheButton) {
    UIButtonControl& button = Button("ok", {100, 100}, {200, 100});
    GameObject& caption = scene.CreateObject("caption", &button.Owner());
    caption.AddComponent<UIRect>(UIRect::Stretch());
    caption.AddComponent<TextLabel>("OK").raycastTarget = true;
    EXPECT_EQ(NameAt(ui, {150, 150}), "caption");
    // HitTest gives the caption itself, while ButtonAt goes on from the hit object to the button
    // that is its parent.
    EXPECT_EQ(ui.ButtonAt({150, 150}), &button);
    MouseDown({150, 150});
    MouseUp({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
}

TEST_F(UIPointer, AWorldCanvasIsHitThroughTheCameraAndUnderEveryScreenCanvas) {
    GameObject& eye = scene.CreateObject("eye");
    eye.AddComponent<Camera>();
    GameObject& display = scene.CreateObject("register display");
    display.SetPosition({0.0f, 0.0f, 3.0f});
    Canvas& canvas = display.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace, 100);
    canvas.worldSize = {200.0f, 100.0f};
    Button("pay", {0, 0}, {100, 100}, &display);  // the left half of the display
    const Vector2 centre{960, 540};

    // The display is straight ahead of the camera, so the screen centre falls on the middle of the
    // 200 wide canvas, x = 100. Ten pixels to the left land in the button's 0 to 100, ten to the
    // right in the empty half.
    EXPECT_EQ(NameAt(ui, centre - Vector2(10, 0)), "pay");
    EXPECT_EQ(NameAt(ui, centre + Vector2(10, 0)), "");
    MouseDown(centre - Vector2(10, 0));
    MouseUp(centre - Vector2(10, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"pay"});

    Image("hud", {900, 500}, {100, 100});  // a screen canvas's sortOrder 0 still covers it
    EXPECT_EQ(NameAt(ui, centre - Vector2(10, 0)), "hud");
    eye.SetActive(false);  // and without a camera a world canvas is nowhere
    // This point is (860, 540), left of the hud's 900 to 1000, so the hud cannot answer for it.
    EXPECT_EQ(NameAt(ui, centre - Vector2(100, 0)), "");
}

// Draws a line of debug text while it is active.
class DebugReadout : public Component {
public:
    void OnOverlay() override {
        GetScene().Service<Overlay>().DrawText({{10, 690}, {400, 710}}, "12 customers", 18.0f);
    }
};

// Two frames run before the first check, so a list that kept growing would hold two commands, not
// one. Once the object is inactive, the next frame leaves the list empty.
TEST(Overlay, KeepsWhatTheOverlayHooksDrewForOneFrame) {
    Scene scene;
    GameObject& object = scene.CreateObject("readout");
    object.AddComponent<DebugReadout>();
    scene.RunFrame(1.0f / 60.0f);
    scene.RunFrame(1.0f / 60.0f);
    const Overlay& overlay = scene.Service<Overlay>();
    ASSERT_EQ(overlay.Commands().size(), 1u);
    EXPECT_EQ(overlay.Commands()[0].text, "12 customers");
    object.SetActive(false);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(overlay.Commands().empty());
}

}  // namespace
}  // namespace aisle
