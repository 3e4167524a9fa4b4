// Two hours of trade, headless: customers come on the store's own timer, a stand-in stocker keeps
// every shelf place full through the stocking the player does, and a stand-in cashier serves
// every customer with exact change through what the register's taps and clicks reach. At the end
// no customer was ever stuck, the money is the start plus the sales to the cent, and the scene
// holds as many objects as when the trade began.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "checkout/CashMachine.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "customers/Customer.h"
#include "customers/CustomerPickMoneyTrigger.h"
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
#include "platform/ui/UIButtonControl.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"
#include "store/Box.h"
#include "store/Product.h"
#include "store/ProductDatabase.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfProductGroup.h"
#include "store/Supermarket.h"
#include "ui/GamePanel.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Two hours; AISLE_SOAK_MINUTES sets a shorter trade for a quick look.
double TradeSeconds() {
    const char* minutes = std::getenv("AISLE_SOAK_MINUTES");
    return minutes != nullptr ? std::atof(minutes) * 60.0 : 2.0 * 60.0 * 60.0;
}
constexpr double kRestockEverySeconds = 20.0;
// Longer than any visit can take while the cashier serves at once.
constexpr double kStuckSeconds = 15.0 * 60.0;

long Cents(float dollars) {
    return std::lround(static_cast<double>(dollars) * 100.0);
}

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
        if (level == LogLevel::Error || text.find("is sent out") != std::string_view::npos) {
            lines.emplace_back(text);
        }
    }
    std::vector<std::string> lines;
};

class SoakRun : public ::testing::Test {
protected:
    std::shared_ptr<Input> input = std::make_shared<Input>();
    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    std::shared_ptr<SaveStore> save = std::make_shared<SaveStore>();
    std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
    std::unique_ptr<Scene> scene;

    // Sales seen by the cashier, in whole cents.
    long salesCents = 0;
    long sales = 0;
    std::map<const Customer*, double> arrived;  // game time each customer came
    double longestVisit = 0.0;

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
        LocalizationManager::Bind(*scene);
        StoreScene::Build(*scene);
    }
    void TearDown() override {
        scene.reset();
        Log::RemoveSink(sink);
        Log::SetTerminalEnabled(true);
    }

    double Now() const { return scene->GetClock().Time(); }
    void Frame() {
        input->BeginFrame();
        scene->RunFrame(kFrame);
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
        Supermarket* store = Supermarket::Instance();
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
                PlayerObjectHolder* hands = Player::Instance()->PlayerObjectHolder();
                hands->TakeObject(*box);
                while (box->ProductsAmount() > 0 && group->ProductHolderIndex() < slots - 1) {
                    place->PlaceProduct();
                }
                hands->DestroyObject();
                Frame();
            }
        }
    }

    // One step of the cashier a frame, as a player at the register taps: a product on the belt,
    // the money held out, one denomination of the change, the confirm button.
    void Serve() {
        CashMachine* machine = Supermarket::Instance()->CashMachine();
        for (Product* product : scene->FindAllActive<Product>()) {
            if (product->IsOnline()) {
                product->Interact();
                return;
            }
        }
        for (CustomerPickMoneyTrigger* money : scene->FindAllActive<CustomerPickMoneyTrigger>()) {
            money->Interact();
            return;
        }
        if (machine->ReceivedMoney() <= 0.0f) {
            return;
        }
        ChangeUI* panel = UIManager::Instance()->GamePanel()->ChangeUI.Get();
        const long due = Cents(machine->Change());
        const long given = Cents(machine->GivingChange());
        if (given < due) {
            const ChangeMoneyButton* best = nullptr;
            for (const Handle<ChangeMoneyButton>& button : panel->ChangeMoneyButtons()) {
                const long value = Cents(button->Denomination()->moneyAmount);
                if (value <= due - given &&
                    (best == nullptr || value > Cents(best->Denomination()->moneyAmount))) {
                    best = button.Get();
                }
            }
            ASSERT_NE(best, nullptr) << "no denomination fits " << (due - given) << " cents";
            const_cast<ChangeMoneyButton*>(best)->Tap();
            return;
        }
        const long total = Cents(machine->TotalPrice());
        const int booked = machine->ClientNum();
        ASSERT_TRUE(panel->ConfirmButton()->Click());
        ASSERT_EQ(machine->ClientNum(), booked + 1)
            << "the exact change was refused: change " << machine->Change() << ", given "
            << machine->GivingChange() << ", received " << machine->ReceivedMoney() << ", total "
            << machine->TotalPrice() << ", on the belt " << machine->ProductsOnLineCount();
        salesCents += total;
        ++sales;
    }

    void WatchCustomers() {
        std::vector<const Customer*> present;
        for (const Customer* customer : scene->FindAllActive<Customer>()) {
            present.push_back(customer);
            arrived.try_emplace(customer, Now());
            longestVisit = std::max(longestVisit, Now() - arrived[customer]);
        }
        std::erase_if(arrived, [&](const auto& entry) {
            return std::find(present.begin(), present.end(), entry.first) == present.end();
        });
    }
};

TEST_F(SoakRun, TwoHoursOfTradeLeaveNoCustomerStuckAndTheMoneyToTheCent) {
    Frame();
    Restock();
    const std::size_t objectsAtStart = ObjectsInScene();

    const long moneyAtStart = static_cast<long>(Supermarket::Instance()->Money());
    const double begun = Now();
    double nextRestock = begun + kRestockEverySeconds;
    const double trade = TradeSeconds();
    while (Now() - begun < trade) {
        Frame();
        Serve();
        WatchCustomers();
        if (Now() >= nextRestock) {
            Restock();
            nextRestock = Now() + kRestockEverySeconds;
        }
        ASSERT_FALSE(HasFatalFailure());
    }
    // Closing time: no one new comes, everyone inside is served and walks out.
    Supermarket::Instance()->CustomerSpawner()->Deactivate();
    for (int frame = 0; frame < 60 * 60 * 5 && !scene->FindAllActive<Customer>().empty(); ++frame) {
        Frame();
        Serve();
        WatchCustomers();
    }
    for (int frame = 0; frame < 120; ++frame) {
        Frame();  // the last products reach the bag
    }
    Restock();

    EXPECT_GT(static_cast<double>(sales), trade / 60.0);  // more than one sale a minute
    EXPECT_TRUE(scene->FindAllActive<Customer>().empty());
    EXPECT_LT(longestVisit, kStuckSeconds);
    EXPECT_EQ(static_cast<long>(Supermarket::Instance()->Money()), moneyAtStart + salesCents);
    EXPECT_EQ(ObjectsInScene(), objectsAtStart);
    EXPECT_TRUE(sink->lines.empty())
        << sink->lines.size()
        << " warnings and errors, the first: " << (sink->lines.empty() ? "" : sink->lines.front());
}

}  // namespace
}  // namespace aisle
