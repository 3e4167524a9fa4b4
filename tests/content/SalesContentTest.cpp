// The sales loop as the shipped store builds it: the customers' walkways, the checkout on the
// counter and the queue, the shoppers walking in, shopping and queueing, and a sale served the
// way a player serves it, with clicks and a tap through the register's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "building/Construction.h"
#include "checkout/CashMachine.h"
#include "checkout/CashProductHolder.h"
#include "checkout/CashRegister.h"
#include "checkout/ChangeController.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneyObject.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "checkout/ChangeUINotification.h"
#include "content/CheckoutTemplates.h"
#include "content/CustomerTemplates.h"
#include "content/RegisterContent.h"
#include "content/ServingFixture.h"
#include "content/Templates.h"
#include "customers/CharacterBaseState.h"
#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "customers/CustomerPickMoneyTrigger.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomersLine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIRect.h"
#include "player/Game.h"
#include "store/Cents.h"
#include "store/Product.h"
#include "store/Shelf.h"
#include "store/Supermarket.h"
#include "support/StandInCashier.h"
#include "ui/GamePanel.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

class SalesContentTest : public testing::ServingFixture {
protected:
    NavMesh& Mesh() const { return scene->Service<NavMesh>(); }
    Construction& Unit() const { return *scene->FindAllActive<Construction>().front(); }
    Camera& RegisterCamera() const {
        return *Checkout().Owner().GetComponentInChildren<Camera>(true);
    }

    Vector3 At(const char* name) const {
        const GameObject* point = scene->FindByName(name);
        EXPECT_NE(point, nullptr) << name;
        return point != nullptr ? point->Position() : Vector3{0.0f};
    }
    std::vector<Vector3> All(const std::vector<Handle<GameObject>>& points) const {
        std::vector<Vector3> at;
        for (const Handle<GameObject>& point : points) {
            at.push_back(point->Position());
        }
        return at;
    }
    std::vector<Vector3> ShelfPoints() const {
        std::vector<Vector3> at;
        for (const Handle<Shelf>& shelf : Store().Shelves()) {
            at.push_back(shelf->CustomerPoint()->Position());
        }
        return at;
    }
    std::vector<Vector3> QueuePoints() const {
        std::vector<Vector3> at;
        for (const Handle<CustomerLinePoint>& point : Store().CustomersLine()->LinePoints()) {
            at.push_back(point->Owner().Position());
        }
        return at;
    }

    // Where a point of the world shows in the headless screen through the camera.
    Vector2 ScreenPointOf(const Camera& camera, const Vector3& world) const {
        return testing::ScreenPointOf(*scene, camera, world);
    }
    bool OnScreen(const Vector2& pixel) const {
        const Screen& screen = scene->Service<Screen>();
        return pixel.x > 0.0f && pixel.y > 0.0f && pixel.x < static_cast<float>(screen.Width()) &&
               pixel.y < static_cast<float>(screen.Height());
    }

    // A press and release of the free mouse at the pixel, as a player clicks.
    void ClickAt(const Vector2& pixel) {
        Frame([&] {
            input->SetMousePosition(pixel);
            input->PressMouseButton(MouseButton::Left);
        });
        Frame([&] { input->ReleaseMouseButton(MouseButton::Left); });
    }
    void Click(const GameObject& button) {
        ClickAt(button.GetComponent<UIRect>()->ScreenRect().Center());
    }

    static bool Shown(const Handle<UIText>& text) { return text->Owner().ActiveInHierarchy(); }
    static bool Shown(const Handle<UIButton>& button) {
        return button->Owner().ActiveInHierarchy();
    }
};

