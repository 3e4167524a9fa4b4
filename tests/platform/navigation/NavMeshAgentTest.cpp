#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavFixtures.h"
#include "platform/physics/Collider.h"

namespace aisle {
namespace {

using testing::AddBlock;
using testing::AddWalker;
using testing::DoorwayRoom;
using testing::Flat;
using testing::RunUntil;

// A floor with the doorway wall, its mesh built.
class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        DoorwayRoom::Build(scene);
        ASSERT_TRUE(mesh().Build());
    }

    NavMesh& mesh() { return scene.Service<NavMesh>(); }

    Scene scene;
};

TEST_F(NavMeshAgentTest, WalksThroughTheDoorwayAndStopsWithinItsStoppingDistance) {
    GameObject& walker = AddWalker(scene, "customer", {-5.0f, 0.0f, -5.0f},
                                   {.speed = 2.0f, .stoppingDistance = 0.4f});
    auto& agent = *walker.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent.IsOnNavMesh());
    const Vector3 destination{5.0f, 0.0f, -5.0f};
    ASSERT_TRUE(agent.SetDestination(destination));
    EXPECT_TRUE(agent.HasPath());

    std::optional<float> crossedAt;
    float fastest = 0.0f;
    int facingChecks = 0;
    Vector3 last = walker.Position();
    const int frames = RunUntil(
        scene, [&] { return !agent.HasPath(); }, 60 * 20,
        [&] {
            const Vector3 now = walker.Position();
            if ((last.x < 0.0f) != (now.x < 0.0f)) {
                crossedAt = now.z;
            }
            last = now;
            fastest = std::max(fastest, agent.CurrentSpeed());
            const Vector3 velocity = agent.Velocity();
            if (glm::length(Vector2(velocity.x, velocity.z)) > 1.0f) {
                // It faces the way it walks, upright.
                const Vector3 way = glm::normalize(Vector3(velocity.x, 0.0f, velocity.z));
                EXPECT_GT(glm::dot(walker.Forward(), way), 0.99f);
                EXPECT_NEAR(walker.Up().y, 1.0f, 1e-4f);
                ++facingChecks;
            }
        });
    ASSERT_GT(frames, 0) << "did not arrive; at " << walker.Position().x << ", "
                         << walker.Position().z;
    // About 19 m at 2 m/s.
    EXPECT_LT(frames, 60 * 13);
    EXPECT_GT(facingChecks, 100);
    EXPECT_LE(fastest, 2.0f + 1e-3f);
    ASSERT_TRUE(crossedAt.has_value());
    EXPECT_GT(*crossedAt, DoorwayRoom::kDoorMinZ);
    EXPECT_LT(*crossedAt, DoorwayRoom::kDoorMaxZ);

    // It brakes to rest at its stopping distance, not past the destination.
    RunUntil(
        scene, [] { return false; }, 60);
    const float left = Flat(walker.Position(), destination);
    EXPECT_LE(left, 0.4f + 0.05f);
    EXPECT_GE(left, 0.4f - 0.15f);
    EXPECT_LT(agent.CurrentSpeed(), 0.05f);
    EXPECT_NEAR(walker.Position().y, 0.0f, 0.03f);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, StoppedItHaltsWhereItIsAndClearedItWalksOn) {
    GameObject& walker = AddWalker(scene, "customer", {-5.0f, 0.0f, -5.0f});
    auto& agent = *walker.GetComponent<NavMeshAgent>();
    const Vector3 destination{-5.0f, 0.0f, 5.0f};
    agent.SetDestination(destination);
    RunUntil(
        scene, [] { return false; }, 40);
    ASSERT_GT(agent.CurrentSpeed(), 1.0f);

    agent.SetStopped(true);
    RunUntil(
        scene, [] { return false; }, 60);  // braking
    const Vector3 halted = walker.Position();
    RunUntil(
        scene, [] { return false; }, 60);
    EXPECT_LT(glm::distance(walker.Position(), halted), 1e-3f);
    EXPECT_LT(agent.CurrentSpeed(), 1e-3f);
    EXPECT_GT(Flat(halted, destination), 3.0f);
    EXPECT_TRUE(agent.HasPath());  // still going there, once let go
    EXPECT_GT(agent.RemainingDistance(), 3.0f);

    agent.SetStopped(false);
    ASSERT_GT(RunUntil(
                  scene, [&] { return !agent.HasPath(); }, 60 * 10),
              0);
    EXPECT_LT(Flat(walker.Position(), destination), 0.06f);
}

