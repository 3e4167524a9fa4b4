// The store's computer and its panel as shipped: where the desk stands, walking up to it and
// using it, the panel's buttons, its texts, and boxes bought through it at the delivery point.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "building/BoxShelf.h"
#include "building/FurnitureSO.h"
#include "computer/Computer.h"
#include "computer/ComputerMainScreen.h"
#include "computer/ComputerMarketScreen.h"
#include "computer/ComputerPanel.h"
#include "computer/FurnitureSlotUI.h"
#include "computer/ProductSlotUI.h"
#include "content/ComputerContent.h"
#include "content/Palette.h"
#include "content/PlayedStoreFixture.h"
#include "content/StoreScene.h"
#include "localization/LocalizationManager.h"
#include "localization/TextLocalization.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/services/Locale.h"
#include "platform/services/SaveStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIImage.h"
#include "player/ObjectData.h"
#include "services/AnalyticEvents.h"
#include "store/Box.h"
#include "store/Cents.h"
#include "store/ProductDatabase.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/StoreSaveKeys.h"
#include "store/Supermarket.h"
#include "support/Counts.h"
#include "ui/GamePanel.h"
#include "ui/MoneyText.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

// The helpers look up the computer, panel and slots on each call instead of keeping pointers, so
// they go on working after RestartWith has reopened the store. References a test takes from them
// itself belong to the run they were taken in.
class ComputerContentTest : public testing::PlayedStoreFixture {
protected:
    Computer* TheComputer() const { return scene->FindFirstActive<Computer>(); }
    ComputerPanel* Panel() const { return UIManager::Instance(*scene)->ComputerPanel(); }
    // The path is relative to the panel, with a slash between levels. A missing part throws,
    // because a gtest ASSERT can only be used in a function that returns void, and this one
    // returns a reference.
    GameObject& PanelPart(const char* path) const {
        GameObject* part = Panel()->Owner().Find(path);
        if (part == nullptr) {
            throw std::logic_error(std::string("the panel has no ") + path);
        }
        return *part;
    }
    // Goes through the button control, so the click must also be accepted by it. A failed ASSERT
    // here leaves only this helper: the test is marked failed but carries on with its next line.
    void Click(const char* path) {
        ASSERT_TRUE(PanelPart(path).GetComponent<UIButtonControl>()->Click()) << path;
    }
    // Takes the common base Component so that product and furniture slots can both be passed; each
    // has a child named "Order Button".
    static void ClickOrder(const Component& slot) {
        ASSERT_TRUE(slot.Owner().Find("Order Button")->GetComponent<UIButtonControl>()->Click());
    }
    ComputerMarketScreen& Market() const { return *Panel()->MarketScreen(); }
    // at() makes an index past the last slot throw instead of reading beyond the list.
    ProductSlotUI& ProductSlot(std::size_t i) const { return *Market().ProductSlots().at(i).Get(); }
    FurnitureSlotUI& FurnitureSlot(std::size_t i) const {
        return *Market().FurnitureSlots().at(i).Get();
    }

    // The next run starts with this much money.
    // A restart with the balance and none of the boxes bought before, which are kept.
    void RestartWith(std::int64_t cents) {
        // Both save changes come before Reopen, so that the new run starts from them. The balance
        // is stored in dollars while the tests count in cents: 1320 is written as 13.20. The
        // player is looked up again afterwards because the fixture's pointers were found in the
        // previous run.
        scene->Service<SaveStore>().SaveDouble("money", CentsToDollars(cents));
        scene->Service<SaveStore>().DeleteKey(store_save_keys::kBoxes);
        Reopen();
        FindPlayer();
        Frames(30);
    }

