/*
 * Checks the physics world from outside: what rays and overlap boxes find, how bodies fall, rest
 * and collide, and which contacts components hear of. A test builds its own scene from blocks and
 * crates, runs frames of the fixed step, and compares positions, query results and the events
 * gathered in a ContactLog. Switching an object off or turning it into a trigger must show in the
 * next query, without a frame, whereas a moved object or a new layer is looked up after a frame or
 * an explicit sync. The last part moves colliders from inside a frame's update, as game code does,
 * and expects queries right after that frame to see them in their new place.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace aisle {
namespace {

using testing::AddBlock;
using testing::AddCrate;
using testing::ContactLog;
using testing::RunSeconds;

// For results that come straight from geometry and for things that must not move at all. Bodies
// that have settled by simulation get a wider tolerance, mostly 0.02.
constexpr float kNear = 1e-4f;
// The identity rotation: the 1 is the w part, which comes first.
const Quaternion kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// The tolerance holds for each axis on its own and not for the distance, and a failure shows which
// axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PhysicsWorld, RayHitsTheNearestColliderAndNamesItsOwnObject) {
    Scene scene;
    AddBlock(scene, "far", {0.0f, 0.0f, 10.0f}, Vector3(1.0f));
    AddBlock(scene, "near", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    PhysicsWorld& world = scene.Service<PhysicsWorld>();

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 2.0f}, 100.0f,
                              PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object.Get(), scene.FindByName("near"));
    // The near block is 2 m deep around z = 5, so its face is at 4. The direction passed in has
    // length 2, yet the distance comes out in metres and not as 2 multiples of it.
    EXPECT_NEAR(hit.distance, 4.0f, kNear);
    ExpectNear(hit.point, {0.0f, 0.5f, 4.0f}, kNear);
    ExpectNear(hit.normal, {0.0f, 0.0f, -1.0f}, kNear);

    // Too short a ray, and a ray that starts inside the near block, do not hit it.
    EXPECT_FALSE(
        world.Raycast({0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 3.9f, PhysicsWorld::kAllLayers, hit));
    ASSERT_TRUE(world.Raycast({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, 100.0f,
                              PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object.Get(), scene.FindByName("far"));
}

TEST(PhysicsWorld, RayOnABodysChildColliderNamesTheChildAndTheBody) {
    Scene scene;
    GameObject& cart = scene.CreateObject("cart");
    cart.SetPosition({0.0f, 0.0f, 5.0f});
    cart.AddComponent<Rigidbody>(Rigidbody::Settings{.isKinematic = true});
    GameObject& handle = scene.CreateObject("handle", &cart);
    handle.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Turning a ball changes nothing about its shape, but the normal would come out turned if it
    // were reported in the child's axes instead of the world's.
    handle.SetLocalRotation(EulerDegrees(0.0f, 30.0f, 0.0f));
    handle.AddComponent<Collider>(
        Collider::Settings{.shape = Collider::Shape::Sphere, .radius = 0.25f});
    PhysicsWorld& world = scene.Service<PhysicsWorld>();

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f,
                              PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object.Get(), &handle);
    EXPECT_EQ(hit.rigidbody.Get(), cart.GetComponent<Rigidbody>());
    EXPECT_EQ(handle.GetComponent<Collider>()->AttachedRigidbody(), cart.GetComponent<Rigidbody>());
    // The ball's middle is at (1, 0, 5) in the world, the cart's position plus the local offset,
    // and its surface lies 0.25 m nearer.
    EXPECT_NEAR(hit.distance, 4.75f, kNear);
    ExpectNear(hit.normal, {0.0f, 0.0f, -1.0f}, kNear);
}

TEST(PhysicsWorld, RaysFollowRotatedAndScaledColliders) {
    Scene scene;
    GameObject& shelf = scene.CreateObject("shelf");
    shelf.SetPosition({0.0f, 0.0f, 5.0f});
    shelf.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    // The scale acts along the shelf's own axes and on the collider's middle as well as its size:
    // the 0.5 offset becomes 1 m and the length becomes 2 m.
    shelf.SetLocalScale({2.0f, 1.0f, 1.0f});
    // 1 x 1 x 1 before scale, its middle 0.5 along the shelf's own x, which now points along -z.
    shelf.AddComponent<Collider>(Collider::Settings{.center = {0.5f, 0.0f, 0.0f}});
    PhysicsWorld& world = scene.Service<PhysicsWorld>();

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f,
                              PhysicsWorld::kAllLayers, hit));
    // Its middle is 1 m towards -z from the object; it spans 2 m along z, from 3 to 5.
    EXPECT_NEAR(hit.distance, 3.0f, kNear);
}

TEST(PhysicsWorld, LayerMaskLeavesOutOtherLayers) {
    Scene scene;
    AddBlock(scene, "glass", {0.0f, 0.0f, 2.0f}, Vector3(1.0f)).SetLayer(9);
    AddBlock(scene, "wall", {0.0f, 0.0f, 6.0f}, Vector3(1.0f));
    PhysicsWorld& world = scene.Service<PhysicsWorld>();

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({}, {0.0f, 0.0f, 1.0f}, 100.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object->Name(), "glass");
    // Clearing bit 9 takes the glass out, so the ray goes on to the wall behind it. The mask after
    // this holds layer 5 alone, where nothing stands yet.
    ASSERT_TRUE(world.Raycast({}, {0.0f, 0.0f, 1.0f}, 100.0f, ~(1u << 9), hit));
    EXPECT_EQ(hit.object->Name(), "wall");
    EXPECT_FALSE(world.Raycast({}, {0.0f, 0.0f, 1.0f}, 100.0f, 1u << 5, hit));

    // A layer change is seen once the world syncs.
    scene.FindByName("wall")->SetLayer(5);
    // Brings the new layer into the world without running a frame.
    world.SyncTransforms();
    ASSERT_TRUE(world.Raycast({}, {0.0f, 0.0f, 1.0f}, 100.0f, 1u << 5, hit));
    EXPECT_EQ(hit.object->Name(), "wall");
}

TEST(PhysicsWorld, QueriesHitTriggersUnlessSwitchedOff) {
    Scene scene;
    AddBlock(scene, "zone", {0.0f, 0.0f, 2.0f}, Vector3(1.0f), true);
    AddBlock(scene, "wall", {0.0f, 0.0f, 6.0f}, Vector3(1.0f));
    PhysicsWorld& world = scene.Service<PhysicsWorld>();
    const Ray ray{{}, {0.0f, 0.0f, 1.0f}};

    RaycastHit hit;
    EXPECT_TRUE(world.QueriesHitTriggers());
    ASSERT_TRUE(world.Raycast(ray.origin, ray.direction, 100.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object->Name(), "zone");
    EXPECT_EQ(world.OverlapBox({0.0f, 0.0f, 2.0f}, Vector3(0.1f), kNoTurn, PhysicsWorld::kAllLayers)
                  .size(),
              1u);

    // Sets the default for the world's queries, rays and overlap boxes alike: the zone disappears
    // from both although it still exists.
    world.SetQueriesHitTriggers(false);
    ASSERT_TRUE(world.Raycast(ray.origin, ray.direction, 100.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object->Name(), "wall");
    EXPECT_TRUE(
        world.OverlapBox({0.0f, 0.0f, 2.0f}, Vector3(0.1f), kNoTurn, PhysicsWorld::kAllLayers)
            .empty());
    // One query may still ask for them.
    ASSERT_TRUE(world.Raycast(ray, 100.0f, QueryFilter{.triggers = TriggerQuery::Collide}, hit));
    // The world's switch is still off here, so the filter given with the query takes precedence
    // over it.
    EXPECT_EQ(hit.object->Name(), "zone");
}

// Extents are halves, so 0.5 means a 1 m box. The name serves both as the failure message and,
// with other characters replaced, as the test's name, so names must still differ after that
// replacement.
struct OverlapCase {
    const char* name;
    Vector3 center;
    Vector3 halfExtents;
    Vector3 eulerDegrees;
    bool overlaps;
};

class OverlapBoxTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapBoxTest, IsExact) {
    const OverlapCase& c = GetParam();
    Scene scene;
    // A 1 m block from -0.5 to 0.5; a ball of radius 0.5 at z = 5; a capsule (0.25 radius, 2 m)
    // standing at x = 5.
    AddBlock(scene, "block", {0.0f, 0.0f, 0.0f}, Vector3(1.0f));
    GameObject& ball = scene.CreateObject("ball");
    ball.SetPosition({0.0f, 0.0f, 5.0f});
    ball.AddComponent<Collider>(
        Collider::Settings{.shape = Collider::Shape::Sphere, .radius = 0.5f});
    GameObject& post = scene.CreateObject("post");
    post.SetPosition({5.0f, 0.0f, 0.0f});
    post.AddComponent<Collider>(
        Collider::Settings{.shape = Collider::Shape::Capsule, .radius = 0.25f, .height = 2.0f});

    const auto found = scene.Service<PhysicsWorld>().OverlapBox(
        c.center, c.halfExtents, EulerDegrees(c.eulerDegrees), PhysicsWorld::kAllLayers);
    EXPECT_EQ(!found.empty(), c.overlaps) << c.name;
    // The three shapes stand far enough apart for a box to meet one at most. Even the largest,
    // reaching 3 m from the origin, stays clear of the ball, which begins at z = 4.5, and of the
    // post, which begins at x = 4.75.
    EXPECT_LE(found.size(), 1u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, OverlapBoxTest,
    ::testing::Values(
        OverlapCase{"face to face", {1.0f, 0.0f, 0.0f}, Vector3(0.5f), {}, true},
        OverlapCase{"1 cm apart", {1.01f, 0.0f, 0.0f}, Vector3(0.5f), {}, false},
        OverlapCase{"1 mm apart", {1.001f, 0.0f, 0.0f}, Vector3(0.5f), {}, false},
        OverlapCase{"1 mm in", {0.999f, 0.0f, 0.0f}, Vector3(0.5f), {}, true},
        OverlapCase{"resting on top", {0.0f, 0.75f, 0.0f}, {0.3f, 0.25f, 0.3f}, {}, true},
        OverlapCase{"1 cm above", {0.0f, 0.76f, 0.0f}, {0.3f, 0.25f, 0.3f}, {}, false},
        OverlapCase{"inside", {0.1f, 0.1f, 0.1f}, Vector3(0.1f), {}, true},
        OverlapCase{"around", {}, Vector3(3.0f), {}, true},
        // Turned 45 degrees, a 1 m box reaches 0.7071 m from its middle.
        OverlapCase{"corner 1 cm short", {1.2171f, 0.0f, 0.0f}, Vector3(0.5f), {0, 45, 0}, false},
        OverlapCase{"corner 1 cm in", {1.1971f, 0.0f, 0.0f}, Vector3(0.5f), {0, 45, 0}, true},
        // Diagonally past the block's edge, where an axis-aligned bound would overlap.
        OverlapCase{"past the edge", {1.1f, 0.0f, 1.1f}, Vector3(0.5f), {0, 45, 0}, false},
        OverlapCase{"ball touched", {0.0f, 0.0f, 5.75f}, Vector3(0.25f), {}, true},
        OverlapCase{"ball 1 cm off", {0.0f, 0.0f, 5.76f}, Vector3(0.25f), {}, false},
        // Diagonally off the ball: the bounds of the two overlap, the box's corner stays clear.
        OverlapCase{"ball corner clear", {0.6f, 0.0f, 5.6f}, Vector3(0.2f), {}, false},
        OverlapCase{"post side", {5.5f, 0.0f, 0.0f}, Vector3(0.25f), {}, true},
        OverlapCase{"post side 1 cm off", {5.51f, 0.0f, 0.0f}, Vector3(0.25f), {}, false},
        OverlapCase{"post top", {5.0f, 1.25f, 0.0f}, Vector3(0.25f), {}, true},
        OverlapCase{"post top 1 cm off", {5.0f, 1.26f, 0.0f}, Vector3(0.25f), {}, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name) {
            // Test names may hold only letters, digits and underscores. The cast matters because
            // isalnum is undefined for negative values, which a plain char can have.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(PhysicsWorld, ADynamicBoxFallsOntoTheFloorAndComesToRest) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 3.0f, 0.0f}, Vector3(0.5f));
    Rigidbody& body = *crate.GetComponent<Rigidbody>();

    RunSeconds(scene, 0.5f);
    // Free fall covers about 1.2 m in half a second, from 3 down to roughly 1.8, at nearly 5 m/s.
    EXPECT_LT(crate.Position().y, 2.0f);
    EXPECT_LT(body.Velocity().y, -1.0f);

    RunSeconds(scene, 3.0f);
    EXPECT_NEAR(crate.Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(glm::dot(crate.Up(), kVectorUp), 1.0f, 1e-3f);
    // Being slow is not enough: the body must have gone to sleep, or the waking checked next would
    // mean nothing.
    EXPECT_TRUE(body.IsSleeping());

    // Setting a velocity wakes it.
    body.SetVelocity({0.0f, 2.0f, 0.0f});
    EXPECT_FALSE(body.IsSleeping());
    scene.RunFrame(Clock::kFixedDeltaTime);
    // Resting may leave the crate anywhere up to 0.27, so a height above that can come only from
    // the new velocity.
    EXPECT_GT(crate.Position().y, 0.27f);
}

// More boxes down at once than the world keeps contacts pooled for: the last lands and rests
// where it fell, as the first does.
TEST(PhysicsWorld, BoxesBeyondTheContactPoolsLandAsTheFirstDo) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    constexpr int kSide = 18;  // 324 boxes, each touching the floor
    std::vector<std::pair<GameObject*, Vector3>> crates;
    for (int i = 0; i < kSide * kSide; ++i) {
        // A grid with 1 m spacing from -9 to 8 on both axes. The boxes are 0.5 m wide, so
        // neighbours stay apart and each one meets the floor alone. The divisions are done on
        // integers before the cast, which is what gives whole rows.
        const Vector3 at{static_cast<float>(i % kSide - kSide / 2), 1.0f,
                         static_cast<float>(i / kSide - kSide / 2)};
        // The starting place is kept with the crate, since its x and z must be unchanged after the
        // landing.
        crates.emplace_back(&AddCrate(scene, "crate", at, Vector3(0.5f)), at);
    }
    RunSeconds(scene, 2.0f);
    for (const auto& [crate, at] : crates) {
        ExpectNear(crate->Position(), {at.x, 0.25f, at.z}, 0.02f);
    }
}

TEST(PhysicsWorld, ForcesAndGravitySwitches) {
    Scene scene;
    GameObject& puck = AddCrate(scene, "puck", {}, Vector3(0.2f), 2.0f);
    Rigidbody& body = *puck.GetComponent<Rigidbody>();
    // Switched off first, so that the velocities and the path below come from the two pushes
    // alone.
    body.SetUseGravity(false);

    body.AddForce({4.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, 2.0f, kNear);  // 4 N s on 2 kg
    // A velocity change ignores mass: 1 m/s is added even though the puck weighs 2 kg. Both pushes
    // show in the velocity before any step has run.
    body.AddForce({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.Velocity().z, 1.0f, kNear);
    RunSeconds(scene, 1.0f);
    // One second at (2, 0, 1) m/s. The tight tolerance also leaves no room for noticeable damping.
    ExpectNear(puck.Position(), {2.0f, 0.0f, 1.0f}, 0.01f);

    body.SetUseGravity(true);
    const float before = body.Velocity().y;
    scene.RunFrame(Clock::kFixedDeltaTime);
    // Compares the change over a single step, so whatever vertical speed was there before does not
    // matter.
    EXPECT_NEAR(body.Velocity().y - before, -9.81f * Clock::kFixedDeltaTime, 1e-3f);
}

TEST(PhysicsWorld, CollisionEnterFiresOnceAtFirstContactAndAgainAfterParting) {
    Scene scene;
    GameObject& floor = AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 1.0f, 0.0f}, Vector3(0.5f));
    auto& crateLog = crate.AddComponent<ContactLog>();

    RunSeconds(scene, 3.0f);
    // The crate lies on the floor for most of the three seconds, but a lasting contact is reported
    // at its start and not again.
    ASSERT_EQ(crateLog.collisions.size(), 1u);
    ASSERT_EQ(floorLog.collisions.size(), 1u);
    // Refers into the log's vector. The second landing appends to that vector and may move its
    // elements, so this must not be read after that.
    const Collision& hit = crateLog.collisions.front();
    EXPECT_EQ(hit.other.Get(), &floor);
    EXPECT_EQ(hit.collider.Get(), floor.GetComponent<Collider>());
    // The normal points towards the object that is told: up for the crate, down for the floor. The
    // impulse follows the same side and pushes the crate up.
    ExpectNear(hit.normal, kVectorUp, 0.01f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);  // a falling crate is caught a little way in
    EXPECT_GT(hit.impulse.y, 0.0f);
    EXPECT_EQ(floorLog.collisions.front().other.Get(), &crate);
    ExpectNear(floorLog.collisions.front().normal, -kVectorUp, 0.01f);

    // Lifted a metre, it falls and meets the floor again.
    crate.SetPosition({0.0f, 1.25f, 0.0f});
    RunSeconds(scene, 3.0f);
    EXPECT_EQ(crateLog.collisions.size(), 2u);
    EXPECT_EQ(floorLog.collisions.size(), 2u);
}

TEST(PhysicsWorld, TriggerHearsABodyEnteringAndBothSidesAreTold) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    GameObject& zone = AddBlock(scene, "zone", {0.0f, 2.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // A static block inside the zone is no body: the zone never hears of it.
    AddBlock(scene, "shelf", {0.5f, 2.0f, 0.5f}, Vector3(0.2f));
    GameObject& ball = scene.CreateObject("ball");
    ball.SetPosition({0.0f, 4.0f, 0.0f});
    ball.AddComponent<Collider>(
        Collider::Settings{.shape = Collider::Shape::Sphere, .radius = 0.2f});
    ball.AddComponent<Rigidbody>();
    auto& ballLog = ball.AddComponent<ContactLog>();

    RunSeconds(scene, 3.0f);
    ASSERT_EQ(zoneLog.triggers.size(), 1u);
    // Each side is given the other's collider, so the zone hears of the ball and the ball of the
    // zone.
    EXPECT_EQ(zoneLog.triggers.front().Get(), ball.GetComponent<Collider>());
    ASSERT_EQ(ballLog.triggers.size(), 1u);
    EXPECT_EQ(ballLog.triggers.front().Get(), zone.GetComponent<Collider>());
    EXPECT_TRUE(zoneLog.collisions.empty());
    // It fell through the zone onto the floor.
    EXPECT_NEAR(ball.Position().y, 0.2f, 0.02f);
    // The floor is the one solid thing in its way. The zone is a trigger, and the shelf begins 0.4
    // m to the side, out of reach of a ball of 0.2 m radius.
    EXPECT_EQ(ballLog.collisions.size(), 1u);
}

TEST(PhysicsWorld, KinematicBodiesAndTriggersNoticeEachOther) {
    Scene scene;
    GameObject& zone = AddBlock(scene, "zone", {0.0f, 0.0f, 3.0f}, Vector3(1.0f), true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& cart = scene.CreateObject("cart");
    cart.AddComponent<Collider>();
    cart.AddComponent<Rigidbody>(Rigidbody::Settings{.isKinematic = true});
    auto& cartLog = cart.AddComponent<ContactLog>();

    for (int frame = 0; frame < 60; ++frame) {
        // Steps of 0.1 m take the cart from 0 to 5.9, through the zone and out again. Its 1 m box
        // overlaps the zone from about z = 2 to 4, some twenty frames, for which each side is to
        // be told once.
        cart.SetPosition({0.0f, 0.0f, frame * 0.1f});
        scene.RunFrame(Clock::kFixedDeltaTime);
    }
    EXPECT_EQ(zoneLog.triggers.size(), 1u);
    EXPECT_EQ(cartLog.triggers.size(), 1u);
}

TEST(PhysicsWorld, ABoxTurnedIntoATriggerLetsThingsThrough) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    GameObject& hatch = AddBlock(scene, "hatch", {0.0f, 1.0f, 0.0f}, {2.0f, 0.2f, 2.0f});
    auto& hatchLog = hatch.AddComponent<ContactLog>();
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 1.5f, 0.0f}, Vector3(0.4f));

    RunSeconds(scene, 2.0f);
    // The hatch's top is at 1.1, and half the crate's 0.4 m comes on top of that.
    EXPECT_NEAR(crate.Position().y, 1.3f, 0.02f);
    ASSERT_EQ(hatchLog.collisions.size(), 1u);

    Collider& hatchCollider = *hatch.GetComponent<Collider>();
    hatchCollider.SetTrigger(true);
    PhysicsWorld& world = scene.Service<PhysicsWorld>();
    // With triggers left out of queries, what a ray hits tells whether the hatch is solid. The
    // rays go down at 0.5, 0.5, over the hatch but beside the crate, which reaches 0.2 m from its
    // middle.
    world.SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(
        world.Raycast({0.5f, 3.0f, 0.5f}, -kVectorUp, 10.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object->Name(), "floor");

    // The crate was lying still on the hatch, so it has to start falling by itself once its
    // support is gone. The hatch then hears of it as a trigger although the two were already
    // touching.
    RunSeconds(scene, 2.0f);
    EXPECT_NEAR(crate.Position().y, 0.2f, 0.02f);
    ASSERT_EQ(hatchLog.triggers.size(), 1u);
    EXPECT_EQ(hatchLog.triggers.front().Get(), crate.GetComponent<Collider>());

    // Solid again, it is hit again.
    hatchCollider.SetTrigger(false);
    // Queries still leave triggers out here, so finding the hatch proves it is solid again, before
    // any frame has run.
    ASSERT_TRUE(
        world.Raycast({0.5f, 3.0f, 0.5f}, -kVectorUp, 10.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object->Name(), "hatch");
}

TEST(PhysicsWorld, KinematicBodiesFollowTheirObjectUntilReleased) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 2.0f, 0.0f}, Vector3(0.5f));
    Rigidbody& body = *crate.GetComponent<Rigidbody>();
    // The crate hangs 2 m up with nothing beneath it, so a second without falling shows that
    // gravity leaves it alone.
    body.SetKinematic(true);
    PhysicsWorld& world = scene.Service<PhysicsWorld>();

    RunSeconds(scene, 1.0f);
    ExpectNear(crate.Position(), {0.0f, 2.0f, 0.0f}, kNear);

    // Carried somewhere else, it is there for rays after the next step.
    crate.SetPosition({3.0f, 2.0f, 0.0f});
    scene.RunFrame(Clock::kFixedDeltaTime);
    RaycastHit hit;
    ASSERT_TRUE(
        world.Raycast({3.0f, 5.0f, 0.0f}, -kVectorUp, 10.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object.Get(), &crate);
    EXPECT_NEAR(hit.point.y, 2.25f, kNear);

    // Let go, it falls; held again, it stops where it is.
    body.SetKinematic(false);
    RunSeconds(scene, 0.3f);
    const float falling = crate.Position().y;
    // In 0.3 s it falls about 0.44 m from 2, to near 1.56.
    EXPECT_LT(falling, 1.8f);
    body.SetKinematic(true);
    RunSeconds(scene, 0.5f);
    EXPECT_NEAR(crate.Position().y, falling, kNear);
    // Taking hold of the body clears its falling speed, so the later release starts from rest.
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, kNear);
    body.SetKinematic(false);
    RunSeconds(scene, 3.0f);
    EXPECT_NEAR(crate.Position().y, 0.25f, 0.02f);
}

TEST(PhysicsWorld, AKinematicBodyPushesDynamicOnes) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 0.25f, 2.0f}, Vector3(0.5f), 1.0f);
    GameObject& pusher = scene.CreateObject("pusher");
    pusher.SetPosition({0.0f, 0.5f, 0.0f});
    pusher.AddComponent<Collider>(Collider::Settings{.size = {2.0f, 1.0f, 0.5f}});
    pusher.AddComponent<Rigidbody>(Rigidbody::Settings{.isKinematic = true});

    for (int frame = 0; frame < 100; ++frame) {
        // Moved before the step in small shares of 4 cm, so that each step sees the pusher travel
        // and can drive the crate ahead of it. The last position is 3.96, plus 0.25 for half its
        // depth.
        pusher.SetPosition({0.0f, 0.5f, frame * 0.04f});
        scene.RunFrame(Clock::kFixedDeltaTime);
    }
    // The pusher's front face reached z = 4.21; the crate went ahead of it.
    EXPECT_GT(crate.Position().z, 4.2f);
}

TEST(PhysicsWorld, LayerCollisionMatrixLetsLayersPassThrough) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    GameObject& ghost = AddCrate(scene, "ghost", {0.0f, 1.0f, 0.0f});
    GameObject& crate = AddCrate(scene, "crate", {2.0f, 1.0f, 0.0f});
    PhysicsWorld& world = scene.Service<PhysicsWorld>();
    ghost.SetLayer(12);
    world.SetLayerCollision(12, 0, false);
    // Asked with the layers the other way round: one call sets the pair in both orders. Layer 12
    // still collides with itself, and its mask has lost bit 0 alone.
    EXPECT_FALSE(world.GetLayerCollision(0, 12));
    EXPECT_TRUE(world.GetLayerCollision(12, 12));
    EXPECT_EQ(world.CollisionMask(12), ~1u);

    RunSeconds(scene, 1.5f);
    EXPECT_NEAR(crate.Position().y, 0.25f, 0.02f);
    // The ghost falls through the floor. The crate beside it, left on the default layer, shows
    // that the floor still holds others.
    EXPECT_LT(ghost.Position().y, -2.0f);
}

TEST(PhysicsWorld, ADeactivatedObjectLeavesTheWorldAtOnce) {
    Scene scene;
    GameObject& box = AddBlock(scene, "box", {0.0f, 0.0f, 5.0f}, Vector3(1.0f));
    PhysicsWorld& world = scene.Service<PhysicsWorld>();
    RaycastHit hit;
    // Asks the world anew at each call, so it can be repeated right after a change with no frame
    // in between.
    auto rayHits = [&] {
        return world.Raycast({}, {0.0f, 0.0f, 1.0f}, 100.0f, PhysicsWorld::kAllLayers, hit);
    };
    ASSERT_TRUE(rayHits());

    box.SetActive(false);
    EXPECT_FALSE(rayHits());
    // The collider has to be gone from the world itself and not merely be skipped by queries.
    EXPECT_EQ(world.ColliderCount(), 0u);
    box.SetActive(true);
    EXPECT_TRUE(rayHits());

    box.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(rayHits());
    box.GetComponent<Collider>()->SetEnabled(true);

    // A parent going inactive takes its children out too.
    GameObject& aisle = scene.CreateObject("aisle");
    // The aisle stands at the origin unturned, so the box stays at z = 5 under its new parent and
    // the same ray still applies.
    box.SetParent(&aisle);
    aisle.SetActive(false);
    EXPECT_FALSE(rayHits());
    aisle.SetActive(true);
    EXPECT_TRUE(rayHits());

    scene.Destroy(box);
    // Destroying is checked after a frame, here one of zero seconds so that no simulated time
    // passes.
    scene.RunFrame(0.0f);
    EXPECT_FALSE(rayHits());
    EXPECT_EQ(world.ColliderCount(), 0u);
}

TEST(PhysicsWorld, ADeactivatedBodyStopsAndItsCollidersStandStill) {
    Scene scene;
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 5.0f, 0.0f});
    Rigidbody& body = *crate.GetComponent<Rigidbody>();
    PhysicsWorld& world = scene.Service<PhysicsWorld>();
    RunSeconds(scene, 0.2f);

    // Disabling the body component alone leaves the object active. Its collider loses the attached
    // body and stays where the fall had brought it.
    body.SetEnabled(false);
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_EQ(crate.GetComponent<Collider>()->AttachedRigidbody(), nullptr);
    const Vector3 held = crate.Position();
    RunSeconds(scene, 0.5f);
    ExpectNear(crate.Position(), held, kNear);

    // Back on, it goes on falling as it was.
    body.SetEnabled(true);
    // Read before any frame runs, so the speed of almost 2 m/s must have been kept while the body
    // was off and cannot be newly gained.
    EXPECT_LT(body.Velocity().y, -1.0f);
    RunSeconds(scene, 0.2f);
    // Falling on at about 2 m/s covers close to 0.6 m in 0.2 s. From rest it would be about 0.2 m,
    // which the 0.3 m threshold would reject.
    EXPECT_LT(crate.Position().y, held.y - 0.3f);
}

TEST(PhysicsWorld, AHandlerMayDestroyWhatItTouches) {
    // A crate that destroys whatever it lands on, and a floor that counts what it hears: once at
    // most, and never after it is switched off.
    class Crusher : public Component {
    public:
        void OnCollisionEnter(const Collision& collision) override {
            // The handle can come up empty when its object no longer exists, so it is looked up
            // and tested before use.
            if (GameObject* other = collision.other.Get()) {
                // Takes the object out of the world at once, in the middle of the contact
                // handling, so that it hears nothing more while its destruction is pending.
                other->SetActive(false);
                GetScene().Destroy(*other);
            }
        }
    };
    class Counter : public Component {
    public:
        explicit Counter(int& count) : count(count) {}
        void OnCollisionEnter(const Collision&) override { ++count; }
        // Refers to a variable of the test, since the component itself is gone with the floor by
        // the time the count is read.
        int& count;
    };
    Scene scene;
    int floorHeard = 0;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f})
        .AddComponent<Counter>(floorHeard);
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 0.5f, 0.0f});
    crate.AddComponent<Crusher>();
    RunSeconds(scene, 1.0f);
    EXPECT_EQ(scene.FindByName("floor"), nullptr);
    // The two sides of a contact may be told in either order: the floor has heard of it once if it
    // came first, and not at all if the crate did.
    EXPECT_LE(floorHeard, 1);
    // With the floor destroyed nothing holds the crate, and it falls past the height where the
    // floor's top had been.
    EXPECT_LT(crate.Position().y, 0.0f);
}

TEST(PhysicsWorld, ScreenPointRaysGoThroughTheirPixel) {
    Scene scene;
    GameObject& eye = scene.CreateObject("eye");
    eye.SetPosition({1.0f, 2.0f, 3.0f});
    eye.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));  // looking along +x
    Camera& camera = eye.AddComponent<Camera>();
    // Measured from bottom to top: half of it is 45 degrees, with a tangent of 1, so the ray at
    // the top edge rises as much as it goes forward.
    camera.fieldOfView = 90.0f;

    const Ray middle = camera.ScreenPointToRay({640.0f, 360.0f}, 1280, 720);
    ExpectNear(middle.direction, {1.0f, 0.0f, 0.0f}, kNear);
    // Rays start on the near plane and not at the camera's own position, here nearClip further
    // along +x.
    ExpectNear(middle.origin, Vector3(1.0f + camera.nearClip, 2.0f, 3.0f), kNear);
    // The top edge is 45 degrees up; the right edge is as far right as the aspect says.
    const Ray top = camera.ScreenPointToRay({640.0f, 720.0f}, 1280, 720);
    ExpectNear(top.direction, glm::normalize(Vector3(1.0f, 1.0f, 0.0f)), kNear);
    const Ray right = camera.ScreenPointToRay({1280.0f, 360.0f}, 1280, 720);
    // Looking along +x, right is -z. The sideways part is the aspect, 1280 / 720 = 16 / 9, times
    // the tangent of 1.
    ExpectNear(right.direction, glm::normalize(Vector3(1.0f, 0.0f, -16.0f / 9.0f)), kNear);
}

// Game code moving things in its update: runs its action once, in the next frame.
class Script : public Component {
public:
    std::function<void()> action;

    void OnUpdate() override {
        if (action) {
            // Moved out and cleared before the call, so the action runs once, and one that sets a
            // new action does not have it wiped afterwards or replace the function while it is
            // running.
            std::function<void()> run = std::move(action);
            // A moved-from function is in an unspecified state and may not test as empty, so it is
            // cleared explicitly.
            action = nullptr;
            run();
        }
    }
};

// A product standing on a shelf in an aisle, none of them a body: a static collider two levels
// down the tree, which shelving and stocking move by moving its parents.
struct StockedShelf {
    // The order of these members matters: the scene comes first because the others are made in it,
    // and each parent comes before its child.
    Scene scene;
    GameObject& aisle = scene.CreateObject("aisle");
    GameObject& shelf = scene.CreateObject("shelf", &aisle);
    GameObject& product = scene.CreateObject("product", &shelf);
    GameObject& cart = scene.CreateObject("cart");
    Script& script = scene.CreateObject("script").AddComponent<Script>();
    PhysicsWorld& world = scene.Service<PhysicsWorld>();

    // The offsets add up to put the product at (1.5, 1, 2). Its three sides differ in length, so a
    // wrong turn or scale shows in the queries. The closing frame lets the world take in the poses
    // before a test asks for them.
    StockedShelf() {
        aisle.SetPosition({0.0f, 0.0f, 2.0f});
        shelf.SetLocalPosition({1.0f, 1.0f, 0.0f});
        product.SetLocalPosition({0.5f, 0.0f, 0.0f});
        product.AddComponent<Collider>(Collider::Settings{.size = {0.3f, 0.2f, 0.1f}});
        cart.SetPose({-4.0f, 0.5f, 0.0f}, EulerDegrees(0.0f, 45.0f, 0.0f));
        scene.RunFrame(Clock::kFixedDeltaTime);
    }

    // What rays and overlap boxes find at a point: the product's collider or nothing.
    bool RayFindsProductAt(const Vector3& point) {
        RaycastHit hit;
        // Starts 5 m above the point and looks straight down. Hitting something else first counts
        // as not finding the product.
        return world.Raycast(point + Vector3(0.0f, 5.0f, 0.0f), -kVectorUp, 10.0f,
                             PhysicsWorld::kAllLayers, hit) &&
               hit.object.Get() == &product;
    }

    // Probes with a cube of 2 cm, small enough to tell the two sides of the product's surface
    // apart. A second collider at the same point makes it fail too.
    bool BoxFindsProductAt(const Vector3& point) {
        const auto found =
            world.OverlapBox(point, Vector3(0.01f), kNoTurn, PhysicsWorld::kAllLayers);
        return found.size() == 1 && &found.front()->Owner() == &product;
    }
};

// The move is applied during a frame's update through a Script, not between frames.
struct ShelfMove {
    const char* name;
    std::function<void(StockedShelf&)> apply;
    // Differs from the product's own 0.3 when a parent is scaled: three times as wide gives 0.9.
    float expectedSize;  // the product's world size along x afterwards
};

// Found by GoogleTest through the argument's type, so a failing case is shown by its name and not
// as the raw bytes of the struct.
void PrintTo(const ShelfMove& move, std::ostream* out) {
    *out << move.name;
}

class StaticColliderMovedTest : public ::testing::TestWithParam<ShelfMove> {};

TEST_P(StaticColliderMovedTest, IsWhereItsObjectWentForRaysAndBoxes) {
    StockedShelf store;
    const Vector3 before = store.product.Position();
    // The product has to be found at the old place first, or not finding it there afterwards would
    // prove nothing.
    ASSERT_TRUE(store.RayFindsProductAt(before));
    ASSERT_TRUE(store.BoxFindsProductAt(before));

    store.script.action = [&store] { GetParam().apply(store); };
    // One frame must do: the action runs in its update, and the queries below follow with no
    // further step or sync.
    store.scene.RunFrame(Clock::kFixedDeltaTime);
    const Vector3 after = store.product.Position();
    // The product must move further than its own size, otherwise it could still cover the old
    // place and be found there.
    ASSERT_GT(glm::length(after - before), 0.5f) << "the move should take it elsewhere";

    EXPECT_TRUE(store.RayFindsProductAt(after));
    EXPECT_TRUE(store.BoxFindsProductAt(after));
    EXPECT_FALSE(store.RayFindsProductAt(before));
    EXPECT_FALSE(store.BoxFindsProductAt(before));
    // Its size and turn: a box just inside its end along its own x finds it, one just outside
    // does not.
    const Vector3 along = store.product.Right();
    // For a size of 0.3 the probes sit at 0.13 and 0.17 from the middle, 2 cm to either side of
    // the end. The probe is not turned with the product, but even its corner reaches just 1.4 cm
    // at 45 degrees, so it stays on its own side.
    const float half = 0.5f * GetParam().expectedSize;
    EXPECT_TRUE(store.BoxFindsProductAt(after + along * (half - 0.02f)));
    EXPECT_FALSE(store.BoxFindsProductAt(after + along * (half + 0.02f)));

    // And it stays there, frame after frame.
    RunSeconds(store.scene, 0.1f);
    EXPECT_TRUE(store.RayFindsProductAt(after));
}

// In all but the first case the product's own local pose is untouched and a change further up the
// tree carries it. Turning the aisle swings it from (1.5, 1, 2) to (0, 1, 0.5). Scaling the shelf
// stretches its 0.5 offset to 1.5, which moves it by 1 m. Putting the shelf on the cart passes
// false, so the shelf keeps its local pose and goes to where the cart is, taking on its 45 degree
// turn.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, StaticColliderMovedTest,
    ::testing::Values(
        ShelfMove{"itself",
                  [](StockedShelf& s) {
                      s.product.SetPosition({3.0f, 0.0f, -2.0f});
                  },
                  0.3f},
        ShelfMove{"parent moved",
                  [](StockedShelf& s) {
                      s.shelf.SetPosition(s.shelf.Position() + Vector3(0.0f, 0.0f, 3.0f));
                  },
                  0.3f},
        ShelfMove{"grandparent turned",
                  [](StockedShelf& s) { s.aisle.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f)); },
                  0.3f},
        ShelfMove{"parent scaled",
                  [](StockedShelf& s) {
                      s.shelf.SetLocalScale({3.0f, 1.0f, 1.0f});
                  },
                  0.9f},
        ShelfMove{"parent put on a cart",
                  [](StockedShelf& s) { s.shelf.SetParent(&s.cart, false); }, 0.3f}),
    [](const ::testing::TestParamInfo<ShelfMove>& param) {
        std::string name = param.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(PhysicsWorld, ASleepingBodyAScriptMovedIsFoundThereAndFallsAgain) {
    Scene scene;
    AddBlock(scene, "floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject& crate = AddCrate(scene, "crate", {0.0f, 1.0f, 0.0f}, Vector3(0.5f));
    Rigidbody& body = *crate.GetComponent<Rigidbody>();
    Script& script = scene.CreateObject("script").AddComponent<Script>();
    PhysicsWorld& world = scene.Service<PhysicsWorld>();
    RunSeconds(scene, 3.0f);
    // The crate must really be asleep, since a body at rest that is moved from outside is the case
    // under test.
    ASSERT_TRUE(body.IsSleeping());

    script.action = [&crate] { crate.SetPosition({4.0f, 2.0f, 0.0f}); };
    scene.RunFrame(Clock::kFixedDeltaTime);
    RaycastHit hit;
    ASSERT_TRUE(
        world.Raycast({4.0f, 5.0f, 0.0f}, -kVectorUp, 10.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object.Get(), &crate);
    // The ray ends at y = 0.1, above the floor but below the crate's former top at 0.5. It would
    // hit something left behind, and the floor cannot be mistaken for it.
    EXPECT_FALSE(world.Raycast({0.0f, 5.0f, 0.0f}, -kVectorUp, 4.9f, PhysicsWorld::kAllLayers, hit))
        << "nothing is left where it slept";
    RunSeconds(scene, 2.0f);
    // Nothing wakes the body explicitly: being moved has to be enough to make it fall from 2 m and
    // land under its new place.
    ExpectNear(crate.Position(), {4.0f, 0.25f, 0.0f}, 0.02f);
}

}  // namespace
}  // namespace aisle
