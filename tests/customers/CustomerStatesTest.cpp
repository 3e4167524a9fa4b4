/*
 * Walks simulated shoppers through a small test shop frame by frame and checks where each state of
 * their visit sends them. A test opens the shop, stocks shelves or fills the queue, spawns a
 * shopper, and runs frames until a state, a distance or an event is reached. It then reads the
 * shopper's destination, animation, shelf and belt contents. State switches are usually checked
 * one frame after they are asked for, so many checks follow a single extra frame. The two derived
 * fixtures force a shopper straight into waiting for stock or meditating instead of walking it
 * there.
 */
#include <gtest/gtest.h>

#include <set>

#include "customers/CharacterMeditateState.h"
#include "customers/CustomerFixture.h"
#include "platform/input/Input.h"

namespace aisle {
namespace {

using testing::AngleBetween;
using testing::CustomerFixture;
using testing::MakeState;

// The steps of the customer's road as shoppers walk the test shop.
class CustomerStatesTest : public CustomerFixture {
protected:
    // Scene time, so measured durations follow the simulated frames and not how fast the test
    // machine runs them.
    double Now() const { return scene->GetClock().Time(); }
};

TEST_F(CustomerStatesTest, AFullQueueOrEmptyShelvesAtTheEntranceSendTheCustomerLookingAndOut) {
    struct Case {
        const char* what;
        bool fullQueue;
        bool stocked;
    };
    // Each case breaks one of the two conditions for going on to a shelf and leaves the other met,
    // so neither check can hide behind the other.
    const Case cases[] = {{"every queue place taken, a stocked shelf", true, true},
                          {"a free queue place, no product anywhere", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened again for each case: the second one expects 0 products at its end although the
        // first one leaves 3.
        Open();
        if (c.stocked) {
            Stock(TheShelf(), 0, *productA, 3);
        }
        if (c.fullQueue) {
            for (CustomerLinePoint* point : linePoints) {
                line->OccypyPoint(*point, Occupant());
            }
        }
        GameObject& shopper = *SpawnAt(spawnPositions[0]);
        // The shopper is destroyed at the end of its walk, so the reference may outlive it. The
        // handle turns false then, and the conditions below test it before touching the shopper.
        Handle<GameObject> alive(shopper);
        const Arrival looked = WatchArrival(
            shopper, lookingPosition,
            [&] { return !alive || AnimOf(shopper).CurrentState() == "Looking"; }, 10.0f);
        ASSERT_TRUE(alive);
        // Together these two lines pin the threshold: the shopper is within 0.2 when it starts
        // looking and was still farther away just before.
        EXPECT_LE(looked.at, 0.2f);
        EXPECT_GT(looked.before, 0.2f);
        // It stands where it is, still in the entrance's state, with no shelf chosen.
        EXPECT_TRUE(In(shopper, goToStore.get()));
        // A zero vector is what the destination reads when the shopper has nowhere to go; the
        // drift check below relies on this too.
        EXPECT_EQ(MoveOf(shopper).Destination(), Vector3(0.0f));
        EXPECT_TRUE(AgentOf(shopper).IsStopped());
        EXPECT_EQ(CustomerOf(shopper).Shelf(), nullptr);

        const double lookedAt = Now();
        RunFor(0.5f);  // the agent brakes to a stand
        ASSERT_TRUE(alive);
        const Vector3 stood = shopper.Position();
        // Keeps the largest distance from the standing point, sampled only while there is no
        // destination, so the first steps of the walk out do not count as drift.
        float drift = 0.0f;
        ASSERT_TRUE(RunUntil(
            [&] {
                // A vanished shopper ends the wait as if it had succeeded, and the assertion on
                // the handle after the loop then reports it. Without this the lambda would use a
                // destroyed object.
                if (!alive) {
                    return true;
                }
                if (MoveOf(shopper).Destination() == Vector3(0.0f)) {
                    drift = std::max(drift, glm::distance(shopper.Position(), stood));
                }
                return In(shopper, goOutStore.get());
            },
            6.0f));
        ASSERT_TRUE(alive);
        EXPECT_LT(drift, 0.01f);
        // The walk out is asked for 4.5 s after the look; the switch lands a frame later.
        EXPECT_GE(Now() - lookedAt, 4.5 - 1e-4);
        // One frame of slack covers the delay running out between two frames, the other the switch
        // itself.
        EXPECT_LE(Now() - lookedAt, 4.5 + 2 * kFrame + 1e-4);
        EXPECT_EQ(AnimOf(shopper).CurrentState(), "Walk");
        const Vector3 exit = MoveOf(shopper).Destination();
        EXPECT_TRUE(exit == exitPositions[0] || exit == exitPositions[1]);

        // The condition is the removal itself, so the shopper has to disappear at the exit and not
        // somewhere on the way.
        const Arrival removed = WatchArrival(
            shopper, exit, [&] { return !alive; }, 20.0f);
        EXPECT_LE(removed.at, 0.2f);
        EXPECT_GT(removed.before, 0.2f);
        EXPECT_EQ(TheShelf().GetProductCount(), c.stocked ? 3 : 0);
    }
}

TEST_F(CustomerStatesTest, WithRoomAndStockTheCustomerWalksToARandomStockedShelf) {
    // A set of bools reaches size 2 only if both true and false were inserted, that is, if both
    // shelves were chosen at least once.
    std::set<bool> chosen;  // whether the customer went to the starting unit's shelf
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Open(seed);
        Construction& other =
            Build({-6.0f, 0.0f, 6.0f}, EulerDegrees(0.0f, 90.0f, 0.0f), kOneShelfUnitTemplate);
        Shelf& second = ShelfOf(other, 0);
        // An empty shelf is never chosen; of two stocked ones, either.
        Stock(second, 1, *productB, 2);
        // Seeds 1 to 3 leave the starting unit's shelf empty, so the other shelf is the only valid
        // answer. Seeds 4 to 8 stock both and give five draws to see each one chosen.
        if (seed > 3) {
            Stock(TheShelf(), 0, *productA, 2);
        }
        GameObject& shopper = *SpawnAt(spawnPositions[1]);
        ASSERT_TRUE(RunUntil([&] { return In(shopper, walkToGetProduct.get()); }, 10.0f));
        const Shelf* target = CustomerOf(shopper).Shelf();
        // Stops the test here on null, because the next line dereferences the shelf.
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(MoveOf(shopper).Destination(), CustomerPointOf(*target));
        EXPECT_EQ(AnimOf(shopper).CurrentState(), "Walk");
        if (seed <= 3) {
            EXPECT_EQ(target, &second);
        } else {
            chosen.insert(target == &TheShelf());
        }
    }
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(CustomerStatesTest, TakingStartsWithinHalfAMetreOfTheShelfWhileTheAgentStillWalksOn) {
    Open();
    Stock(TheShelf(), 0, *productA, 3);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    const Vector3 point = CustomerPointOf(TheShelf());
    const Arrival reached = WatchArrival(
        shopper, point, [&] { return CustomerOf(shopper).IsTakingProducts(); }, 15.0f);
    EXPECT_LE(reached.at, 0.5f);
    // The lower bound shows that taking begins on crossing the half metre and not on arrival; the
    // agent still has a path at that moment.
    EXPECT_GT(reached.at, 0.3f);
    EXPECT_GT(reached.before, 0.5f);
    EXPECT_TRUE(AgentOf(shopper).HasPath());
    Frame();
    EXPECT_TRUE(In(shopper, idle.get()));
    // Taking does not cancel the walk: the agent covers the remaining distance and ends within
    // 0.05 of the point.
    RunFor(0.5f);
    EXPECT_LT(glm::distance(shopper.Position(), point), 0.05f);
}

TEST_F(CustomerStatesTest, AtPlaceZeroTheProductsGoOnTheBeltAndTheCustomerWaitsFacingTheRegister) {
    Open();
    Stock(TheShelf(), 0, *productA, 2);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    const Arrival reached = WatchArrival(
        shopper, LinePosition(0), [&] { return !OnBelt().empty(); }, 30.0f);
    EXPECT_LE(reached.at, 0.2f);
    EXPECT_GT(reached.before, 0.2f);
    // Of the two products stocked the customer takes one, so one lies on the belt.
    EXPECT_EQ(OnBelt().size(), 1u);
    EXPECT_EQ(MoveOf(shopper).Destination(), Vector3(0.0f));
    EXPECT_EQ(AnimOf(shopper).CurrentState(), "Idle");
    Frame();
    EXPECT_TRUE(In(shopper, waitInLine.get()));

    // Turned away, it turns back to the register while it waits.
    shopper.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    RunFor(2.0f);
    // Turning stops within 5 degrees of the target direction; the small extra absorbs float
    // rounding.
    EXPECT_LE(AngleBetween(shopper.Forward(), lookAtPosition - shopper.Position()), 5.0f + 1e-3f);
    EXPECT_TRUE(In(shopper, waitInLine.get()));
    // Two more seconds of waiting must not put the products down a second time.
    EXPECT_EQ(OnBelt().size(), 1u);
}

TEST_F(CustomerStatesTest, PressingIOnTheWayToAShelfStopsTheCustomerAtTheShelfWithoutTaking) {
    Open();
    Stock(TheShelf(), 0, *productA, 3);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(shopper, walkToGetProduct.get()); }, 10.0f));
    Input& input = scene->Service<Input>();
    // The press is given to a single frame. A second frame follows with no new press, so that the
    // requested switch has landed before the state is read.
    input.BeginFrame();
    input.PressKey(Key::I);
    Frame();
    input.BeginFrame();
    Frame();
    EXPECT_TRUE(In(shopper, idle.get()));
    EXPECT_EQ(AnimOf(shopper).CurrentState(), "Idle");
    // Long enough to finish the walk. The state is already idle, so arriving must not start the
    // taking, and the stock stays at 3.
    RunFor(5.0f);
    EXPECT_LT(glm::distance(shopper.Position(), CustomerPointOf(TheShelf())), 0.05f);
    EXPECT_TRUE(In(shopper, idle.get()));
    EXPECT_FALSE(CustomerOf(shopper).IsTakingProducts());
    EXPECT_EQ(TheShelf().GetProductCount(), 3);
}