TEST_F(NavMeshAgentTest, TheSameDestinationEveryFramePlansOnceAndStillArrives) {
    GameObject& walker = AddWalker(scene, "customer", {-5.0f, 0.0f, -5.0f});
    auto& agent = *walker.GetComponent<NavMeshAgent>();
    const Vector3 destination{-2.0f, 0.0f, 4.0f};
    const int frames = RunUntil(
        scene, [&] { return !agent.HasPath() && agent.TargetRequests() > 0; }, 60 * 10,
        [&] { agent.SetDestination(destination); });
    ASSERT_GT(frames, 0);
    EXPECT_EQ(agent.TargetRequests(), 1);
    EXPECT_LT(Flat(walker.Position(), destination), 0.06f);

    // Once there, the same destination still asks for nothing; a new one does.
    agent.SetDestination(destination);
    EXPECT_EQ(agent.TargetRequests(), 1);
    agent.SetDestination({-2.0f, 0.0f, 0.0f});
    EXPECT_EQ(agent.TargetRequests(), 2);
}

TEST_F(NavMeshAgentTest, AUnitPlacedAcrossItsWayIsWalkedRoundAfterTheRebuild) {
    GameObject& walker = AddWalker(scene, "customer", {-8.0f, 0.0f, -5.0f});
    // A customer's own collider is no ground and no obstacle of the mesh.
    walker.AddComponent<Collider>(Collider::Settings{.shape = Collider::Shape::Capsule,
                                                     .center = {0.0f, 0.9f, 0.0f},
                                                     .radius = 0.3f,
                                                     .height = 1.8f});
    auto& agent = *walker.GetComponent<NavMeshAgent>();
    const Vector3 destination{-2.0f, 0.0f, -5.0f};
    agent.SetDestination(destination);
    RunUntil(
        scene, [] { return false; }, 20);

    AddBlock(scene, "unit", {-4.5f, 0.9f, -5.0f}, {0.6f, 1.8f, 4.0f});
    ASSERT_TRUE(mesh().RebuildArea({{-4.5f, 0.9f, -5.0f}, {0.3f, 0.9f, 2.0f}}));
    EXPECT_TRUE(mesh().SamplePosition(walker.Position(), 0.1f).has_value());

    bool intoTheUnit = false;
    const int frames = RunUntil(
        scene, [&] { return !agent.HasPath(); }, 60 * 15,
        [&] {
            const Vector3 at = walker.Position();
            intoTheUnit |= std::abs(at.x + 4.5f) < 0.3f + 0.2f && std::abs(at.z + 5.0f) < 2.0f;
        });
    ASSERT_GT(frames, 0);
    EXPECT_FALSE(intoTheUnit);
    EXPECT_LT(Flat(walker.Position(), destination), 0.06f);
}

TEST_F(NavMeshAgentTest, ADestinationWithNoGroundNearIsWalkedToOnceARebuildMakesSome) {
    GameObject& crate = AddBlock(scene, "crate stack", {-5.0f, 1.3f, 6.0f}, {4.0f, 2.6f, 4.0f});
    ASSERT_TRUE(mesh().Rebuild());
    GameObject& walker = AddWalker(scene, "customer", {-5.0f, 0.0f, -5.0f});
    auto& agent = *walker.GetComponent<NavMeshAgent>();
    const Vector3 destination{-5.0f, 0.0f, 6.0f};
    EXPECT_FALSE(agent.SetDestination(destination));
    EXPECT_FALSE(agent.HasPath());

    scene.Destroy(crate);
    scene.RunFrame(testing::kFrame);
    ASSERT_TRUE(mesh().RebuildArea({{-5.0f, 1.3f, 6.0f}, {2.0f, 1.3f, 2.0f}}));
    EXPECT_TRUE(agent.HasPath());
    ASSERT_GT(RunUntil(
                  scene, [&] { return !agent.HasPath(); }, 60 * 10),
              0);
    EXPECT_LT(Flat(walker.Position(), destination), 0.06f);
}

