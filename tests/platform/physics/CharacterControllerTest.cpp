/*
 * Walks a first-person player through small scenes in 60 Hz frames and checks where it stands,
 * what stops it and when it counts as grounded. A fixture builds a floor and the player. The tests
 * add walls, steps, shelves or triggers, give the character a direction, a jump or a crouch, run
 * frames, and then read the object's position and the controller's state. Walking and jumping are
 * checked after frames have run, while crouching, teleporting and turning show at once. Expected
 * positions follow from the 3.5 m/s walking speed, the 0.4 m radius and the 1.8 m standing height.
 */
#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace aisle {
namespace {

using testing::AddBlock;
using testing::AddCrate;
using testing::ContactLog;

constexpr float kFrame = 1.0f / 60.0f;

// A floor whose top is at y = 0 and a player standing on it at the origin, facing +z, its camera
// on a pitch pivot at eye height.
struct Store {
    // Has to stay the first member: members are initialised in declaration order, the player is
    // built in this scene, and the other references are then looked up from the player.
    Scene scene;
    GameObject& player;
    GameObject& pivot;
    CharacterController& controller;
    FirstPersonCharacter& character;

    Store()
        : player(MakePlayer(scene)),
          pivot(*player.Find("Pivot")),
          controller(*player.GetComponent<CharacterController>()),
          character(*player.GetComponent<FirstPersonCharacter>()) {}

    // Static because it runs while the members of Store are still being initialised. It touches
    // nothing but the scene passed in, which is already constructed by then.
    static GameObject& MakePlayer(Scene& scene) {
        AddBlock(scene, "Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        // Lives until the function returns, so it spans the player, both of its components, the
        // pivot and the camera. The floor is made before it opens.
        Scene::BuildScope scope(scene);
        GameObject& player = scene.CreateObject("Player");
        player.AddComponent<CharacterController>();
        player.AddComponent<FirstPersonCharacter>();
        GameObject& pivot = scene.CreateObject("Pivot", &player);
        pivot.SetLocalPosition({0.0f, 1.6f, 0.0f});
        scene.CreateObject("Camera", &pivot).AddComponent<Camera>();
        return player;
    }

    // The direction holds for the whole run and is cleared afterwards, so a later Run adds no
    // walking. No frame follows the clearing, which means the state read right after Walk is that
    // of a frame still pushing in the given direction.
    void Walk(const Vector3& direction, float seconds) {
        character.SetMovementDirection(direction);
        Run(seconds);
        character.SetMovementDirection({});
    }

    void Run(float seconds) {
        // The margin absorbs rounding in the summed time. For 0.1 s the sum after six frames is
        // about 0.1, which must end the loop; without the margin a sum slightly below it would run
        // a seventh frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            scene.RunFrame(kFrame);
        }
    }
};

TEST(CharacterController, WalksOnTheFloorAtItsSpeed) {
    Store store;
    store.Run(0.2f);
    EXPECT_TRUE(store.controller.IsGrounded());
    EXPECT_NEAR(store.player.Position().y, 0.0f, 1e-3f);

    store.Walk({0.0f, 0.0f, 1.0f}, 1.0f);
    EXPECT_NEAR(store.player.Position().z, 3.5f, 0.1f);
    EXPECT_NEAR(store.player.Position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(store.controller.IsGrounded());

    // Half a stick walks at half speed; more than a full one no faster.
    const float z = store.player.Position().z;
    // The direction's length scales the speed: 0.5 × 3.5 m/s gives 1.75 m in a second. The length
    // of 5 below is capped at 1, so it adds 3.5 m and not 17.5 m.
    store.Walk({0.0f, 0.0f, 0.5f}, 1.0f);
    EXPECT_NEAR(store.player.Position().z - z, 1.75f, 0.1f);
    store.Walk({0.0f, 0.0f, 5.0f}, 1.0f);
    EXPECT_NEAR(store.player.Position().z - z, 1.75f + 3.5f, 0.15f);
}

TEST(CharacterController, StopsAtAWallAndSlidesAlongIt) {
    Store store;
    AddBlock(store.scene, "Wall", {0.0f, 1.5f, 2.1f}, {20.0f, 3.0f, 0.2f});  // face at z = 2
    store.Run(0.1f);

    // Two seconds would cover 7 m in the open, so ending at 1.6 shows the wall holding the player
    // off by its 0.4 m radius.
    store.Walk({0.0f, 0.0f, 1.0f}, 2.0f);
    EXPECT_NEAR(store.player.Position().z, 2.0f - 0.4f, 0.01f);
    EXPECT_NEAR(store.player.Position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(store.controller.LastCollisionFlags() & CharacterController::kCollidedSides);

    // At an angle, the part along the wall goes on.
    store.Walk(glm::normalize(Vector3(1.0f, 0.0f, 1.0f)), 1.0f);
    EXPECT_NEAR(store.player.Position().z, 1.6f, 0.01f);
    // Half of the squared speed goes along each axis: 3.5 × 0.7071 is about 2.47 m along the wall,
    // while z stays at 1.6.
    EXPECT_NEAR(store.player.Position().x, 3.5f * std::sqrt(0.5f), 0.15f);
    EXPECT_TRUE(store.controller.IsGrounded());
}

TEST(CharacterController, StopsInACorner) {
    Store store;
    AddBlock(store.scene, "Wall", {0.0f, 1.5f, 2.1f}, {20.0f, 3.0f, 0.2f});
    AddBlock(store.scene, "Side", {1.1f, 1.5f, 0.0f}, {0.2f, 3.0f, 20.0f});  // face at x = 1
    // Unhindered, this would reach about 4.95 m along both axes. With both walls in the way there
    // is no free direction left to slide in, and the player rests one radius from each face.
    store.Walk(glm::normalize(Vector3(1.0f, 0.0f, 1.0f)), 2.0f);
    EXPECT_NEAR(store.player.Position().z, 1.6f, 0.01f);
    EXPECT_NEAR(store.player.Position().x, 0.6f, 0.01f);
}

// The cases lie on both sides of the step limit: 0.3 m is still climbed, 0.6 m is not. A step that
// is not climbed acts as a wall.
struct StepCase {
    float height;
    bool climbs;
};

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, ClimbsOnlySmallSteps) {
    const StepCase& c = GetParam();
    Store store;
    // A step from z = 1 to z = 4.
    AddBlock(store.scene, "Step", {0.0f, c.height / 2, 2.5f}, {4.0f, c.height, 3.0f});
    store.Run(0.1f);
    store.Walk({0.0f, 0.0f, 1.0f}, 1.0f);
    if (c.climbs) {
        EXPECT_NEAR(store.player.Position().y, c.height, 0.01f);
        // Walking 3.5 m from the origin ends well onto the step, which starts at z = 1, so
        // climbing must not cost much of the speed.
        EXPECT_GT(store.player.Position().z, 2.5f);
        EXPECT_TRUE(store.controller.IsGrounded());
    } else {
        EXPECT_NEAR(store.player.Position().y, 0.0f, 0.01f);
        EXPECT_NEAR(store.player.Position().z, 1.0f - 0.4f, 0.01f);
    }
    // Walking on and off again, it keeps to the ground.
    store.Walk({0.0f, 0.0f, 1.0f}, 1.0f);
    // A climber passes the step's far edge at z = 4 during the second before this and comes down
    // to the floor, while a blocked player is still pressing against the face. Both have to end up
    // grounded.
    store.Walk({0.0f, 0.0f, 1.0f}, 0.2f);
    EXPECT_TRUE(store.controller.IsGrounded());
}

INSTANTIATE_TEST_SUITE_P(CharacterController, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.2f, true},
                                           StepCase{0.3f, true}, StepCase{0.6f, false},
                                           StepCase{1.0f, false}));