// The wait-for-stock state: each waiting customer's subscription is its own.
class WaitForStockTest : public CustomerStatesTest {
protected:
    std::size_t listening = 0;  // listeners of the store's product event besides the customers

    // Forces the state instead of walking into it: one frame lets the new customer start, the next
    // lets the switch land. The shop must be open already, and the listener baseline read before
    // the first call.
    GameObject& Waiting(const Vector3& from) {
        GameObject& shopper = *SpawnAt(from);
        Frame();
        MachineOf(shopper).SwitchState(CharacterStateType::Wait_Product);
        Frame();
        EXPECT_TRUE(In(shopper, waitProducts.get()));
        return shopper;
    }
};

TEST_F(WaitForStockTest, TwoWaitingCustomersBothWalkToTheShelfThatGotAProduct) {
    Open();
    listening = store->onProductAdded.Count();
    GameObject& one = Waiting(spawnPositions[0]);
    GameObject& two = Waiting(spawnPositions[1]);
    // One subscription for each waiting customer on top of the baseline.
    EXPECT_EQ(store->onProductAdded.Count(), listening + 2);
    // A single product is enough to send both customers, since each one reacts to the event by
    // itself.
    Stock(TheShelf(), 1, *productC, 1);
    Frame();
    for (GameObject* shopper : {&one, &two}) {
        EXPECT_TRUE(In(*shopper, walkToGetProduct.get()));
        EXPECT_EQ(CustomerOf(*shopper).Shelf(), &TheShelf());
        EXPECT_EQ(MoveOf(*shopper).Destination(), CustomerPointOf(TheShelf()));
    }
    // Leaving the state ends the subscription, so the count is back at the baseline.
    EXPECT_EQ(store->onProductAdded.Count(), listening);
}

