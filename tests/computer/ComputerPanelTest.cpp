#include <gtest/gtest.h>

#include "computer/ComputerFixture.h"
#include "services/AnalyticEvents.h"

namespace aisle {
namespace {

class ComputerPanelTest : public testing::ComputerFixture {};

TEST_F(ComputerPanelTest, UsingTheComputerOpensThePanelOnItsMainScreenAndReportsEveryUse) {
    Start();
    ASSERT_FALSE(panel->Owner().ActiveSelf());
    int interactions = 0;
    computer->OnInteract.Attach([&] { ++interactions; });

    computer->Interact();
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy());
    EXPECT_TRUE(mainScreen->Owner().ActiveInHierarchy());
    EXPECT_FALSE(market->Owner().ActiveInHierarchy());
    EXPECT_EQ(interactions, 1);
    EXPECT_EQ(Reported(analytic_events::kComputerInteraction), 1);

    // Using it again while the panel is open reports again, but is no new opening: the main
    // screen is not shown again.
    mainScreen->Hide();
    computer->Interact();
    EXPECT_EQ(Reported(analytic_events::kComputerInteraction), 2);
    EXPECT_EQ(interactions, 2);
    EXPECT_FALSE(mainScreen->Owner().ActiveSelf());
}

TEST_F(ComputerPanelTest, AComputerThatIsNotUsableStillOpensThePanelAndReports) {
    Start();
    int interactions = 0;
    computer->OnInteract.Attach([&] { ++interactions; });
    computer->Deactivate();

    computer->Interact();
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy());
    EXPECT_TRUE(mainScreen->Owner().ActiveInHierarchy());
    EXPECT_EQ(Reported(analytic_events::kComputerInteraction), 1);
    EXPECT_EQ(interactions, 0);  // only the base interaction is skipped
}

TEST_F(ComputerPanelTest, AComputerStartsUsableWhateverItsSettingsSay) {
    Start();
    Computer& other = scene->CreateObject("Other Computer")
                          .AddComponent<Computer>(InteractableObject::Settings{
                              .interactable = false, .isTouchable = true});
    EXPECT_TRUE(other.Interactable());
    EXPECT_TRUE(other.IsTouchable());
}

// The market is left as the player left it; only the main screen is shown on every opening.
TEST_F(ComputerPanelTest, EachOpeningShowsTheMainScreenAndLeavesTheMarketAsItWas) {
    Start();
    OpenMarket();
    mainScreen->Hide();
    panel->Hide();
    EXPECT_FALSE(panel->Owner().ActiveSelf());

    computer->Interact();
    EXPECT_TRUE(mainScreen->Owner().ActiveInHierarchy());
    EXPECT_TRUE(market->Owner().ActiveInHierarchy());

    market->Hide();
    panel->Hide();
    computer->Interact();
    EXPECT_TRUE(mainScreen->Owner().ActiveInHierarchy());
    EXPECT_FALSE(market->Owner().ActiveSelf());
}

// Every closing asks for the closing interstitial, whichever screen was open.
TEST_F(ComputerPanelTest, EachClosingAsksForTheClosingInterstitial) {
    Start();
    computer->Interact();
    panel->Hide();
    computer->Interact();
    OpenMarket();
    panel->Hide();
    int closingRequests = 0;
    for (const AnalyticsReport& report : scene->Service<Analytics>().Recorded()) {
        if (report.name == analytic_events::kAdEvent) {
            EXPECT_EQ(std::get<std::string>(report.parameters.at(1).value), "ComputerPanelClose");
            ++closingRequests;
        }
    }
    EXPECT_EQ(closingRequests, 2);
}

TEST_F(ComputerPanelTest, OpeningAndClosingLeaveTheCursorAndTheControlsAlone) {
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "cursor locked" : "cursor free");
        game.isCursorLocked = locked;
        input->SetCursorLocked(false);  // as the platform starts
        Start();
        computer->Interact();
        Frame();
        EXPECT_EQ(input->IsCursorLocked(), locked);
        EXPECT_EQ(Game::Instance(*scene)->IsCursorLocked(), locked);
        panel->Hide();
        Frame();
        EXPECT_FALSE(panel->Owner().ActiveSelf());
        EXPECT_EQ(input->IsCursorLocked(), locked);
        EXPECT_EQ(Game::Instance(*scene)->IsCursorLocked(), locked);
    }
}

// The hint that Escape frees the cursor shows while a locked cursor keeps the panel's buttons
// from being clicked, and follows the player's Escape both ways.
TEST_F(ComputerPanelTest, TheCursorHintShowsWhileTheCursorIsLocked) {
    Start();
    computer->Interact();
    EXPECT_TRUE(cursorHint->ActiveInHierarchy());  // from the opening on, not a frame later

    Press(Key::Escape);
    EXPECT_FALSE(Game::Instance(*scene)->IsCursorLocked());
    EXPECT_FALSE(cursorHint->ActiveSelf());

    Press(Key::Escape);
    EXPECT_TRUE(Game::Instance(*scene)->IsCursorLocked());
    EXPECT_TRUE(cursorHint->ActiveInHierarchy());
}

TEST_F(ComputerPanelTest, TheCursorHintStaysHiddenForTouchesWhichReachTheButtonsAnyway) {
    game.isMobileControl = true;
    Start();
    computer->Interact();
    Frame();
    ASSERT_TRUE(Game::Instance(*scene)->IsCursorLocked());
    EXPECT_FALSE(cursorHint->ActiveSelf());
}

}  // namespace
}  // namespace aisle