    // The desk's solid parts as boxes in the world.
    std::vector<OrientedBox> DeskBoxes() const {
        // Only colliders on the desk object itself are taken, not those of its children. The
        // centre goes through the desk's full transform, while the size is scaled and halved,
        // since OrientedBox holds half extents: a collider 2 wide at scale 1 gives 1.
        std::vector<OrientedBox> boxes;
        const GameObject& desk = TheComputer()->Owner();
        for (const Collider* collider : desk.GetComponents<Collider>()) {
            boxes.push_back({desk.TransformPoint(collider->Center()), desk.Rotation(),
                             collider->Size() * desk.LossyScale() * 0.5f});
        }
        return boxes;
    }
    float DistanceToDesk(const Vector3& point) const {
        // The starting value is larger than any distance in the store, so the first box replaces
        // it. With no boxes at all it would be returned as it is.
        float nearest = 1e9f;
        for (const OrientedBox& box : DeskBoxes()) {
            nearest = std::min(nearest, ShapeQueries::Distance(box, point));
        }
        return nearest;
    }

    // Bought boxes: every product or furniture box in the store that was not there before.
    std::vector<GameObject*> BoxesSince(const std::set<const GameObject*>& before) const {
        std::vector<GameObject*> found;
        for (PickableObject* box : scene->FindAllActive<PickableObject>()) {
            // Other things that can be picked up are left out; what counts is being a product Box
            // or a furniture BoxShelf, whatever the object's name. The set compares addresses, so
            // it has to be taken in the same run, after RestartWith and before the purchase.
            const bool delivered = dynamic_cast<Box*>(box) || dynamic_cast<BoxShelf*>(box);
            if (delivered && !before.contains(&box->Owner())) {
                found.push_back(&box->Owner());
            }
        }
        return found;
    }
    std::set<const GameObject*> BoxesNow() const {
        std::set<const GameObject*> now;
        // With an empty set nothing counts as already there, so every box in the store comes back.
        for (GameObject* box : BoxesSince({})) {
            now.insert(box);
        }
        return now;
    }
};

TEST_F(ComputerContentTest, TheComputerIsAUsableTouchableDeskNamedOnThePointer) {
    Computer* computer = TheComputer();
    ASSERT_NE(computer, nullptr);
    EXPECT_TRUE(computer->Interactable());
    EXPECT_TRUE(computer->IsTouchable());
    ASSERT_NE(computer->ObjectData(), nullptr);
    EXPECT_EQ(computer->ObjectData()->UniqueName(), "computer");
    // The other tests measure distances to these two boxes, so a part added without a collider
    // would not be covered by them.
    EXPECT_EQ(DeskBoxes().size(), 2u);  // the desk and the monitor
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->Owner().ActiveSelf());  // hidden until the computer is used
}

// Within 0.8 m of the desk there is nothing but the wall it stands against (with its band) and
// the floor: no door, counter, shelving, bin or loose crate.
TEST_F(ComputerContentTest, TheDeskStandsAgainstTheWallWithNothingElseNearIt) {
    const GameObject& desk = TheComputer()->Owner();
    for (const OrientedBox& box : DeskBoxes()) {
        // The half extents grow by 0.8 on each axis, so the searched volume reaches 0.8 m beyond
        // every face, in the box's own rotated axes. All layers are asked for, so that nothing is
        // missed for being on an unusual one.
        const std::vector<Collider*> near = scene->Service<PhysicsWorld>().OverlapBox(
            box.center, box.halfExtents + Vector3{0.8f}, box.rotation, PhysicsWorld::kAllLayers);
        for (const Collider* collider : near) {
            const std::string& name = collider->Owner().Name();
            // The search finds the desk's own colliders too, and these are recognised by address,
            // not by name.
            EXPECT_TRUE(&collider->Owner() == &desk || name == "Floor" || name == "Ground" ||
                        name == "Right Wall" || name == "Trim Right")
                << name;
        }
        // Inside the store.
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sz : {-1.0f, 1.0f}) {
                const Vector3 corner =
                    box.center + box.rotation * (box.halfExtents * Vector3{sx, 0.0f, sz});
                EXPECT_LT(std::abs(corner.x), StoreScene::kHalfWidth);
                EXPECT_LT(std::abs(corner.z), StoreScene::kHalfDepth);
            }
        }
    }
}

