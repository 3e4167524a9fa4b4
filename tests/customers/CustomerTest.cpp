/*
 * Follows one shopper's own actions through the test shop: taking products, claiming or giving up
 * a queue place, handing over money, and leaving when it is stuck. Most tests stock a shelf, spawn
 * a shopper and run frames until a state is reached, then compare the shelf, the shopper's product
 * list, the queue and the log. A recorder samples a shelf visit on the scene clock, so the timing
 * of each take can be checked. Customer settings are read from a shared shape at spawn, so tests
 * change the shape before they spawn the shopper it is meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "customers/CustomerFixture.h"
#include "platform/input/Input.h"
#include "platform/pointer/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace aisle {
namespace {

using testing::AngleBetween;
using testing::CustomerFixture;

// One shopper's actions: taking from the shelf, the queue it joins or gives up, paying.
class CustomerTest : public CustomerFixture {
protected:
    double Now() const { return scene->GetClock().Time(); }

    // One customer's visit to the shelf, from its spawn until it leaves the shelf: when it began
    // taking, when the shelf lost each product, and when it set off.
    struct Visit {
        // Negative means it never happened, which is why callers check this before using the
        // times.
        double began = -1.0;
        std::vector<double> takes;
        double setOff = -1.0;
        int placeWhileTaking = -1;  // the queue place it held while it took, if any
    };
    // Watches the shopper while frames run and returns what it has even when the time runs out.
    // The shelf must be stocked before the call, because takes are found as drops from the count
    // read here. A drop of several products between two samples would be recorded as one take.
    Visit Shop(GameObject& shopper, float seconds = 30.0f) {
        Visit visit;
        int count = TheShelf().GetProductCount();
        RunUntil(
            [&] {
                Customer& customer = CustomerOf(shopper);
                if (visit.began < 0.0 && customer.IsTakingProducts()) {
                    visit.began = Now();
                }
                // With the unit removed there is no shelf to ask for its count, so this test has
                // to come first.
                if (store->Shelves().empty()) {
                    count = 0;
                } else if (TheShelf().GetProductCount() < count) {
                    count = TheShelf().GetProductCount();
                    visit.takes.push_back(Now());
                }
                if (customer.IsTakingProducts()) {
                    // Keeps the highest place seen, so even a place held for one frame during the
                    // taking leaves its mark.
                    visit.placeWhileTaking = std::max(visit.placeWhileTaking, PlaceOf(shopper));
                }
                // Tested after the shelf count, so a last take and the setting off seen in the
                // same sample get the same time.
                if (visit.began >= 0.0 && !customer.IsTakingProducts()) {
                    visit.setOff = Now();
                    return true;
                }
                return false;
            },
            seconds);
        return visit;
    }

    // Gives the three products different icon names and colours, so that a swapped or stale icon
    // shows up in a comparison. It writes to the product assets themselves.
    void SetIcons() {
        const std::pair<const char*, Color> looks[] = {{"test_a", {1.0f, 0.0f, 0.0f, 1.0f}},
                                                       {"test_b", {0.0f, 1.0f, 0.0f, 1.0f}},
                                                       {"test_c", {0.0f, 0.0f, 1.0f, 1.0f}}};
        for (const auto& [id, colour] : looks) {
            ProductSO* type = assets->Find<ProductSO>(ProductSO::kKind, id);
            type->Icon = std::string("icon_") + id;
            type->color = colour;
        }
    }
};

TEST_F(CustomerTest, ACustomerTakesOneProductASecondAndNeverEmptiesAShelfOfTwoOrMore) {
    struct Case {
        int stocked;
        int taken;
    };
    // From a shelf of one the customer takes the last product and leaves 0; from a shelf of two it
    // takes one and leaves 1.
    for (const Case c : {Case{1, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.stocked);
        Open();
        Stock(TheShelf(), 0, *productA, c.stocked);
        GameObject& shopper = *SpawnAt(spawnPositions[0]);
        const Visit visit = Shop(shopper);
        ASSERT_GE(visit.began, 0.0);
        // Must stop the test on a mismatch, since the next lines index the first and last take.
        ASSERT_EQ(visit.takes.size(), static_cast<std::size_t>(c.taken));
        EXPECT_NEAR(visit.takes[0] - visit.began, 1.0, 1e-4);
        // The two are equal to the bit, as both are read from the clock in the same sample: the
        // customer sets off in the frame of its last take and does not wait another second.
        EXPECT_EQ(visit.setOff, visit.takes.back());
        EXPECT_EQ(TheShelf().GetProductCount(), c.stocked - c.taken);
        EXPECT_EQ(CustomerOf(shopper).ProductsSO(),
                  std::vector<const ProductSO*>(c.taken, productA));
        // The queue place is claimed only once the taking is over.
        EXPECT_EQ(visit.placeWhileTaking, -1);
        EXPECT_EQ(PlaceOf(shopper), 0);
        EXPECT_EQ(MoveOf(shopper).Destination(), LinePosition(0));
        EXPECT_EQ(AnimOf(shopper).CurrentState(), "Walk");
        Frame();
        EXPECT_TRUE(In(shopper, walkToCash.get()));
    }
}

TEST_F(CustomerTest, FromAFullShelfACustomerTakesAtMostItsMaximumOneASecond) {
    // Counts the seeds in which the customer reached its maximum of 6.
    int six = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Open(seed);
        Stock(TheShelf(), 0, *productA, 50);
        GameObject& shopper = *SpawnAt(spawnPositions[0]);
        const Visit visit = Shop(shopper);
        const int taken = static_cast<int>(visit.takes.size());
        EXPECT_GE(taken, 1);
        EXPECT_LE(taken, 6);
        six += taken == 6 ? 1 : 0;
        for (int k = 0; k < taken; ++k) {
            // The first take comes one second after the taking begins, so take k, counted from 0,
            // falls at k + 1 seconds; the sixth falls at 6.
            EXPECT_NEAR(visit.takes[static_cast<std::size_t>(k)] - visit.began, k + 1.0, 1e-3);
        }
        EXPECT_EQ(static_cast<int>(CustomerOf(shopper).ProductsSO().size()), taken);
        EXPECT_EQ(TheShelf().GetProductCount(), 50 - taken);
    }
    // Nine draws in ten from [1, 50) are 6 or more.
    EXPECT_GE(six, 7);

    // Set before the spawn so that the new shopper gets it. The shelf holds far more than two, so
    // the lower maximum is what ends the taking.
    customerShape.maxProductsCanTake = 2;
    Open(3);
    Stock(TheShelf(), 0, *productA, 50);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    EXPECT_EQ(Shop(shopper).takes.size(), 2u);
}

TEST_F(CustomerTest, TakenProductsShowAsIconsAndGoOnTheBeltInTheOrderTaken) {
    SetIcons();
    Open(4);
    Stock(TheShelf(), 0, *productA, 3);
    Stock(TheShelf(), 1, *productB, 3);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    CharacterCanvas& canvas = CanvasOf(shopper);
    // The number of products already checked, so that the icons are compared once per take, in the
    // frame the list grows.
    std::size_t shown = 0;
    bool iconsFollowed = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto& taken = CustomerOf(shopper).ProductsSO();
            if (taken.size() > shown) {
                shown = taken.size();
                // The icon of each product shows from the frame it is taken.
                for (std::size_t i = 0; i < taken.size(); ++i) {
                    const UIImage& icon = *canvas.ProductIcons()[i].Get();
                    iconsFollowed = iconsFollowed && icon.sprite == taken[i]->Icon &&
                                    icon.color == taken[i]->color;
                }
                // The slot after the last taken product must still be empty: with two taken, slots
                // 0 and 1 are filled and slot 2 is not.
                iconsFollowed =
                    iconsFollowed && canvas.ProductIcons()[taken.size()]->sprite.empty();
            }
            return In(shopper, walkToCash.get());
        },
        30.0f));
    EXPECT_TRUE(iconsFollowed);
    // A copy, because the customer's own list is emptied when the products go on the belt, and the
    // order is compared after that.
    const std::vector<const ProductSO*> taken = CustomerOf(shopper).ProductsSO();
    ASSERT_GE(taken.size(), 3u) << "choose a seed that takes more";
    // Both kinds have to be present, or a wrong order on the belt could pass unnoticed.
    ASSERT_NE(std::count(taken.begin(), taken.end(), productA), 0);
    ASSERT_NE(std::count(taken.begin(), taken.end(), productB), 0);

    ASSERT_TRUE(RunUntil([&] { return !OnBelt().empty(); }, 20.0f));
    EXPECT_EQ(OnBelt(), taken);
    EXPECT_EQ(cash->Customer(), &CustomerOf(shopper));
    EXPECT_TRUE(CustomerOf(shopper).ProductsSO().empty());
    for (const Handle<UIImage>& icon : canvas.ProductIcons()) {
        EXPECT_TRUE(icon->sprite.empty());
        // A cleared icon loses its sprite and is also made fully transparent.
        EXPECT_EQ(icon->color.a, 0.0f);
    }
    // Back at the first slot, so that a later product would be shown from the start again.
    EXPECT_EQ(canvas.ProductIconIndex(), 0);
}

TEST_F(CustomerTest, WhileTakingTheCustomerTurnsTowardTheShelfItself) {
    Open();
    // A large stock keeps the taking going while the turn is watched; the assertions on the taking
    // state stop the test if it ends early.
    Stock(TheShelf(), 0, *productA, 50);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return CustomerOf(shopper).IsTakingProducts(); }, 15.0f));
    RunFor(0.5f);  // the agent has come to rest
    ASSERT_TRUE(CustomerOf(shopper).IsTakingProducts());
    // Turned away, it turns back toward the shelf object, which stands higher than its point.
    shopper.SetRotation(EulerDegrees(0.0f, 180.0f, 0.0f));
    RunFor(1.0f);
    ASSERT_TRUE(CustomerOf(shopper).IsTakingProducts());
    // The height difference is kept in this vector, so the forward direction has to tilt as well
    // as turn.
    const Vector3 toShelf = TheShelf().Owner().Position() - shopper.Position();
    EXPECT_LE(AngleBetween(shopper.Forward(), toShelf), 5.0f + 1e-3f);
    // The same direction laid flat is more than 20 degrees off, which rules out a customer that
    // merely turns about the vertical axis.
    EXPECT_GT(AngleBetween(shopper.Forward(), Vector3(toShelf.x, 0.0f, toShelf.z)), 20.0f);
}

// A customer just come in has not hidden its money area yet, and one the register does not serve
// holds nothing out to take: pressing either opens no payment.
TEST_F(CustomerTest, OnlyTheMoneyOfTheCustomerBeingServedIsTaken) {
    Open();
    int takes = 0;
    auto counted = cash->OnMoneyTake.Subscribe([&] { ++takes; });
    GameObject& newcomer = *SpawnAt(spawnPositions[0]);
    CustomerPickMoneyTrigger& area = MoneyAreaOf(newcomer);
    ASSERT_TRUE(area.Owner().ActiveInHierarchy());  // before the customer's start hides it
    // Pressing with the pointer and interacting are two separate ways to take the money, so both
    // are tried.
    area.OnPointerPress();
    area.Interact();
    Frame();
    // The frame before has let the customer's start hide the area. It is shown again by hand, so
    // that what refuses the press is that nobody is being served, and not that the area is hidden.
    area.Owner().SetActive(true);
    area.OnPointerPress();
    area.Interact();
    EXPECT_EQ(takes, 0);
    EXPECT_EQ(cash->ReceivedMoney(), 0.0f);
}

TEST_F(CustomerTest, TheMoneyIsTakenOnceHoweverQuicklyItIsPressedTwice) {
    Open();
    Stock(TheShelf(), 0, *productA, 2);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(shopper, waitInLine.get()); }, 30.0f));
    RunFor(1.0f);  // it has turned to the register
    CustomerPickMoneyTrigger& area = MoneyAreaOf(shopper);
    EXPECT_FALSE(area.Owner().ActiveSelf());

    // A camera in front of the customer, aimed at its money area; the cursor is locked, so a press
    // goes through the middle of the screen.
    const Vector3 target = area.Owner().Position();
    // A point 1.2 in front of the customer at the height of the money area. The forward vector is
    // flattened first, so a tilt of the customer does not raise or lower the camera.
    const Vector3 eye =
        target + 1.2f * glm::normalize(Vector3(shopper.Forward().x, 0.0f, shopper.Forward().z));
    GameObject& view = scene->CreateObject("Camera");
    view.SetPose(eye, LookRotation(target - eye, kVectorUp));
    view.AddComponent<Camera>();
    scene->Service<PointerRouter>();
    Input& input = scene->Service<Input>();
    input.SetCursorLocked(true);
    int takes = 0;
    auto counted = cash->OnMoneyTake.Subscribe([&] { ++takes; });
    // Runs one frame with the button down, then records the release without running a frame. Two
    // calls in a row are therefore a single scene frame apart, which is the quick double press
    // under test.
    auto press = [&] {
        input.BeginFrame();
        input.PressMouseButton(MouseButton::Left);
        Frame();
        input.BeginFrame();
        input.ReleaseMouseButton(MouseButton::Left);
    };

    press();  // nothing held out yet
    EXPECT_EQ(takes, 0);
    ScanAll();
    GameObject* money = CustomerOf(shopper).MoneyObject();
    ASSERT_NE(money, nullptr);
    // The money object is destroyed when it is taken, so the test follows it through a handle and
    // not through the pointer.
    Handle<GameObject> held(*money);
    EXPECT_EQ(money->Parent(), shopper.Find("Money Point"));
    EXPECT_TRUE(area.Owner().ActiveSelf());
    EXPECT_EQ(AnimOf(shopper).CurrentState(), "Give Money");
    Frame();

    press();
    EXPECT_EQ(takes, 1);
    EXPECT_FALSE(held);
    EXPECT_FALSE(area.Owner().ActiveSelf());
    // No extra frame before this second press. The area is already hidden and the money gone, so
    // the count has to stay at 1.
    press();
    Frame();
    EXPECT_EQ(takes, 1);
    EXPECT_TRUE(In(shopper, idle.get()));
}

TEST_F(CustomerTest, ACustomerThatFindsTheQueueFullAfterTakingWaitsForAPlace) {
    Open();
    Stock(TheShelf(), 0, *productA, 1);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    // The queue fills while it walks to the shelf.
    ASSERT_TRUE(RunUntil([&] { return In(shopper, walkToGetProduct.get()); }, 10.0f));
    // Filled only after the shopper has passed the entrance, because a full queue there would send
    // it straight out again.
    for (CustomerLinePoint* point : linePoints) {
        line->OccypyPoint(*point, Occupant());
    }
    const Visit visit = Shop(shopper);
    ASSERT_EQ(visit.takes.size(), 1u);
    Handle<GameObject> alive(shopper);
    // Stays below ten seconds, well before a customer gives up on finding a place.
    RunFor(9.5f);
    ASSERT_TRUE(alive);
    EXPECT_EQ(PlaceOf(shopper), -1);
    EXPECT_TRUE(In(shopper, idle.get()));
    EXPECT_EQ(CustomerOf(shopper).ProductsSO().size(), 1u);
    // It tries again once a second, so 9.5 s hold at least nine failed tries, each one logged.
    EXPECT_GE(Logged("Слишком большая очередь"), 9);

    linePoints[2]->Free();
    const double freed = Now();
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(shopper) == 2; }, 2.0f));
    // The place may be freed just after a try, so the next try can come up to a full second later.
    EXPECT_LE(Now() - freed, 1.0 + 1e-4);
    EXPECT_EQ(MoveOf(shopper).Destination(), LinePosition(2));
    Frame();
    EXPECT_TRUE(In(shopper, walkToCash.get()));
}

TEST_F(CustomerTest, ACustomerThatNeverFindsAQueuePlaceLeavesAfterAMinute) {
    Open();
    Stock(TheShelf(), 0, *productA, 1);
    for (CustomerLinePoint* point : linePoints) {
        line->OccypyPoint(*point, Occupant());
    }
    // It found room at the entrance: a place was free then.
    linePoints[2]->Free();
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(shopper, walkToGetProduct.get()); }, 10.0f));
    // The place is taken again once the shopper is past the entrance, so from here on every place
    // is occupied.
    line->OccypyPoint(*linePoints[2], Occupant());
    const Visit visit = Shop(shopper);
    ASSERT_EQ(visit.takes.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return In(shopper, goOutStore.get()); }, 62.0f));
    // The minute is counted from the end of the taking, when the first try for a place is made,
    // and not from the spawn.
    EXPECT_GE(Now() - visit.setOff, 60.0 - 1e-3);
    EXPECT_LE(Now() - visit.setOff, 60.0 + 2 * kFrame);
    EXPECT_EQ(Logged("found no place in the queue and leaves"), 1);
    // It leaves without its products: the list is empty although one was taken.
    EXPECT_TRUE(CustomerOf(shopper).ProductsSO().empty());
    EXPECT_EQ(PlaceOf(shopper), -1);
    const Vector3 exit = MoveOf(shopper).Destination();
    EXPECT_TRUE(exit == exitPositions[0] || exit == exitPositions[1]);
}

TEST_F(CustomerTest, AShelfEmptiedOrRemovedWhileTakingEndsTheTakingWithWhatWasTaken) {
    struct Case {
        const char* what;
        std::function<void()> afterFirstTake;
    };
    // The lambdas look up the shelf when they are called, so each one acts on the shop opened for
    // its own case.
    const Case cases[] = {
        {"another customer leaves one product",
         [this] {
             // Leaves exactly one product. Taking a product off the shelf does not destroy its
             // object, so that is done here.
             while (TheShelf().GetProductCount() > 1) {
                 scene->Destroy(TheShelf().TakeLastProductFromRandomPlace()->Owner());
             }
         }},
        {"the player removes the unit",
         [this] { TheShelf().Owner().GetComponentInParent<Construction>()->Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(2);
        Stock(TheShelf(), 0, *productA, 50);
        GameObject& shopper = *SpawnAt(spawnPositions[0]);
        // Stops right after the first take, so the change comes in the middle of the taking. The
        // seed has to give a customer that wants more than one product.
        ASSERT_TRUE(RunUntil([&] { return CustomerOf(shopper).ProductsSO().size() == 1; }, 20.0f));
        c.afterFirstTake();
        const double emptied = Now();
        ASSERT_TRUE(RunUntil([&] { return !CustomerOf(shopper).IsTakingProducts(); }, 10.0f));
        const std::size_t taken = CustomerOf(shopper).ProductsSO().size();
        // With the unit gone the customer keeps its 1 product. With one product left on the shelf
        // it still takes that one, which makes 2.
        EXPECT_EQ(taken, store->Shelves().empty() ? 1u : 2u);
        // The removed unit is noticed at the next one-second step. The remaining product is taken
        // at that step, and the taking has to be over by the one after it.
        EXPECT_LE(Now() - emptied, taken == 1u ? 1.0 + 1e-3 : 2.0 + 1e-3);
        EXPECT_EQ(PlaceOf(shopper), 0);
        Frame();
        EXPECT_TRUE(In(shopper, walkToCash.get()));
    }
}

TEST_F(CustomerTest, ACustomerThatGetsNothingWalksOutWithoutQueueing) {
    Open();
    Stock(TheShelf(), 0, *productA, 2);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(shopper, walkToGetProduct.get()); }, 10.0f));
    // The shelf runs out before it gets there.
    while (TheShelf().GetProductCount() > 0) {
        scene->Destroy(TheShelf().TakeLastProductFromRandomPlace()->Owner());
    }
    ASSERT_TRUE(RunUntil([&] { return In(shopper, goOutStore.get()); }, 15.0f));
    EXPECT_TRUE(CustomerOf(shopper).ProductsSO().empty());
    EXPECT_EQ(PlaceOf(shopper), -1);
    EXPECT_EQ(Queue(), std::vector<Customer*>(3, nullptr));
    // No failed try for a place is logged, so the customer did not even ask for one.
    EXPECT_EQ(Logged("Слишком большая очередь"), 0);
}

// A walk that never arrives: the customer crawls.
class StuckCustomerTest : public CustomerTest {
protected:
    // At 0.01 a second, three minutes cover 1.8, too little to arrive anywhere. It applies to
    // shoppers spawned afterwards; those already in the shop keep their speed.
    void Crawling() { customerShape.agent.speed = 0.01f; }
    // Restores the agent's default speed for the next spawn.
    void Walking() { customerShape.agent.speed = NavMeshAgent::Settings{}.speed; }
    // Frames of a quarter of a second, the longest the clock allows.
    void RunCoarse(float seconds) {
        // Steps of 0.25 add up exactly in a float: 179 s are 716 frames and 1.5 s are 6. The small
        // margin prevents an extra frame when the requested time is not an exact multiple.
        for (float t = 0.0f; t < seconds - 1e-3f; t += 0.25f) {
            scene->RunFrame(0.25f);
        }
    }
};

TEST_F(StuckCustomerTest, AfterThreeMinutesInAWalkACustomerIsSentOutAndThenRemoved) {
    Open();
    Crawling();
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    Handle<GameObject> alive(shopper);
    Frame();
    ASSERT_TRUE(In(shopper, goToStore.get()));
    // Just short of the limit of 180 s, to show that nothing happens early; the next 1.5 s pass
    // it.
    RunCoarse(179.0f);
    EXPECT_TRUE(In(shopper, goToStore.get()));
    EXPECT_EQ(Logged("is sent out"), 0);
    RunCoarse(1.5f);
    EXPECT_TRUE(In(shopper, goOutStore.get()));
    EXPECT_EQ(Logged("Customer 'Customer' has been in Go_To_Store for 180 s and is sent out"), 1);
    const Vector3 exit = MoveOf(shopper).Destination();
    EXPECT_TRUE(exit == exitPositions[0] || exit == exitPositions[1]);

    // Crawling out it is stuck again, and goes.
    RunCoarse(179.0f);
    // The count starts again with the new state. About half a second of the walk out was already
    // used by the previous run, so this is still under 180 s.
    EXPECT_TRUE(alive);
    RunCoarse(1.5f);
    // Already on its way out, the customer is removed this time instead of being given another
    // exit.
    EXPECT_FALSE(alive);
    EXPECT_EQ(Logged("has been in Go_Out_Store for 180 s and is sent out"), 1);
}

// The customer being served never gives up: the next one would put its products onto the sale.
TEST_F(StuckCustomerTest, TheCustomerAtTheRegisterIsNotSentOut) {
    Open();
    GameObject& first = ToQueue(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(first, waitInLine.get()); }, 6.0f));
    ASSERT_EQ(cash->Customer(), &CustomerOf(first));
    // Called directly, so the test need not wait for the time limit. Being refused leaves the
    // place, the state and the register's customer as they were.
    CustomerOf(first).GiveUp();
    Frame();
    EXPECT_EQ(PlaceOf(first), 0);
    EXPECT_TRUE(In(first, waitInLine.get()));
    EXPECT_EQ(cash->Customer(), &CustomerOf(first));
}

TEST_F(StuckCustomerTest, AStuckCustomerGivesUpItsQueuePlaceAndTheOneBehindMovesUp) {
    Open();
    GameObject& first = ToQueue(spawnPositions[0]);
    Crawling();
    // The short limit and the crawl are set for the second shopper only, and both are put back
    // before the third one is spawned.
    customerShape.stuckSeconds = 5.0f;
    GameObject& stuck = ToQueue({10.0f, 0.0f, 10.0f});
    Walking();
    customerShape.stuckSeconds = 180.0f;
    GameObject& behind = ToQueue(spawnPositions[1]);
    // The places go by the order of joining: 0, 1 and 2.
    EXPECT_EQ(Queue(), (std::vector<Customer*>{&CustomerOf(first), &CustomerOf(stuck),
                                               &CustomerOf(behind)}));
    ASSERT_TRUE(RunUntil([&] { return In(first, waitInLine.get()); }, 4.0f));
    // The 4 s allowed above and these 3 s together reach past the 5 s limit.
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(stuck) == -1; }, 3.0f));
    EXPECT_EQ(Logged("has been in Walk_To_Cash for 5 s and is sent out"), 1);
    // The customer behind moves from place 2 to place 1, and the free place is now at the end.
    EXPECT_EQ(Queue(), (std::vector<Customer*>{&CustomerOf(first), &CustomerOf(behind), nullptr}));
    EXPECT_EQ(MoveOf(behind).Destination(), LinePosition(1));
    const Vector3 exit = MoveOf(stuck).Destination();
    EXPECT_TRUE(exit == exitPositions[0] || exit == exitPositions[1]);
    Frame();
    EXPECT_TRUE(In(stuck, goOutStore.get()));
    // On its way to place 1, or already there.
    EXPECT_TRUE(In(behind, walkToCash.get()) || In(behind, waitInLine.get()));
    EXPECT_EQ(PlaceOf(behind), 1);
    // Moving up concerns those behind the gap; the customer at place 0 keeps waiting and gets no
    // new destination.
    EXPECT_TRUE(In(first, waitInLine.get()));
    EXPECT_EQ(PlaceOf(first), 0);
    EXPECT_EQ(MoveOf(first).Destination(), Vector3(0.0f));
}

}  // namespace
}  // namespace aisle
