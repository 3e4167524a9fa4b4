/*
 * Checks customers entering the test shop through a spawner: the pace of the timed loop, what
 * restarting and stopping it does, and where and from which template a customer appears. Tests
 * open the shop first, because the helpers work on the current scene. Each customer built from
 * either template is logged in `made` with its clock time, and the timing tests read that log
 * through MadeSince. Timing is therefore judged across the whole scene, whichever spawner made the
 * customer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "customers/CustomerFixture.h"

namespace aisle {
namespace {

using testing::CustomerFixture;

// Customers coming into the test shop, timed or on request; a second template tells templates
// apart by name.
class CustomerSpawnerTest : public CustomerFixture {
protected:
    static constexpr const char* kOtherTemplate = "test customer in red";

    // The base setup runs first because it prepares `templates`. Open hands that same registry to
    // each new scene, so one registration lasts through repeated openings.
    void SetUp() override {
        CustomerFixture::SetUp();
        templates->Register(kOtherTemplate, [this](Scene& s) -> GameObject& {
            GameObject& customer = BuildCustomer(s);
            customer.SetName("Customer In Red");
            return customer;
        });
    }

    double Now() const { return scene->GetClock().Time(); }
    // Standing at the point, its feet on the mesh just above the floor.
    static bool At(const GameObject& customer, const Vector3& point) {
        // Height is checked apart from the floor plan: 2 cm of vertical slack for the mesh, but
        // only 0.1 mm sideways.
        const Vector3 offset = customer.Position() - point;
        return glm::length(Vector2(offset.x, offset.z)) < 1e-4f && std::abs(offset.y) < 0.02f;
    }

    // A spawner of the test's own, at a fixed pace, with one regular and one test point.
    CustomerSpawner& EveryFiveSeconds() {
        GameObject& regular = scene->CreateObject("Regular Point");
        regular.SetPose(spawnPositions[0], spawnRotation);
        GameObject& test = scene->CreateObject("Test Point");
        test.SetPose(testSpawnPositions[0], testSpawnRotation);
        return scene->CreateObject("Spawner").AddComponent<CustomerSpawner>(
            CustomerSpawner::Settings{.spawnPoints = {Handle<GameObject>(regular)},
                                      .customerPrefabs = {kCustomerTemplate},
                                      .testSpawnPoints = {Handle<GameObject>(test)},
                                      .minSpawnDelay = 5.0f,
                                      .maxSpawnDelay = 5.0f});
    }
    // When the customers made since `from` came, relative to it.
    std::vector<double> MadeSince(double from) const {
        std::vector<double> times;
        for (const Made& m : made) {
            // The start moment itself counts, and times keep creation order. With customers made
            // at 3, 8 and 13 s, asking from 5 s gives 3 and 8.
            if (m.at >= from) {
                times.push_back(m.at - from);
            }
        }
        return times;
    }
};

TEST_F(CustomerSpawnerTest, TimedCustomersComeFourToTenSecondsApart) {
    Open();
    spawner->Activate();
    EXPECT_TRUE(spawner->IsActive());
    // Read before another frame runs, so the first wait is measured from the activation itself.
    const double activated = Now();
    RunFor(150.0f);
    const std::vector<double> times = MadeSince(activated);
    ASSERT_GE(times.size(), 15u);
    EXPECT_GE(times[0], 4.0 - 1e-4);
    // Customers appear as frames run, so a wait that ends between two frames shows up to 1/60 s
    // late.
    EXPECT_LE(times[0], 10.0 + kFrame + 1e-4);
    // Both start outside the allowed range, so the first gap replaces them.
    double shortest = 100.0;
    double longest = 0.0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const double gap = times[i] - times[i - 1];
        EXPECT_GE(gap, 4.0 - kFrame - 1e-4);
        EXPECT_LE(gap, 10.0 + kFrame + 1e-4);
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
    }
    // The waits are drawn, not fixed.
    EXPECT_LT(shortest, 5.5);
    // A constant pace of seven seconds would pass every range check above and fail these two.
    EXPECT_GT(longest, 8.5);
    // Each came at one of the regular points and starts its road on its own.
    for (const Made& m : made) {
        // The handle is tested first because a customer may be gone after 150 s. The template sets
        // no current state, so a non-null one shows that the machine started by itself.
        if (m.customer) {
            EXPECT_NE(MachineOf(*m.customer.Get()).CurrentState(), nullptr);
        }
    }
}

TEST_F(CustomerSpawnerTest, ActivatingAgainRestartsTheOneLoopAndTestCustomersLeaveItAlone) {
    Open();
    CustomerSpawner& own = EveryFiveSeconds();
    own.Activate();
    const double first = Now();
    RunFor(2.0f);
    own.Activate();
    const double second = Now();
    RunFor(3.0f);
    GameObject* test = own.SpawnTestCustomer();
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(At(*test, testSpawnPositions[0]));
    RunFor(8.0f);
    // One loop, waiting from the second activation: customers at 5 and 10 s after it, and the
    // test customer at 5 s after the first.
    const std::vector<double> times = MadeSince(first);
    // Activations at 0 and 2 s and the test customer at 5 s give 5, 7 and 12 within the 13 s run.
    // A surviving first loop would add customers at 5 and 10 s, and a test customer that restarted
    // the wait would move 7 to 10.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 5.0, kFrame + 1e-4);
    EXPECT_NEAR(times[1] - (second - first), 5.0, kFrame + 1e-4);
    EXPECT_NEAR(times[2] - (second - first), 10.0, kFrame + 1e-4);

    own.Deactivate();
    EXPECT_FALSE(own.IsActive());
    // Long enough for two more five-second waits, so a loop still running would show.
    RunFor(12.0f);
    EXPECT_EQ(MadeSince(first).size(), 3u);
}

TEST_F(CustomerSpawnerTest, CustomersComeAtTheirPointsPosedAsThePointOfATemplateOfTheList) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        std::vector<std::string> templates;
        bool test;  // SpawnTestCustomer rather than Spawn
    };
    const Case cases[] = {
        {"regular", spawnPositions, {kCustomerTemplate, kOtherTemplate}, false},
        {"test", testSpawnPositions, {kCustomerTemplate, kOtherTemplate}, true},
        {"one point, one template", {spawnPositions[1]}, {kOtherTemplate}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene with the same seed for each case, so the draws repeat from run to run and no
        // case inherits another's objects.
        Open();
        std::vector<Handle<GameObject>> regular;
        std::vector<Handle<GameObject>> test;
        for (const Vector3& at : spawnPositions) {
            GameObject& point = scene->CreateObject("Point");
            point.SetPose(at, spawnRotation);
            regular.emplace_back(point);
        }
        for (const Vector3& at : testSpawnPositions) {
            GameObject& point = scene->CreateObject("Test Point");
            point.SetPose(at, testSpawnRotation);
            test.emplace_back(point);
        }
        // The spawner always gets both kinds of points, so drawing from the wrong list puts the
        // customer where no expected point matches.
        if (!c.test) {
            regular.clear();
            for (const Vector3& at : c.points) {
                GameObject& point = scene->CreateObject("Point");
                point.SetPose(at, spawnRotation);
                regular.emplace_back(point);
            }
        }
        CustomerSpawner& own =
            scene->CreateObject("Spawner").AddComponent<CustomerSpawner>(CustomerSpawner::Settings{
                .spawnPoints = regular, .customerPrefabs = c.templates, .testSpawnPoints = test});
        std::set<std::pair<std::size_t, std::string>> seen;
        // With four pairs drawn evenly, 24 draws miss a given pair about once in a thousand.
        for (int i = 0; i < 24; ++i) {
            GameObject* customer = c.test ? own.SpawnTestCustomer() : own.Spawn();
            ASSERT_NE(customer, nullptr);
            // No frame runs between spawning and this check, so the customer has not yet walked
            // off its point.
            const auto at = std::find_if(c.points.begin(), c.points.end(),
                                         [&](const Vector3& p) { return At(*customer, p); });
            ASSERT_NE(at, c.points.end());
            EXPECT_EQ(customer->Rotation(), c.test ? testSpawnRotation : spawnRotation);
            ASSERT_NE(customer->GetComponent<Customer>(), nullptr);
            seen.insert({static_cast<std::size_t>(at - c.points.begin()), customer->Name()});
            scene->Destroy(*customer);
        }
        // The set keeps distinct pairs of point and name, so its size equals the product only if
        // each template came at each point: 2 x 2 = 4, or 1 in the last case.
        EXPECT_EQ(seen.size(), c.points.size() * c.templates.size());
        EXPECT_FALSE(own.IsActive());
        Frame();
    }
}

}  // namespace
}  // namespace aisle
