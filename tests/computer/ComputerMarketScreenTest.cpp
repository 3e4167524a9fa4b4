#include <gtest/gtest.h>

#include "computer/ComputerFixture.h"

namespace aisle {
namespace {

class ComputerMarketScreenTest : public testing::ComputerFixture {
protected:
    std::vector<bool> ProductSlotsShowing() const {
        std::vector<bool> showing;
        for (const ProductSlotUI* slot : productSlots) {
            showing.push_back(slot->Owner().ActiveInHierarchy());
        }
        return showing;
    }
    static Color IconColor(const CategoryBtn& tab) {
        return tab.Owner().Find("Icon")->GetComponent<UIImage>()->color;
    }
    static Color LabelColor(const CategoryBtn& tab) {
        return tab.Owner().Find("Label")->GetComponent<TextLabel>()->color;
    }
};

TEST_F(ComputerMarketScreenTest, TheTabsSwitchTheirContainersAndColours) {
    Start();
    OpenMarket();
    market->ShowFurnitureSubScreen();
    EXPECT_TRUE(furnitureTab->Owner().ActiveInHierarchy());
    EXPECT_FALSE(productsTab->Owner().ActiveSelf());
    EXPECT_EQ(IconColor(*furnitureButton), kTabOpen);
    EXPECT_EQ(LabelColor(*furnitureButton), kTabOpen);
    EXPECT_EQ(IconColor(*productsButton), kTabClosed);
    EXPECT_EQ(LabelColor(*productsButton), kTabClosed);

    market->ShowProdustsSubScreen();
    EXPECT_TRUE(productsTab->Owner().ActiveInHierarchy());
    EXPECT_FALSE(furnitureTab->Owner().ActiveSelf());
    EXPECT_EQ(IconColor(*productsButton), kTabOpen);
    EXPECT_EQ(LabelColor(*productsButton), kTabOpen);
    EXPECT_EQ(IconColor(*furnitureButton), kTabClosed);
    EXPECT_EQ(LabelColor(*furnitureButton), kTabClosed);
}

TEST_F(ComputerMarketScreenTest, TheProductListIsTheProductsTabAsFirstShownInItsOrder) {
    Start();
    OpenMarket();
    ASSERT_EQ(market->ProductSlots().size(), 2u);
    EXPECT_EQ(market->ProductSlots()[0].Get(), productSlots[0]);
    EXPECT_EQ(market->ProductSlots()[1].Get(), productSlots[1]);
    ASSERT_EQ(market->FurnitureSlots().size(), 2u);
}

// How the tutorial narrows the list to its first slot while it explains the market, and opens it
// again; furniture is never touched.
TEST_F(ComputerMarketScreenTest, HidingAllHidesTheFurnitureTooShowingTheFirstAndShowingAllAgain) {
    Start();
    OpenMarket();
    market->ShowFurnitureSubScreen();
    market->ShowProdustsSubScreen();

    // Narrowed, nothing else can be bought: the furniture slots go too.
    market->HideAllSlots();
    EXPECT_EQ(ProductSlotsShowing(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(furnitureSlots[0]->Owner().ActiveSelf());
    EXPECT_FALSE(furnitureSlots[1]->Owner().ActiveSelf());

    // A slot shown again fills its texts again.
    productSlots[0]->Owner().Find("Price")->GetComponent<TextLabel>()->text = "stale";
    market->ShowSlot(0);
    EXPECT_EQ(ProductSlotsShowing(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Text(*productSlots[0], "Price"), "$120.00");

    EXPECT_FALSE(furnitureSlots[0]->Owner().ActiveSelf());
    market->ShowAllSlots();
    EXPECT_EQ(ProductSlotsShowing(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(furnitureSlots[0]->Owner().ActiveSelf());
    EXPECT_TRUE(furnitureSlots[1]->Owner().ActiveSelf());
    EXPECT_EQ(Logged(LogLevel::Error, ""), 0);
}

// A slot hidden when the market first showed is not in its list: nothing recolours, shows or
// hides it.
TEST_F(ComputerMarketScreenTest, ASlotHiddenAtTheFirstShowingIsLeftOutForGood) {
    productSlotHiddenAtFirstShowing = 0;
    Start();
    OpenMarket();
    ASSERT_EQ(market->ProductSlots().size(), 1u);
    EXPECT_EQ(market->ProductSlots()[0].Get(), productSlots[1]);
    EXPECT_EQ(ButtonColor(*productSlots[0]), kUnpainted);

    market->ShowAllSlots();
    EXPECT_FALSE(productSlots[0]->Owner().ActiveSelf());
    productSlots[0]->Show();  // shown by other means, it is still not recoloured
    market->HideAllSlots();
    EXPECT_TRUE(productSlots[0]->Owner().ActiveSelf());
    productSlots[1]->TryBuy();
    EXPECT_EQ(ButtonColor(*productSlots[0]), kUnpainted);
}

// With the furniture tab open at the first showing, no product slot was collected: the
// tutorial's "show the first slot" has nothing to show, and says so instead of failing.
TEST_F(ComputerMarketScreenTest, ShowingASlotTheListDoesNotHoldIsLoggedAndChangesNothing) {
    furnitureTabOpenAtFirstShowing = true;
    Start();
    OpenMarket();
    ASSERT_TRUE(market->ProductSlots().empty());
    market->ShowProdustsSubScreen();
    const std::vector<bool> before = ProductSlotsShowing();
    ASSERT_EQ(before, (std::vector<bool>{true, true}));

    market->HideAllSlots();
    market->ShowSlot(0);
    EXPECT_EQ(ProductSlotsShowing(), before);
    EXPECT_EQ(Logged(LogLevel::Error, "no product slot 0"), 1);

    // And out of a list that holds slots, on either side.
    furnitureTabOpenAtFirstShowing = false;
    Start();
    OpenMarket();
    market->HideAllSlots();
    for (const int index : {-1, 2}) {
        market->ShowSlot(index);
        EXPECT_EQ(ProductSlotsShowing(), (std::vector<bool>{false, false})) << index;
        EXPECT_EQ(Logged(LogLevel::Error, "no product slot " + std::to_string(index)), 1);
    }
}

// Once the market is gone its slots no longer call it, whichever goes first.
TEST_F(ComputerMarketScreenTest, AGoneMarketIsNoLongerCalledByItsSlots) {
    savedMoney = 500.0f;
    Start();
    OpenMarket();
    EXPECT_EQ(productSlots[0]->OnOrderProducts.Count(), 1u);
    EXPECT_EQ(furnitureSlots[0]->OnOrderFurniture.Count(), 1u);
    scene->Destroy(*market);
    Frame();
    EXPECT_EQ(productSlots[0]->OnOrderProducts.Count(), 0u);
    EXPECT_EQ(furnitureSlots[0]->OnOrderFurniture.Count(), 0u);
    productSlots[0]->TryBuy();
    EXPECT_EQ(Boxes(kProductBox).size(), 1u);
}

}  // namespace
}  // namespace aisle