TEST_F(NavMeshAgentTest, AgentsDestroyedOnTheWayLeaveTheCrowd) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 3; ++i) {
        GameObject& walker =
            AddWalker(scene, "customer", {-6.0f, 0.0f, -6.0f + 2.0f * static_cast<float>(i)});
        agents.push_back(walker.GetComponent<NavMeshAgent>());
        agents.back()->SetDestination({-2.0f, 0.0f, -6.0f + 2.0f * static_cast<float>(i)});
    }
    const NavCrowd& crowd = mesh().Crowd();
    EXPECT_EQ(crowd.AgentCount(), 3);
    RunUntil(
        scene, [] { return false; }, 20);
    scene.Destroy(agents[0]->Owner());
    scene.Destroy(*agents[1]);
    RunUntil(
        scene, [] { return false; }, 1);
    EXPECT_EQ(crowd.AgentCount(), 1);
    EXPECT_EQ(crowd.MemberCount(), 1u);

    // The one left walks on, and a rebuilt mesh puts back only it.
    NavMeshAgent& last = *agents[2];
    ASSERT_TRUE(mesh().Build());
    EXPECT_EQ(crowd.AgentCount(), 1);
    ASSERT_GT(RunUntil(
                  scene, [&] { return !last.HasPath(); }, 60 * 10),
              0);
    EXPECT_LT(Flat(last.Owner().Position(), {-2.0f, 0.0f, -2.0f}), 0.06f);

    // Deactivated, it leaves too; active again, it is back where it stood.
    last.Owner().SetActive(false);
    EXPECT_EQ(crowd.AgentCount(), 0);
    last.Owner().SetActive(true);
    EXPECT_EQ(crowd.AgentCount(), 1);
}

// Two sent to one point (two customers leaving by one exit) both get there, side by side rather
// than inside each other: the one there first makes way for the one arriving. Pushing each other
// round it, neither would ever come close enough to count as arrived.
TEST_F(NavMeshAgentTest, TwoAgentsSentToOneSpotBothReachItSideBySide) {
    GameObject& first = AddWalker(scene, "first", {-6.0f, 0.0f, -6.0f}, {.stoppingDistance = 0.1f});
    GameObject& second =
        AddWalker(scene, "second", {-6.0f, 0.0f, 6.0f}, {.stoppingDistance = 0.1f});
    const Vector3 spot{-3.0f, 0.0f, 0.0f};
    first.GetComponent<NavMeshAgent>()->SetDestination(spot);
    second.GetComponent<NavMeshAgent>()->SetDestination(spot);
    RunUntil(
        scene, [] { return false; }, 60 * 8);
    EXPECT_LE(Flat(first.Position(), spot), 0.4f);
    EXPECT_LE(Flat(second.Position(), spot), 0.4f);
    EXPECT_GE(Flat(first.Position(), second.Position()), 0.5f);
    EXPECT_FALSE(first.GetComponent<NavMeshAgent>()->HasPath());
    EXPECT_FALSE(second.GetComponent<NavMeshAgent>()->HasPath());
}

// A queue: each walker sent to its own place 0.8 m behind the one before, where that one already
// stands, gets there.
TEST_F(NavMeshAgentTest, WalkersSentToPlacesBesideOthersStandingStillReachThem) {
    std::vector<NavMeshAgent*> line;
    for (int i = 0; i < 4; ++i) {
        const Vector3 place{-3.0f - 0.8f * static_cast<float>(i), 0.0f, -4.0f};
        GameObject& walker = AddWalker(scene, "customer", {-5.0f, 0.0f, 5.0f + i});
        line.push_back(walker.GetComponent<NavMeshAgent>());
        ASSERT_TRUE(line.back()->SetDestination(place));
        EXPECT_GT(RunUntil(
                      scene, [&] { return Flat(walker.Position(), place) <= 0.1f; }, 60 * 20),
                  0)
            << i;
    }
}

