// The first run of a new store played the ways a new player strays from the tutorial's road, each
// to its last step and the store's own customers after it: reaching for the shelving unit at the
// flour order, stocking the starting box before the tutorial asks, binning every box with too
// little money left to buy another.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "building/Construction.h"
#include "checkout/CashRegister.h"
#include "computer/Computer.h"
#include "computer/ComputerMarketScreen.h"
#include "computer/ComputerPanel.h"
#include "computer/FurnitureSlotUI.h"
#include "computer/ProductSlotUI.h"
#include "content/ServingFixture.h"
#include "customers/CustomerSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/ui/ScreenMarker.h"
#include "platform/ui/UIButtonControl.h"
#include "store/Box.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfPlaceTrigger.h"
#include "support/Counts.h"
#include "tutorial/GoInsideAndTakeBoxStep.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "ui/UIButton.h"

namespace aisle {
namespace {

enum Step {
    kInteractComputer = 4,
    kTapProductButton = 6,
    kTakeBox = 9,
    kPlaceProducts = 10,
    kWaitCustomer = 11,
    kTutorialComplete = 17,
};

class FirstRunPathsTest : public testing::ServingFixture {
protected:
    TutorialController& Controller() const { return *Store().TutorialController(); }
    int Current() const { return Controller().StepIndex(); }
    ComputerPanel& Panel() const { return *UIManager::Instance(*scene)->ComputerPanel(); }
    bool Click(const char* path) const {
        GameObject* button = Panel().Owner().Find(path);
        return button != nullptr && button->ActiveInHierarchy() &&
               button->GetComponent<UIButtonControl>()->Click();
    }
    static bool ClickOrder(const Component& slot) {
        const GameObject* button = slot.Owner().Find("Order Button");
        return button->ActiveInHierarchy() && button->GetComponent<UIButtonControl>()->Click();
    }
    ComputerMarketScreen& Market() const { return *Panel().MarketScreen(); }

    // The steps before the computer end as their own checks would have them end.
    void EndStepsBefore(int index) {
        ASSERT_TRUE(RunUntil(
            [&] { return Controller().Steps()[static_cast<std::size_t>(Current())]->IsActive(); },
            2.0f));
        while (Current() < index) {
            const int before = Current();
            Controller().Steps()[static_cast<std::size_t>(before)]->EndStep();
            Frame();
            ASSERT_GT(Current(), before);
        }
    }

    // At the computer: the market, the flour order, back and closed. With `reachForFurniture`
    // the player tries the shelving unit on the furniture tab before the flour.
    void OrderFlourAtTheComputer(bool reachForFurniture) {
        ASSERT_NO_FATAL_FAILURE(EndStepsBefore(kInteractComputer));
        scene->FindFirstActive<Computer>()->Interact();
        Frame();
        ASSERT_TRUE(Click("Main Screen/Market Button"));
        Frame();
        ASSERT_EQ(Current(), kTapProductButton);
        if (reachForFurniture) {
            const std::int64_t money = Store().Money();
            Click("Market Screen/Furniture Tab");
            Frame();
            EXPECT_FALSE(ClickOrder(*Market().FurnitureSlots().at(0).Get()));
            EXPECT_EQ(Store().Money(), money);
            ASSERT_TRUE(Click("Market Screen/Products Tab"));
            Frame();
            for (std::size_t i = 1; i < Market().ProductSlots().size(); ++i) {
                EXPECT_FALSE(ClickOrder(*Market().ProductSlots()[i].Get())) << i;
            }
        }
        ASSERT_TRUE(ClickOrder(*Market().ProductSlots().at(0).Get()));
        Frame();
        ASSERT_TRUE(Click("Market Screen/Back Button"));
        Frame();
        // The market sells everything again once the tutorial has left it.
        EXPECT_TRUE(Market().FurnitureSlots().at(0)->Owner().ActiveSelf());
        ASSERT_TRUE(Click("Main Screen/Close Button"));
        Frames(5);
        ASSERT_EQ(Current(), kTakeBox);
    }

    Box* FullFlourBox() const {
        for (Box* box : scene->FindAllActive<Box>()) {
            if (box->GetProductSO()->Id() == "flour" && box->ProductsAmount() > 0 &&
                &box->Owner() != (Held() ? &Held()->Owner() : nullptr)) {
                return box;
            }
        }
        return nullptr;
    }

    // Takes the box through the pointer, from a step away on the store's side of it.
    void Take(Box& box) {
        const Vector3 at = box.Owner().Position();
        Vector3 away{-at.x, 0.0f, -at.z};
        away = glm::length(away) > 0.01f ? glm::normalize(away) : Vector3{0.0f, 0.0f, 1.0f};
        player->SetPose(at + away * 1.0f, player->Rotation());
        Frames(5);
        LookAt(at + Vector3{0.0f, 0.15f, 0.0f});
        Frame();
        ASSERT_EQ(Pointed(), &box);
        Press(Key::E);
        ASSERT_EQ(Held(), &box);
    }

    // Puts `count` products of the held box on the first empty place of the starting unit.
    void Stock(int count) {
        Construction* unit = scene->FindFirstActive<Construction>();
        ASSERT_NE(unit, nullptr);
        for (const Handle<Shelf>& shelf : unit->Shelves()) {
            ShelfPlace& place = *shelf->ShelfPlaces().front().Get();
            if (!place.Products().empty()) {
                continue;
            }
            player->SetPose(shelf->CustomerPoint()->Position(), player->Rotation());
            Frames(5);
            const GameObject* trigger = place.Owner().Find("Trigger");
            const Collider* volume = trigger->GetComponent<Collider>();
            LookAt(trigger->TransformPoint(volume->Center() -
                                           Vector3{0.0f, 0.0f, volume->Size().z / 2}));
            Frame();
            ASSERT_EQ(Pointed(), trigger->GetComponent<ShelfPlaceTrigger>());
            for (int i = 0; i < count; ++i) {
                Press(Key::E);
            }
            ASSERT_EQ(place.Products().size(), static_cast<std::size_t>(count));
            return;
        }
        FAIL() << "no empty place on the starting unit";
    }