TEST(CharacterController, GoesDownStepsWithoutLeavingTheGround) {
    Store store;
    AddBlock(store.scene, "Landing", {0.0f, 0.1f, 0.0f}, {4.0f, 0.2f, 4.0f});  // top at 0.2
    // The fixture puts the player at y = 0, which is inside the landing, so it is lifted onto the
    // top before any frame runs.
    store.character.Teleport({0.0f, 0.2f, 0.0f});
    store.Run(0.1f);
    ASSERT_TRUE(store.controller.IsGrounded());
    // Off the landing's edge at z = 2 and down the 0.2 m step, grounded every frame.
    store.character.SetMovementDirection({0.0f, 0.0f, 1.0f});
    // Sixty frames cover 3.5 m, and the player's middle passes the edge at about frame 34. The
    // loop runs its own frames because a single airborne frame would go unnoticed in a check after
    // Walk.
    for (int frame = 0; frame < 60; ++frame) {
        store.scene.RunFrame(kFrame);
        EXPECT_TRUE(store.controller.IsGrounded()) << "frame " << frame;
    }
    EXPECT_NEAR(store.player.Position().y, 0.0f, 0.01f);
}

TEST(CharacterController, JumpsAndLands) {
    Store store;
    store.Run(0.1f);
    float highest = 0.0f;
    store.character.Jump();
    store.scene.RunFrame(kFrame);
    EXPECT_FALSE(store.controller.IsGrounded());
    EXPECT_TRUE(store.character.IsJumping());
    // A full jump is in the air for 2v / g = 10 / 19.6, about 0.51 s, so 1.5 s of frames leave
    // ample time to land.
    for (int frame = 0; frame < 90; ++frame) {
        store.scene.RunFrame(kFrame);
        highest = std::max(highest, store.player.Position().y);
    }
    // v^2 / 2g with the default 5 m/s and 19.6 m/s^2.
    EXPECT_NEAR(highest, 25.0f / (2.0f * 19.6f), 0.05f);
    EXPECT_TRUE(store.controller.IsGrounded());
    EXPECT_FALSE(store.character.IsJumping());
    EXPECT_NEAR(store.player.Position().y, 0.0f, 1e-3f);

    // Let go early, the jump is lower.
    float tapped = 0.0f;
    // One frame of rising passes before the release, so the jump is under way when it is cut
    // short.
    store.character.Jump();
    store.scene.RunFrame(kFrame);
    store.character.StopJumping();
    for (int frame = 0; frame < 90; ++frame) {
        store.scene.RunFrame(kFrame);
        tapped = std::max(tapped, store.player.Position().y);
    }
    EXPECT_LT(tapped, highest * 0.5f);
    EXPECT_TRUE(store.controller.IsGrounded());

    // No jumping in the air.
    store.character.Teleport({0.0f, 3.0f, 0.0f});
    store.scene.RunFrame(kFrame);
    store.character.Jump();
    store.scene.RunFrame(kFrame);
    // A jump accepted in the air would give an upward speed near 5 m/s; falling on shows that it
    // was refused.
    EXPECT_LT(store.character.Velocity().y, 0.0f);
}

