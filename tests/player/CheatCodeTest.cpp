/*
 * Checks that the developer keys add money and bring test customers, and what happens when the
 * spawner has no test points or the scene has no store. Each key case opens the shop again, wires
 * the keys to a new component, plays a frame with the keys down and compares the store's balance
 * and the list of customers made with what was expected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/StoreFittings.h"
#include "customers/CustomerFixture.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "player/CheatCode.h"

namespace aisle {
namespace {

using testing::CustomerFixture;

// The developer keys in the customers' test shop, whose spawner has two test points.
class CheatCodeTest : public CustomerFixture {
protected:
    // Plays one frame with the keys gone down in it.
    void Press(const std::vector<Key>& keys) {
        Input& input = scene->Service<Input>();
        input.BeginFrame();
        for (Key key : keys) {
            input.PressKey(key);
        }
        // The scene runs before the keys are let go, so this frame sees them down.
        Frame();
        input.BeginFrame();
        for (Key key : keys) {
            input.ReleaseKey(key);
        }
    }
    bool AtATestPoint(const GameObject& customer) const {
        for (const Vector3& at : testSpawnPositions) {
            const Vector3 offset = customer.Position() - at;
            // Compares x and z and leaves height out, so a customer standing higher or lower than
            // the point still counts as being at it.
            if (glm::length(Vector2(offset.x, offset.z)) < 1e-4f) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CheatCodeTest, OneAddsMoneyAndCBringsATestCustomerAlsoInTheSameFrame) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::int64_t money;  // cents
        std::size_t customers;
    };
    const Case cases[] = {
        {"1", {Key::Alpha1}, 10000, 0},
        {"C", {Key::C}, 0, 1},
        {"1 and C", {Key::Alpha1, Key::C}, 10000, 1},
        {"other keys", {Key::Alpha2, Key::V}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        StoreFittings::WireDeveloperKeys(scene->CreateObject("Managers").AddComponent<CheatCode>());
        Frame();
        const std::int64_t before = store->Money();
        Press(c.keys);
        EXPECT_EQ(store->Money(), before + c.money);
        // The counts are per case, so they rely on Open() starting with an empty list: "other
        // keys" expects 0 right after a case that made one customer.
        ASSERT_EQ(made.size(), c.customers);
        for (const Made& m : made) {
            ASSERT_TRUE(m.customer);
            EXPECT_TRUE(AtATestPoint(*m.customer.Get()));
        }
        // Held down, nothing more happens.
        Frame();
        EXPECT_EQ(store->Money(), before + c.money);
        EXPECT_EQ(made.size(), c.customers);
    }
}

TEST_F(CheatCodeTest, ATestSpawnWithNoTestPointsLogsAndBringsNoOne) {
    Open();
    // A template is given, so the missing points are what stops the spawn.
    CustomerSpawner& bare = scene->CreateObject("Bare Spawner")
                                .AddComponent<CustomerSpawner>(CustomerSpawner::Settings{
                                    .spawnPoints = {}, .customerPrefabs = {kCustomerTemplate}});
    ScopedLogCapture log;
    EXPECT_EQ(bare.SpawnTestCustomer(), nullptr);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(log.Sink().Contains("no test spawn points"));
}

TEST_F(CheatCodeTest, WithoutAStoreTheKeysDoNothing) {
    Scene bare;
    StoreFittings::WireDeveloperKeys(bare.CreateObject("Managers").AddComponent<CheatCode>());
    ScopedLogCapture log;
    bare.Service<Input>().PressKey(Key::Alpha1);
    bare.Service<Input>().PressKey(Key::C);
    bare.RunFrame(kFrame);
    // Two keys went down, yet one warning is expected for the frame, not one for each key.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace aisle