    // From the stocking step with a full box of flour in the hands: the twelve products, the
    // tutorial's customer served, the register left, and the closing step over.
    void StockServeAndFinish() {
        ASSERT_EQ(Current(), kPlaceProducts);
        ASSERT_NO_FATAL_FAILURE(Stock(12));
        ASSERT_EQ(Current(), kWaitCustomer);
        ASSERT_TRUE(RunUntil([&] { return !BeltProducts().empty(); }, 90.0f)) << "no customer";
        Checkout().CashRegisterObject()->Interact();
        Frame();
        ASSERT_NO_FATAL_FAILURE(ServeFront());
        Frames(5);
        ASSERT_TRUE(Hud().LeaveCheckOutButton->Owner().GetComponent<UIButtonControl>()->Click());
        Frame();
        ASSERT_EQ(Current(), kTutorialComplete);
        EXPECT_FALSE(Store().CustomerSpawner()->IsActive());
        ASSERT_TRUE(RunUntil([&] { return Controller().IsFinished(); }, 6.0f));
        EXPECT_TRUE(Store().CustomerSpawner()->IsActive());
        EXPECT_GE(scene->FindAllActive<Customer>().size(), 1u);
        EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    }
};

// At "Order a box of flour" nothing else is for sale, the shelving unit included, so the flour
// is always paid for.
TEST_F(FirstRunPathsTest, TheShelvingUnitCannotBeBoughtAtTheFlourOrder) {
    ASSERT_NO_FATAL_FAILURE(OrderFlourAtTheComputer(true));
    Box* delivered = FullFlourBox();
    ASSERT_NE(delivered, nullptr);
    ASSERT_NO_FATAL_FAILURE(Take(*delivered));
    ASSERT_EQ(Current(), kPlaceProducts);
    ASSERT_NO_FATAL_FAILURE(StockServeAndFinish());
}

// The starting box stocked before the tutorial asks: the take-the-box step marks the delivered,
// full box, and picking the emptied one up again does not end it.
TEST_F(FirstRunPathsTest, TheStartingBoxStockedEarlyLeavesTheFullBoxMarked) {
    Box* starting = FullFlourBox();
    ASSERT_NE(starting, nullptr);
    const Handle<GameObject> emptied(starting->Owner());
    ASSERT_NO_FATAL_FAILURE(Take(*starting));
    ASSERT_NO_FATAL_FAILURE(Stock(12));
    EXPECT_EQ(starting->ProductsAmount(), 0);
    Press(Key::R);
    Frames(60);
    ASSERT_NO_FATAL_FAILURE(OrderFlourAtTheComputer(false));

    const auto* take = dynamic_cast<GoInsideAndTakeBoxStep*>(Controller().Steps()[kTakeBox].Get());
    Box* delivered = FullFlourBox();
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(take->Box(), delivered);
    ASSERT_NE(take->Marker(), nullptr);
    EXPECT_TRUE(take->Marker()->Owner().ActiveSelf());
    ASSERT_FALSE(emptied.IsGone());
    ASSERT_NO_FATAL_FAILURE(Take(*emptied->GetComponent<Box>()));
    EXPECT_EQ(Current(), kTakeBox);
    Press(Key::R);
    Frames(30);
    ASSERT_NO_FATAL_FAILURE(Take(*delivered));
    ASSERT_EQ(Current(), kPlaceProducts);
    ASSERT_NO_FATAL_FAILURE(StockServeAndFinish());
}

// Every box binned at the stocking step and the money spent below a flour box's price: one box
// of flour comes to the delivery point, said once in the log, and the run goes on to its sale.
TEST_F(FirstRunPathsTest, BinningEveryBoxWithTooLittleMoneyBringsOneFlourBox) {
    ASSERT_NO_FATAL_FAILURE(OrderFlourAtTheComputer(false));
    Box* delivered = FullFlourBox();
    ASSERT_NE(delivered, nullptr);
    ASSERT_NO_FATAL_FAILURE(Take(*delivered));
    ASSERT_EQ(Current(), kPlaceProducts);
    const ProductSO* flour = delivered->GetProductSO();
    Player::Instance(*scene)->PlayerObjectHolder()->DestroyObject();
    while (Box* left = FullFlourBox()) {
        scene->Destroy(left->Owner());
        Frame();
    }
    Frames(60);
    EXPECT_EQ(FullFlourBox(), nullptr) << "the money still buys a box: none comes";
    Store().RemoveMoney(Store().Money() - flour->GetBoxPrice() + 1);
    ASSERT_TRUE(RunUntil([&] { return FullFlourBox() != nullptr; }, 2.0f));
    Frames(60);
    std::vector<Box*> full;
    for (Box* box : scene->FindAllActive<Box>()) {
        if (box->ProductsAmount() > 0) {
            full.push_back(box);
        }
    }
    ASSERT_EQ(full.size(), 1u);
    const Vector3 point = Store().BoxSpawnPoint()->Position();
    EXPECT_LT(glm::distance(full[0]->Owner().Position(), point), 0.5f);
    EXPECT_EQ(testing::LogCount(log, "delivered for the tutorial"), 1);
    ASSERT_NO_FATAL_FAILURE(Take(*full[0]));
    ASSERT_NO_FATAL_FAILURE(StockServeAndFinish());
    EXPECT_EQ(testing::LogCount(log, "delivered for the tutorial"), 1);
}

}  // namespace
}  // namespace aisle
