// The tutorial as the store ships it: its eighteen steps in order, hints in every language, a
// first product slot the first run can finish with, the start at the first start only, and the
// first customer brought again when it leaves without reaching the register.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "building/Construction.h"
#include "checkout/CashMachine.h"
#include "checkout/CashRegister.h"
#include "computer/ComputerPanel.h"
#include "computer/ProductSlotUI.h"
#include "content/PlayedStoreFixture.h"
#include "content/TutorialContent.h"
#include "customers/Customer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/ui/ScreenMarker.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"
#include "tutorial/AimToComputerStep.h"
#include "tutorial/ComeToComputerStep.h"
#include "tutorial/GiveChangeStep.h"
#include "tutorial/GoInsideAndTakeBoxStep.h"
#include "tutorial/InteractComputerStep.h"
#include "tutorial/LeaveCashRegisterStep.h"
#include "tutorial/LookAroundTutorialStep.h"
#include "tutorial/MoveAroundTutorialStep.h"
#include "tutorial/PlaceProductsOnShelvesStep.h"
#include "tutorial/StandBehindCashRegisterStep.h"
#include "tutorial/TapCloseButton.h"
#include "tutorial/TapMarketButtonStep.h"
#include "tutorial/TapOnMoneyStep.h"
#include "tutorial/TapOnProductsStep.h"
#include "tutorial/TapProductButtonStep.h"
#include "tutorial/TapToBackButtonStep.h"
#include "tutorial/TempTutorial.h"
#include "tutorial/TutorialCompleteStep.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/WaitCustomerStep.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

// The helpers look their objects up in the current scene at each call and keep nothing, so they
// still give the right ones after `Reopen` has replaced the scene.
class TutorialContentTest : public testing::PlayedStoreFixture {
protected:
    TutorialController& Controller() const {
        return *Supermarket::Instance(*scene)->TutorialController();
    }
    TutorialPanel& Panel() const { return *UIManager::Instance(*scene)->TutorialPanel(); }
    std::vector<std::string> TutorialEvents() {
        std::vector<std::string> names;
        for (const AnalyticsReport& report : scene->Service<Analytics>().Recorded()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test: `tutorial_look_around_start` is kept, a name with `tutorial_` further
            // in is not.
            if (report.name.rfind("tutorial_", 0) == 0) {
                names.push_back(report.name);
            }
        }
        return names;
    }
};

TEST_F(TutorialContentTest, RunsTheEighteenStepsInTheOrderTheGameExpects) {
    // Pointers, since a `type_info` can't be copied into a vector. The position in this list is
    // the step's index, and the tests below reach steps by such fixed indices, so a step put in or
    // taken out shifts them too.
    const std::vector<const std::type_info*> expected{
        &typeid(LookAroundTutorialStep),
        &typeid(MoveAroundTutorialStep),
        &typeid(ComeToComputerStep),
        &typeid(AimToComputerStep),
        &typeid(InteractComputerStep),
        &typeid(TapMarketButtonStep),
        &typeid(TapProductButtonStep),
        &typeid(TapToBackButtonStep),
        &typeid(TapCloseButton),
        &typeid(GoInsideAndTakeBoxStep),
        &typeid(PlaceProductsOnShelvesStep),
        &typeid(WaitCustomerStep),
        &typeid(StandBehindCashRegisterStep),
        &typeid(TapOnProductsStep),
        &typeid(TapOnMoneyStep),
        &typeid(GiveChangeStep),
        &typeid(LeaveCashRegisterStep),
        &typeid(TutorialCompleteStep),
    };
    const auto& steps = Controller().Steps();
    // Has to stop the test on a mismatch: the loop indexes `expected` by the steps' count, and the
    // checks after it go up to index 17.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_NE(steps[i].Get(), nullptr) << "step " << i + 1;
        // Applied to the object and not to the pointer, `typeid` gives the step's real class, so
        // even a class derived from the expected one would not match.
        EXPECT_EQ(typeid(*steps[i].Get()), *expected[i]) << "step " << i + 1;
    }
    // Every link content gives the steps is there.
    auto* aim = dynamic_cast<AimToComputerStep*>(steps[3].Get());
    // The casts from here on rest on the order checked above; index 3, for one, is the fourth
    // step, `AimToComputerStep`.
    EXPECT_NE(aim->Marker(), nullptr);
    EXPECT_NE(aim->ComputerObjectData(), nullptr);
    EXPECT_NE(aim->PlayerInteract(), nullptr);
    EXPECT_NE(dynamic_cast<ComeToComputerStep*>(steps[2].Get())->Trigger(), nullptr);
    auto* use = dynamic_cast<InteractComputerStep*>(steps[4].Get());
    EXPECT_NE(use->Computer(), nullptr);
    EXPECT_NE(use->ButtonHint(), nullptr);
    EXPECT_NE(dynamic_cast<TapMarketButtonStep*>(steps[5].Get())->MarketButton(), nullptr);
    EXPECT_NE(dynamic_cast<TapProductButtonStep*>(steps[6].Get())->ProductSlotButton(), nullptr);
    EXPECT_NE(dynamic_cast<TapToBackButtonStep*>(steps[7].Get())->BackButton(), nullptr);
    EXPECT_NE(dynamic_cast<TapCloseButton*>(steps[8].Get())->CloseButton(), nullptr);
    EXPECT_NE(dynamic_cast<GoInsideAndTakeBoxStep*>(steps[9].Get())->FlourSO(), nullptr);
    EXPECT_NE(dynamic_cast<WaitCustomerStep*>(steps[11].Get())->CustomerSpawner(), nullptr);
    EXPECT_NE(dynamic_cast<TutorialCompleteStep*>(steps[17].Get())->CustomerSpawner(), nullptr);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

