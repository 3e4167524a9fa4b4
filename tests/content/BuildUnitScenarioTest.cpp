// Building in the shipped store, played through its input: carry a boxed unit, enter building
// mode, turn the preview and build; the unit is recorded where the preview stood and comes back
// there in the next run. And the content building mode is made of: the preview, the floor it
// stands on, the touch buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstructionData.h"
#include "building/ConstuctionGhost.h"
#include "building/PlayerConstruction.h"
#include "content/CustomerTemplates.h"
#include "content/PlayedStoreFixture.h"
#include "content/ShelvingTemplates.h"
#include "content/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/SaveStore.h"
#include "store/Supermarket.h"
#include "ui/MobileControls.h"
#include "ui/ToggleBuildButton.h"
#include "ui/UIElement.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

class BuildUnitScenarioTest : public testing::PlayedStoreFixture {
protected:
    PlayerConstruction* Building() const { return Player::Instance(*scene)->PlayerConstruction(); }
    std::size_t SavedRecords() const {
        const auto records =
            scene->Service<SaveStore>().LoadRecords(Supermarket::kDefaultLayoutKey);
        return records ? records->size() : 0u;
    }
    std::vector<Construction*> Units() const { return scene->FindAllActive<Construction>(); }

    // A boxed unit set down a little ahead of the player, then picked up.
    BoxShelf& TakeABoxedUnit() {
        const Vector3 at = player->Position() + player->Forward() * 1.3f;
        GameObject* object = scene->Instantiate(Templates::kShelvingBox, at, player->Rotation());
        EXPECT_NE(object, nullptr);
        BoxShelf& box = *object->GetComponent<BoxShelf>();
        Frames(20);  // it settles on the floor
        LookAt(box.Owner().Position() + Vector3{0.0f, 0.07f, 0.0f});
        Frame();
        EXPECT_EQ(Pointed(), &box);
        Press(Key::E);
        EXPECT_EQ(Held(), &box);
        Frames(15);
        return box;
    }
};

TEST_F(BuildUnitScenarioTest, CarryABoxedUnitTurnItAndBuildItThatStaysForTheNextRun) {
    const std::size_t unitsBefore = Units().size();
    const std::size_t recordsBefore = SavedRecords();
    ASSERT_GE(recordsBefore, 1u);
    const Handle<GameObject> box(TakeABoxedUnit().Owner());

    Press(Key::Q);
    ASSERT_TRUE(Building()->IsContstructionModeOn());
    ASSERT_NE(Building()->Ghost(), nullptr);
    EXPECT_FALSE(box->ActiveSelf());

    // Two turns of 100 degrees, and the preview onto free floor down the store.
    Press(Key::T);
    Press(Key::T);
    LookAt({2.5f, 0.0f, -1.0f});
    Frame();
    const ConstuctionGhost* preview = Building()->Ghost();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->Owner().ActiveSelf());
    ASSERT_TRUE(preview->IsConstructionPermitted());
    const Vector3 position = preview->Owner().Position();
    const Quaternion rotation = preview->Owner().Rotation();
    EXPECT_NEAR(position.y, 0.0f, 1e-4f);
    const Vector3 facing = rotation * kVectorForward;
    EXPECT_NEAR(Wrap(YawOf(facing) - 200.0f), 0.0f, 1e-3f);

    Press(Key::B);
    EXPECT_FALSE(Building()->IsContstructionModeOn());
    EXPECT_EQ(Held(), nullptr);
    Frame();
    EXPECT_TRUE(box.IsGone());
    ASSERT_EQ(Units().size(), unitsBefore + 1);
    EXPECT_EQ(SavedRecords(), recordsBefore + 1);
    auto standsThere = [&](const Construction* unit) {
        return glm::distance(unit->Owner().Position(), position) < 1e-4f &&
               1.0f - std::fabs(glm::dot(unit->Owner().Rotation(), rotation)) < 1e-6f;
    };
    int there = 0;
    for (const Construction* unit : Units())
        there += standsThere(unit) ? 1 : 0;
    EXPECT_EQ(there, 1);

    Reopen();
    FindPlayer();
    Frames(2);
    EXPECT_EQ(Units().size(), unitsBefore + 1);
    EXPECT_EQ(SavedRecords(), recordsBefore + 1);
    there = 0;
    for (const Construction* unit : Units())
        there += standsThere(unit) ? 1 : 0;
    EXPECT_EQ(there, 1);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