// Every leg of a customer's road has a walkway: lot to looking point, looking point to each
// shelf, each shelf to each place in the queue, each place to each exit.
TEST_F(SalesContentTest, TheWalkwaysJoinTheLotTheShelvesTheQueueAndTheExits) {
    ASSERT_TRUE(Mesh().IsBuilt());
    const Vector3 looking = Store().LookingPoint()->Position();
    std::vector<Vector3> arrivals;
    for (const char* name :
         {"Customer Spawn Point Left", "Customer Spawn Point Right", "Customer Spawn Point Far",
          "Test Customer Spawn Point", "Test Customer Spawn Point Right"}) {
        arrivals.push_back(At(name));
    }
    const std::vector<Vector3> shelves = ShelfPoints();
    const std::vector<Vector3> queue = QueuePoints();
    std::vector<Vector3> exits;
    for (const char* name :
         {"Out Of Store Point Left", "Out Of Store Point Right", "Out Of Store Point Far"}) {
        exits.push_back(At(name));
    }
    ASSERT_EQ(shelves.size(), 6u);
    ASSERT_EQ(queue.size(), RegisterContent::kQueue.size());

    auto leg = [&](const Vector3& from, const Vector3& to) {
        const NavMeshPath path = Mesh().FindPath(from, to);
        EXPECT_EQ(path.status, NavMeshPath::Status::Complete)
            << "from " << from.x << "," << from.z << " to " << to.x << "," << to.z;
        if (!path.corners.empty()) {
            EXPECT_LE(glm::distance(path.corners.front(), from), 0.2f) << from.x << "," << from.z;
            EXPECT_LE(glm::distance(path.corners.back(), to), 0.2f) << to.x << "," << to.z;
        }
    };
    for (const Vector3& from : arrivals) {
        leg(from, looking);
    }
    for (const Vector3& shelf : shelves) {
        leg(looking, shelf);
        for (const Vector3& place : queue) {
            leg(shelf, place);
        }
    }
    for (const Vector3& out : exits) {
        leg(looking, out);
        for (const Vector3& place : queue) {
            leg(place, out);
        }
    }
    // The way in goes through the doorway, whose leaves are no walls to the mesh.
    const NavMeshPath in = Mesh().FindPath(arrivals.back(), looking);
    EXPECT_LT(in.Length(), glm::distance(arrivals.back(), looking) + 0.5f);
}

// The mesh was built once the starting unit stood: nothing walkable under it or the counter.
TEST_F(SalesContentTest, NoWalkwayRunsThroughTheUnitOrTheCounter) {
    const Vector3 unit = Unit().Owner().Position();
    EXPECT_FALSE(Mesh().SamplePosition(unit + Vector3{0.0f, 0.05f, 0.0f}, 0.3f));
    EXPECT_FALSE(Mesh().SamplePosition(unit + Vector3{0.7f, 0.05f, 0.0f}, 0.3f));
    const Vector3 counter = scene->FindByName("Counter")->Position();
    EXPECT_FALSE(Mesh().SamplePosition(counter + Vector3{0.0f, 0.05f, 0.0f}, 0.3f));
    EXPECT_TRUE(Mesh().SamplePosition(QueuePoints().front(), 0.1f));
}

