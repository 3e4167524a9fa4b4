/*
 * Exercises the change panel at two levels. The first fixture builds it by hand in a bare scene,
 * where a click on a control travels through the denomination button or the panel and comes out as
 * an event, and messages are timed by running frames. The second uses the full checkout to show
 * that buttons the panel was not given in a list still reach both the register's count and the
 * tray. In the hand-built tests Build must come first, since the pointers are null until then.
 */
#include "checkout/CheckoutFixture.h"

namespace aisle::testing {
namespace {

// The change panel on its own: buttons under a panel, reset, confirm and the message line.
class ChangeUITest : public ::testing::Test {
protected:
    // Twenty frames make a second; Seconds converts its argument with this step.
    static constexpr float kFrame = 0.05f;

    Scene scene;
    // The buttons are given the addresses of these two, so they are fixture members rather than
    // locals of Build, which would be gone before a test clicks.
    ChangeMoneySO tenCents;
    ChangeMoneySO oneDollar;
    GameObject* panelObject = nullptr;
    ChangeUI* panel = nullptr;
    // Holds every button in creation order, shown or hidden, so tests can compare it with what the
    // panel reports.
    std::vector<ChangeMoneyButton*> buttons;
    UIButtonControl* reset = nullptr;
    UIButtonControl* confirm = nullptr;
    ChangeUINotification* notification = nullptr;
    Animator* anim = nullptr;
    TextLabel* message = nullptr;

    // `active` says which of three denomination buttons stand shown; `listed` whether the panel
    // lists them or finds them.
    void Build(const std::vector<bool>& active, bool listed) {
        tenCents.moneyAmount = 0.1f;
        oneDollar.moneyAmount = 1.0f;
        Scene::BuildScope scope(scene);
        panelObject = &scene.CreateObject("Change Panel");
        std::vector<Handle<ChangeMoneyButton>> list;
        for (std::size_t i = 0; i < active.size(); ++i) {
            GameObject& object = scene.CreateObject("Button", panelObject);
            object.AddComponent<UIButtonControl>();
            // Denominations alternate: buttons 0 and 2 give ten cents, button 1 gives one dollar.
            buttons.push_back(&object.AddComponent<ChangeMoneyButton>(
                ChangeMoneyButton::Settings{.changeMoneySO = i % 2 == 0 ? &tenCents : &oneDollar}));
            list.emplace_back(*buttons.back());
            object.SetActive(active[i]);
        }
        reset = &scene.CreateObject("Reset", panelObject).AddComponent<UIButtonControl>();
        confirm = &scene.CreateObject("Confirm", panelObject).AddComponent<UIButtonControl>();
        GameObject& line = scene.CreateObject("Message", panelObject);
        message = &line.AddComponent<TextLabel>();
        anim = &line.AddComponent<Animator>();
        // The clips move nothing. They give the triggers something to play, and the tests read the
        // trigger counts instead of a pose.
        for (const char* trigger : {"Show", "Hide"}) {
            anim->AddClip(trigger, 0.2f, [](GameObject&, float) {});
            anim->AddTrigger(trigger, trigger);
        }
        notification = &line.AddComponent<ChangeUINotification>(ChangeUINotification::Settings{
            .anim = Handle<Animator>(anim), .messageText = Handle<TextLabel>(message)});
        // An empty list makes the panel look for buttons itself, which is what the unlisted tests
        // need.
        panel = &panelObject->AddComponent<ChangeUI>(
            ChangeUI::Settings{.changeMoneyButtons = listed ? list : decltype(list){},
                               .resetButton = Handle<UIButtonControl>(reset),
                               .confirmChange = Handle<UIButtonControl>(confirm),
                               .notification = Handle<ChangeUINotification>(notification)});
    }

    std::vector<ChangeMoneyButton*> Found() {
        std::vector<ChangeMoneyButton*> found;
        for (const Handle<ChangeMoneyButton>& button : panel->ChangeMoneyButtons()) {
            found.push_back(button.Get());
        }
        return found;
    }

    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
        // none: 1.9 seconds runs 38 frames.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
            scene.RunFrame(kFrame);
        }
    }
};

TEST_F(ChangeUITest, UnlistedButtonsAreTheOnesActiveAtTheFirstAskAndStaySo) {
    Build({true, false, true}, false);
    EXPECT_EQ(Found(), (std::vector<ChangeMoneyButton*>{buttons[0], buttons[2]}));
    buttons[1]->Show();
    EXPECT_EQ(Found(), (std::vector<ChangeMoneyButton*>{buttons[0], buttons[2]}))
        << "kept from the first ask";
}

TEST_F(ChangeUITest, AnEmptyFindIsTriedAgainAtTheNextAsk) {
    Build({false, false, false}, false);
    EXPECT_TRUE(Found().empty());
    buttons[1]->Show();
    // An empty result is not kept, unlike the non-empty one in the test above, so buttons shown
    // late can still be found.
    EXPECT_EQ(Found(), (std::vector<ChangeMoneyButton*>{buttons[1]}));
}