TEST(CharacterController, HitsItsHeadOnALowCeiling) {
    Store store;
    AddBlock(store.scene, "Ceiling", {0.0f, 2.2f, 0.0f}, {4.0f, 0.2f, 4.0f});  // bottom at 2.1
    store.Run(0.1f);
    store.character.Jump();
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        store.scene.RunFrame(kFrame);
        highest = std::max(highest, store.player.Position().y);
    }
    // The headroom is 0.3 m, less than the 0.64 m a free jump reaches, so the ceiling has to end
    // the rise.
    EXPECT_NEAR(highest, 2.1f - 1.8f, 0.01f);
    EXPECT_TRUE(store.controller.IsGrounded());
}

TEST(CharacterController, StandsUpOnlyWhereThereIsRoom) {
    Store store;
    // A shelf's underside at 1.3 m, from z = 2 to z = 6.
    AddBlock(store.scene, "Shelf", {0.0f, 1.5f, 4.0f}, {4.0f, 0.4f, 4.0f});
    store.Run(0.1f);
    // Kept to compare with later: crouching lowers the pivot by 0.8 m, the same amount by which
    // the height drops from 1.8 to 1.0, and standing up must bring it back exactly.
    const float eye = store.pivot.LocalPosition().y;

    // Standing, the shelf stops the player.
    store.Walk({0.0f, 0.0f, 1.0f}, 1.0f);
    EXPECT_NEAR(store.player.Position().z, 1.6f, 0.01f);

    store.character.Crouch();
    EXPECT_TRUE(store.character.IsCrouched());
    EXPECT_NEAR(store.controller.Height(), 1.0f, 1e-5f);
    EXPECT_NEAR(store.pivot.LocalPosition().y, eye - 0.8f, 1e-5f);
    store.Walk({0.0f, 0.0f, 1.0f}, 0.8f);  // crouched speed 1.5 m/s, to z = 2.8
    EXPECT_GT(store.player.Position().z, 2.5f);

    // The request cannot be met yet, as 1.8 m does not fit under 1.3 m. It stays pending instead
    // of being dropped.
    store.character.UnCrouch();
    store.Run(0.2f);
    EXPECT_TRUE(store.character.IsCrouched());
    EXPECT_NEAR(store.controller.Height(), 1.0f, 1e-5f);

    // Out from under it, it stands by itself.
    store.Walk({0.0f, 0.0f, 1.0f}, 3.0f);
    // UnCrouch is not called again; the earlier request is granted once the player is clear of the
    // shelf's end at z = 6. Even at the crouched 1.5 m/s, 3 s lead from 2.8 to 7.3.
    EXPECT_FALSE(store.character.IsCrouched());
    EXPECT_NEAR(store.controller.Height(), 1.8f, 1e-5f);
    EXPECT_NEAR(store.pivot.LocalPosition().y, eye, 1e-5f);
    EXPECT_NEAR(store.player.Position().y, 0.0f, 1e-3f);
}