// The ways customers walk: in through the entrance to the looking point, to each side of the
// starting unit, to the register, and out again; and the player's way in from the start.
TEST_F(ComputerContentTest, TheDeskIsClearOfEveryWayCustomersWalk) {
    const Supermarket& store = *Supermarket::Instance(*scene);
    const Vector3 outside{2.5f, 0.0f, -9.5f};
    const Vector3 looking = store.LookingPoint()->Position();
    const Vector3 cash = store.CashCustomerPoint()->Position();
    // Each pair is a straight line from one point to another. The list starts with the two ways
    // in, and the loop below adds two for each shelf.
    std::vector<std::pair<Vector3, Vector3>> ways{{outside, looking},
                                                  {StoreScene::kPlayerStart, looking}};
    int shelves = 0;
    for (const Handle<Shelf>& shelf : store.Shelves()) {
        const Vector3 point = shelf->CustomerPoint()->Position();
        ways.emplace_back(looking, point);
        ways.emplace_back(point, cash);
        ++shelves;
    }
    // Without shelves the loop would add no ways, and the check would pass having tested less than
    // it should.
    ASSERT_GT(shelves, 0);
    ways.emplace_back(cash, looking);
    ways.emplace_back(looking, outside);
    for (const auto& [from, to] : ways) {
        // Both ends are included, so each way is tested at 101 points; on one 10 m long they lie
        // 0.1 m apart, fine enough against a clearance of a metre.
        for (int step = 0; step <= 100; ++step) {
            const Vector3 at = from + (to - from) * (static_cast<float>(step) / 100.0f);
            // The way's own height is replaced by one near the floor and one a metre up, so that
            // both the foot of the desk and what stands on it count.
            for (const float height : {0.1f, 1.0f}) {
                EXPECT_GT(DistanceToDesk({at.x, height, at.z}), 1.0f)
                    << "from " << from.x << "," << from.z << " to " << to.x << "," << to.z;
            }
        }
    }
}

TEST_F(ComputerContentTest, WalkingUpToTheComputerAndUsingItOpensThePanel) {
    const GameObject& desk = TheComputer()->Owner();
    // Round the loose box by the entrance, then up to the desk's front.
    WalkTo({3.4f, 0.0f, -6.0f}, 0.3f);
    // The desk's front is towards its local negative z, so this point follows the desk if it is
    // moved or turned. Its height is dropped on the next line, as the player walks on the floor.
    const Vector3 front = desk.TransformPoint({0.0f, 0.0f, -1.0f});
    WalkTo({front.x, 0.0f, front.z}, 0.2f);
    // Aiming at the screen is not enough by itself: the frame after it lets the player's pointer
    // find what is now in view.
    LookAt(desk.Find("Screen")->Position());
    Frame();
    ASSERT_EQ(Pointed(), TheComputer());
    const UIText* name = UIManager::Instance(*scene)->GamePanel()->InteractableName.Get();
    EXPECT_EQ(name->Owner().GetComponent<TextLabel>()->text, "Computer");

    // From here the game's own path is used, key to pointer to computer, so one press must give
    // one analytics report and open the panel on its main screen.
    Press(Key::E);
    EXPECT_TRUE(Panel()->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Panel()->MainScreen()->Owner().ActiveInHierarchy());
    EXPECT_EQ(testing::ReportCount(*scene, analytic_events::kComputerInteraction), 1);
    // With the cursor locked to the view the buttons cannot be clicked: the hint says so.
    EXPECT_TRUE(PanelPart("cursor_hint").ActiveInHierarchy());
    Press(Key::Escape);
    EXPECT_FALSE(PanelPart("cursor_hint").ActiveSelf());
    EXPECT_TRUE(Panel()->Owner().ActiveInHierarchy());  // the panel stays open
}

