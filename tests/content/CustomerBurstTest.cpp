// Customers under load in the shipped store: a burst of test customers brought half a second
// apart, as pressing C a few times does, served by a stand-in cashier through the register's
// view. The queue keeps moving: nobody walks to a queue place for long, nobody stands inside
// another for long, the stuck rule sends nobody out, and every customer is served.
#include <gtest/gtest.h>

#include "content/PlayedStoreFixture.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "platform/core/Scene.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/Supermarket.h"
#include "support/Counts.h"
#include "support/CustomerWatch.h"
#include "support/StandInCashier.h"

namespace aisle {
namespace {

class CustomerBurstTest : public testing::PlayedStoreFixture {
protected:
    void Restock() {
        for (const Handle<Shelf>& shelf : Supermarket::Instance(*scene)->Shelves()) {
            for (const Handle<ShelfPlace>& place : shelf->ShelfPlaces()) {
                if (!place->HasProducts()) {
                    place->SetRandomProducts();
                }
            }
        }
    }

    // Frames with the cashier at work and the customers watched, until nobody is left in the
    // store or the time runs out.
    void Trade(testing::StandInCashier& cashier, testing::CustomerWatch& watch,
               const std::function<void(int)>& each, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (frame % 600 == 0) {
                Restock();
            }
            Frame([&] {
                each(frame);
                cashier.Act();
            });
            watch.Look();
            ASSERT_FALSE(HasFatalFailure());
            if (frame > 60 && watch.Present() == 0) {
                return;
            }
        }
    }
};

TEST_F(CustomerBurstTest, ABurstOfFortyIsServedWithoutAJam) {
    constexpr int kBurst = 40;
    Restock();
    testing::StandInCashier cashier(*scene, *input, {});
    testing::CustomerWatch watch(*scene);
    CustomerSpawner& spawner = *Supermarket::Instance(*scene)->CustomerSpawner();
    int spawned = 0;
    Trade(
        cashier, watch,
        [&](int frame) {
            if (frame % 30 == 0 && spawned < kBurst) {
                spawner.SpawnTestCustomer();
                ++spawned;
            }
        },
        1500.0);
    EXPECT_EQ(watch.Present(), 0u) << "customers still in the store";
    EXPECT_GT(cashier.Sales(), 0);
    EXPECT_LE(watch.LongestWalk(CharacterStateType::Walk_To_Cash), 30.0);
    EXPECT_LE(watch.LongestOverlap(), 2.0);
    EXPECT_EQ(testing::LogCount(log, "is sent out"), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    std::printf(
        "sales %d, longest walk %.1f s (to a queue place %.1f s), longest overlap %.1f s, "
        "thrown away %zu, time %.0f s\n",
        cashier.Sales(), watch.LongestWalk(), watch.LongestWalk(CharacterStateType::Walk_To_Cash),
        watch.LongestOverlap(), watch.ThrownAway(), scene->GetClock().Time());
}

// Pressing C ten times a second apart, as a player trying the store does: ten customers come,
// and every one is served at the register; none gives up waiting for a queue place or is sent
// out as stuck.
TEST_F(CustomerBurstTest, TenPressesOfCAreAllServed) {
    constexpr int kPresses = 10;
    Restock();
    testing::StandInCashier cashier(*scene, *input, {});
    testing::CustomerWatch watch(*scene);
    int pressed = 0;
    Trade(
        cashier, watch,
        [&](int frame) {
            if (frame % 60 == 0 && pressed < kPresses) {
                input->PressKey(Key::C);
                ++pressed;
            } else if (frame % 60 == 1) {
                input->ReleaseKey(Key::C);
            }
        },
        900.0);
    EXPECT_EQ(pressed, kPresses);
    EXPECT_EQ(watch.Present(), 0u) << "customers still in the store";
    EXPECT_EQ(cashier.Sales(), kPresses);
    EXPECT_EQ(testing::LogCount(log, "found no place in the queue"), 0);
    EXPECT_EQ(testing::LogCount(log, "is sent out"), 0);
    EXPECT_EQ(watch.ThrownAway(), 0u);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace aisle
