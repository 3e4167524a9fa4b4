#include <gtest/gtest.h>

#include "customers/CustomerFixture.h"
#include "platform/render/DebugDraw.h"
#include "platform/services/Application.h"

namespace aisle {
namespace {

using testing::AngleBetween;
using testing::CustomerFixture;

// The queue at the register of the test shop, with real customers walking to its places.
class CustomersLineTest : public CustomerFixture {
protected:
    using Held = std::vector<Customer*>;
};

TEST_F(CustomersLineTest, PlacesGoLowestFirstAndAFullQueueTurnsTheNextCustomerAway) {
    Open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(linePoints[static_cast<std::size_t>(i)]->ID(), i);
    }
    GameObject& a = ToQueue(spawnPositions[0]);
    GameObject& b = ToQueue(spawnPositions[1]);
    EXPECT_FALSE(line->IsLineToLong());
    GameObject& c = ToQueue(testSpawnPositions[0]);
    EXPECT_EQ(Queue(), (Held{&CustomerOf(a), &CustomerOf(b), &CustomerOf(c)}));
    for (GameObject* shopper : {&a, &b, &c}) {
        EXPECT_EQ(MoveOf(*shopper).Destination(), LinePosition(PlaceOf(*shopper)));
    }
    EXPECT_TRUE(line->IsLineToLong());
    log.Sink().Clear();
    EXPECT_EQ(line->GetLastFreePoint(), nullptr);
    ASSERT_EQ(log.Sink().Lines().size(), 1u);
    EXPECT_EQ(log.Sink().Lines()[0].level, LogLevel::Information);
    EXPECT_EQ(log.Sink().Lines()[0].text, "Слишком большая очередь");

    // A fourth finds stock but no room: it looks around and leaves without shopping.
    Stock(TheShelf(), 0, *productA, 3);
    GameObject& fourth = *SpawnAt(testSpawnPositions[1]);
    ASSERT_TRUE(RunUntil([&] { return AnimOf(fourth).CurrentState() == "Looking"; }, 10.0f));
    ASSERT_TRUE(RunUntil([&] { return In(fourth, goOutStore.get()); }, 6.0f));
    EXPECT_EQ(CustomerOf(fourth).Shelf(), nullptr);
    EXPECT_EQ(TheShelf().GetProductCount(), 3);
    EXPECT_EQ(PlaceOf(fourth), -1);
}

TEST_F(CustomersLineTest, ASaleMovesEveryoneUpOnePlaceAndTheServedCustomerWalksOut) {
    Open();
    GameObject& a = ToQueue(spawnPositions[0]);
    GameObject& b = ToQueue(spawnPositions[1]);
    GameObject& c = ToQueue(testSpawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(a, waitInLine.get()); }, 5.0f));
    ASSERT_EQ(cash->Customer(), &CustomerOf(a));
    const CharacterBaseState* stateOfB = MachineOf(b).CurrentState();
    const CharacterBaseState* stateOfC = MachineOf(c).CurrentState();

    Serve();
    EXPECT_EQ(Queue(), (Held{&CustomerOf(b), &CustomerOf(c), nullptr}));
    EXPECT_EQ(PlaceOf(b), 0);
    EXPECT_EQ(PlaceOf(c), 1);
    EXPECT_EQ(MoveOf(b).Destination(), LinePosition(0));
    EXPECT_EQ(MoveOf(c).Destination(), LinePosition(1));
    EXPECT_EQ(AnimOf(c).CurrentState(), "Walk");
    // A freed place keeps the link to its last customer; the served one keeps its place's.
    EXPECT_EQ(linePoints[2]->Customer(), &CustomerOf(c));
    EXPECT_EQ(CustomerOf(a).LinePoint(), linePoints[0]);
    Frame();
    EXPECT_EQ(MachineOf(b).CurrentState(), stateOfB);
    EXPECT_EQ(MachineOf(c).CurrentState(), stateOfC);
    EXPECT_TRUE(In(a, goOutStore.get()));

    // Served alone, the last customer leaves the queue empty; the next to come gets place 0.
    ASSERT_TRUE(RunUntil(
        [&] { return In(b, waitInLine.get()) && cash->Customer() == &CustomerOf(b); }, 5.0f));
    Serve();
    ASSERT_TRUE(RunUntil(
        [&] { return In(c, waitInLine.get()) && cash->Customer() == &CustomerOf(c); }, 5.0f));
    Serve();
    EXPECT_EQ(Queue(), (Held{nullptr, nullptr, nullptr}));
    GameObject& d = ToQueue(spawnPositions[0]);
    EXPECT_EQ(PlaceOf(d), 0);
}

