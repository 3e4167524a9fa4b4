// The store played headless through its input, as a player would: walk to a box, pick it up,
// carry it out through the door, throw it, pick it up again and bin it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/AssetKinds.h"
#include "content/PlayedStoreFixture.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "localization/LocalizationManager.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/render/Camera.h"
#include "platform/services/TextResources.h"
#include "player/Door.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerInteract.h"
#include "player/PlayerObjectHolder.h"
#include "player/Trash.h"

namespace aisle {
namespace {

using CarryScenarioTest = testing::PlayedStoreFixture;

TEST_F(CarryScenarioTest, CarryABoxOutThrowItPickItUpAgainAndBinIt) {
    PickableObject* box = Find<PickableObject>(Templates::kCardboardBox);
    Door* door = Find<Door>("Entrance Door Left");
    Trash* bin = Find<Trash>(Templates::kTrashBin);
    ASSERT_TRUE(box && door && bin);
    Handle<GameObject> boxObject(box->Owner());

    WalkTo(box->Owner().Position(), 1.0f);
    LookAt(box->Owner().Position() + Vector3{0.0f, 0.15f, 0.0f});
    Frame();
    ASSERT_EQ(Pointed(), box);
    Press(Key::E);
    ASSERT_EQ(Held(), box);

    // Open the left leaf of the entrance and walk out through it.
    const Vector3 doorway{1.9f, 0.0f, -8.1f};
    WalkTo(doorway + Vector3{0.0f, 0.0f, 1.4f}, 0.3f);
    LookAt(doorway + Vector3{0.0f, 1.2f, 0.0f});
    Frame();
    ASSERT_EQ(Pointed(), door);
    Press(Key::E);
    EXPECT_TRUE(door->IsOpen());
    Frames(50);  // the swing
    WalkTo(doorway + Vector3{0.0f, 0.0f, -2.0f}, 0.3f);
    ASSERT_EQ(Held(), box);

    // Throw it ahead, a little upwards.
    LookAt(player->Position() + player->Forward() * 5.0f + Vector3{0.0f, 2.2f, 0.0f});
    Press(Key::R);
    EXPECT_EQ(Held(), nullptr);
    Frames(150);  // it lands and comes to rest
    ASSERT_FALSE(boxObject.IsGone());
    const Vector3 landed = box->Owner().Position();
    EXPECT_LT(landed.z, doorway.z - 2.5f);  // thrown on, away from the store

    WalkTo(landed, 1.0f);
    LookAt(landed + Vector3{0.0f, 0.1f, 0.0f});
    Frame();
    ASSERT_EQ(Pointed(), box);
    Press(Key::E);
    ASSERT_EQ(Held(), box);

    // Back in, and into the bin.
    WalkTo(doorway + Vector3{0.0f, 0.0f, -1.4f}, 0.3f);
    WalkTo(doorway + Vector3{0.0f, 0.0f, 1.4f}, 0.3f);
    WalkTo(bin->Owner().Position(), 1.3f);
    LookAt(bin->Owner().Position() + Vector3{0.0f, 0.7f, 0.0f});
    Frame();
    ASSERT_EQ(Pointed(), bin);
    Press(Key::E);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_TRUE(boxObject.IsGone());
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

// Out of the door and on: whichever way the player walks, jumping as it goes, the lot ends at a
// fence and the player stays on the ground inside it.
TEST_F(CarryScenarioTest, WalkingOnOutsideEndsAtTheLotsEdge) {
    Door* door = Find<Door>("Entrance Door Left");
    ASSERT_NE(door, nullptr);
    const Vector3 doorway{1.9f, 0.0f, -8.1f};
    WalkTo(doorway + Vector3{0.0f, 0.0f, 1.4f}, 0.3f);
    LookAt(doorway + Vector3{0.0f, 1.2f, 0.0f});
    Frame();
    ASSERT_EQ(Pointed(), door);
    Press(Key::E);
    Frames(50);  // the swing
    WalkTo(doorway + Vector3{0.0f, 0.0f, -1.0f}, 0.3f);

    constexpr float kGroundTop = -0.1f;
    // Straight out from the door, then along the front, then into the far corner.
    for (const float turn : {0.0f, 90.0f, 135.0f, 180.0f}) {
        Frame([&] { input->MoveMouse({turn * 10.0f, 0.0f}); });
        float highest = -1e9f, lowest = 1e9f;
        for (int frame = 0; frame < 900; ++frame) {  // 15 s: far past the lot's edge
            Frame([&] {
                input->PressKey(Key::W);
                if (frame % 40 == 0)
                    input->PressKey(Key::Space);
                else
                    input->ReleaseKey(Key::Space);
            });
            if (character->IsGrounded()) {
                highest = std::max(highest, player->Position().y);
                lowest = std::min(lowest, player->Position().y);
            }
            ASSERT_GT(player->Position().y, kGroundTop - 0.05f)
                << "fell off, turn " << turn << " frame " << frame << " z " << player->Position().z;
        }
        Frame([&] { input->ReleaseKey(Key::W); });
        Frames(40);  // down from the last jump
        const Vector3 at = player->Position();
        EXPECT_NEAR(at.y, kGroundTop, 1e-2f) << "turn " << turn;
        EXPECT_NEAR(lowest, kGroundTop, 1e-2f) << "turn " << turn;
        EXPECT_NEAR(highest, kGroundTop, 1e-2f) << "turn " << turn;  // never stood on the fence
        EXPECT_LT(std::abs(at.x), 20.0f) << "turn " << turn;
        EXPECT_LT(std::abs(at.z - -6.0f), 20.0f) << "turn " << turn;
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

// The same hands with the on-screen controls: the look pad turns the view, the stick walks, and
// the Interact and Throw buttons take and throw.
TEST_F(CarryScenarioTest, TheTouchControlsLookWalkTakeAndThrow) {
    input->SetMobilePlatform(true);
    Frames(2);  // the touch layout appears
    PickableObject* box = Find<PickableObject>(Templates::kCardboardBox);
    ASSERT_NE(box, nullptr);

    // Drag on the right half of the screen: ten pixels make a degree, as with the mouse.
    const Vector3 to = box->Owner().Position() + Vector3{0.0f, 0.15f, 0.0f} - Eye();
    const float yaw = Wrap(YawOf(to) - YawOf(player->Forward()));
    const float pitch =
        glm::degrees(std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z))) - character->Pitch();
    const Vector2 start{1000.0f, 360.0f};
    Frame([&] { input->BeginTouch(1, start); });
    Frame([&] { input->MoveTouch(1, start + Vector2{yaw * 10.0f, -pitch * 10.0f}); });
    Frame([&] { input->EndTouch(1); });
    Frame();
    ASSERT_EQ(Pointed(), box);

    // The stick sits at (300, 300) of the 1920 by 1080 layout: (200, 200) in a 1280 by 720 window.
    const Vector3 before = player->Position();
    Frame([&] { input->BeginTouch(0, {200.0f, 200.0f}); });
    Frame([&] { input->MoveTouch(0, {200.0f, 240.0f}); });
    Frames(10);
    Frame([&] { input->EndTouch(0); });
    EXPECT_GT(glm::distance(before, player->Position()), 0.05f);
    Frame();
    ASSERT_EQ(Pointed(), box);

    auto tap = [&](const Vector2& at) {
        Frame([&] { input->BeginTouch(2, at); });
        Frame([&] { input->EndTouch(2); });
    };
    tap({(1920.0f - 440.0f) * 720.0f / 1080.0f, 220.0f * 720.0f / 1080.0f});  // Interact
    ASSERT_EQ(Held(), box);
    Frames(15);
    tap({(1920.0f - 390.0f) * 720.0f / 1080.0f, 460.0f * 720.0f / 1080.0f});  // Throw
    EXPECT_EQ(Held(), nullptr);
}

}  // namespace
}  // namespace aisle
