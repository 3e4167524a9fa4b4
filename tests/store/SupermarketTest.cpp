#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "content/AssetKinds.h"
#include "platform/core/AssetRegistry.h"
#include "services/AnalyticEvents.h"
#include "store/Cents.h"
#include "store/ProductSO.h"
#include "store/StoreModelFixture.h"

namespace aisle {
namespace {

using testing::LogCount;
using testing::SamePose;
using testing::StoreModelFixture;

class SupermarketTest : public StoreModelFixture {};

// What the player sees of the money when the store opens, by what the save holds.
TEST_F(SupermarketTest, TheStartGrantsFiftyDollarsOnlyWhenTheSavedMoneyIsNoneOrExactlyZero) {
    struct Case {
        const char* what;
        std::optional<float> saved;
        std::int64_t money;  // cents
        const char* shown;
        const char* poppedUp;  // nullptr: no pop-up
    };
    const Case cases[] = {
        {"first start", std::nullopt, 5000, "$50.00", "$50.00"},
        {"saved game", 73.25f, 7325, "$73.25", nullptr},
        {"saved exactly zero", 0.0f, 5000, "$50.00", "$50.00"},
        {"saved a cent", 0.01f, 1, "$0.01", nullptr},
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
        EXPECT_EQ(DollarsToCents(*save->LoadDouble("money")), c.money);
        EXPECT_EQ(moneyText->text, c.shown);
        if (c.poppedUp != nullptr) {
            EXPECT_TRUE(popUpText->Owner().ActiveSelf());
            EXPECT_EQ(popUpText->text, c.poppedUp);
        } else {
            EXPECT_FALSE(popUpText->Owner().ActiveSelf());
        }
    }
}

// A saved balance the store cannot use is kept aside, and the store opens as it does without
// one: the tutorial, and $50.
TEST_F(SupermarketTest, SavedMoneyBelowNothingNotANumberOrOfAnotherTypeIsSetAside) {
    struct Case {
        const char* what;
        std::function<void(SaveStore&)> write;
    };
    const Case cases[] = {
        {"negative", [](SaveStore& s) { s.SaveDouble("money", -0.01); }},
        {"minus infinity", [](SaveStore& s) { s.SaveDouble("money", -INFINITY); }},
        {"infinity", [](SaveStore& s) { s.SaveDouble("money", INFINITY); }},
        {"past counting", [](SaveStore& s) { s.SaveDouble("money", 1e300); }},
        {"an int", [](SaveStore& s) { s.SaveInt("money", 70); }},
        {"a bool", [](SaveStore& s) { s.SaveBool("money", true); }},
        {"records", [](SaveStore& s) { s.SaveRecords("money", nlohmann::ordered_json::array()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFrom(c.write);
        EXPECT_TRUE(save->HasKey("money.damaged"));
        EXPECT_EQ(store->Money(), 5000);
        EXPECT_EQ(save->LoadDouble("money"), 50.0);
        EXPECT_EQ(moneyText->text, "$50.00");
        EXPECT_EQ(Logged("A first start without a tutorial"), 1);  // as a first start
        EXPECT_EQ(LogCount(log, "The saved money cannot be used", LogLevel::Error), 1);
        EXPECT_EQ(LogCount(log, "set aside as \"money.damaged\"", LogLevel::Warning), 1);
        const std::string_view what = c.what;
        const bool ofAnotherType = what == "an int" || what == "a bool" || what == "records";
        EXPECT_EQ(LogCount(log, "not float; read as missing", LogLevel::Warning),
                  ofAnotherType ? 1 : 0);
    }
}

// The start tells a saved game from a first start, each to its own listeners (content starts
// the customers on the one and the tutorial on the other); a first start nobody listens to is
// logged as one without a tutorial.
TEST_F(SupermarketTest, TheStartTellsASavedGameFromAFirstStart) {
    struct Case {
        const char* what;
        bool saved;
        bool listening;
        int savedGames;
        int firstStarts;
        int withoutTutorial;
    };
    const Case cases[] = {
        {"saved game", true, true, 1, 0, 0},
        {"first start", false, true, 0, 1, 0},
        {"first start, nobody listening", false, false, 0, 0, 1},
        {"saved game, nobody listening", true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int savedGames = 0;
        int firstStarts = 0;
        scene.reset();
        save = std::make_shared<SaveStore>();
        if (c.saved) {
            save->SaveFloat(store_save_keys::kMoney, 12.0f);
        }
        log.Sink().Clear();
        Start([&] {
            if (c.listening) {
                store->onSavedGameStarted.Attach([&] { ++savedGames; });
                store->onFirstStarted.Attach([&] { ++firstStarts; });
            }
        });
        EXPECT_EQ(savedGames, c.savedGames);
        EXPECT_EQ(firstStarts, c.firstStarts);
        EXPECT_EQ(Logged("A first start without a tutorial"), c.withoutTutorial);
        Frame();
        EXPECT_EQ(savedGames + firstStarts, c.savedGames + c.firstStarts);  // once only
    }
}

// Nothing a caller asks takes the balance below nothing or past counting.
TEST_F(SupermarketTest, NoChangeTakesTheBalanceBelowNothingOrPastItsLimit) {
    Start();
    log.Sink().Clear();
    EXPECT_FALSE(store->RemoveMoney(5001));
    EXPECT_FALSE(store->RemoveMoney(-1));
    EXPECT_FALSE(store->AddMoney(-1));
    EXPECT_FALSE(store->AddMoney(kMaxCents));
    EXPECT_EQ(store->Money(), 5000);
    EXPECT_EQ(save->LoadDouble("money"), 50.0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 4);
    EXPECT_TRUE(store->RemoveMoney(5000));
    EXPECT_EQ(store->Money(), 0);
    EXPECT_TRUE(store->AddMoney(kMaxCents));
    EXPECT_EQ(store->Money(), kMaxCents);
    EXPECT_EQ(DollarsToCents(*save->LoadDouble("money")), kMaxCents);
}

TEST_F(SupermarketTest, ASecondStartLoadsTheMoneyLeftAndGrantsNothing) {
    OnDisk();
    Start();
    store->RemoveMoney(2000);
    Restart();
    EXPECT_EQ(store->Money(), 3000);
    EXPECT_EQ(moneyText->text, "$30.00");
    EXPECT_FALSE(popUpText->Owner().ActiveSelf());
}

TEST_F(SupermarketTest, EarningAndSpendingShowAndSaveTheNewBalance) {
    Start();
    store->AddMoney(1250);
    EXPECT_EQ(store->Money(), 6250);
    EXPECT_EQ(save->LoadFloat("money"), 62.5f);
    EXPECT_EQ(moneyText->text, "$62.50");
    EXPECT_EQ(popUpText->text, "$12.50");  // the amount earned, not the balance

    store->RemoveMoney(1250);
    EXPECT_EQ(store->Money(), 5000);
    EXPECT_EQ(save->LoadFloat("money"), 50.0f);
    EXPECT_EQ(moneyText->text, "$50.00");
    EXPECT_EQ(popUpText->text, "$12.50");  // spending pops nothing up
}

// Ten thousand sales at the shipped products' sale prices, as the till books them, from an
// empty till, from $90,000 and from $10,000,000: the balance, the saved amount and the money
// line end to the cent. (A float balance past about $42,000 booked sales a cent short.)
TEST_F(SupermarketTest, TenThousandSalesAtShippedPricesEndToTheCentFromAnyBalance) {
    // The sale price of one unit of each shipped product, in cents: cost x profit multiplier.
    const std::map<std::string, std::int64_t> shippedSalePrices = {
        {"flour", 210}, {"canned_beans", 120}, {"cereal", 375}, {"coffee", 640},
        {"juice", 252}, {"milk", 143},         {"pasta", 150},  {"sugar", 175},
    };
    AssetRegistry shipped;
    AssetKinds::RegisterAll(shipped);
    ASSERT_TRUE(shipped.LoadAll(std::filesystem::path(AISLE_ASSETS_DIR) / "Data").Ok());
    const std::vector<ProductSO*> products = shipped.All<ProductSO>(ProductSO::kKind);
    ASSERT_EQ(products.size(), shippedSalePrices.size());

    struct Case {
        std::int64_t from;  // cents
        const char* shownAtStart;
    };
    const Case cases[] = {{0, "$0.00"}, {9'000'000, "$90000.00"}, {1'000'000'000, "$10000000.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownAtStart);
        scene.reset();
        save = std::make_shared<SaveStore>();
        save->SaveDouble("money", CentsToDollars(c.from));
        Start();
        if (c.from == 0) {
            store->RemoveMoney(store->Money());  // the grant of an empty till
        }
        ASSERT_EQ(store->Money(), c.from);
        ASSERT_EQ(moneyText->text, c.shownAtStart);
        std::int64_t expected = c.from;
        for (int sale = 0; sale < 10'000; ++sale) {
            const ProductSO& product = *products[static_cast<std::size_t>(sale) % products.size()];
            // The till's price of one unit, as a scan counts it, booked as the sale.
            store->AddMoney(ToCents(ToWholeCents(product.GetPriceForCustomer())));
            expected += shippedSalePrices.at(product.Id());
        }
        EXPECT_EQ(store->Money(), expected);
        EXPECT_EQ(DollarsToCents(*save->LoadDouble("money")), expected);
        const std::int64_t whole = expected / 100;
        const std::int64_t cents = expected % 100;
        EXPECT_EQ(moneyText->text,
                  "$" + std::to_string(whole) + (cents < 10 ? ".0" : ".") + std::to_string(cents));
        // And the next run opens on the same cent.
        Restart();
        EXPECT_EQ(store->Money(), expected);
    }
}

TEST_F(SupermarketTest, FiftyDollarsPayForFiftyAndAPennyLessDoesNot) {
    Start();
    EXPECT_TRUE(store->IsEnoughMoney(5000));
    EXPECT_TRUE(store->IsEnoughMoney(4999));
    store->RemoveMoney(1);
    EXPECT_FALSE(store->IsEnoughMoney(5000));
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
    EXPECT_EQ(Logged("Нет шкафов с продуктами"), 1);  // "no shelves with products"
    ASSERT_EQ(store->Shelves().size(), 2u);
    EXPECT_EQ(store->Shelves()[0].Get(), &ShelfOf(*Unit(0), 0));
    EXPECT_EQ(store->Shelves()[1].Get(), &ShelfOf(*Unit(0), 1));
    Frame();
    EXPECT_EQ(store->Shelves().size(), 2u);
}

}  // namespace
}  // namespace aisle
