#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "services/AnalyticEvents.h"
#include "store/StoreModelFixture.h"

namespace aisle {
namespace {

using testing::SamePose;
using testing::StoreModelFixture;

class SupermarketTest : public StoreModelFixture {};

// What the player sees of the money when the store opens, by what the save holds.
TEST_F(SupermarketTest, TheStartGrantsFiftyDollarsOnlyWhenTheSavedMoneyIsNoneOrExactlyZero) {
    struct Case {
        const char* what;
        std::optional<float> saved;
        float money;
        const char* shown;
        const char* poppedUp;  // nullptr: no pop-up
    };
    const Case cases[] = {
        {"first start", std::nullopt, 50.0f, "$50.00", "$50.00"},
        {"saved game", 73.25f, 73.25f, "$73.25", nullptr},
        {"saved exactly zero", 0.0f, 50.0f, "$50.00", "$50.00"},
        {"saved a cent", 0.01f, 0.01f, "$0.01", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.reset();
        save = std::make_shared<SaveStore>();
        if (c.saved) {
            save->SaveFloat(store_save_keys::kMoney, *c.saved);
        }
        Start();
        EXPECT_EQ(store->Money(), c.money);
        EXPECT_EQ(save->LoadFloat("money"), c.money);
        EXPECT_EQ(moneyText->text, c.shown);
        if (c.poppedUp != nullptr) {
            EXPECT_TRUE(popUpText->Owner().ActiveSelf());
            EXPECT_EQ(popUpText->text, c.poppedUp);
        } else {
            EXPECT_FALSE(popUpText->Owner().ActiveSelf());
        }
    }
}

TEST_F(SupermarketTest, ASecondStartLoadsTheMoneyLeftAndGrantsNothing) {
    OnDisk();
    Start();
    store->RemoveMoney(20.0f);
    Restart();
    EXPECT_EQ(store->Money(), 30.0f);
    EXPECT_EQ(moneyText->text, "$30.00");
    EXPECT_FALSE(popUpText->Owner().ActiveSelf());
}

TEST_F(SupermarketTest, EarningAndSpendingShowAndSaveTheNewBalance) {
    Start();
    store->AddMoney(12.5f);
    EXPECT_EQ(store->Money(), 62.5f);
    EXPECT_EQ(save->LoadFloat("money"), 62.5f);
    EXPECT_EQ(moneyText->text, "$62.50");
    EXPECT_EQ(popUpText->text, "$12.50");  // the amount earned, not the balance

    store->RemoveMoney(12.5f);
    EXPECT_EQ(store->Money(), 50.0f);
    EXPECT_EQ(save->LoadFloat("money"), 50.0f);
    EXPECT_EQ(moneyText->text, "$50.00");
    EXPECT_EQ(popUpText->text, "$12.50");  // spending pops nothing up
}

// A thousand sales of a few dollars each: summed as plain floats the balance would be off by
// fractions of a cent by the end; kept in whole cents it is exact.
TEST_F(SupermarketTest, TheBalanceStaysInWholeCentsOverManySales) {
    Start();
    long cents = 5000;
    for (int sale = 0; sale < 1000; ++sale) {
        const long price = 101 + (sale * 37) % 900;  // $1.01 to $10.00
        store->AddMoney(static_cast<float>(price) / 100.0f);
        cents += price;
    }
    EXPECT_EQ(store->Money(), static_cast<float>(cents) / 100.0f);
    store->RemoveMoney(0.07f);
    cents -= 7;
    EXPECT_EQ(store->Money(), static_cast<float>(cents) / 100.0f);
    EXPECT_EQ(save->LoadFloat("money"), static_cast<float>(cents) / 100.0f);
}

TEST_F(SupermarketTest, FiftyDollarsPayForFiftyAndAPennyLessDoesNot) {
    Start();
    EXPECT_TRUE(store->IsEnoughMoney(50.0f));
    EXPECT_TRUE(store->IsEnoughMoney(49.99f));
    store->RemoveMoney(0.01f);
    EXPECT_FALSE(store->IsEnoughMoney(50.0f));
    EXPECT_TRUE(store->IsEnoughMoney(store->Money()));
}

class ShelfRegistryTest : public StoreModelFixture {
protected:
    // Shelves standing alone in the store, each holding the given number of products.
    std::vector<Shelf*> LooseShelves(const std::vector<int>& counts) {
        std::vector<Shelf*> shelves;
        {
            Scene::BuildScope scope(*scene);
            for (std::size_t i = 0; i < counts.size(); ++i) {
                shelves.push_back(&scene->CreateObject("Loose Shelf").AddComponent<Shelf>());
            }
        }
        Frame();
        for (std::size_t i = 0; i < counts.size(); ++i) {
            for (int n = 0; n < counts[i]; ++n) {
                GameObject* product = scene->Instantiate(productA->ProductPrefab, {},
                                                         Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
                shelves[i]->AddProduct(*product->GetComponent<Product>());
            }
        }
        return shelves;
    }
};

TEST_F(ShelfRegistryTest, WithNothingStockedNoShelfIsChosenAndTheCustomerIsTold) {
    Start();
    LooseShelves({0, 0});
    EXPECT_FALSE(store->HasProducts());
    EXPECT_EQ(store->GetRandomShelfWithProducts(), nullptr);
    EXPECT_EQ(Logged("Нет шкафов с продуктами"), 1);
}

TEST_F(ShelfRegistryTest, CustomersAreSentOnlyToStockedShelvesAndToEachOfThem) {
    Start();
    const std::vector<Shelf*> shelves = LooseShelves({1, 0, 30});
    EXPECT_TRUE(store->HasProducts());
    std::map<Shelf*, int> chosen;
    for (int i = 0; i < 200; ++i) {
        ++chosen[store->GetRandomShelfWithProducts()];
    }
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_GT(chosen[shelves[0]], 0);
    EXPECT_GT(chosen[shelves[2]], 0);
    EXPECT_EQ(chosen.count(shelves[1]), 0u);
    EXPECT_EQ(chosen.count(nullptr), 0u);
}

TEST_F(SupermarketTest, TheFirstProductOfARunIsReportedOnce) {
    Start();
    EXPECT_EQ(Reported(analytic_events::kPlaceProduct), 0);
    CarryNewBox(*productA);
    Stock(PlaceOf(*Unit(0), 0, 0), 2);
    EXPECT_EQ(Reported(analytic_events::kPlaceProduct), 1);

    // The next run finds stock in the save: its start counts as the first product of the run.
    Restart();
    EXPECT_EQ(Reported(analytic_events::kPlaceProduct), 1);
    CarryNewBox(*productA);
    Stock(PlaceOf(*Unit(0), 0, 0));
    EXPECT_EQ(Reported(analytic_events::kPlaceProduct), 1);
}

TEST_F(SupermarketTest, ABoughtBoxArrivesAtTheDeliveryPointUnturned) {
    Start();
    GameObject* box = store->SpawnBox(productB->BoxPrefab);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->GetComponent<Box>(), nullptr);
    EXPECT_TRUE(SamePose(*box, deliveryPosition, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(SupermarketTest, ShelvesOfTheFirstStartAreNumberedInUnitOrderAndNamedAfterTheirIds) {
    Start();
    Build({4.0f, 0.0f, 0.0f}, EulerDegrees(0.0f, 90.0f, 0.0f));
    const auto& shelves = store->Shelves();
    ASSERT_EQ(shelves.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shelves[static_cast<std::size_t>(i)]->ID(), i);
        EXPECT_EQ(shelves[static_cast<std::size_t>(i)]->Owner().Name(),
                  "Shelf (" + std::to_string(i) + ")");
    }
    EXPECT_EQ(shelves[0].Get(), &ShelfOf(*Unit(0), 0));
    EXPECT_EQ(shelves[3].Get(), &ShelfOf(*Unit(1), 1));
}

TEST_F(SupermarketTest, AShelfIsSetUpOnceHoweverOftenItIsAsked) {
    Start();
    CarryNewBox(*productA);
    Stock(PlaceOf(*Unit(0), 0, 0), 2);
    Restart();
    Shelf& shelf = ShelfOf(*Unit(0), 0);
    shelf.Init();
    shelf.Init();
    EXPECT_EQ(store->Shelves().size(), 2u);
    EXPECT_EQ(shelf.GetProductCount(), 2);
    const ShelfProductGroup& group = GroupOf(PlaceOf(*Unit(0), 0, 0), 0);
    EXPECT_EQ(SlotOf(group, 0).Owner().ChildCount(), 1u);
    EXPECT_EQ(SlotOf(group, 1).Owner().ChildCount(), 1u);
    EXPECT_EQ(SlotOf(group, 2).Owner().ChildCount(), 0u);
}

TEST_F(SupermarketTest, ARemovedUnitsShelvesLeaveTheStoreAtOnce) {
    Start();
    Construction& built = Build({4.0f, 0.0f, 0.0f}, EulerDegrees(0.0f, 90.0f, 0.0f));
    CarryNewBox(*productA);
    Stock(PlaceOf(built, 1, 0), 3);
    ASSERT_TRUE(store->HasProducts());
    built.Destroy();
    // Before the frame ends, no customer may choose its shelves.
    EXPECT_FALSE(store->HasProducts());
    EXPECT_EQ(store->GetRandomShelfWithProducts(), nullptr);
    ASSERT_EQ(store->Shelves().size(), 2u);
    EXPECT_EQ(store->Shelves()[0].Get(), &ShelfOf(*Unit(0), 0));
    EXPECT_EQ(store->Shelves()[1].Get(), &ShelfOf(*Unit(0), 1));
    Frame();
    EXPECT_EQ(store->Shelves().size(), 2u);
}

}  // namespace
}  // namespace aisle
