/*
 * Checks small screen parts one by one: tap buttons, a link button, a text wrapper, showing and
 * hiding, and the manager lookup. Each test creates its objects in a fresh scene and acts on them
 * directly, without running frames.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "ui/OpenUrlButton.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

class ScreenElementsTest : public ::testing::Test {
protected:
    Scene scene;

    // The control is added first and sits on the same object as the button, which is where Click
    // looks for it. The arguments go on to the button's constructor.
    template <typename Button, typename... Args>
    Button& MakeButton(Args&&... args) {
        GameObject& object = scene.CreateObject("button");
        object.AddComponent<UIButtonControl>();
        return object.AddComponent<Button>(std::forward<Args>(args)...);
    }
    // Presses through the UIButtonControl, so the path from control to button is tested and not
    // just OnTap.
    static bool Click(Component& button) {
        return button.Owner().GetComponent<UIButtonControl>()->Click();
    }
};

TEST_F(ScreenElementsTest, APressRunsEveryTapHandlerInOrderAndNoneWhenThereAreNone) {
    UIButton& button = MakeButton<UIButton>();
    // The press counts as accepted even with no handler attached.
    EXPECT_TRUE(Click(button));  // nobody listens: nothing happens

    std::vector<int> calls;
    button.OnTap.Attach([&] { calls.push_back(1); });
    button.OnTap.Attach([&] { calls.push_back(2); });
    Click(button);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(ScreenElementsTest, ALinkButtonOpensItsAddressAndTellsNoTapListener) {
    auto& opener = scene.Service<UrlOpener>();
    OpenUrlButton& link = MakeButton<OpenUrlButton>("https://aislenine.example/privacy");
    int taps = 0;
    // Attached to show that this button does not pass its press on to OnTap.
    link.OnTap.Attach([&] { ++taps; });
    Click(link);
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://aislenine.example/privacy"}));
    EXPECT_EQ(taps, 0);
}

TEST_F(ScreenElementsTest, NoTextEmptiesALabel) {
    GameObject& object = scene.CreateObject("label");
    TextLabel& label = object.AddComponent<TextLabel>("old");
    UIText& text = object.AddComponent<UIText>();
    text.UpdateText("Door");
    EXPECT_EQ(label.text, "Door");
    // An absent text must clear the label and not leave "Door" standing.
    text.UpdateText(std::nullopt);
    EXPECT_EQ(label.text, "");
}

TEST_F(ScreenElementsTest, ShowingAShownElementOrHidingAHiddenOneChangesNothing) {
    GameObject& object = scene.CreateObject("panel");
    UIElement& element = object.AddComponent<UIElement>();
    element.Show();
    EXPECT_TRUE(object.ActiveSelf());
    element.Hide();
    element.Hide();
    EXPECT_FALSE(object.ActiveSelf());
    // One Show is enough after two Hides, so hides are not counted up.
    element.Show();
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(ScreenElementsTest, TheManagerCreatedLastIsTheOne) {
    scene.CreateObject("first").AddComponent<UIManager>();
    UIManager& second = scene.CreateObject("second").AddComponent<UIManager>();
    // The first manager still exists in the scene; the later one simply takes its place.
    EXPECT_EQ(UIManager::Instance(scene), &second);
}

}  // namespace
}  // namespace aisle