TEST_F(ChangeUITest, ListedButtonsAreKeptWhateverIsShown) {
    Build({true, false, true}, true);
    // The hidden middle button is included: a given list is not filtered by what is active.
    EXPECT_EQ(Found(), buttons);
    EXPECT_EQ(panel->Notification(), notification);
}

TEST_F(ChangeUITest, AButtonGivesItsDenominationOnlyToItsListenersAndNeverTaps) {
    Build({true, true, true}, true);
    scene.RunFrame(kFrame);
    ChangeMoneyButton& button = *buttons[1];
    UIButtonControl& control = *button.Owner().GetComponent<UIButtonControl>();
    int tapped = 0;
    button.OnTap.Attach([&] { ++tapped; });
    EXPECT_TRUE(control.Click()) << "no listener: nothing happens, nothing breaks";
    std::vector<const ChangeMoneySO*> given;
    button.OnChange.Attach([&](const ChangeMoneySO* note) { given.push_back(note); });
    control.Click();
    control.Click();
    // Pointers are compared, so the listener must receive the very denomination object the button
    // was set up with, once per click.
    EXPECT_EQ(given, (std::vector<const ChangeMoneySO*>{&oneDollar, &oneDollar}));
    EXPECT_EQ(tapped, 0);
    EXPECT_EQ(button.Denomination(), &oneDollar);
}

TEST_F(ChangeUITest, ResetAndConfirmRaiseTheirOwnEvents) {
    Build({true}, true);
    EXPECT_TRUE(reset->Click()) << "no listener yet";
    int resets = 0, confirms = 0;
    panel->OnReset.Attach([&] { ++resets; });
    panel->OnConfirm.Attach([&] { ++confirms; });
    reset->Click();
    confirm->Click();
    confirm->Click();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(confirms, 2);
}

// A new message replaces the one on show and starts its own full wait.
TEST_F(ChangeUITest, ASecondMessageKeepsTheLineUpForItsWholeTime) {
    Build({true}, true);
    scene.RunFrame(kFrame);
    notification->ShowNotification("Too much", 2.0f);
    EXPECT_EQ(message->text, "Too much");
    EXPECT_EQ(anim->TriggerCount("Show"), 1);
    Seconds(1.0f);
    notification->ShowNotification("Not enough", 2.0f);
    EXPECT_EQ(message->text, "Not enough");
    EXPECT_EQ(anim->TriggerCount("Show"), 2);
    // The second message came at 1.0 with a wait of 2.0, so it is due to hide at about 3.0. This
    // stops at 2.9, well after the first message would have gone at 2.0.
    Seconds(1.9f);
    EXPECT_EQ(anim->TriggerCount("Hide"), 0) << "the first message's time is long past";
    Seconds(0.15f);
    EXPECT_EQ(anim->TriggerCount("Hide"), 1);
    Seconds(3.0f);
    // Three more seconds bring no second Hide, so the replaced wait was dropped and not merely
    // delayed.
    EXPECT_EQ(anim->TriggerCount("Hide"), 1);
}

// The wait belongs to the message line: hidden with the panel, it ends without hiding; the line
// is cleared then instead, so the old message is not on screen when the panel next shows.
TEST_F(ChangeUITest, AMessageOnAPanelHiddenMidWaitIsClearedWithThePanel) {
    Build({true}, true);
    scene.RunFrame(kFrame);
    notification->ShowNotification("Too much", 2.0f);
    Seconds(1.0f);
    panel->Hide();
    Seconds(0.5f);
    panel->Show();
    // Together with the second before hiding, this is longer than the original wait. A wait that
    // resumed on showing would have triggered Hide by now.
    Seconds(2.0f);
    EXPECT_EQ(anim->TriggerCount("Hide"), 0);
    EXPECT_EQ(message->text, "");
}

// Content may leave the panel's list empty when the buttons stand shown as the register starts:
// the register and the tray then find them and a press counts and lands on the tray.
class UnlistedChangeButtonsTest : public CheckoutFixture {};

TEST_F(UnlistedChangeButtonsTest, TheRegisterAndTheTrayFindTheButtonsUnderThePanel) {
    // These two are set before Start, which puts the checkout together from them.
    listButtons = false;
    variants = {20.0f};
    Start();
    // The buttons stood shown during Start, so hiding the panel now must not lose them for the
    // register or the tray.
    changePanel->Hide();
    Customer& shopper = Arrive();
    PutOnBelt(shopper, {bread});
    ScanAll();
    TakeMoney(shopper);
    Press(10.0f);
    EXPECT_EQ(machine->GivingChange(), 10.0f);
    EXPECT_EQ(PiecesOnTray(), 1);
    // Bread at 7.12 from 20.00 leaves 12.88, and the 10.00 already pressed leaves 2.88 to count.
    // The client number rises only if the register has heard every press.
    CountOut(2.88f);
    Confirm();
    EXPECT_EQ(machine->ClientNum(), 1);
}

}  // namespace
}  // namespace aisle::testing