// Ties together three things set in different places: the first slot of the market screen, the
// product the box step looks for, and the money a new game starts with. If one of them changes
// alone, a new player could be unable to get through the tutorial.
TEST_F(TutorialContentTest, TheFirstProductSlotIsAFlourBoxOfTwelveTheStartingMoneyBuys) {
    ComputerPanel* computer = UIManager::Instance(*scene)->ComputerPanel();
    GameObject* products = computer->Owner().Find("Market Screen/Products");
    ASSERT_NE(products, nullptr);
    const ProductSlotUI* first = products->GetComponentInChildren<ProductSlotUI>(true);
    ASSERT_NE(first, nullptr);
    const auto* flour =
        dynamic_cast<GoInsideAndTakeBoxStep*>(Controller().Steps()[9].Get())->FlourSO();
    // Compares addresses: the slot and the step must refer to the same product asset, not merely
    // to two that look alike.
    ASSERT_EQ(first->ProductSO(), flour);
    // One box must hold enough for the shelf step, since only the price of a single box is held
    // against the starting money below.
    EXPECT_GE(flour->BoxProductsAmount, PlaceProductsOnShelvesStep::kRequiredProducts);
    EXPECT_LE(flour->GetBoxPrice(), Supermarket::kStartingMoney);
}

TEST_F(TutorialContentTest, EveryHintIsATextOfTheTableInAllTwelveLanguages) {
    // Reads the shipped file directly instead of asking the localization manager, so that every
    // language's column can be checked and not just the text of one chosen language.
    std::ifstream file(std::filesystem::path(AISLE_ASSETS_DIR) / "Resources/LocalizationData.txt");
    const auto table = nlohmann::json::parse(file);
    const char* languages[] = {"EnText",      "RuText",   "FrenchText",     "GermanText",
                               "SpanishText", "ArabText", "PortugueseText", "IndonesiaText",
                               "Polish",      "Italian",  "Vietnamese",     "Czech"};
    for (const char* key : TutorialContent::kHintKeys) {
        const auto row =
            std::find_if(table["LocalizationItems"].begin(), table["LocalizationItems"].end(),
                         [key](const nlohmann::json& item) { return item["Name"] == key; });
        // Must end the test when the key has no row, because `row` is dereferenced just below.
        ASSERT_NE(row, table["LocalizationItems"].end()) << key;
        for (const char* language : languages) {
            // On a const json, `[]` must not be asked for a key that isn't there, so this check
            // has to stop the test before the next line reads the text.
            ASSERT_TRUE(row->contains(language)) << key << " " << language;
            EXPECT_FALSE((*row)[language].get<std::string>().empty()) << key << " " << language;
        }
    }
}

TEST_F(TutorialContentTest, AFirstStartShowsTheFirstHintAfterHalfASecondAndLookingOnEndsIt) {
    // The fixture has played 30 frames: the tutorial is just under way.
    Frames(2);
    EXPECT_TRUE(Panel().Owner().ActiveSelf());
    EXPECT_TRUE(Panel().LookAround.Get()->Owner().ActiveSelf());
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"tutorial_look_around_start"});
    EXPECT_EQ(Controller().CurretnStep(), Controller().Steps()[0].Get());

    // 99.9 looked in all: not yet; 100.4: on to walking.
    Frame([&] { input->MoveMouse({999.0f, 0.0f}); });
    // A further frame without mouse movement gives the step the chance to end; that it doesn't
    // shows that 999 counts are too few.
    Frame();
    EXPECT_EQ(Controller().CurretnStep(), Controller().Steps()[0].Get());
    // Movement adds up over the frames: 999 counts made 99.9, and 5 more make 1004, or 100.4. So
    // this small move is enough only because the earlier one is remembered.
    Frame([&] { input->MoveMouse({5.0f, 0.0f}); });
    Frame();
    EXPECT_EQ(Controller().CurretnStep(), Controller().Steps()[1].Get());
    EXPECT_FALSE(Panel().LookAround.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(Panel().MoveAround.Get()->Owner().ActiveSelf());
    // The record is never emptied here, so the first step's event is still in front of the
    // second's.
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"tutorial_look_around_start",
                                                          "tutorial_move_around_start"}));
}