TEST_F(WaitForStockTest, ACustomerThatLeftTheStateOrIsGoneIsSentNowhere) {
    Open();
    listening = store->onProductAdded.Count();
    GameObject& left = Waiting(spawnPositions[0]);
    GameObject& gone = Waiting(spawnPositions[1]);
    // Two ways out of the state, by a switch and by destruction; both have to drop the
    // subscription.
    MachineOf(left).SwitchState(CharacterStateType::Idle);
    scene->Destroy(gone);
    Frame();
    EXPECT_EQ(store->onProductAdded.Count(), listening);
    // Idle may keep an earlier destination, so the test compares with this value and does not
    // expect zero.
    const Vector3 walkingTo = MoveOf(left).Destination();
    Stock(TheShelf(), 0, *productA, 2);
    Frame();
    EXPECT_TRUE(In(left, idle.get()));
    EXPECT_EQ(CustomerOf(left).Shelf(), nullptr);
    EXPECT_EQ(MoveOf(left).Destination(), walkingTo);
}

// A meditate state listed first for Idle, so every switch to Idle meditates.
class MeditateTest : public CustomerStatesTest {
protected:
    // Rebuilds the list from the normal road on every call, so a second call replaces the first
    // meditate state. The list receives a plain pointer, so the caller must keep the returned
    // shared pointer while shoppers use the state.
    std::shared_ptr<CharacterMeditateState> Meditate(float delay) {
        auto state = MakeState<CharacterMeditateState>(CharacterStateType::Idle, delay);
        customerShape.states = Road();
        customerShape.states.insert(customerShape.states.begin(), state.get());
        return state;
    }
    GameObject& Meditating(const Vector3& from) {
        GameObject& shopper = *SpawnAt(from);
        Frame();
        MachineOf(shopper).SwitchState(CharacterStateType::Idle);
        Frame();
        return shopper;
    }
};

