// Two hours of trade, headless: customers come on the store's own timer and in bursts of test
// customers through the spawner, a stand-in stocker keeps every shelf place full through the
// stocking the player does, and a stand-in cashier serves every customer with exact change the
// way a player does, behind the register and clicking through its camera, with a break now and
// then. Everything is checked from outside the till: the money against the catalogue prices of
// what the customers laid on the belt, the walks and overlaps against the customers' positions
// and states, and the stuck rule against the log. It prints its figures and fails on a walk
// over a minute, two customers inside each other for over 2 s, any customer sent out by the
// stuck rule, money off by a cent or objects left over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "localization/LocalizationManager.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/services/SaveStore.h"
#include "platform/services/TextResources.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"
#include "store/Box.h"
#include "store/ProductDatabase.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfProductGroup.h"
#include "store/Supermarket.h"
#include "support/CustomerWatch.h"
#include "support/StandInCashier.h"

namespace aisle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Two hours; AISLE_SOAK_MINUTES sets a shorter trade for a quick look.
double TradeSeconds() {
    const char* minutes = std::getenv("AISLE_SOAK_MINUTES");
    return minutes != nullptr ? std::atof(minutes) * 60.0 : 2.0 * 60.0 * 60.0;
}
constexpr double kRestockEverySeconds = 20.0;
// A burst of test customers half a second apart, as pressing C a few times brings, the first a
// minute into the trade so a short run has one too.
constexpr double kFirstBurstSeconds = 60.0;
constexpr double kBurstEverySeconds = 10.0 * 60.0;
constexpr int kBurstCustomers = 12;
constexpr double kBurstGapSeconds = 0.5;
// The limits a visit is held to.
constexpr double kLongestWalkSeconds = 60.0;
constexpr double kLongestOverlapSeconds = 2.0;

// The store's own objects: customers come and go, and the trade starts with one already in.
std::size_t CountObjects(const GameObject& object) {
    if (object.GetComponent<Customer>() != nullptr) {
        return 0;
    }
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        count += CountObjects(object.Child(i));
    }
    return count;
}

// Errors, and the warning of a customer sent out because a step of its road never ended. Other
// warnings are the trade's own (a customer who finds the queue full for a minute leaves).
class CountingSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override {
        const bool sentOut = text.find("is sent out") != std::string_view::npos;
        if (level == LogLevel::Error || sentOut) {
            lines.emplace_back(text);
        }
        stuck += sentOut ? 1 : 0;
    }
    std::vector<std::string> lines;
    int stuck = 0;
};

class SoakRun : public ::testing::Test {
protected:
    std::shared_ptr<Input> input = std::make_shared<Input>();
    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    std::shared_ptr<SaveStore> save = std::make_shared<SaveStore>();
    std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
    std::unique_ptr<Scene> scene;

    std::unique_ptr<testing::StandInCashier> cashier;
    std::unique_ptr<testing::CustomerWatch> watch;
    double nextBurst = 0.0;
    int burstLeft = 0;
    double nextInBurst = 0.0;
    int bursts = 0;

    void SetUp() override {
        Log::SetTerminalEnabled(false);
        Log::AddSink(sink);
        AssetKinds::RegisterAll(*assets);
        ASSERT_TRUE(assets->LoadAll(std::filesystem::path(AISLE_ASSETS_DIR) / "Data").Ok());
        Templates::RegisterAll(*templates);
        // A saved game: the customers come on the store's own timer from the start.
        save->SaveFloat("money", 50.0f);
        scene = std::make_unique<Scene>();
        scene->SetService(input);
        scene->SetService(assets);
        scene->SetService(templates);
        scene->SetService(save);
        scene->SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
        StoreScene::Build(*scene);
        cashier = std::make_unique<testing::StandInCashier>(
            *scene, *input,
            testing::StandInCashier::Settings{.salesBeforeBreak = 7, .breakSeconds = 15.0});
        watch = std::make_unique<testing::CustomerWatch>(*scene);
    }
    void TearDown() override {
        watch.reset();
        cashier.reset();
        scene.reset();
        Log::RemoveSink(sink);
        Log::SetTerminalEnabled(true);
    }

    double Now() const { return scene->GetClock().Time(); }
    void Frame() {
        input->BeginFrame();
        scene->RunFrame(kFrame);
    }
    // A frame of trade: the cashier's input, the frame, and a look at the customers.
    void TradeFrame() {
        input->BeginFrame();
        cashier->Act();
        scene->RunFrame(kFrame);
        watch->Look();
    }

    // Test customers through the spawner, half a second apart, now and then.
    void Bursts() {
        CustomerSpawner* spawner = Supermarket::Instance(*scene)->CustomerSpawner();
        if (Now() >= nextBurst) {
            burstLeft = kBurstCustomers;
            nextInBurst = Now();
            nextBurst = Now() + kBurstEverySeconds;
            ++bursts;
        }
        if (burstLeft > 0 && Now() >= nextInBurst) {
            spawner->SpawnTestCustomer();
            --burstLeft;
            nextInBurst = Now() + kBurstGapSeconds;
        }
    }

