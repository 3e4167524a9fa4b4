#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "player/PlayerFixture.h"

namespace aisle::testing {
namespace {

class PlayerObjectHolderTest : public PlayerFixture {
protected:
    std::vector<std::string> events;

    void SetUp() override {
        PlayerFixture::SetUp();
        holder->OnTakeObject.Attach([this](PickableObject*) { events.push_back("take"); });
        holder->OnThrowObject.Attach([this] { events.push_back("throw"); });
        holder->OnReleaseObject.Attach([this] { events.push_back("release"); });
        holder->OnDestoryObject.Attach([this] { events.push_back("destroy"); });
        Frame();
    }

    static bool IsCarried(PickableObject& crate) {
        return crate.Owner().GetComponent<Rigidbody>()->IsKinematic() && !crate.Interactable() &&
               crate.Owner().GetComponent<Collider>()->IsTrigger();
    }
    static const std::string* PlayingClip(PickableObject& crate) {
        AudioSource* source = crate.Audio();
        return source->IsPlaying() ? &source->Clip()->Name() : nullptr;
    }
};

TEST_F(PlayerObjectHolderTest, TakeReleaseThrowAndDestroyTellTheirEventsInOrder) {
    PickableObject& a = Crate({0.0f, 0.2f, 1.0f});
    PickableObject& b = Crate({1.0f, 0.2f, 1.0f});
    a.Interact();
    EXPECT_TRUE(IsCarried(a));
    EXPECT_EQ(a.Owner().Parent(), hands);
    b.Interact();  // the first one is dropped where it is
    EXPECT_FALSE(IsCarried(a));
    EXPECT_EQ(a.Owner().Parent(), nullptr);
    b.Interact();  // the same one again: released, then taken again
    thePlayer->PlayerObjectHolder()->ThrowObject();
    thePlayer->PlayerObjectHolder()->ThrowObject();  // nothing held: nothing happens
    a.Interact();
    holder->DestroyObject();
    EXPECT_EQ(events, (std::vector<std::string>{"take", "release", "take", "release", "take",
                                                "throw", "take", "destroy"}));
    Frame();
    EXPECT_EQ(scene.FindByName("crate"), &b.Owner());  // only the thrown one is left
}

TEST_F(PlayerObjectHolderTest, TheMoveIntoTheHandsEndsOnThePose) {
    PickableObject& crate = Crate({0.0f, 0.2f, 1.0f});
    crate.Interact();
    EXPECT_NE(crate.Owner().Position(), pose->Position());  // the first step leaves it be
    Frames(12);                                             // 0.2 s
    EXPECT_NEAR(glm::distance(crate.Owner().Position(), pose->Position()), 0.0f, 1e-4f);

    PickableObject& instant = Crate({1.0f, 0.2f, 1.0f}, 0.0f);
    instant.Interact();
    EXPECT_NEAR(glm::distance(instant.Owner().Position(), pose->Position()), 0.0f, 1e-4f);
}

TEST_F(PlayerObjectHolderTest, AThrowDuringTheMoveLetsTheMoveFinishAndTheCrateGoFree) {
    PickableObject& crate = Crate({0.0f, 0.2f, 1.0f});
    crate.Interact();
    Frame();
    holder->ThrowObject();
    EXPECT_EQ(holder->PickableObject(), nullptr);
    EXPECT_TRUE(crate.Interactable());
    Frames(12);
    EXPECT_FALSE(crate.Owner().GetComponent<Rigidbody>()->IsKinematic());
}

TEST_F(PlayerObjectHolderTest, OnlyTheFirstContactAfterAThrowSoundsTheFall) {
    PickableObject& crate = Crate({0.0f, 0.2f, 1.0f});
    Frames(30);  // settled on the floor: never thrown, so no sound
    EXPECT_EQ(PlayingClip(crate), nullptr);

    crate.Interact();
    Frames(12);
    holder->ThrowObject();
    ASSERT_NE(PlayingClip(crate), nullptr);
    EXPECT_EQ(*PlayingClip(crate), "throw");
    EXPECT_FALSE(crate.Audio()->Loop());
    for (int i = 0; i < 120 && crate.IsWaitingCollision(); ++i)
        Frame();
    EXPECT_FALSE(crate.IsWaitingCollision());
    ASSERT_NE(PlayingClip(crate), nullptr);
    EXPECT_EQ(*PlayingClip(crate), "object fall");
    Frames(60);  // it bounces and rests: no more sounds
    EXPECT_EQ(PlayingClip(crate), nullptr);
}

TEST_F(PlayerObjectHolderTest, AKindWithoutAHandPoseIsCarriedWhereItIsWithAWarning) {
    ObjectData stranger{"stranger", "Stranger"};
    GameObject& object = scene.CreateObject("stranger");
    object.SetPosition({0.0f, 0.2f, 1.0f});
    object.AddComponent<Rigidbody>();
    object.AddComponent<Collider>(Collider::Settings{.size = {0.4f, 0.4f, 0.4f}});
    auto& odd = object.AddComponent<PickableObject>(
        PickableObject::Settings{.usable = {.objectData = &stranger}});
    const Vector3 before = object.Position();
    ScopedLogCapture log;
    odd.Interact();
    Frames(20);
    EXPECT_EQ(holder->PickableObject(), &odd);
    EXPECT_NEAR(glm::distance(object.Position(), before), 0.0f, 1e-4f);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
}

TEST_F(PlayerObjectHolderTest, AColliderDestroyedWhileCarriedIsSkipped) {
    PickableObject* made = nullptr;
    Collider* doomed = nullptr;
    {
        // Built together, so the crate finds the part's collider among its own.
        Scene::BuildScope scope(scene);
        made = &Crate({1.0f, 0.2f, 1.0f});
        GameObject& part = scene.CreateObject("part", &made->Owner());
        doomed = &part.AddComponent<Collider>(Collider::Settings{.size = {0.1f, 0.1f, 0.1f}});
    }
    PickableObject& fresh = *made;
    fresh.Interact();
    EXPECT_TRUE(doomed->IsTrigger());
    scene.Destroy(*doomed);
    Frame();
    holder->ThrowObject();  // switching the colliders back skips the gone one
    EXPECT_FALSE(fresh.Owner().GetComponent<Collider>()->IsTrigger());
}

TEST_F(PlayerObjectHolderTest, TheFirstOfTwoPosesOfOneKindIsUsedAndBothAreKept) {
    // A rig of its own, so that both poses are there when the manager collects them.
    ObjectData shelfKind{"shelf", "Shelf"};
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* other = nullptr;
    ObjectsViewManager* views = nullptr;
    {
        Scene::BuildScope scope(scene);
        GameObject& rig = scene.CreateObject("rig");
        first = &scene.CreateObject("first crate pose", &rig);
        first->AddComponent<ObjectView>(&crateKind);
        other = &scene.CreateObject("shelf pose", &rig);
        other->AddComponent<ObjectView>(&shelfKind);
        second = &scene.CreateObject("second crate pose", &rig);
        second->AddComponent<ObjectView>(&crateKind);
        views = &rig.AddComponent<ObjectsViewManager>();
    }
    EXPECT_EQ(views->GetObjectView("crate"), first->GetComponent<ObjectView>());
    EXPECT_EQ(views->GetObjectView("Crate"), nullptr);  // names compare exactly

    // Showing a kind shows every pose of it, the second one too, and hides the rest.
    views->HideAll();
    views->ShowObjectView("crate");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());