TEST_F(MeditateTest, ADelayOfZeroBecomesTheFirstMeditatorsStopClipLengthForEveryone) {
    Open();
    auto meditate = Meditate(0.0f);
    GameObject& first = Meditating(spawnPositions[0]);
    EXPECT_EQ(MachineOf(first).CurrentState(), meditate.get());
    EXPECT_EQ(AnimOf(first).CurrentState(), "start_meditate");
    // The state object is shared, so the length taken from the first shopper's clip is now stored
    // for later ones as well.
    EXPECT_FLOAT_EQ(meditate->ExitStateDelay(), 1.25f);

    // A customer whose stop clip is longer finds the delay already set.
    customerShape.stopMeditateLength = 2.0f;
    // Its own stop clip lasts 2.0, yet the delay stays at 1.25 because it is no longer zero; the
    // switch timed below takes 1.25 s.
    GameObject& second = Meditating(spawnPositions[1]);
    EXPECT_EQ(MachineOf(second).CurrentState(), meditate.get());
    EXPECT_FLOAT_EQ(meditate->ExitStateDelay(), 1.25f);

    MachineOf(second).SwitchState(CharacterStateType::Go_Out_Store);
    // The stop clip starts within the call, while the state itself changes only after the delay.
    EXPECT_EQ(AnimOf(second).CurrentState(), "stop_meditate");
    const double asked = Now();
    ASSERT_TRUE(RunUntil([&] { return In(second, goOutStore.get()); }, 3.0f));
    EXPECT_GE(Now() - asked, 1.25 - 1e-4);
    EXPECT_LE(Now() - asked, 1.25 + kFrame + 1e-4);
}

TEST_F(MeditateTest, AContentDelayStaysAndAMissingStopClipIsLoggedAfterTheFade) {
    Open();
    auto authored = Meditate(0.7f);
    Meditating(spawnPositions[0]);
    // A delay other than zero is kept, although this shopper has a stop clip whose length could
    // have replaced it.
    EXPECT_FLOAT_EQ(authored->ExitStateDelay(), 0.7f);

    auto unset = Meditate(0.0f);
    customerShape.stopMeditateClip = "Stop_Meditate";  // differs only in case
    GameObject& shopper = Meditating(spawnPositions[1]);
    EXPECT_EQ(MachineOf(shopper).CurrentState(), unset.get());
    EXPECT_EQ(AnimOf(shopper).CurrentState(), "start_meditate");
    // Clip names are matched with case, so no length is found and the delay stays zero. The start
    // clip plays all the same, and the miss is logged once.
    EXPECT_FLOAT_EQ(unset->ExitStateDelay(), 0.0f);
    EXPECT_EQ(Logged("Customer 'Customer' has no animation clip named 'stop_meditate'"), 1);
}

TEST_F(CustomerStatesTest, ChangeConfirmedWhileThePaySwitchWaitsEndsInTheWalkOut) {
    // Placed before the road's own states, this one is used for waiting in line. Its 0.5 s exit
    // delay opens the gap in which a second switch can be asked for.
    auto slowWait = MakeState<CharacterWaitInLineState>(CharacterStateType::Wait_In_Line, 0.5f);
    customerShape.states = Road();
    customerShape.states.insert(customerShape.states.begin(), slowWait.get());
    Open();
    Stock(TheShelf(), 0, *productA, 2);
    GameObject& shopper = *SpawnAt(spawnPositions[0]);
    ASSERT_TRUE(RunUntil([&] { return In(shopper, slowWait.get()); }, 30.0f));
    Handle<GameObject> alive(shopper);
    Serve();
    const double served = Now();
    EXPECT_EQ(AnimOf(shopper).CurrentState(), "Walk");
    // Idle lands first and fades to "Idle"; the walk out's state lands after it and fades back.
    ASSERT_TRUE(RunUntil([&] { return In(shopper, goOutStore.get()); }, 2.0f));
    // The delay of the waiting state holds back the change, although the walk animation was
    // already playing right after serving.
    EXPECT_GE(Now() - served, 0.5 - 1e-4);
    EXPECT_EQ(AnimOf(shopper).CurrentState(), "Walk");
    EXPECT_TRUE(RunUntil([&] { return !alive; }, 20.0f));
}

}  // namespace
}  // namespace aisle