    std::size_t ObjectsInScene() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            count += CountObjects(scene->Root(i));
        }
        return count;
    }

    // Fills every shelf place of the store: a locked place with its own product, a free one with
    // a product of the catalogue in turn; one box at a time, carried and stocked as the player
    // does, and binned when the place is full.
    void Restock() {
        Supermarket* store = Supermarket::Instance(*scene);
        const auto& catalogue = store->ProductDatabase()->ProductSOs();
        int turn = 0;
        std::vector<ShelfPlace*> places;
        for (const Handle<Shelf>& shelf : store->Shelves()) {
            for (const Handle<ShelfPlace>& place : shelf->ShelfPlaces()) {
                places.push_back(place.Get());
            }
        }
        for (ShelfPlace* place : places) {
            const ProductSO* type =
                place->ProductSO() != nullptr
                    ? place->ProductSO()
                    : catalogue[static_cast<std::size_t>(turn++) % catalogue.size()];
            ShelfProductGroup* group = place->GetProductGroup(type);
            ASSERT_NE(group, nullptr);
            const int slots = static_cast<int>(group->ProductHolders().size());
            while (group->ProductHolderIndex() < slots - 1) {
                GameObject* made = scene->Instantiate(type->BoxPrefab, {0.0f, 30.0f, -30.0f},
                                                      EulerDegrees(0, 0, 0));
                ASSERT_NE(made, nullptr);
                Frame();  // the box starts and counts its products
                Box* box = made->GetComponent<Box>();
                PlayerObjectHolder* hands = Player::Instance(*scene)->PlayerObjectHolder();
                hands->TakeObject(*box);
                while (box->ProductsAmount() > 0 && group->ProductHolderIndex() < slots - 1) {
                    place->PlaceProduct();
                }
                hands->DestroyObject();
                Frame();
            }
        }
    }
};

TEST_F(SoakRun, TwoHoursOfTradeKeepTheQueueMovingAndTheMoneyToTheCent) {
    Frame();
    Restock();
    const std::size_t objectsAtStart = ObjectsInScene();

    const long moneyAtStart = static_cast<long>(Supermarket::Instance(*scene)->Money());
    const double begun = Now();
    double nextRestock = begun + kRestockEverySeconds;
    nextBurst = begun + kFirstBurstSeconds;
    const double trade = TradeSeconds();
    while (Now() - begun < trade) {
        Bursts();
        TradeFrame();
        if (Now() >= nextRestock) {
            Restock();
            nextRestock = Now() + kRestockEverySeconds;
        }
        ASSERT_FALSE(HasFatalFailure());
    }
    // Closing time: no one new comes, everyone inside is served and walks out.
    Supermarket::Instance(*scene)->CustomerSpawner()->Deactivate();
    for (int frame = 0; frame < 60 * 60 * 5 && !scene->FindAllActive<Customer>().empty(); ++frame) {
        TradeFrame();
        ASSERT_FALSE(HasFatalFailure());
    }
    for (int frame = 0; frame < 120; ++frame) {
        TradeFrame();  // the last products reach the bag
    }
    Restock();

    const long money = static_cast<long>(Supermarket::Instance(*scene)->Money());
    const long expected = moneyAtStart + cashier->ExpectedCents();
    std::printf(
        "Soak: %.0f min of trade, %d sales, %d bursts of %d, %d breaks of the cashier\n"
        "Soak: longest walk %.1f s (limit %.0f; in to the store %.1f, to a shelf %.1f, to the "
        "queue "
        "%.1f, out %.1f), longest overlap %.1f s (limit %.0f), sent out as stuck %d\n"
        "Soak: products thrown away unpaid %zu\n"
        "Soak: money %ld cents, expected from the catalogue %ld (off by %ld)\n"
        "Soak: objects %zu, at the start %zu\n",
        trade / 60.0, cashier->Sales(), bursts, kBurstCustomers, cashier->Breaks(),
        watch->LongestWalk(), kLongestWalkSeconds,
        watch->LongestWalk(CharacterStateType::Go_To_Store),
        watch->LongestWalk(CharacterStateType::Walk_To_Get_Product),
        watch->LongestWalk(CharacterStateType::Walk_To_Cash),
        watch->LongestWalk(CharacterStateType::Go_Out_Store), watch->LongestOverlap(),
        kLongestOverlapSeconds, sink->stuck, watch->ThrownAway(), money, expected, money - expected,
        ObjectsInScene(), objectsAtStart);

    EXPECT_GT(static_cast<double>(cashier->Sales()), trade / 60.0);  // more than one a minute
    EXPECT_TRUE(scene->FindAllActive<Customer>().empty());
    EXPECT_LE(watch->LongestWalk(), kLongestWalkSeconds);
    EXPECT_LE(watch->LongestOverlap(), kLongestOverlapSeconds);
    EXPECT_EQ(sink->stuck, 0);
    EXPECT_EQ(money, expected);
    EXPECT_EQ(ObjectsInScene(), objectsAtStart);
    EXPECT_TRUE(sink->lines.empty())
        << sink->lines.size()
        << " warnings and errors, the first: " << (sink->lines.empty() ? "" : sink->lines.front());
}

}  // namespace
}  // namespace aisle
