/*
 * Checks how the panel formats money, pops up an amount earned and times its notification line.
 * SetUp builds the panel with real labels and an animator, and the tests read the label texts
 * straight after a call or after running frames. Time passes only through those frames, so the
 * delays are exact and need no real waiting.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/ui/TextLabel.h"
#include "ui/StatsPanel.h"

namespace aisle {
namespace {

class StatsPanelTest : public ::testing::Test {
protected:
    Scene scene;
    // Kept as a shared pointer so that a test can change the culture while the scene is using the
    // same object.
    std::shared_ptr<Locale> locale = std::make_shared<Locale>(SystemLanguage::English, "en_US");
    TextLabel* money = nullptr;
    TextLabel* popUp = nullptr;
    TextLabel* notification = nullptr;
    Animator* animator = nullptr;
    StatsPanel* panel = nullptr;

    void SetUp() override {
        scene.SetService(locale);
        Scene::BuildScope scope(scene);
        GameObject& root = scene.CreateObject("stats");
        money = &scene.CreateObject("money", &root).AddComponent<TextLabel>();
        GameObject& popUpObject = scene.CreateObject("pop-up", &root);
        popUp = &popUpObject.AddComponent<TextLabel>();
        animator = &popUpObject.AddComponent<Animator>();
        // The clip does nothing, as the test counts triggers and does not look at the movement.
        animator->AddClip("pop", 1.0f, [](GameObject&, float) {});
        animator->AddTrigger("Add Money", "pop");
        // Starts hidden, so the test of an earned amount can tell that AddMoney switched it on.
        popUpObject.SetActive(false);
        notification = &scene.CreateObject("notification", &root).AddComponent<TextLabel>();
        // The settings are filled by position, and three of the four handles have the same type,
        // so a swapped pair would still compile.
        panel = &root.AddComponent<StatsPanel>(
            StatsPanel::Settings{Handle<TextLabel>(money), Handle<TextLabel>(popUp),
                                 Handle<Animator>(animator), Handle<TextLabel>(notification)});
    }

    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame: 0.3 seconds gives 3 frames even if the
        // product falls just below 3, where a plain cast would give 2.
        for (int frames = static_cast<int>(seconds * 10.0f + 0.5f); frames > 0; --frames) {
            scene.RunFrame(0.1f);
        }
    }
};

TEST_F(StatsPanelTest, MoneyAlwaysHasTwoDecimalsAndNoGroupSeparator) {
    // The culture changes the decimal mark, not the dollar sign or its place. The last row shows
    // rounding to the nearest cent: 9.999 becomes 10.00.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"en_US", 0.0f, "$0.00"},
        {"en_US", 1234.5f, "$1234.50"},
        {"en_US", 1000000.0f, "$1000000.00"},
        {"de_DE", 1234.5f, "$1234,50"},
        {"ru_RU", 0.1f, "$0,10"},
        {"en_US", 9.999f, "$10.00"},
    };
    for (const auto& [culture, amount, shown] : cases) {
        locale->SetCulture(culture);
        // The new culture has to take effect on this very call, as no frame runs in between.
        panel->UpdateMoneyText(amount);
        EXPECT_EQ(money->text, shown) << culture << " " << amount;
    }
}

TEST_F(StatsPanelTest, AnAmountEarnedPopsUpOnceWhateverTheBalance) {
    panel->UpdateMoneyText(250.0f);
    panel->AddMoney(50.0f);
    EXPECT_TRUE(popUp->Owner().ActiveSelf());
    EXPECT_EQ(popUp->text, "$50.00");
    EXPECT_EQ(animator->TriggerCount("Add Money"), 1);
    // The pop-up does not touch the balance text; that changes through UpdateMoneyText.
    EXPECT_EQ(money->text, "$250.00");
}

TEST_F(StatsPanelTest, ANewNotificationReplacesTheOldOneAndOnlyItClearsTheLine) {
    scene.RunFrame(0.1f);
    panel->ShowNotification("first", 1.0f);
    Seconds(0.5f);
    // Shown at 0.5 seconds for 1.5, so it is due to clear at 2.0. The first message would have
    // cleared the line at 1.0, and the check after the next second falls at 1.5, between the two.
    panel->ShowNotification("second", 1.5f);
    EXPECT_EQ(notification->text, "second");
    Seconds(1.0f);  // the first one's time has passed: it clears nothing
    EXPECT_EQ(notification->text, "second");
    Seconds(0.5f);
    EXPECT_EQ(notification->text, "");
}

TEST_F(StatsPanelTest, TwoNotificationsInOneFrameShowTheSecondForItsTime) {
    scene.RunFrame(0.1f);
    panel->ShowNotification("a", 0.3f);
    panel->ShowNotification("b", 0.5f);
    // Reaches the end of "a", whose clearing must not take "b" with it; "b" has 0.2 seconds left.
    Seconds(0.3f);
    EXPECT_EQ(notification->text, "b");
    Seconds(0.2f);
    EXPECT_EQ(notification->text, "");
}

TEST_F(StatsPanelTest, ANotificationWithNoDelayClearsOnAFollowingFrame) {
    scene.RunFrame(0.1f);
    panel->ShowNotification("No products to place", 0.0f);
    // Even with no delay the text is there right after the call, so it is on the line until the
    // next frame runs.
    EXPECT_EQ(notification->text, "No products to place");
    scene.RunFrame(0.1f);
    EXPECT_EQ(notification->text, "");
}

TEST_F(StatsPanelTest, HidingThePanelMidMessageLeavesNoMessageStuck) {
    scene.RunFrame(0.1f);
    panel->ShowNotification("Box delivered!", 1.5f);
    panel->Owner().SetActive(false);
    // Longer than the message's 1.5 seconds, so it is overdue when the panel returns and must not
    // be left on the line.
    Seconds(2.0f);
    panel->Owner().SetActive(true);
    EXPECT_EQ(notification->text, "");
}

}  // namespace
}  // namespace aisle