// Market, the tabs, back and close, each through its button; and the taps the tutorial
// listens to.
TEST_F(ComputerContentTest, ThePanelsButtonsLeadThroughItsScreensAndTabs) {
    // Each of the three buttons is clicked once below, so the count must end at 3. The tabs and
    // the order button are not among them and must not change it.
    int taps = 0;
    for (const char* button :
         {"Main Screen/Market Button", "Market Screen/Back Button", "Main Screen/Close Button"}) {
        PanelPart(button).GetComponent<UIButton>()->OnTap.Attach([&] { ++taps; });
    }
    // Calls the computer directly, leaving out the walk and the key, which have a test of their
    // own.
    TheComputer()->Interact();
    GameObject& main = Panel()->MainScreen()->Owner();
    GameObject& market = Market().Owner();
    EXPECT_FALSE(market.ActiveSelf());

    Click("Main Screen/Market Button");
    EXPECT_TRUE(market.ActiveInHierarchy());
    EXPECT_TRUE(PanelPart("Market Screen/Products").ActiveInHierarchy());
    EXPECT_FALSE(PanelPart("Market Screen/Furniture").ActiveSelf());

    // One product slot per catalogue product, in its order, and one furniture slot per piece.
    const auto& catalogue = Supermarket::Instance(*scene)->ProductDatabase()->ProductSOs();
    ASSERT_EQ(Market().ProductSlots().size(), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(ProductSlot(i).ProductSO(), catalogue[i]) << i;
        EXPECT_EQ(ProductSlot(i).Owner().Find("Icon")->GetComponent<UIImage>()->color,
                  catalogue[i]->color)
            << i;
    }
    const auto furniture = assets->All<FurnitureSO>(FurnitureSO::kKind);
    ASSERT_EQ(Market().FurnitureSlots().size(), furniture.size());
    ASSERT_FALSE(furniture.empty());
    EXPECT_EQ(FurnitureSlot(0).FurnitureSO(), furniture[0]);
    int orderTaps = 0;
    ProductSlot(0).Owner().Find("Order Button")->GetComponent<UIButton>()->OnTap.Attach([&] {
        ++orderTaps;
    });

    // These are references to the labels, so each comparison below reads the colour as it is at
    // that moment. The last part of the path is the caption object itself.
    const TextLabel& productsCaption =
        *PanelPart("Market Screen/Products Tab/products_tab").GetComponent<TextLabel>();
    const TextLabel& furnitureCaption =
        *PanelPart("Market Screen/Furniture Tab/furniture_tab").GetComponent<TextLabel>();
    EXPECT_EQ(productsCaption.color, palette::kTabActive);
    EXPECT_EQ(furnitureCaption.color, palette::kTabInactive);
    Click("Market Screen/Furniture Tab");
    EXPECT_TRUE(PanelPart("Market Screen/Furniture").ActiveInHierarchy());
    EXPECT_FALSE(PanelPart("Market Screen/Products").ActiveSelf());
    EXPECT_EQ(productsCaption.color, palette::kTabInactive);
    EXPECT_EQ(furnitureCaption.color, palette::kTabActive);
    Click("Market Screen/Products Tab");
    EXPECT_TRUE(PanelPart("Market Screen/Products").ActiveInHierarchy());
    EXPECT_EQ(productsCaption.color, palette::kTabActive);

    // Only the tap is checked here; what an order does to the money and the boxes is left to the
    // tests below.
    ClickOrder(ProductSlot(0));
    EXPECT_EQ(orderTaps, 1);

    Click("Market Screen/Back Button");
    EXPECT_FALSE(market.ActiveSelf());
    EXPECT_TRUE(main.ActiveInHierarchy());
    Click("Main Screen/Close Button");
    EXPECT_FALSE(Panel()->Owner().ActiveSelf());
    EXPECT_EQ(taps, 3);
}