// A unit placed in the aisle is walked round at once; taken away, its floor is walked again.
TEST_F(SalesContentTest, APlacedUnitIsWalkedRoundAndARemovedOneWalkedThrough) {
    const Vector3 at{2.6f, 0.0f, 3.0f};
    const Vector3 west = at + Vector3{-1.8f, 0.0f, 0.0f};
    const Vector3 east = at + Vector3{1.8f, 0.0f, 0.0f};
    ASSERT_TRUE(Mesh().SamplePosition(at, 0.1f));
    GameObject* made =
        scene->Instantiate(Templates::kShelvingUnit, at, EulerDegrees(0.0f, 90.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    Construction& unit = *made->GetComponent<Construction>();
    unit.Place();
    EXPECT_FALSE(Mesh().SamplePosition(at, 0.3f));
    const float round = Mesh().FindPath(west, east).Length();
    EXPECT_GT(round, glm::distance(west, east) + 0.2f);

    unit.Destroy();
    // Before the frame ends the unit is still there, out of physics: its floor is back already.
    EXPECT_TRUE(Mesh().SamplePosition(at, 0.1f));
    EXPECT_NEAR(Mesh().FindPath(west, east).Length(), glm::distance(west, east), 0.05f);
    Frame();
}

// The door leaves are on a layer the mesh leaves out, yet the player meets them and the pointer
// and touches find them.
TEST_F(SalesContentTest, TheDoorIsNoWallToCustomersButIsOneToThePlayer) {
    GameObject& leaf = *scene->FindByName("Entrance Door Left");
    EXPECT_EQ(leaf.Layer(), layers::kWalkThrough);
    EXPECT_EQ(Mesh().GetSettings().layerMask & layers::Bit(layers::kWalkThrough), 0u);
    PhysicsWorld& physics = scene->Service<PhysicsWorld>();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({1.9f, 1.2f, -7.0f}, {0.0f, 0.0f, -1.0f}, 3.0f,
                                layers::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.object.Get(), &leaf);

    // Walking straight at the closed leaf stops at it.
    WalkTo({1.9f, 0.0f, -7.4f}, 0.2f);
    for (int frame = 0; frame < 120; ++frame) {
        Frame([&] {
            const float yaw = Wrap(180.0f - YawOf(player->Forward()));
            input->MoveMouse({yaw * 10.0f, 0.0f});
            input->PressKey(Key::W);
        });
    }
    Frame([&] { input->ReleaseKey(Key::W); });
    EXPECT_GT(player->Position().z, -8.0f);
}

// Each shopper walks in from outside to the looking point; with nothing on the shelves it looks
// round, and goes back out and is gone.
TEST_F(SalesContentTest, EachShopperWalksInLooksRoundAndLeavesAnEmptyStore) {
    const Vector3 looking = Store().LookingPoint()->Position();
    const Vector3 start = At("Test Customer Spawn Point");
    for (const char* name : CustomerTemplates::kAll) {
        SCOPED_TRACE(name);
        GameObject* made = scene->Instantiate(name, start, EulerDegrees(0.0f, 0.0f, 0.0f));
        ASSERT_NE(made, nullptr);
        const Handle<GameObject> shopper(*made);
        EXPECT_TRUE(
            RunUntil([&] { return glm::distance(shopper->Position(), looking) < 0.25f; }, 20.0f));
        Frames(30);
        EXPECT_EQ(shopper->GetComponent<AnimatorController>()->CurrentState(), "Looking");
        EXPECT_TRUE(RunUntil([&] { return !shopper; }, 60.0f)) << "never left";
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

// A saved game opens with its first customer already on the lot and the stream running.
TEST_F(SalesContentTest, ASavedGameOpensWithACustomerOnTheLot) {
    Reopen();
    FindPlayer();
    Frame();
    std::vector<Customer*> customers = scene->FindAllActive<Customer>();
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_LT(customers[0]->Owner().Position().z, -12.0f);
    EXPECT_TRUE(Store().CustomerSpawner()->IsActive());
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

// The whole sale: a shopper takes products from a stocked shelf and queues; the player steps
// behind the register, clicks the products on the belt (taps one), clicks the money, counts out
// the change on the panel and confirms; the shopper leaves and the player steps out again.
TEST_F(SalesContentTest, AShopperIsServedWithClicksThroughTheRegistersView) {
    Unit().SetRandomProducts();
    ASSERT_TRUE(Store().HasProducts());
    const std::int64_t moneyBefore = Store().Money();
    Customer* shopper =
        scene
            ->Instantiate(CustomerTemplates::kShopperGreen, At("Test Customer Spawn Point"),
                          EulerDegrees(0.0f, 0.0f, 0.0f))
            ->GetComponent<Customer>();
    const Handle<Customer> customer(*shopper);
    ASSERT_TRUE(RunUntil([&] { return customer->IsTakingProducts(); }, 30.0f)) << "no shelf";
    EXPECT_LE(
        glm::distance(customer->Owner().Position(), customer->Shelf()->CustomerPoint()->Position()),
        0.5f);
    // It turns to the shelf as it takes, and stays upright whichever level it takes from.
    float lowestUp = 1.0f;
    RunUntil(
        [&] {
            lowestUp = std::min(lowestUp, customer->Owner().Up().y);
            return !customer->IsTakingProducts();
        },
        10.0f);
    EXPECT_GT(lowestUp, 0.999f);
    ASSERT_TRUE(RunUntil([&] { return !BeltProducts().empty(); }, 40.0f)) << "no queue";
    EXPECT_EQ(customer->LinePoint()->ID(), 0);
    EXPECT_LE(glm::distance(customer->Owner().Position(), RegisterContent::kQueue[0]), 0.25f);
    const int products = static_cast<int>(BeltProducts().size());
    EXPECT_GE(products, 1);
    EXPECT_LE(products, CustomerTemplates::kMaxProducts);

    // Behind the register: its view, the cursor free, the leave button and the scan tip; the
    // touch stick and the walking buttons make way for the register's view.
    GameObject& touchControls = *scene->FindByName("Touch Controls");
    GameObject& stick = *touchControls.Find("Layout/Joystick");
    GameObject& jump = *touchControls.Find("Layout/Jump");
    ASSERT_TRUE(stick.ActiveSelf());
    Checkout().CashRegisterObject()->Interact();
    Frame();
    EXPECT_FALSE(stick.ActiveSelf());
    EXPECT_FALSE(jump.ActiveSelf());
    EXPECT_EQ(Camera::Current(*scene), &RegisterCamera());
    EXPECT_FALSE(input->IsCursorLocked());
    EXPECT_TRUE(Shown(Hud().LeaveCheckOutButton));
    EXPECT_TRUE(Shown(Hud().ScanProductsTipText));
    EXPECT_FALSE(Shown(Hud().TakeMoneyTipText));

    // The first product is tapped, the rest clicked, each on its top where it shows in the
    // register's view; nearest first, as nothing stands in front of those.
    std::vector<Product*> belt = BeltProducts();
    const Vector3 eye = RegisterCamera().Owner().Position();
    std::sort(belt.begin(), belt.end(), [&](const Product* a, const Product* b) {
        return glm::distance(a->Owner().Position(), eye) <
               glm::distance(b->Owner().Position(), eye);
    });
    for (std::size_t i = 0; i < belt.size(); ++i) {
        const Handle<Product> product(*belt[i]);
        const auto* trigger = product->Owner().GetComponent<Collider>();
        ASSERT_NE(trigger, nullptr) << "a product on the belt can be tapped";
        const Vector3 top = product->Owner().TransformPoint(
            trigger->Center() + Vector3{0.0f, trigger->Size().y * 0.4f, 0.0f});
        const Vector2 pixel = ScreenPointOf(RegisterCamera(), top);
        ASSERT_TRUE(OnScreen(pixel));
        if (i == 0) {
            Frame([&] { input->BeginTouch(1, pixel); });
            Frame([&] { input->EndTouch(1); });
        } else {
            ClickAt(pixel);
        }
        ASSERT_TRUE(product && product->IsScanned()) << "product " << i;
        EXPECT_EQ(static_cast<int>(BeltProducts().size()), products - static_cast<int>(i) - 1);
    }
    EXPECT_GT(Checkout().TotalPrice(), 0.0f);
    EXPECT_FALSE(Shown(Hud().ScanProductsTipText));
    EXPECT_TRUE(Shown(Hud().TakeMoneyTipText));

    // The money, held out over the counter.
    Frames(40);  // the arm comes up
    GameObject* money = customer->MoneyObject();
    ASSERT_NE(money, nullptr);
    ClickAt(ScreenPointOf(RegisterCamera(), money->Position()));
    EXPECT_EQ(customer->MoneyObject(), nullptr);
    EXPECT_GT(Checkout().ReceivedMoney(), Checkout().TotalPrice());
    aisle::ChangeUI& panel = *Hud().ChangeUI.Get();
    EXPECT_TRUE(panel.Owner().ActiveInHierarchy());
    EXPECT_FALSE(Shown(Hud().LeaveCheckOutButton));
    EXPECT_FALSE(Shown(Hud().TakeMoneyTipText));

    // Counting out the change, largest denomination first, each a click on its button.
    std::vector<Handle<ChangeMoneyButton>> buttons = panel.ChangeMoneyButtons();
    std::reverse(buttons.begin(), buttons.end());
    int pieces = 0;
    for (const Handle<ChangeMoneyButton>& button : buttons) {
        const float amount = button->Denomination()->moneyAmount;
        while (Checkout().GivingChange() + amount <= Checkout().Change() + 0.001f) {
            Click(button->Owner());
            ++pieces;
            ASSERT_LT(pieces, 40);
        }
    }
    EXPECT_EQ(Checkout().GivingChange(), Checkout().Change());
    Frames(30);  // the change lands
    EXPECT_EQ(
        Checkout().ChangeController()->Owner().GetComponentsInChildren<ChangeMoneyObject>().size(),
        static_cast<std::size_t>(pieces));
    const float total = Checkout().TotalPrice();
    Click(*scene->FindByName("Confirm Button"));
    EXPECT_EQ(Store().Money(), moneyBefore + ToCents(total));
    EXPECT_FALSE(panel.Owner().ActiveInHierarchy());
    EXPECT_TRUE(Shown(Hud().LeaveCheckOutButton));
    EXPECT_EQ(Checkout().ClientNum(), 1);

    // The shopper walks out; the player steps out from behind the counter.
    Click(Hud().LeaveCheckOutButton->Owner());
    EXPECT_NE(Camera::Current(*scene), &RegisterCamera());
    EXPECT_TRUE(input->IsCursorLocked());
    EXPECT_TRUE(stick.ActiveSelf());
    EXPECT_TRUE(jump.ActiveSelf());
    EXPECT_TRUE(player->ActiveInHierarchy());
    EXPECT_LT(glm::distance(player->Position(), At("Player Exit Point")), 0.05f);
    EXPECT_TRUE(RunUntil([&] { return !customer; }, 60.0f)) << "never left";
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

// Shoppers fill the queue's places in order and each stands on its own, facing the register;
// each sale moves the queue up, and the shopper that reaches the register hands its products over.
TEST_F(SalesContentTest, ShoppersQueueInOrderAndMoveUpAtEachSale) {
    Unit().SetRandomProducts();
    CustomerSpawner& spawner = *Store().CustomerSpawner();
    const auto& places = Store().CustomersLine()->LinePoints();
    std::vector<Handle<Customer>> shoppers;
    for (std::size_t i = 0; i < places.size(); ++i) {
        shoppers.emplace_back(*spawner.SpawnTestCustomer()->GetComponent<Customer>());
        Frames(60 * 4);
    }
    auto standingAt = [&](std::size_t place) {
        const Customer* there = places[place]->Customer();
        return places[place]->IsOccupied() && there != nullptr &&
               glm::distance(there->Owner().Position(), places[place]->Owner().Position()) <=
                   0.2f &&
               there->Owner().GetComponent<CharacterStateMachine>()->CurrentState()->StateType() ==
                   CharacterStateType::Wait_In_Line;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (!standingAt(i)) {
                    return false;
                }
            }
            return true;
        },
        90.0f))
        << "the queue never filled";
    EXPECT_TRUE(Store().CustomersLine()->IsLineToLong());
    EXPECT_EQ(Checkout().Customer(), places[0]->Customer());
    // Those behind face the register, once they have turned to it.
    Frames(60);
    const Vector3 target = Checkout().LookAtTarget()->Position();
    for (std::size_t i = 1; i < places.size(); ++i) {
        const GameObject& body = places[i]->Customer()->Owner();
        Vector3 to = target - body.Position();
        to.y = 0.0f;
        EXPECT_GT(glm::dot(glm::normalize(to), body.Forward()), 0.98f) << i;
    }

    const Customer* second = places[1]->Customer();
    ServeFront();
    ASSERT_TRUE(RunUntil([&] { return Checkout().Customer() == second && standingAt(0); }, 20.0f))
        << "the queue did not move up";
    EXPECT_FALSE(BeltProducts().empty());
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        EXPECT_TRUE(standingAt(i)) << i;
    }
    EXPECT_FALSE(places.back()->IsOccupied());
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

// In the register's view the change panel, at the screen's bottom, covers none of the belt, the
// tray, the register's screen or the paying customer's money.
TEST_F(SalesContentTest, TheChangePanelCoversNothingTheRegistersViewServesWith) {
    Checkout().CashRegisterObject()->Interact();
    Hud().ChangeUI->Show();
    Frame();
    const Rect panel = Hud().ChangeUI->Owner().GetComponent<UIRect>()->ScreenRect();
    ASSERT_GT(panel.Width(), 0.0f);
    std::vector<Vector3> seen;
    for (CashProductHolder* place :
         Checkout().Owner().GetComponentsInChildren<CashProductHolder>(true)) {
        seen.push_back(place->Owner().Position());
    }
    seen.push_back(Checkout().ChangeController()->Owner().Position());
    seen.push_back(scene->FindByName("Display")->Position());
    // A paying customer's money, held out at place 0.
    GameObject* made =
        scene->Instantiate(CustomerTemplates::kShopperBlue, RegisterContent::kQueue[0],
                           EulerDegrees(0.0f, 0.0f, 0.0f));
    seen.push_back(made->GetComponentInChildren<CustomerPickMoneyTrigger>()->Owner().Position());
    seen.push_back(made->Position() + Vector3{0.0f, 1.7f, 0.0f});  // its head
    for (const Vector3& point : seen) {
        const Vector2 pixel = ScreenPointOf(RegisterCamera(), point);
        EXPECT_TRUE(OnScreen(pixel)) << point.x << "," << point.y << "," << point.z;
        EXPECT_FALSE(panel.Contains(pixel)) << point.x << "," << point.y << "," << point.z;
    }
}

// The change panel has a button for every denomination, smallest first, each labelled as the
// player counts money, and a message line that pops in and fades out.
TEST_F(SalesContentTest, TheChangePanelHasEveryDenominationInOrder) {
    aisle::ChangeUI& panel = *Hud().ChangeUI.Get();
    EXPECT_FALSE(panel.Owner().ActiveInHierarchy());
    std::vector<std::string> labels;
    for (const Handle<ChangeMoneyButton>& button : panel.ChangeMoneyButtons()) {
        labels.push_back(button->Owner().GetComponentInChildren<TextLabel>(true)->text);
        EXPECT_TRUE(templates->Has(button->Denomination()->Prefab));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"$0.01", "$0.05", "$0.10", "$0.25", "$0.50", "$1",
                                                "$5", "$10", "$20", "$50", "$100"}));
    const Animator* message = panel.Notification()->Owner().GetComponent<Animator>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->HasClip("Show"));
    EXPECT_TRUE(message->HasClip("Hide"));
}

// The input the register's screenshot plays: from the start, round behind the counter and onto
// the register, in the player's own moves.
TEST_F(SalesContentTest, TheRegisterScreenshotsScriptStepsBehindTheRegister) {
    std::string error;
    auto script = ScriptedInputBackend::Load(
        std::string(AISLE_SCENARIOS_DIR) + "/../tools/serve-register.input", error);
    ASSERT_TRUE(script) << error;
    for (long frame = 0; frame < script->LastScriptedFrame() + 10; ++frame) {
        script->Poll(*input);
        scene->RunFrame(kFrame);
    }
    EXPECT_TRUE(Checkout().IsPlayerWorking());
    EXPECT_EQ(Camera::Current(*scene), &RegisterCamera());
    EXPECT_FALSE(input->IsCursorLocked());
}

}  // namespace
}  // namespace aisle