TEST_F(TutorialContentTest, ASavedGameRunsNoTutorialAndHidesTheFirstStartsBox) {
    Reopen();
    // `Reopen` destroyed the old scene and its objects with it, so the player has to be found anew
    // before frames are played.
    FindPlayer();
    // Three times the 30 frames after which a first start has its tutorial under way, so a late
    // start would be seen as well.
    Frames(90);
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
    EXPECT_FALSE(Controller().IsStarted());
    EXPECT_TRUE(TutorialEvents().empty());
    GameObject* temp = scene->FindByName("TempTutorial");
    ASSERT_NE(temp, nullptr);
    ASSERT_NE(temp->GetComponent<TempTutorial>()->Box(), nullptr);
    EXPECT_FALSE(temp->GetComponent<TempTutorial>()->Box()->ActiveSelf());
}

// The shelving unit's and the register's marks are marks on the screen: seen at the screen's edge
// while the player looks away, and never under the hint panel, however the player looks.
TEST_F(TutorialContentTest, TheUnitAndRegisterMarksAreScreenMarksClearOfTheHintPanel) {
    Construction* unit = scene->FindFirstActive<Construction>();
    ASSERT_NE(unit, nullptr);
    CashRegister* reg = Supermarket::Instance(*scene)->CashMachine()->CashRegisterObject();
    ASSERT_NE(reg, nullptr);
    unit->ShowMarker();
    reg->ShowMarker();
    const UISystem& ui = scene->Service<UISystem>();
    // Exactly two: the marks just shown are the only ones, so no other mark takes part in what
    // follows.
    ASSERT_EQ(ui.Markers().size(), 2u);
    const ScreenMarker* unitMark = unit->Owner().GetComponentInChildren<ScreenMarker>();
    const ScreenMarker* regMark = reg->Owner().GetComponentInChildren<ScreenMarker>();
    ASSERT_TRUE(unitMark && regMark);

    // Facing away from the unit: its mark waits at the screen's edge.
    LookAt(player->Position() * 2.0f - unit->Owner().Position() + Vector3{0.0f, 1.6f, 0.0f});
    // The point looked at is the unit's position mirrored through the player's, then raised by
    // 1.6. With the player at x = 1 and the unit at x = 4 it lies at 2 * 1 - 4 = -2, as far off on
    // the other side.
    Frame();
    ASSERT_TRUE(unitMark->Placed().has_value());
    EXPECT_FALSE(unitMark->Placed()->onScreen);

    const Rect panel = Panel().Owner().GetComponent<UIRect>()->ScreenRect();
    // A panel without width would contain no point, and every check in the loop would pass without
    // proving anything.
    ASSERT_GT(panel.Width(), 0.0f);
    const Screen& screen = scene->Service<Screen>();
    const Vector2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    int behindPanel = 0;
    // The aim sinks from the mark itself to about two and a half metres below it in steps of a
    // tenth. The lower the player looks, the higher the mark climbs on the screen, so it passes
    // through the area the panel covers.
    for (float below = 0.0f; below < 2.5f; below += 0.1f) {
        LookAt(regMark->Owner().Position() - Vector3{0.0f, below, 0.0f});
        Frame();
        // Taken after the frame, so the camera already has the new view. `raw` is where the bare
        // projection puts the mark with no regard to the panel, while `Placed` is where the mark
        // really went.
        const Camera& view = *Camera::Current(*scene);
        const auto raw =
            ScreenMarker::Place(view.ProjectionMatrix(size.x / size.y) * view.ViewMatrix(),
                                regMark->Owner().Position(), size, regMark->edgeMargin);
        behindPanel += panel.Contains(raw.position) ? 1 : 0;
        const auto placed = regMark->Placed();
        ASSERT_TRUE(placed.has_value());
        EXPECT_FALSE(panel.Contains(placed->position)) << below;
        // The same for the point one mark size back against its direction: the mark has an extent,
        // and its position alone being clear would not keep the rest of it off the panel.
        EXPECT_FALSE(panel.Contains(placed->position - placed->direction * regMark->size)) << below;
    }
    // At least one unadjusted position must have been inside the panel; otherwise the mark would
    // never have needed moving and the loop would show nothing about it.
    EXPECT_GT(behindPanel, 0) << "the register never showed behind the panel";
}

TEST_F(TutorialContentTest, TheWaitingStepBringsAnotherCustomerWhenItsOwnLeavesWithoutPaying) {
    auto* wait = dynamic_cast<WaitCustomerStep*>(Controller().Steps()[11].Get());
    // Started by hand, without the eleven steps before it and without the controller, so only this
    // step's own behaviour is tested. Its customer is already there when the call returns.
    wait->StartStep();
    std::vector<Customer*> customers = scene->FindAllActive<Customer>();
    ASSERT_EQ(customers.size(), 1u);
    // It walks off (its shelf emptied, say) and is gone before it reaches the belt.
    scene->Destroy(customers[0]->Owner());
    // The next customer must take its time: none after 60 frames, one after 60 + 90 = 150. The
    // step stays active in between, as it is still waiting for someone to reach the register.
    Frames(60);
    EXPECT_TRUE(scene->FindAllActive<Customer>().empty());
    EXPECT_TRUE(wait->IsActive());
    Frames(90);
    EXPECT_EQ(scene->FindAllActive<Customer>().size(), 1u);
    EXPECT_TRUE(log.Sink().Contains("another one comes"));
}

}  // namespace
}  // namespace aisle