TEST_F(ComputerContentTest, AFlourBoxBoughtAtExactlyItsPriceThroughItsOrderButton) {
    // The reference is taken before the restart and compared after it, so the product assets have
    // to outlive the reopening of the store.
    const ProductSO& flour =
        *Supermarket::Instance(*scene)->ProductDatabase()->ProductSOs().front();
    RestartWith(flour.GetBoxPrice());
    const std::set<const GameObject*> before = BoxesNow();
    TheComputer()->Interact();
    Click("Main Screen/Market Button");
    Frame();
    // The expected text is made with the scene's own locale and the same formatting function, so
    // the check holds the price and not one fixed way of writing it.
    EXPECT_EQ(ProductSlot(0).Owner().Find("Price")->GetComponent<TextLabel>()->text,
              MoneyText(scene->Service<Locale>(), CentsToDollars(flour.GetBoxPrice())));
    EXPECT_EQ(ProductSlot(0).Owner().Find("Order Button")->GetComponent<UIImage>()->color,
              palette::kOrderAvailable);

    ClickOrder(ProductSlot(0));
    // No frame runs between the click and these checks: the purchase has to take the money and
    // save the new balance at once.
    EXPECT_EQ(Supermarket::Instance(*scene)->Money(), 0);
    EXPECT_EQ(scene->Service<SaveStore>().LoadDouble("money"), 0.0);
    const std::vector<GameObject*> bought = BoxesSince(before);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->GetComponent<Box>()->GetProductSO(), &flour);
    // The tight tolerance holds only because physics has not moved the box yet. A frame run before
    // this line would let it start to fall or be pushed.
    EXPECT_LT(glm::distance(bought[0]->Position(),
                            Supermarket::Instance(*scene)->BoxSpawnPoint()->Position()),
              1e-5f);
    const TextLabel* notification =
        scene->FindByName("Stats Panel")->Find("Notification")->GetComponent<TextLabel>();
    EXPECT_EQ(notification->text, LocalizationManager::Of(*scene).GetText("box_delivered"));
    // The comparison works both ways: the delivery sound must be playing, and every other sound
    // must be silent.
    for (const Sound& sound : AudioManager::Instance(*scene)->Sounds()) {
        EXPECT_EQ(sound.Source()->IsPlaying(), sound.name == sound_names::kDelivered) << sound.name;
    }
    // With nothing left no product can be bought, so all the slots must have changed colour, not
    // just the one that was clicked.
    for (std::size_t i = 0; i < Market().ProductSlots().size(); ++i) {
        EXPECT_EQ(ProductSlot(i).Owner().Find("Order Button")->GetComponent<UIImage>()->color,
                  palette::kOrderUnavailable)
            << i;
    }
}

// Every box the market sells, bought with exactly its price and with a cent less, through its
// order button: the price is the unit cost to the cent times the count, so exactly the price
// buys the box and leaves nothing (milk at 12 x $1.10 was refused at $13.20), and a cent short
// buys nothing.
TEST_F(ComputerContentTest, EveryShippedBoxIsBoughtWithExactlyItsPriceAndNotACentLess) {
    // The prices are written out in cents instead of being read from the products, so a changed
    // price fails here. A newly sold item needs an entry too: the sizes are compared below, and
    // at() throws for an unknown id.
    const std::map<std::string, std::int64_t> shippedBoxPrices = {
        {"flour", 1800},  {"canned_beans", 1920}, {"cereal", 2000},
        {"coffee", 3600}, {"juice", 2160},        {"milk", 1320},
        {"pasta", 2000},  {"sugar", 2000},        {"shelf", 4000},
    };
    std::size_t products = 0;
    std::size_t furniture = 0;
    {
        // This first visit only counts the slots. Each pass below reopens the store, so the
        // numbers are kept and the slots are not.
        TheComputer()->Interact();
        Click("Main Screen/Market Button");
        Frame();
        products = Market().ProductSlots().size();
        furniture = Market().FurnitureSlots().size();
        ASSERT_EQ(products + furniture, shippedBoxPrices.size());
    }
    for (std::size_t i = 0; i < products + furniture; ++i) {
        // For milk the two passes start with 1320 and 1319 cents: the first must end with 0 and
        // one new box, the second with 1319 still there and none.
        for (const std::int64_t short_ : {std::int64_t{0}, std::int64_t{1}}) {
            // One index runs over the products and then the furniture: with eight products, 8 is
            // furniture slot 0.
            const bool isProduct = i < products;
            const std::string id = isProduct ? ProductSlot(i).ProductSO()->Id()
                                             : FurnitureSlot(i - products).FurnitureSO()->Id();
            SCOPED_TRACE(id + (short_ != 0 ? ", a cent short" : ", exactly"));
            const std::int64_t price = shippedBoxPrices.at(id);
            RestartWith(price - short_);
            const std::set<const GameObject*> before = BoxesNow();
            TheComputer()->Interact();
            Click("Main Screen/Market Button");
            Frame();
            // Looked up only after the restart, because the slots used for the id above belong to
            // the run that has just ended.
            const Component* slot = nullptr;
            if (isProduct) {
                slot = &ProductSlot(i);
                EXPECT_EQ(ProductSlot(i).ProductSO()->GetBoxPrice(), price);
            } else {
                // The market opens on its products, so the furniture tab has to be chosen before a
                // piece is ordered.
                Click("Market Screen/Furniture Tab");
                slot = &FurnitureSlot(i - products);
                EXPECT_EQ(FurnitureSlot(i - products).FurnitureSO()->PriceCents(), price);
            }
            EXPECT_EQ(slot->Owner().Find("Order Button")->GetComponent<UIImage>()->color,
                      short_ != 0 ? palette::kOrderUnavailable : palette::kOrderAvailable);
            // The button takes the click even when the money is short, so the refusal has to come
            // from the purchase itself and not from a disabled button.
            ClickOrder(*slot);
            EXPECT_EQ(Supermarket::Instance(*scene)->Money(), short_ != 0 ? price - 1 : 0);
            EXPECT_EQ(scene->Service<SaveStore>().LoadDouble("money"),
                      short_ != 0 ? CentsToDollars(price - 1) : 0.0);
            EXPECT_EQ(BoxesSince(before).size(), short_ != 0 ? 0u : 1u);
        }
    }
}