// Walls stop the view: looking at the store's wall, or out at the lot through the glass of the
// entrance, shows no preview and builds nothing.
TEST_F(BuildUnitScenarioTest, NoUnitIsBuiltOnAWallOrOutsideTheStore) {
    TakeABoxedUnit();
    Press(Key::Q);
    ASSERT_NE(Building()->Ghost(), nullptr);
    const std::size_t units = Units().size();
    for (const Vector3& at :
         {Vector3{-StoreScene::kHalfWidth, 1.0f, -6.0f}, Vector3{2.5f, -0.1f, -11.0f}}) {
        LookAt(at);
        Press(Key::B);
        EXPECT_FALSE(Building()->Ghost()->Owner().ActiveSelf()) << at.x;
        EXPECT_EQ(Units().size(), units) << at.x;
    }
    EXPECT_EQ(scene->FindByName("Floor")->Layer(), layers::kBuild);
    EXPECT_NE(scene->FindByName("Ground")->Layer(), layers::kBuild);
}

// No unit may stand on a customer, nor seal the store: the doorway, the way out to the delivery
// point and the space behind the counter are refused, while open floor is not. A customer's body
// is there for the preview alone: the player's capsule inside one is not pushed out.
TEST_F(BuildUnitScenarioTest, ThePreviewIsRefusedOnACustomerInTheDoorwayAndBehindTheCounter) {
    TakeABoxedUnit();
    Press(Key::Q);
    ASSERT_NE(Building()->Ghost(), nullptr);
    // Where the counter is not in the view's way to the space behind it.
    player->SetPose({0.5f, 0.0f, -3.5f}, EulerDegrees(0.0f, 0.0f, 0.0f));
    GameObject* shopper =
        scene->Instantiate(CustomerTemplates::kAll[0], {-1.0f, 0.0f, -1.0f}, EulerDegrees(0, 0, 0));
    ASSERT_NE(shopper, nullptr);
    Frames(5);
    const Vector3 cashier = scene->FindByName("Player Exit Point")->Position();
    struct Case {
        const char* name;
        std::function<Vector3()> at;
        bool permitted;
    };
    const Case cases[] = {
        {"open floor",
         [] {
             return Vector3{2.5f, 0.0f, -1.0f};
         },
         true},
        {"a customer", [&] { return shopper->Position(); }, false},
        {"the doorway",
         [] {
             return Vector3{2.5f, 0.0f, -7.4f};
         },
         false},
        {"behind the counter", [&] { return cashier; }, false},
        {"open floor again",
         [] {
             return Vector3{2.5f, 0.0f, -1.0f};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookAt(c.at());
        Frame();
        const ConstuctionGhost* preview = Building()->Ghost();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(preview->Owner().ActiveSelf());
        EXPECT_EQ(preview->IsConstructionPermitted(), c.permitted);
        if (!c.permitted) {
            const std::size_t units = Units().size();
            Press(Key::B);
            EXPECT_EQ(Units().size(), units);
        }
    }
    const PhysicsWorld& physics = scene->Service<PhysicsWorld>();
    const Vector3 feet = shopper->Position();
    const QueryFilter solid{.layerMask = physics.CollisionMask(layers::kPlayer)};
    EXPECT_EQ(physics.ComputePenetration(feet + Vector3{0.0f, 0.4f, 0.0f},
                                         feet + Vector3{0.0f, 1.4f, 0.0f}, 0.35f, solid),
              Vector3{0.0f});
}

// The entrance's door leaves stop the view as the walls do: from the lot, the floor inside seen
// through the closed doors takes no preview.
TEST_F(BuildUnitScenarioTest, NoUnitIsBuiltThroughTheClosedEntranceDoors) {
    TakeABoxedUnit();
    Press(Key::Q);
    ASSERT_NE(Building()->Ghost(), nullptr);
    player->SetPose({2.5f, 0.0f, -10.0f}, EulerDegrees(0.0f, 0.0f, 0.0f));
    Frames(10);
    const std::size_t units = Units().size();
    LookAt({2.5f, 0.0f, -6.5f});
    Press(Key::B);
    EXPECT_EQ(Units().size(), units);
    ASSERT_NE(Building()->Ghost(), nullptr);
    EXPECT_FALSE(Building()->Ghost()->Owner().ActiveSelf());
}

// A unit against the right wall, its front to the wall: from inside the unit's other side is
// taken down by a press of the middle button; from the lot, through the wall, nothing is.
TEST_F(BuildUnitScenarioTest, NoUnitIsRemovedThroughAWall) {
    const float x = StoreScene::kHalfWidth - ShelvingTemplates::kUnitSize.z / 2 - 0.05f;
    GameObject* made =
        scene->Instantiate(Templates::kShelvingUnit, {x, 0.0f, 3.0f}, EulerDegrees(0, -90, 0));
    ASSERT_NE(made, nullptr);
    const Handle<GameObject> unit(*made);
    auto removeFrom = [&](const Vector3& feet, const Vector3& aim) {
        player->SetPose(feet, EulerDegrees(0.0f, -90.0f, 0.0f));
        Frames(10);
        LookAt(aim);
        Frame([&] { input->PressMouseButton(MouseButton::Middle); });
        Frame([&] { input->ReleaseMouseButton(MouseButton::Middle); });
    };
    const float wallFace = StoreScene::kHalfWidth;
    removeFrom({wallFace + 1.1f, 0.0f, 3.0f}, {wallFace - 0.1f, 1.0f, 2.6f});
    ASSERT_FALSE(unit.IsGone());
    EXPECT_TRUE(unit->ActiveSelf());
    removeFrom({x - 1.5f, 0.0f, 3.0f}, {x - 0.3f, 1.0f, 2.6f});
    EXPECT_TRUE(unit.IsGone() || !unit->ActiveSelf());
}

// A removed unit's box stands inside the store: at the box point when that is inside and free;
// for a unit whose end is against a wall, or whose box point is taken, where the unit stood.
TEST_F(BuildUnitScenarioTest, ARemovedUnitHandsBackItsBoxInsideTheStore) {
    const float halfLength = ShelvingTemplates::kUnitSize.x / 2;
    struct Case {
        const char* name;
        Vector3 at;
        bool crateOnPoint;
        bool atBoxPoint;
    };
    const Case cases[] = {
        {"in the open", {0.5f, 0.0f, 4.0f}, false, true},
        {"its end against the right wall",
         {StoreScene::kHalfWidth - halfLength - 0.05f, 0.0f, 4.0f},
         false,
         false},
        {"a crate on its box point", {0.5f, 0.0f, 4.0f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* made =
            scene->Instantiate(Templates::kShelvingUnit, c.at, EulerDegrees(0, 0, 0));
        ASSERT_NE(made, nullptr);
        Frame();
        const Vector3 point = made->Find("Box Spawn Point")->Position();
        GameObject* crate = c.crateOnPoint ? scene->Instantiate(Templates::kWoodenCrate, point,
                                                                EulerDegrees(0, 0, 0))
                                           : nullptr;
        Frames(20);
        const std::vector<BoxShelf*> before = scene->FindAllActive<BoxShelf>();
        made->GetComponent<Construction>()->Destroy();
        Frames(60);
        BoxShelf* box = nullptr;
        for (BoxShelf* found : scene->FindAllActive<BoxShelf>())
            if (std::find(before.begin(), before.end(), found) == before.end())
                box = found;
        ASSERT_NE(box, nullptr);
        const Vector3 at = box->Owner().Position();
        EXPECT_LT(std::fabs(at.x), StoreScene::kHalfWidth);
        EXPECT_LT(std::fabs(at.z), StoreScene::kHalfDepth);
        EXPECT_GT(at.y, -0.05f);
        const Vector3 expected = c.atBoxPoint ? point : c.at;
        EXPECT_LT(glm::length(Vector3{at.x - expected.x, 0.0f, at.z - expected.z}), 0.2f);
        scene->Destroy(box->Owner());
        if (crate != nullptr)
            scene->Destroy(*crate);
        Frame();
    }
}

// The preview as shipped: the kind names it, it is see-through, has no collider for its test to
// find, starts untested, and tests the unit's whole volume.
TEST_F(BuildUnitScenarioTest, ThePreviewIsASeeThroughOutlineOfTheUnitWithoutColliders) {
    const auto* kind = assets->Find<ConstructionData>(ConstructionData::kKind, "shelf");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->constuctionGhost, Templates::kShelvingUnitPreview);
    GameObject* object =
        scene->Instantiate(kind->constuctionGhost, {0.0f, 0.0f, 4.0f}, EulerDegrees(0, 0, 0));
    ASSERT_NE(object, nullptr);
    const ConstuctionGhost* preview = object->GetComponent<ConstuctionGhost>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->ConstuctionData(), kind);
    EXPECT_FALSE(preview->IsConstructionPermitted());
    EXPECT_TRUE(object->GetComponentsInChildren<Collider>(true).empty());
    const std::vector<MeshRenderer*> drawn = object->GetComponentsInChildren<MeshRenderer>();
    EXPECT_GE(drawn.size(), 5u);
    for (const MeshRenderer* mesh : drawn)
        EXPECT_LT(mesh->GetColor().a, 1.0f) << mesh->Owner().Name();
    EXPECT_LT(preview->PermittedMaterial().a, 1.0f);
    EXPECT_LT(preview->ProhibitedMaterial().a, 1.0f);
    EXPECT_FALSE(preview->PermittedMaterial() == preview->ProhibitedMaterial());
    const Bounds box = preview->TestedVolume();
    EXPECT_NEAR(glm::distance(box.extents, ShelvingTemplates::kUnitSize * 0.5f), 0.0f, 1e-5f);
    EXPECT_NEAR(box.center.y, ShelvingTemplates::kUnitSize.y / 2 + ConstuctionGhost::kLift, 1e-5f);
}

// The touch controls as the store starts: every button known to the visibility, and only the
// stick and Jump shown; carrying the boxed unit brings Throw and the building-mode toggle.
TEST_F(BuildUnitScenarioTest, TheTouchButtonsStartHiddenButTheStickAndJump) {
    const MobileControls* controls = UIManager::Instance(*scene)->MobileControls();
    ASSERT_NE(controls, nullptr);
    const ToggleBuildButton* toggle = controls->ToggleBuildModeButton();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->CancelIcon.Get(), nullptr);
    auto shown = [](const UIElement* element) {
        EXPECT_NE(element, nullptr);
        return element != nullptr && element->Owner().ActiveSelf();
    };
    EXPECT_FALSE(shown(controls->InteractButton()));
    EXPECT_FALSE(shown(controls->ThrowButton()));
    EXPECT_FALSE(shown(controls->DestroyButton()));
    EXPECT_FALSE(shown(toggle));
    EXPECT_FALSE(shown(toggle->CancelIcon.Get()));
    EXPECT_FALSE(shown(controls->BuildButton()));
    EXPECT_FALSE(shown(controls->RotateButton()));
    EXPECT_TRUE(shown(controls->JumpButton()));
    EXPECT_TRUE(shown(controls->Joystick()));

    TakeABoxedUnit();
    EXPECT_TRUE(shown(controls->ThrowButton()));
    EXPECT_TRUE(shown(toggle));
    Press(Key::Q);
    LookAt({2.5f, 0.0f, -1.0f});
    Frame();
    EXPECT_FALSE(shown(controls->ThrowButton()));
    EXPECT_TRUE(shown(toggle->CancelIcon.Get()));
    EXPECT_TRUE(shown(controls->RotateButton()));
    EXPECT_TRUE(shown(controls->BuildButton()));
}

}  // namespace
}  // namespace aisle