    // With the first one gone, the second one is the pose of the kind.
    scene.Destroy(*first);
    Frame();
    EXPECT_EQ(views->GetObjectView("crate"), second->GetComponent<ObjectView>());
}

// The angle between two rotations in degrees, whichever sign their quaternions have.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

TEST_F(PlayerObjectHolderTest, TheMoveBlendsPositionAndRotationFromWhereItLayToThePose) {
    PickableObject& crate = Crate({0.0f, 0.2f, 1.0f}, 0.2f);
    GameObject& object = crate.Owner();
    object.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    const Vector3 start = object.Position();
    const Vector3 end = pose->Position();
    ASSERT_LT(AngleBetween(pose->Rotation(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), 1e-3f);
    struct Step {
        int frames;  // frames run since the take; each is a twelfth of the 0.2 s move
        float t;
        float yaw;  // the two ends are 90 degrees apart: halfway is halfway round
    };
    const Step steps[] = {{0, 0.0f, 90.0f}, {6, 0.5f, 45.0f}, {12, 1.0f, 0.0f}};
    crate.Interact();
    int run = 0;
    for (const Step& step : steps) {
        Frames(step.frames - run);
        run = step.frames;
        EXPECT_NEAR(glm::distance(object.Position(), start + (end - start) * step.t), 0.0f, 1e-3f)
            << "after " << step.frames << " frames";
        EXPECT_LT(AngleBetween(object.Rotation(), EulerDegrees(0.0f, step.yaw, 0.0f)), 0.1f)
            << "after " << step.frames << " frames";
    }
}

TEST_F(PlayerObjectHolderTest, AfterAFullTurnTheCrateTurnsTheShortWayIntoTheHands) {
    // Turned round once in small steps, as the mouse does it: the same facing as before, but
    // its quaternion has the opposite sign.
    for (int i = 0; i < 36; ++i) {
        player->SetRotation(glm::angleAxis(glm::radians(10.0f), kVectorUp) * player->Rotation());
    }
    ASSERT_LT(player->Rotation().w, 0.0f);
    PickableObject& crate = Crate({0.0f, 0.2f, 1.0f});
    GameObject& object = crate.Owner();
    object.SetRotation(EulerDegrees(0.0f, 20.0f, 0.0f));
    const Quaternion start = object.Rotation();
    const Quaternion end = pose->Rotation();
    const float apart = AngleBetween(start, end);
    ASSERT_NEAR(apart, 20.0f, 0.1f);

    crate.Interact();
    for (int frame = 0; frame <= 12; ++frame) {
        EXPECT_LE(AngleBetween(object.Rotation(), start), apart + 2.0f) << "frame " << frame;
        EXPECT_LE(AngleBetween(object.Rotation(), end), apart + 2.0f) << "frame " << frame;
        Frame();
    }
    EXPECT_LT(AngleBetween(object.Rotation(), end), 0.1f);
}

TEST_F(PlayerObjectHolderTest, TakingAgainAKindWithoutAHandPoseKeepsItCarried) {
    ObjectData stranger{"stranger", "Stranger"};
    GameObject& object = scene.CreateObject("stranger");
    object.SetPosition({0.0f, 0.2f, 1.0f});
    object.AddComponent<Rigidbody>();
    object.AddComponent<Collider>(Collider::Settings{.size = {0.4f, 0.4f, 0.4f}});
    auto& odd = object.AddComponent<PickableObject>(
        PickableObject::Settings{.usable = {.objectData = &stranger}});
    Frames(10);  // at rest on the floor
    const Vector3 before = object.Position();
    ScopedLogCapture log;
    odd.Interact();
    odd.Interact();  // released and taken again at once
    EXPECT_EQ(holder->PickableObject(), &odd);
    EXPECT_TRUE(IsCarried(odd));
    Frames(60);
    EXPECT_TRUE(IsCarried(odd));
    EXPECT_EQ(object.Parent(), hands);
    EXPECT_NEAR(glm::distance(object.Position(), before), 0.0f, 1e-4f);  // it does not fall
    // Each taking says the hands have no pose for it.
    EXPECT_EQ(log.Sink().Count("The hands have no pose for \"stranger\"", LogLevel::Warning), 2);
}

}  // namespace
}  // namespace aisle::testing
