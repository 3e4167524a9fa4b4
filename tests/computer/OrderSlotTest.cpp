/*
 * Checks an order from the press of a slot's button to its results: money taken and saved, a box
 * at the delivery point, a notice with its sound, and buttons recoloured. The tests set fixture
 * fields such as savedMoney or a product's box name first, then call Start() and OpenMarket(), and
 * only then press a slot with TryBuy(). Dollar amounts go in as floats, while the store is read in
 * whole cents. Several tests repeat that sequence in a loop on one fixture, so changed settings
 * last into the next pass unless they are put back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "computer/ComputerFixture.h"

namespace aisle {
namespace {

class OrderSlotTest : public testing::ComputerFixture {
protected:
    // One order button of each kind, pressed the way its content binding does.
    struct Kind {
        const char* what;
        std::function<void(OrderSlotTest&)> press;
        std::function<int(OrderSlotTest&)> boxes;
    };
    // Static, so the lambdas have no test object to capture and take it as an argument instead.
    // They look up the slot at the moment of the press, which gives them the slots as they stand
    // after the latest Start().
    static std::vector<Kind> Kinds() {
        return {
            {"a product box of $120", [](OrderSlotTest& t) { t.productSlots[0]->TryBuy(); },
             [](OrderSlotTest& t) { return static_cast<int>(t.Boxes(kProductBox).size()); }},
            {"a furniture box of $120", [](OrderSlotTest& t) { t.furnitureSlots[0]->TryBuy(); },
             [](OrderSlotTest& t) { return static_cast<int>(t.Boxes(kFurnitureBox).size()); }},
        };
    }
};

TEST_F(OrderSlotTest, MoneyExactlyThePriceBuysOneBoxAndLeavesNothing) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        savedMoney = 120.0f;
        Start();
        OpenMarket();
        // One counter serves both events, so a final value of 1 shows that the bought kind raised
        // its event once and the other kind stayed silent.
        int recoloured = 0;
        productSlots[0]->OnOrderProducts.Attach([&] { ++recoloured; });
        furnitureSlots[0]->OnOrderFurniture.Attach([&] { ++recoloured; });

        kind.press(*this);
        EXPECT_EQ(store->Money(), 0);
        EXPECT_EQ(SavedMoney(), 0);
        EXPECT_EQ(moneyText->text, "$0.00");
        ASSERT_EQ(kind.boxes(*this), 1);
        EXPECT_EQ(recoloured, 1);
        EXPECT_EQ(notificationText->text, "Box delivered!");
        EXPECT_TRUE(Playing(sound_names::kDelivered));
        EXPECT_FALSE(Playing(sound_names::kNotEnoughMoney));

        // The notice lasts 1.5 s. It is checked 0.05 s before that, at 1.45 s, and 0.05 s after
        // it, at 1.55 s, which leaves room for frame steps.
        Seconds(1.45f);
        EXPECT_EQ(notificationText->text, "Box delivered!");
        Seconds(0.1f);
        EXPECT_EQ(notificationText->text, "");
    }
}

TEST_F(OrderSlotTest, ACentShortBuysNothingAndSaysSo) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        // The nearest float lies slightly below 119.99, yet it has to load as exactly 11999 cents,
        // one less than the price of 12000.
        savedMoney = 119.99f;
        Start();
        OpenMarket();
        int bought = 0;
        productSlots[0]->OnOrderProducts.Attach([&] { ++bought; });
        furnitureSlots[0]->OnOrderFurniture.Attach([&] { ++bought; });

        kind.press(*this);
        EXPECT_EQ(store->Money(), 11999);
        EXPECT_EQ(SavedMoney(), 11999);
        EXPECT_EQ(moneyText->text, "$119.99");
        EXPECT_EQ(kind.boxes(*this), 0);
        EXPECT_EQ(bought, 0);
        EXPECT_EQ(notificationText->text, "Not enough money");
        EXPECT_TRUE(Playing(sound_names::kNotEnoughMoney));
        EXPECT_FALSE(Playing(sound_names::kDelivered));
        Seconds(1.55f);
        EXPECT_EQ(notificationText->text, "");
    }
}

// Every box goes to the same point, unturned however the point is turned, and each delivery's
// notice runs its full time from the latest one.
TEST_F(OrderSlotTest, PurchasesInARowPlaceEveryBoxAtTheDeliveryPointUnturned) {
    savedMoney = 500.0f;
    Start();
    OpenMarket();
    productSlots[0]->TryBuy();
    Seconds(1.0f);
    productSlots[1]->TryBuy();
    furnitureSlots[1]->TryBuy();
    // Prices in cents: $120, $10 and $99.5 come to 22950, which leaves 27050 of the 50000.
    EXPECT_EQ(store->Money(), 50000 - 12000 - 1000 - 9950);

    std::vector<GameObject*> boxes = Boxes(kProductBox);
    for (const char* other : {kCheapBox, kFurnitureBox}) {
        for (GameObject* box : Boxes(other)) {
            boxes.push_back(box);
        }
    }
    ASSERT_EQ(boxes.size(), 3u);
    for (GameObject* box : boxes) {
        EXPECT_NEAR(glm::length(box->Position() - deliveryPosition), 0.0f, 1e-5f) << box->Name();
        // A quaternion and its negative are the same rotation, so the dot product with the
        // identity may be 1 or -1. The absolute value accepts both.
        EXPECT_NEAR(std::fabs(glm::dot(box->Rotation(), Quaternion{1, 0, 0, 0})), 1.0f, 1e-6f)
            << box->Name();
    }
    // This is 2 s after the first purchase, whose own 1.5 s have run out. The text can only still
    // be there because the later purchases, made at 1 s, started the time again; it then ends at
    // 2.5 s.
    Seconds(1.0f);
    EXPECT_EQ(notificationText->text, "Box delivered!");  // 1.5 s from the last purchase
    Seconds(0.55f);
    EXPECT_EQ(notificationText->text, "");
}

// The colour tells the player what the money covers; the press does its own test either way.
TEST_F(OrderSlotTest, TheButtonsColourDoesNotGateThePress) {
    savedMoney = 119.99f;
    Start();
    OpenMarket();
    EXPECT_EQ(ButtonColor(*productSlots[0]), kUnavailable);  // $120
    EXPECT_EQ(ButtonColor(*productSlots[1]), kAvailable);    // $10
    EXPECT_EQ(ButtonColor(*furnitureSlots[0]), kUnavailable);
    EXPECT_EQ(ButtonColor(*furnitureSlots[1]), kAvailable);  // $99.5

    // Money that comes from elsewhere while the market is open recolours nothing, and the
    // "unavailable" button buys.
    store->AddMoney(1);
    // The added cent brings 11999 to exactly 12000, the price of the first product.
    ASSERT_TRUE(store->IsEnoughMoney(12000));
    EXPECT_EQ(ButtonColor(*productSlots[0]), kUnavailable);
    productSlots[0]->TryBuy();
    EXPECT_EQ(Boxes(kProductBox).size(), 1u);
    EXPECT_EQ(ButtonColor(*productSlots[0]), kUnavailable);  // recoloured: $0 left
    // Buying the first product recolours its neighbour too: with nothing left, even $10 is not
    // covered.
    EXPECT_EQ(ButtonColor(*productSlots[1]), kUnavailable);

    // And an "available" one refuses when the money is gone.
    EXPECT_EQ(ButtonColor(*furnitureSlots[1]), kAvailable);
    furnitureSlots[1]->TryBuy();
    EXPECT_TRUE(Boxes(kFurnitureBox).empty());
    EXPECT_EQ(notificationText->text, "Not enough money");
}

TEST_F(OrderSlotTest, AProductPurchaseRecoloursTheProductSlotsAndAFurniturePurchaseTheFurniture) {
    // $125 covers each price at the start, and each purchase then crosses a price. $115 no longer
    // covers $120, $15.5 no longer covers $99.5, and $5.5 no longer covers $10.
    savedMoney = 125.0f;
    Start();
    OpenMarket();
    for (Component* slot : std::vector<Component*>{productSlots[0], productSlots[1],
                                                   furnitureSlots[0], furnitureSlots[1]}) {
        EXPECT_EQ(ButtonColor(*slot), kAvailable);
    }

    productSlots[1]->TryBuy();  // $10: $115 left
    EXPECT_EQ(ButtonColor(*productSlots[0]), kUnavailable);
    EXPECT_EQ(ButtonColor(*productSlots[1]), kAvailable);
    EXPECT_EQ(ButtonColor(*furnitureSlots[0]), kAvailable);  // $120, not recoloured

    furnitureSlots[1]->TryBuy();  // $99.5: $15.5 left
    EXPECT_EQ(ButtonColor(*furnitureSlots[0]), kUnavailable);
    EXPECT_EQ(ButtonColor(*furnitureSlots[1]), kUnavailable);
    EXPECT_EQ(ButtonColor(*productSlots[1]), kAvailable);  // $10 still covered
    productSlots[1]->TryBuy();                             // $5.5 left
    EXPECT_EQ(ButtonColor(*productSlots[1]), kUnavailable);

    // Showing the market again recolours both kinds.
    store->AddMoney(20000);
    // The balance is now 550 + 20000 = 20550 cents, enough for every slot. Adding money does not
    // recolour by itself, so the colours below come from hiding and showing the market.
    market->Hide();
    market->Show();
    for (Component* slot : std::vector<Component*>{productSlots[0], productSlots[1],
                                                   furnitureSlots[0], furnitureSlots[1]}) {
        EXPECT_EQ(ButtonColor(*slot), kAvailable);
    }
}

TEST_F(OrderSlotTest, AnOrderWhoseBoxCannotBeDeliveredChargesNothing) {
    struct Case {
        // Besides labelling failures, this text picks the button: a case with "furniture" in it
        // presses the furniture slot, any other the product slot. Rewording a case can therefore
        // change what it tests.
        const char* what;
        std::function<void()> breakIt;
        const char* logged;
    };
    const Case cases[] = {
        {"no product box template", [this] { product->BoxPrefab = "no such box"; },
         "'no such box'"},
        {"no furniture box template", [this] { furniture->Box = "no such box"; }, "'no such box'"},
        {"no delivery point", [this] { withDeliveryPoint = false; }, "no delivery point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        // More than the $120 price, so the order cannot be refused for lack of money and the
        // failed delivery is the only reason left.
        savedMoney = 200.0f;
        Start();
        OpenMarket();
        int bought = 0;
        productSlots[0]->OnOrderProducts.Attach([&] { ++bought; });
        furnitureSlots[0]->OnOrderFurniture.Attach([&] { ++bought; });

        (std::string_view(c.what).find("furniture") != std::string_view::npos
             ? static_cast<void>(furnitureSlots[0]->TryBuy())
             : static_cast<void>(productSlots[0]->TryBuy()));
        // Two errors are expected, one naming the cause and one saying that the player keeps the
        // money.
        EXPECT_EQ(Logged(LogLevel::Error, c.logged), 1);
        EXPECT_EQ(Logged(LogLevel::Error, "nothing is charged"), 1);
        EXPECT_EQ(store->Money(), 20000);
        EXPECT_EQ(SavedMoney(), 20000);
        EXPECT_TRUE(Boxes("no such box").empty());
        EXPECT_TRUE(Boxes(kProductBox).empty());
        EXPECT_TRUE(Boxes(kFurnitureBox).empty());
        EXPECT_EQ(bought, 0);
        EXPECT_EQ(notificationText->text, "");  // nothing shown as delivered
        EXPECT_FALSE(Playing(sound_names::kDelivered));
        EXPECT_FALSE(Playing(sound_names::kNotEnoughMoney));
        // The log is emptied because the next case counts its errors exactly. The settings below
        // are restored so that each case breaks one thing only; the delivery point case, for one,
        // needs a valid product box name.
        log.Sink().Clear();
        product->BoxPrefab = kProductBox;
        furniture->Box = kFurnitureBox;
        withDeliveryPoint = true;
    }
}

// Product prices keep two decimals, while furniture prices drop trailing zeros, so 120 reads
// "$120.00" on one and "$120" on the other. The culture changes the decimal separator, as in
// "$99,5", but the dollar sign stays in front.
TEST_F(OrderSlotTest, SlotsShowNamesCountsAndPricesInTheDevicesNumberFormat) {
    struct Case {
        const char* culture;
        const char* productBox;      // $120, two decimals
        const char* cheapBox;        // $10
        const char* furniture;       // $120, general format
        const char* cheapFurniture;  // $99.5
    };
    const Case cases[] = {
        {"en_US", "$120.00", "$10.00", "$120", "$99.5"},
        {"de_DE", "$120,00", "$10,00", "$120", "$99,5"},
        {"", "$120.00", "$10.00", "$120", "$99.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        // Set before the market opens, because the slots write their texts when they are shown.
        locale->SetCulture(c.culture);
        Start();
        OpenMarket();
        EXPECT_EQ(Text(*productSlots[0], "Price"), c.productBox);
        EXPECT_EQ(Text(*productSlots[1], "Price"), c.cheapBox);
        EXPECT_EQ(Text(*productSlots[0], "Name"), "Flour");
        EXPECT_EQ(Text(*productSlots[1], "Name"), "Sugar");
        EXPECT_EQ(Text(*productSlots[0], "Count"), "12");
        EXPECT_EQ(Text(*productSlots[1], "Count"), "4");

        // The furniture tab's slots fill as the tab is shown.
        EXPECT_EQ(Text(*furnitureSlots[0], "Price"), "");
        market->ShowFurnitureSubScreen();
        EXPECT_EQ(Text(*furnitureSlots[0], "Price"), c.furniture);
        EXPECT_EQ(Text(*furnitureSlots[1], "Price"), c.cheapFurniture);
        EXPECT_EQ(Text(*furnitureSlots[0], "Name"), "Shelving unit");
    }
}

TEST_F(OrderSlotTest, ASlotShowsItsProductsPictureOrNone) {
    // Only the first slot's product is given a picture, so the second slot shows that a picture is
    // not carried over from one slot to another.
    product->Icon = "flour_icon";
    Start();
    OpenMarket();
    EXPECT_EQ(productSlots[0]->Owner().Find("Icon")->GetComponent<UIImage>()->sprite, "flour_icon");
    EXPECT_EQ(productSlots[1]->Owner().Find("Icon")->GetComponent<UIImage>()->sprite, "");
}

}  // namespace
}  // namespace aisle