TEST_F(CustomersLineTest, TheCustomerBehindHandsOverItsProductsOnlyAtTheRegister) {
    Open(3);
    Stock(TheShelf(), 0, *productA, 4);
    // Place 0 is held by someone still on the way to it.
    Customer& ahead = Occupant();
    line->OccypyPoint(*linePoints[0], ahead);
    GameObject& shopper = *SpawnAt(spawnPositions[1]);
    ASSERT_TRUE(RunUntil([&] { return PlaceOf(shopper) == 1; }, 20.0f));
    const std::vector<const ProductSO*> taken = CustomerOf(shopper).ProductsSO();
    ASSERT_FALSE(taken.empty());
    ASSERT_TRUE(RunUntil([&] { return In(shopper, waitInLine.get()); }, 10.0f));
    EXPECT_LE(glm::distance(shopper.Position(), LinePosition(1)), 0.2f);
    RunFor(2.0f);
    // Standing at place 1 it faces the register and keeps its products.
    EXPECT_LE(AngleBetween(shopper.Forward(), lookAtPosition - shopper.Position()), 5.0f + 1e-3f);
    EXPECT_EQ(CustomerOf(shopper).ProductsSO(), taken);
    EXPECT_TRUE(OnBelt().empty());
    EXPECT_EQ(cash->Customer(), nullptr);

    // The sale ahead is booked: it walks up without a switch and hands over at the register.
    line->FreeFirstPoint();
    cash->OnConfirmChange.Raise();
    EXPECT_EQ(Queue(), (Held{&CustomerOf(shopper), nullptr, nullptr}));
    EXPECT_EQ(MoveOf(shopper).Destination(), LinePosition(0));
    EXPECT_EQ(AnimOf(shopper).CurrentState(), "Walk");
    ASSERT_TRUE(RunUntil([&] { return !OnBelt().empty(); }, 5.0f));
    EXPECT_EQ(OnBelt(), taken);
    EXPECT_EQ(cash->Customer(), &CustomerOf(shopper));
    EXPECT_LE(glm::distance(shopper.Position(), LinePosition(0)), 0.2f);
    EXPECT_TRUE(CustomerOf(shopper).ProductsSO().empty());
    EXPECT_TRUE(In(shopper, waitInLine.get()));
    Frame();
    EXPECT_TRUE(In(shopper, waitInLine.get()));
}

// The crowd's avoidance would brake a walker some 0.3 m short of a point close behind a customer
// who stands; on the last stretch it steers round no one, so it arrives at place 1 and waits.
TEST_F(CustomersLineTest, ACustomerReachingPlaceOneBehindAWaitingOneWaitsFacingTheRegister) {
    Open();
    GameObject& a = ToQueue(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(a, waitInLine.get()); }, 5.0f));
    GameObject& b = ToQueue(spawnPositions[1]);
    ASSERT_TRUE(RunUntil([&] { return In(b, waitInLine.get()); }, 10.0f));
    RunFor(2.0f);
    EXPECT_LE(AngleBetween(b.Forward(), lookAtPosition - b.Position()), 5.0f + 1e-3f);
    EXPECT_EQ(cash->Customer(), &CustomerOf(a));
}

TEST_F(CustomersLineTest, WithNoPlacesTheQueueIsAlwaysTooLongAndEveryoneTurnsAway) {
    linePlaces = 0;
    Open();
    EXPECT_TRUE(line->IsLineToLong());
    Stock(TheShelf(), 0, *productA, 3);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return AnimOf(shopper).CurrentState() == "Looking"; }, 10.0f));
    EXPECT_EQ(CustomerOf(shopper).Shelf(), nullptr);
    EXPECT_TRUE(line->IsLineToLong());
}

TEST_F(CustomersLineTest, APlaceWhoseCustomerIsGoneIsFreedAndTheQueueClosesUp) {
    Open();
    GameObject& a = ToQueue(spawnPositions[0]);
    GameObject& b = ToQueue(spawnPositions[1]);
    GameObject& c = ToQueue(testSpawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(a, waitInLine.get()); }, 5.0f));
    scene->Destroy(b);
    Frame();
    Serve();
    // Nobody waits behind an empty place: the one behind the gone customer comes to the register.
    EXPECT_EQ(Queue(), (Held{&CustomerOf(c), nullptr, nullptr}));
    EXPECT_EQ(MoveOf(c).Destination(), LinePosition(0));
    ASSERT_TRUE(RunUntil([&] { return cash->Customer() == &CustomerOf(c); }, 10.0f));
    GameObject& d = ToQueue(spawnPositions[1]);
    EXPECT_EQ(PlaceOf(d), 1);
}

// In the editor each place is a sphere of 0.1 m at its position, red while taken and green while
// free; in play nothing is drawn.
TEST_F(CustomersLineTest, TheEditorDrawsEachPlaceRedWhileTakenAndGreenWhileFree) {
    Open();
    ToQueue(spawnPositions[0]);
    Frame();
    const DebugDraw& draw = scene->Service<DebugDraw>();
    EXPECT_TRUE(draw.Spheres().empty());
    scene->Service<Application>().SetEditor(true);
    Frame();
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    ASSERT_EQ(draw.Spheres().size(), linePoints.size());
    for (std::size_t i = 0; i < linePoints.size(); ++i) {
        const DebugDraw::Sphere& sphere = draw.Spheres()[i];
        EXPECT_EQ(sphere.center, LinePosition(static_cast<int>(i))) << i;
        EXPECT_FLOAT_EQ(sphere.radius, 0.1f);
        EXPECT_EQ(sphere.color, i == 0 ? red : green) << i;
    }
}

}  // namespace
}  // namespace aisle