// Boxes are bodies, all placed at the one delivery point: bought one after another they must
// not end up inside one another, however quickly the player presses.
TEST_F(ComputerContentTest, FiveBoxesBoughtInARowComeToRestApartAtTheDeliveryPoint) {
    // At 0 all five boxes come into being before the next frame; at 40 the earlier ones have had
    // time to fall, so later boxes may arrive on top of them.
    for (const int framesBetween : {0, 1, 10, 40}) {
        SCOPED_TRACE(std::to_string(framesBetween) + " frames between purchases");
        // A thousand dollars, far more than five boxes cost, so no order is refused for lack of
        // money.
        RestartWith(100000);
        const std::set<const GameObject*> before = BoxesNow();
        TheComputer()->Interact();
        Click("Main Screen/Market Button");
        Frame();
        // Two of flour, the largest and smallest of the others, and a shelving unit.
        const std::size_t last = Market().ProductSlots().size() - 1;
        for (const std::size_t i : {std::size_t{0}, std::size_t{0}, std::size_t{3}, last}) {
            ClickOrder(ProductSlot(i));
            Frames(framesBetween);
        }
        Click("Market Screen/Furniture Tab");
        ClickOrder(FurnitureSlot(0));
        Frames(300);

        const std::vector<GameObject*> bought = BoxesSince(before);
        ASSERT_EQ(bought.size(), 5u);
        const Vector3 point = Supermarket::Instance(*scene)->BoxSpawnPoint()->Position();
        std::vector<OrientedBox> shapes;
        for (GameObject* box : bought) {
            const Rigidbody* body = box->GetComponent<Rigidbody>();
            // A body may still be awake at the end, so one that is slower than a centimetre a
            // second counts as resting too.
            EXPECT_TRUE(body->IsSleeping() || glm::length(body->Velocity()) < 0.01f) << box->Name();
            const Vector3 at = box->Position();
            EXPECT_LT(glm::length(Vector3{at.x - point.x, 0.0f, at.z - point.z}), 2.0f)
                << box->Name();
            EXPECT_LT(at.z, -StoreScene::kHalfDepth - 0.2f) << box->Name();  // still outside
            // The top of the lot lies at -0.1, so a box resting on it stays above this limit and
            // one that has sunk through does not.
            EXPECT_GT(at.y, -0.2f) << box->Name();
            // Each half extent is shortened by 5 mm, so two boxes pressed flat together may sink
            // into one another by up to 10 mm before the test calls it an overlap.
            const Collider* collider = box->GetComponent<Collider>();
            // Resting contact sinks a few millimetres; a box inside another sinks far more.
            shapes.push_back({box->TransformPoint(collider->Center()), box->Rotation(),
                              collider->Size() * 0.5f - Vector3{0.005f}});
        }
        // Starting b after a compares each pair once, ten pairs for five boxes, and never a box
        // with itself.
        for (std::size_t a = 0; a < shapes.size(); ++a) {
            for (std::size_t b = a + 1; b < shapes.size(); ++b) {
                EXPECT_FALSE(ShapeQueries::Overlaps(shapes[a], shapes[b]))
                    << bought[a]->Name() << " and " << bought[b]->Name();
            }
        }
        // The balance shows that each order was charged exactly once, flour twice, however short
        // the time between the clicks.
        EXPECT_EQ(Supermarket::Instance(*scene)->Money(),
                  100000 - 2 * ProductSlot(0).ProductSO()->GetBoxPrice() -
                      ProductSlot(3).ProductSO()->GetBoxPrice() -
                      ProductSlot(last).ProductSO()->GetBoxPrice() -
                      FurnitureSlot(0).FurnitureSO()->PriceCents());
    }
}