TEST(CharacterController, TurnsAndClampsThePitch) {
    Store store;
    store.character.AddYawInput(90.0f);
    const Vector3 forward = store.character.GetForwardVector();
    // A quarter turn takes the facing from +z to +x, which puts the right-hand side at -z.
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    const Vector3 right = store.character.GetRightVector();
    EXPECT_NEAR(right.z, -1.0f, 1e-5f);

    // Inputs add up before the limit applies: 50 + 50 would be 100 and is held at 80. Positive
    // pitch looks down.
    store.character.AddPitchInput(50.0f);
    store.character.AddPitchInput(50.0f);
    EXPECT_FLOAT_EQ(store.character.Pitch(), 80.0f);
    store.scene.RunFrame(kFrame);  // the view takes the pitch after the frame's updates
    EXPECT_NEAR(glm::dot(store.pivot.Forward(), -kVectorUp), std::sin(glm::radians(80.0f)), 1e-5f);
    // Pitching leaves the walking directions flat.
    EXPECT_NEAR(store.character.GetForwardVector().y, 0.0f, 1e-6f);
    EXPECT_NEAR(store.character.GetForwardVector().x, 1.0f, 1e-5f);
    store.character.AddPitchInput(-500.0f);
    EXPECT_FLOAT_EQ(store.character.Pitch(), -80.0f);
    store.scene.RunFrame(kFrame);
    EXPECT_GT(store.pivot.Forward().y, 0.98f);
}

TEST(CharacterController, TeleportsWhileInactive) {
    Store store;
    PhysicsWorld& world = store.scene.Service<PhysicsWorld>();
    store.player.SetActive(false);
    store.character.Teleport({5.0f, 0.0f, 5.0f});
    EXPECT_EQ(store.player.Position(), Vector3(5.0f, 0.0f, 5.0f));
    RaycastHit hit;
    // The ray passes through where the player now stands and reaches the floor, because an
    // inactive controller is not in the physics world.
    ASSERT_TRUE(
        world.Raycast({5.0f, 5.0f, 5.0f}, -kVectorUp, 10.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object->Name(), "Floor");

    store.player.SetActive(true);
    ASSERT_TRUE(
        world.Raycast({5.0f, 5.0f, 5.0f}, -kVectorUp, 10.0f, PhysicsWorld::kAllLayers, hit));
    // No frame has run since the activation, so the controller must enter the world at the
    // teleported position and not at its old one.
    EXPECT_EQ(hit.object.Get(), &store.player);
    EXPECT_NEAR(hit.point.y, 1.8f, 1e-4f);

    // While active, a teleport stops the character too.
    store.Run(0.1f);
    store.character.Jump();
    store.Run(0.1f);
    // After 0.1 s the speed is still about 5 - 1.96 = 3 m/s upwards. Without that, the zero
    // velocity after the teleport would prove nothing.
    ASSERT_GT(store.character.Velocity().y, 0.0f);
    store.character.Teleport({-3.0f, 0.0f, 0.0f});
    EXPECT_EQ(store.character.Velocity(), Vector3(0.0f));
    ASSERT_TRUE(
        world.Raycast({-3.0f, 5.0f, 0.0f}, -kVectorUp, 10.0f, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.object.Get(), &store.player);
    store.Run(0.1f);
    EXPECT_NEAR(store.player.Position().y, 0.0f, 1e-3f);
}

TEST(CharacterController, TriggersNoticeThePlayerWalkingIn) {
    Store store;
    GameObject& door = AddBlock(store.scene, "Door", {0.0f, 1.0f, 3.0f}, {2.0f, 2.0f, 0.5f}, true);
    auto& log = door.AddComponent<ContactLog>();
    store.Walk({0.0f, 0.0f, 1.0f}, 2.0f);
    EXPECT_GT(store.player.Position().z, 5.0f);  // triggers do not block
    // The door is crossed in one go, from z = 2.75 to 3.25, and gives one entry, with the
    // controller itself named as the collider that came in.
    ASSERT_EQ(log.triggers.size(), 1u);
    EXPECT_EQ(log.triggers.front().Get(), &store.controller);
}

TEST(CharacterController, IsBlockedByBodiesItCannotStepOnto) {
    Store store;
    GameObject& crate = AddCrate(store.scene, "Crate", {0.0f, 0.25f, 2.0f}, Vector3(0.5f), 1.0f);
    store.Walk({0.0f, 0.0f, 1.0f}, 2.0f);
    // A 0.5 m crate is higher than a step: the player stops at its face, a radius short.
    EXPECT_NEAR(store.player.Position().z, 1.75f - 0.4f, 0.01f);
    EXPECT_NEAR(store.player.Position().y, 0.0f, 1e-3f);
    // The crate is a dynamic body of just 1 kg, yet walking into it must not push it along.
    EXPECT_NEAR(crate.Position().z, 2.0f, 0.01f);
}

}  // namespace
}  // namespace aisle
