#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "building/BuildingFixture.h"

namespace aisle {
namespace {

class ConstuctionGhostTest : public testing::BuildingFixture {
protected:
    // Behind the wall, away from everything but the floor.
    const Vector3 pivot{-8.0f, 0.0f, 12.0f};
    ConstuctionGhost* preview = nullptr;

    void SetUp() override {
        BuildingFixture::SetUp();
        Start();
        preview = scene->Instantiate(kPreview, pivot, EulerDegrees(0, 0, 0))
                      ->GetComponent<ConstuctionGhost>();
    }

    // A static block, by its lowest and highest corners relative to the pivot.
    GameObject& Block(const Vector3& min, const Vector3& max, bool trigger = false) {
        GameObject& block = scene->CreateObject("block");
        block.SetPosition(pivot + (min + max) * 0.5f);
        block.AddComponent<Collider>(Collider::Settings{.size = max - min, .isTrigger = trigger});
        return block;
    }

    // Every drawn part of the preview shows this colour.
    ::testing::AssertionResult Shows(const Color& material) const {
        for (MeshRenderer* mesh : preview->Owner().GetComponentsInChildren<MeshRenderer>()) {
            if (!(mesh->GetColor() == material)) {
                return ::testing::AssertionFailure() << mesh->Owner().Name() << " differs";
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// The box tested is the unit's volume lifted 0.1 off the pivot: the floor it stands on is clear
// of it, anything reaching into the lift or touching the box is not.
TEST_F(ConstuctionGhostTest, TheTestedBoxIsTheVolumeLiftedOffThePivot) {
    const Bounds box = preview->TestedVolume();
    EXPECT_NEAR(glm::distance(box.center, pivot + Vector3{0.0f, 0.9f, 0.0f}), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(box.extents, kUnitSize * 0.5f), 0.0f, 1e-5f);

    struct Case {
        const char* what;
        std::function<void()> place;
        bool permitted;
    };
    GameObject* crate = nullptr;
    const std::vector<Case> cases{
        {"nothing but the floor", [] {}, true},
        {"a mat 9 cm high",
         [&] {
             Block({-0.5f, 0.0f, -0.2f}, {0.5f, 0.09f, 0.2f});
         },
         true},
        {"a step 10 cm high, touching",
         [&] {
             Block({-0.5f, 0.0f, -0.2f}, {0.5f, 0.1f, 0.2f});
         },
         false},
        {"a beam touching the top",
         [&] {
             Block({-2.0f, 1.7f, -2.0f}, {2.0f, 1.8f, 2.0f});
         },
         false},
        {"a beam 1 cm over the top",
         [&] {
             Block({-2.0f, 1.71f, -2.0f}, {2.0f, 1.8f, 2.0f});
         },
         true},
        {"a post touching the end",
         [&] {
             Block({1.0f, 0.0f, 0.0f}, {1.2f, 2.0f, 0.2f});
         },
         false},
        {"a post 1 cm off the end",
         [&] {
             Block({1.01f, 0.0f, 0.0f}, {1.2f, 2.0f, 0.2f});
         },
         true},
        {"a trigger inside",
         [&] {
             Block({0.0f, 0.5f, 0.0f}, {0.2f, 0.7f, 0.2f}, true);
         },
         false},
        {"a crate dropped inside",
         [&] {
             crate = &LooseThing("dropped crate");
             crate->SetPosition(pivot + Vector3{0.3f, 0.0f, 0.0f});
             Frame();
         },
         false},
    };
    for (const Case& c : cases) {
        c.place();
        EXPECT_EQ(preview->TestConstruction(), c.permitted) << c.what;
        EXPECT_EQ(preview->IsConstructionPermitted(), c.permitted) << c.what;
        EXPECT_EQ(preview->CollidedColliders().empty(), c.permitted) << c.what;
        EXPECT_TRUE(Shows(c.permitted ? permitted : prohibited)) << c.what;
        // Each case stands alone: its block goes before the next.
        for (GameObject* block : {scene->FindByName("block"), crate}) {
            if (block != nullptr)
                scene->Destroy(*block);
        }
        crate = nullptr;
        Frame();
    }
}

TEST_F(ConstuctionGhostTest, TheFloorRisingMoreThanTheLiftUnderTheUnitIsInTheWay) {
    for (const float slope : {4.0f, 8.0f}) {
        // A ramp whose top passes through the pivot: over the unit's half length of 1 m it rises
        // 7 cm at 4 degrees and 14 cm at 8.
        GameObject& ramp = scene->CreateObject("ramp");
        const Quaternion tilt = EulerDegrees(0.0f, 0.0f, slope);
        ramp.SetPose(pivot - tilt * Vector3{0.0f, 0.05f, 0.0f}, tilt);
        ramp.AddComponent<Collider>(Collider::Settings{.size = {4.0f, 0.1f, 4.0f}});
        EXPECT_EQ(preview->TestConstruction(), slope < 5.0f) << slope;
        scene->Destroy(ramp);
        Frame();
    }
}

// Turned, the tested box is as wide as the turned unit's bounds: a post clear of the unit
// straight is in the way of the unit at 45 degrees.
TEST_F(ConstuctionGhostTest, TurnedBy45DegreesTheBoxGrowsToTheTurnedBounds) {
    Block({-0.1f, 0.0f, 0.7f}, {0.1f, 1.0f, 0.9f});
    EXPECT_TRUE(preview->TestConstruction());
    preview->Owner().SetRotation(EulerDegrees(0.0f, 45.0f, 0.0f));
    const float half = (kUnitSize.x + kUnitSize.z) * 0.5f * std::sqrt(0.5f);
    EXPECT_NEAR(preview->TestedVolume().extents.x, half, 1e-4f);
    EXPECT_NEAR(preview->TestedVolume().extents.z, half, 1e-4f);
    EXPECT_FALSE(preview->TestConstruction());
    EXPECT_TRUE(Shows(prohibited));
    preview->Owner().SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    EXPECT_FALSE(preview->TestConstruction());  // lengthways onto it
    preview->Owner().SetRotation(EulerDegrees(0.0f, 180.0f, 0.0f));
    EXPECT_TRUE(preview->TestConstruction());
    EXPECT_TRUE(Shows(permitted));
}

// A fresh preview has tested nothing, so it permits nothing; what a test found is held by handle
// and reads as gone once it is.
TEST_F(ConstuctionGhostTest, AFreshPreviewPermitsNothingAndFoundCollidersAreHeldByHandle) {
    EXPECT_FALSE(preview->IsConstructionPermitted());
    GameObject& block = Block({0.0f, 0.5f, 0.0f}, {0.2f, 0.7f, 0.2f});
    ASSERT_FALSE(preview->TestConstruction());
    ASSERT_EQ(preview->CollidedColliders().size(), 1u);
    EXPECT_EQ(preview->CollidedColliders()[0].Get(), block.GetComponent<Collider>());
    scene->Destroy(block);
    Frame();
    EXPECT_TRUE(preview->CollidedColliders()[0].IsGone());
    EXPECT_TRUE(preview->TestConstruction());
    EXPECT_TRUE(preview->CollidedColliders().empty());
}

}  // namespace
}  // namespace aisle