// Twenty boxes bought in one frame all land at the delivery point: none is pushed down through
// the ground by the others coming into being inside it.
TEST_F(ComputerContentTest, TwentyBoxesBoughtInOneFrameAllRestOnTheGround) {
    RestartWith(500000);
    const std::set<const GameObject*> before = BoxesNow();
    TheComputer()->Interact();
    Click("Main Screen/Market Button");
    Frame();
    const std::size_t slots = Market().ProductSlots().size();
    for (std::size_t i = 0; i < 20; ++i) {
        // The index goes round the catalogue: with eight products the slots are 0 to 7 twice and
        // then 0 to 3, so boxes of different sizes are mixed. No frame runs inside the loop.
        ClickOrder(ProductSlot(i % slots));
    }
    Frames(400);
    const std::vector<GameObject*> bought = BoxesSince(before);
    ASSERT_EQ(bought.size(), 20u);
    const Vector3 point = Supermarket::Instance(*scene)->BoxSpawnPoint()->Position();
    for (const GameObject* box : bought) {
        const Vector3 at = box->Position();
        EXPECT_GT(at.y, -0.2f) << box->Name();
        // Twice the distance allowed for five boxes, since twenty pushing one another apart spread
        // further. Height is left out, as it is checked on its own above.
        EXPECT_LT(glm::length(Vector3{at.x - point.x, 0.0f, at.z - point.z}), 4.0f) << box->Name();
    }
}

// Every text the computer and its panel show is in each of the game's twelve languages.
TEST_F(ComputerContentTest, EveryTextOfTheComputerIsInAllTwelveLanguages) {
    // The first two are shown on the pointer and in the stats panel, so collecting the labels of
    // the computer's panel would not find them.
    std::set<std::string> keys{"computer", "box_delivered", "not_enough_money"};
    // The panel is still hidden, as nothing has used the computer in this test, so the labels are
    // asked for with inactive objects included.
    for (const TextLocalization* label :
         Panel()->Owner().GetComponentsInChildren<TextLocalization>(true)) {
        keys.insert(label->ItemName());
    }
    for (const ProductSO* product :
         Supermarket::Instance(*scene)->ProductDatabase()->ProductSOs()) {
        keys.insert(product->ProductName);
    }
    for (const FurnitureSO* item : assets->All<FurnitureSO>(FurnitureSO::kKind)) {
        keys.insert(item->Name);
    }
    // Guards against an empty search: with no labels or products found, the loops below would have
    // almost nothing to check and would pass.
    EXPECT_GE(keys.size(), 10u);
    const SystemLanguage languages[] = {
        SystemLanguage::English,    SystemLanguage::Russian,    SystemLanguage::French,
        SystemLanguage::German,     SystemLanguage::Spanish,    SystemLanguage::Arabic,
        SystemLanguage::Portuguese, SystemLanguage::Indonesian, SystemLanguage::Polish,
        SystemLanguage::Italian,    SystemLanguage::Vietnamese, SystemLanguage::Czech};
    const auto& items = LocalizationManager::Of(*scene).LocalizationItems();
    for (const std::string& key : keys) {
        const auto item = std::find_if(items.begin(), items.end(),
                                       [&](const TextItem& i) { return i.Name == key; });
        // A key that is not in the list must end the test here, because the loop below reads
        // through the iterator.
        ASSERT_NE(item, items.end()) << key;
        for (const SystemLanguage language : languages) {
            EXPECT_FALSE(item->TextIn(language).empty())
                << key << " in language " << static_cast<int>(language);
        }
    }
}

}  // namespace
}  // namespace aisle
