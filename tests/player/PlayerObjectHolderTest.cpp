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

TEST_F(PlayerObjectHolderTest, TheFirstOfTwoPosesOfOneKindIsUsed) {
    GameObject& second = scene.CreateObject("second pose", hands);
    second.AddComponent<ObjectView>(&crateKind);
    ObjectsViewManager& views = *player->GetComponent<ObjectsViewManager>();
    EXPECT_EQ(views.GetObjectView("crate"), pose->GetComponent<ObjectView>());
}

}  // namespace
}  // namespace aisle::testing
