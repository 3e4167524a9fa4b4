#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/navigation/NavFixtures.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {
namespace {

using testing::AddBlock;
using testing::DoorwayRoom;
using testing::Flat;

// Where a path crosses x = 0, as z; nothing when it never does.
std::optional<float> CrossingAtZeroX(const NavMeshPath& path) {
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3& a = path.corners[i - 1];
        const Vector3& b = path.corners[i];
        if ((a.x < 0.0f) != (b.x < 0.0f)) {
            const float t = -a.x / (b.x - a.x);
            return a.z + (b.z - a.z) * t;
        }
    }
    return std::nullopt;
}

TEST(NavMesh, APathThroughAWallGoesThroughItsDoorway) {
    Scene scene;
    DoorwayRoom::Build(scene);
    NavMesh& mesh = scene.Service<NavMesh>();
    ASSERT_TRUE(mesh.Build());
    EXPECT_GT(mesh.TileCount(), 1);  // the floor spans several tiles: tiles meet seamlessly

    const NavMeshPath path = mesh.FindPath({-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f});
    ASSERT_EQ(path.status, NavMeshPath::Status::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 5.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().y, 0.0f, 0.03f);
    const std::optional<float> crossing = CrossingAtZeroX(path);
    ASSERT_TRUE(crossing.has_value());
    // Through the doorway, keeping the agent's radius off its sides.
    EXPECT_GE(*crossing, DoorwayRoom::kDoorMinZ + 0.25f);
    EXPECT_LE(*crossing, DoorwayRoom::kDoorMaxZ - 0.25f);
    EXPECT_GT(path.Length(), 18.0f);  // round by the door, not the 10 m straight through
}

TEST(NavMesh, GroundIsTheTopsOfStaticSolidCollidersOnItsLayers) {
    constexpr int kOtherLayer = 5;
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.05f, 0.0f}, {36.0f, 0.1f, 10.0f});
    struct Case {
        const char* name;
        float x;          // where it stands on the floor, z = 0
        bool blocks;      // no ground under its middle
        Vector3 probe{};  // where to look, from its middle
    };
    const Case cases[] = {
        {"static box", -12.0f, true},
        {"trigger box", -9.0f, false},
        {"body", -6.0f, false},
        {"box on another layer", -3.0f, false},
        {"sphere", 0.0f, true},
        {"capsule", 3.0f, true},
        // 3 m along z once turned: blocks along z, leaves the floor along x free.
        {"turned bar, along it", 6.0f, true, {0.0f, 0.0f, 1.2f}},
        {"turned bar, across it", 9.0f, false, {1.2f, 0.0f, 0.0f}},
        // Taller than a walker, and solid all through: no floor shut inside it.
        {"tall block", 13.0f, true},
        {"tilted tall block", -16.0f, true},
    };
    AddBlock(scene, "trigger box", {-9.0f, 0.5f, 0.0f}, Vector3(1.0f), true);
    AddBlock(scene, "static box", {-12.0f, 0.5f, 0.0f}, Vector3(1.0f));
    testing::AddCrate(scene, "body", {-6.0f, 0.5f, 0.0f}, Vector3(1.0f));
    AddBlock(scene, "box on another layer", {-3.0f, 0.5f, 0.0f}, Vector3(1.0f))
        .SetLayer(kOtherLayer);
    scene.CreateObject("sphere").SetPosition({0.0f, 0.5f, 0.0f});
    scene.FindByName("sphere")->AddComponent<Collider>(
        Collider::Settings{.shape = Collider::Shape::Sphere, .radius = 0.5f});
    scene.CreateObject("capsule").SetPosition({3.0f, 1.0f, 0.0f});
    scene.FindByName("capsule")->AddComponent<Collider>(
        Collider::Settings{.shape = Collider::Shape::Capsule, .radius = 0.4f, .height = 2.0f});
    for (const float x : {6.0f, 9.0f}) {
        GameObject& bar = AddBlock(scene, "bar", {x, 0.5f, 0.0f}, {3.0f, 1.0f, 0.4f});
        bar.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    }

    AddBlock(scene, "tall block", {13.0f, 1.25f, 0.0f}, {3.0f, 2.5f, 3.0f});
    AddBlock(scene, "tilted tall block", {-16.0f, 1.25f, 0.0f}, {3.0f, 2.5f, 3.0f})
        .SetRotation(EulerDegrees(0.0f, 0.0f, 15.0f));

    scene.SetService(
        std::make_shared<NavMesh>(scene, NavMesh::Settings{.layerMask = ~(1u << kOtherLayer)}));
    NavMesh& mesh = scene.Service<NavMesh>();
    ASSERT_TRUE(mesh.Build());
    for (const Case& c : cases) {
        const Vector3 at = Vector3{c.x, 0.0f, 0.0f} + c.probe;
        const std::optional<Vector3> ground = mesh.SamplePosition(at, 0.1f);
        EXPECT_EQ(!ground.has_value(), c.blocks) << c.name;
        if (ground) {
            EXPECT_NEAR(ground->y, 0.0f, 0.03f) << c.name;
        }
    }
    // Next to a blocking box the nearest ground is its side plus the agent's radius.
    const std::optional<Vector3> beside = mesh.SamplePosition({-12.0f, 0.0f, 0.0f}, 1.5f);
    ASSERT_TRUE(beside.has_value());
    EXPECT_GE(Flat(*beside, {-12.0f, 0.0f, 0.0f}), 0.5f + 0.3f - 0.11f);
    EXPECT_LE(Flat(*beside, {-12.0f, 0.0f, 0.0f}), 0.5f + 0.3f + 0.11f);
    // Far from any ground there is nothing to sample.
    EXPECT_FALSE(mesh.SamplePosition({0.0f, 0.0f, 40.0f}, 2.0f).has_value());
}