// A customer standing at its queue place while another walks through it, a little off its middle:
// the one standing keeps its place, and the walker slides round it and gets where it was going.
TEST_F(NavMeshAgentTest, OneStandingStoppedIsNotShovedOffItsPlaceByAWalker) {
    const Vector3 place{-5.0f, 0.0f, 0.0f};
    GameObject& standing = AddWalker(scene, "queued", place);
    standing.GetComponent<NavMeshAgent>()->SetStopped(true);
    GameObject& walker = AddWalker(scene, "passing", {-4.9f, 0.0f, -4.0f});
    const Vector3 destination{-4.9f, 0.0f, 4.0f};
    ASSERT_TRUE(walker.GetComponent<NavMeshAgent>()->SetDestination(destination));
    float furthest = 0.0f;
    EXPECT_GT(RunUntil(
                  scene,
                  [&] {
                      furthest = std::max(furthest, Flat(standing.Position(), place));
                      return !walker.GetComponent<NavMeshAgent>()->HasPath();
                  },
                  60 * 20),
              0);
    EXPECT_LT(furthest, 0.02f);
    EXPECT_LE(Flat(walker.Position(), destination), 0.2f);
}

// Two walking at each other through the doorway (two customers in an aisle, one with a shelf
// on its side and somebody standing on the other): pushing each other head on, neither gives way
// and both stay there for good. Both get through.
TEST_F(NavMeshAgentTest, TwoWalkingAtEachOtherThroughANarrowWayBothGetPast) {
    constexpr float kDoor = (DoorwayRoom::kDoorMinZ + DoorwayRoom::kDoorMaxZ) / 2.0f;
    GameObject& east = AddWalker(scene, "east", {-4.0f, 0.0f, kDoor});
    GameObject& west = AddWalker(scene, "west", {4.0f, 0.0f, kDoor});
    const Vector3 eastEnd{4.0f, 0.0f, kDoor};
    const Vector3 westEnd{-4.0f, 0.0f, kDoor};
    ASSERT_TRUE(east.GetComponent<NavMeshAgent>()->SetDestination(eastEnd));
    ASSERT_TRUE(west.GetComponent<NavMeshAgent>()->SetDestination(westEnd));
    EXPECT_GT(RunUntil(
                  scene,
                  [&] {
                      return !east.GetComponent<NavMeshAgent>()->HasPath() &&
                             !west.GetComponent<NavMeshAgent>()->HasPath();
                  },
                  60 * 20),
              0);
    EXPECT_LE(Flat(east.Position(), eastEnd), 0.2f);
    EXPECT_LE(Flat(west.Position(), westEnd), 0.2f);
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshIsPutOnItWithOneWarning) {
    ScopedLogCapture log;
    GameObject& walker = AddWalker(scene, "customer", {-5.0f, 1.2f, -5.0f});
    EXPECT_TRUE(walker.GetComponent<NavMeshAgent>()->IsOnNavMesh());
    EXPECT_NEAR(walker.Position().y, 0.0f, 0.03f);
    EXPECT_NEAR(walker.Position().x, -5.0f, 1e-3f);
    // Inside the wall it goes to the nearest floor beside it.
    GameObject& inWall = AddWalker(scene, "stuck", {0.0f, 0.0f, -5.0f});
    EXPECT_GE(std::abs(inWall.Position().x), 0.1f + 0.3f - 0.11f);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Sink().Contains("\"customer\" was not on the navigation mesh"));

    // Once: the rebuilt mesh and a warp (which asks for the nearest point) say nothing more.
    ASSERT_TRUE(mesh().Build());
    EXPECT_TRUE(walker.GetComponent<NavMeshAgent>()->Warp({3.0f, 0.5f, 3.0f}));
    EXPECT_NEAR(walker.Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(walker.Position().y, 0.0f, 0.03f);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
}

TEST(NavMeshAgent, AnAgentMadeBeforeTheMeshWalksOnceItIsBuilt) {
    Scene scene;
    DoorwayRoom::Build(scene);
    GameObject& walker = AddWalker(scene, "customer", {-5.0f, 0.0f, -5.0f});
    auto& agent = *walker.GetComponent<NavMeshAgent>();
    const Vector3 destination{-5.0f, 0.0f, -2.0f};
    EXPECT_TRUE(agent.SetDestination(destination));
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.PathPending());
    RunUntil(
        scene, [] { return false; }, 10);
    EXPECT_EQ(walker.Position(), Vector3(-5.0f, 0.0f, -5.0f));

    ASSERT_TRUE(scene.Service<NavMesh>().Build());
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_GT(RunUntil(
                  scene, [&] { return !agent.HasPath(); }, 60 * 5),
              0);
    EXPECT_LT(Flat(walker.Position(), destination), 0.06f);
}

}  // namespace
}  // namespace aisle