TEST(NavMesh, RebuildingWhereAUnitWasPlacedOrRemovedSendsPathsRoundIt) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.05f, 0.0f}, {20.0f, 0.1f, 20.0f});
    NavMesh& mesh = scene.Service<NavMesh>();
    ASSERT_TRUE(mesh.Build());
    const Vector3 from{-5.0f, 0.0f, 0.0f};
    const Vector3 to{5.0f, 0.0f, 0.0f};
    ASSERT_EQ(mesh.FindPath(from, to).corners.size(), 2u);

    GameObject& unit = AddBlock(scene, "unit", {0.0f, 0.9f, 0.0f}, {1.0f, 1.8f, 4.0f});
    const Bounds footprint{{0.0f, 0.9f, 0.0f}, {0.5f, 0.9f, 2.0f}};
    EXPECT_EQ(mesh.FindPath(from, to).corners.size(), 2u);  // not until rebuilt
    ASSERT_TRUE(mesh.RebuildArea(footprint));
    const NavMeshPath around = mesh.FindPath(from, to);
    ASSERT_EQ(around.status, NavMeshPath::Status::Complete);
    const std::optional<float> crossing = CrossingAtZeroX(around);
    ASSERT_TRUE(crossing.has_value());
    EXPECT_GE(std::abs(*crossing), 2.0f + 0.25f);
    EXPECT_GT(around.Length(), 10.5f);

    // Removed, and the whole mesh rebuilt (in place: the grid still fits).
    scene.Destroy(unit);
    scene.RunFrame(testing::kFrame);
    const Bounds area = mesh.Area();
    ASSERT_TRUE(mesh.Rebuild());
    EXPECT_EQ(mesh.FindPath(from, to).corners.size(), 2u);
    EXPECT_EQ(mesh.Area().Min(), area.Min());
}

// The mesh covers the lot only: a collider far off (4.7e37 m) would
// otherwise stretch its grid past what an int counts, and a rebuild there must not overflow.
TEST(NavMesh, AColliderOutsideTheLotIsLeftOutWithALogLine) {
    const Vector3 farAway[] = {{4.7e37f, 0.0f, 0.0f}, {0.0f, 0.0f, -4.7e37f}, {0.0f, 600.0f, 0.0f}};
    for (const Vector3& at : farAway) {
        SCOPED_TRACE(at.x + at.y + at.z);
        Scene scene;
        scene.SetService(std::make_shared<NavMesh>(
            scene, NavMesh::Settings{.lot = Bounds{{0.0f, 0.0f, 0.0f}, {15.0f, 10.0f, 15.0f}}}));
        AddBlock(scene, "floor", {0.0f, -0.05f, 0.0f}, {20.0f, 0.1f, 20.0f});
        AddBlock(scene, "stray crate", at, {1.0f, 1.0f, 1.0f});
        NavMesh& mesh = scene.Service<NavMesh>();
        ScopedLogCapture log;
        ASSERT_TRUE(mesh.Build());
        EXPECT_TRUE(log.Sink().Contains("leaves out 'stray crate', which lies outside the lot"));
        EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
        EXPECT_NEAR(mesh.Area().Min().x, -10.0f, 1e-3f);
        EXPECT_LE(mesh.Area().Max().x, 10.0f + 6.4f);
        EXPECT_EQ(mesh.FindPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}).status,
                  NavMeshPath::Status::Complete);
        // A rebuild where it stands reaches no tile.
        EXPECT_TRUE(mesh.RebuildArea(Bounds{at, {1.0f, 1.0f, 1.0f}}));
        EXPECT_TRUE(mesh.RebuildArea(Bounds{{0.0f, 0.0f, 0.0f}, {4.7e37f, 1.0f, 4.7e37f}}));
        EXPECT_EQ(mesh.FindPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}).status,
                  NavMeshPath::Status::Complete);
        // A rebuild that reaches the crate says so again, and says nothing else.
        EXPECT_EQ(log.Sink().Count(LogLevel::Warning),
                  log.Sink().Count("leaves out 'stray crate', which lies outside the lot"));
    }
}

TEST(NavMesh, WithNothingToStandOnItWarnsAndFindsNothing) {
    Scene scene;
    NavMesh& mesh = scene.Service<NavMesh>();
    ScopedLogCapture log;
    EXPECT_FALSE(mesh.Build());
    EXPECT_TRUE(log.Sink().Contains("nothing to stand on"));
    EXPECT_FALSE(mesh.IsBuilt());
    EXPECT_EQ(mesh.FindPath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}).status,
              NavMeshPath::Status::Invalid);
    EXPECT_FALSE(mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 10.0f).has_value());
    // Nor did it make a physics world to look in.
    EXPECT_EQ(scene.FindService<PhysicsWorld>(), nullptr);
}

}  // namespace
}  // namespace aisle
