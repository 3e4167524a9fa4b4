/*
 * Turns the view towards objects around the player and checks which one the pointer holds, what
 * name the HUD shows and what the E and R keys do. Aiming takes effect only when a frame runs, so
 * the tests use Look, which does both. The listener attached in SetUp records the used objects in
 * order.
 */
#include "localization/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/services/Locale.h"
#include "platform/services/TextResources.h"
#include "player/Door.h"
#include "player/PlayerFixture.h"

namespace aisle::testing {
namespace {

class PlayerInteractTest : public PlayerFixture {
protected:
    // Its key is not in the translation table, so looking up the name logs an error that a test
    // can count.
    ObjectData unnamedKind{"no_such_key", "Nameless"};
    InteractableObject* door = nullptr;
    InteractableObject* product = nullptr;  // usable but not interactable, like a shelved product
    InteractableObject* nameless = nullptr;
    GameObject* wall = nullptr;
    std::vector<InteractableObject*> heard;

    // These four stand about two units from the eye, within the ray's reach, and in different
    // directions so that none hides another.
    const Vector3 kDoorAt{0.0f, 1.6f, 2.0f};
    const Vector3 kProductAt{1.5f, 1.6f, 1.5f};
    const Vector3 kWallAt{-1.5f, 1.6f, 1.5f};
    const Vector3 kNamelessAt{0.0f, 1.6f, -2.0f};
    const Vector3 kNothingAt{0.0f, 5.0f, 0.5f};  // straight up: empty air

    void SetUp() override {
        // Goes first, because it creates the pointer and the services that the lines below use or
        // replace.
        PlayerFixture::SetUp();
        scene.SetService(std::make_shared<Locale>(SystemLanguage::English, "en_US"));
        scene.SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
        door = &Place<Door>("door", kDoorAt, InteractableObject::Settings{.objectData = &doorKind});
        product = &Place<InteractableObject>(
            "product", kProductAt,
            InteractableObject::Settings{.objectData = &crateKind, .interactable = false});
        // Behind the player at the start, so it is not pointed until a test turns round.
        nameless = &Place<InteractableObject>(
            "nameless", kNamelessAt, InteractableObject::Settings{.objectData = &unnamedKind});
        wall = &scene.CreateObject("wall");
        wall->SetPosition(kWallAt);
        wall->AddComponent<Collider>(Collider::Settings{.size = {0.4f, 0.4f, 0.4f}});
        pointer->OnInteract.Attach([this](InteractableObject* object) { heard.push_back(object); });
    }

    void Look(const Vector3& at) {
        LookAt(at);
        Frame();
    }
};

TEST_F(PlayerInteractTest, ThePointerFollowsWhatTheRayHits) {
    Look(kDoorAt);
    EXPECT_EQ(pointer->PointedObject(), door);
    EXPECT_EQ(nameLabel->text, "Door");

    Look(kNothingAt);
    EXPECT_EQ(pointer->PointedObject(), nullptr);
    EXPECT_EQ(nameLabel->text, "");

    // Pointing at the door again gives the wall something to clear. After the empty air the
    // pointer would be null anyway.
    Look(kDoorAt);
    Look(kWallAt);  // a collider with nothing usable on it
    EXPECT_EQ(pointer->PointedObject(), nullptr);
    EXPECT_EQ(nameLabel->text, "");

    Look(kDoorAt);
    Look(kProductAt);  // usable but not interactable: the door stays pointed
    EXPECT_EQ(pointer->PointedObject(), door);
    EXPECT_EQ(nameLabel->text, "Door");

    // Four units away, twice as far as the door. The door is still pointed here, so a null
    // afterwards shows that the miss cleared it.
    InteractableObject& far = Place<InteractableObject>(
        "far", {4.0f, 1.6f, 0.0f}, InteractableObject::Settings{.objectData = &doorKind});
    Look(far.Owner().Position());  // beyond the ray's reach
    EXPECT_EQ(pointer->PointedObject(), nullptr);
}

TEST_F(PlayerInteractTest, ANameIsLookedUpOnceWhileTheSameObjectIsPointed) {
    // Hides the fixture's log and starts after SetUp, so the counts cover this test's messages
    // alone.
    ScopedLogCapture log;
    Look(kNamelessAt);
    // With the frame in Look this makes 21 frames on one object, and a lookup in each would log 21
    // errors.
    Frames(20);
    EXPECT_EQ(pointer->PointedObject(), nameless);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);  // the missing key, once
    EXPECT_EQ(nameLabel->text, "");
}

TEST_F(PlayerInteractTest, AnObjectWithoutDataShowsAnEmptyNameWithOneLogLine) {
    // Nearer than the nameless object in the same direction, so the ray meets this one first.
    InteractableObject& bare = Place<InteractableObject>("bare", {0.0f, 1.6f, -1.0f});
    ScopedLogCapture log;
    Look(bare.Owner().Position());
    EXPECT_EQ(pointer->PointedObject(), &bare);
    EXPECT_EQ(nameLabel->text, "");
    EXPECT_EQ(log.Sink().Count("\"bare\" has no object data", LogLevel::Error), 1);
    // The total is checked too, so no missing-key message may come on top of the one about the
    // data.
    EXPECT_EQ(log.Sink().Lines().size(), 1u);
}

TEST_F(PlayerInteractTest, InteractingTellsWhichObjectWasUsed) {
    Look(kNothingAt);
    Press(Key::E);  // nothing pointed: nothing happens
    EXPECT_TRUE(heard.empty());

    Look(kDoorAt);
    Press(Key::E);
    // Stops the test here if nothing was heard, before the first element is read.
    ASSERT_EQ(heard.size(), 1u);
    // The door's interaction cleared the pointer, yet the listeners hear of the door.
    EXPECT_EQ(heard[0], door);
    EXPECT_TRUE(static_cast<Door*>(door)->IsOpen());

    // On the floor, about 1.84 units from the eye, so it can be reached by looking down.
    PickableObject& crate = Crate({0.0f, 0.2f, -1.2f});
    Look(crate.Owner().Position());
    Press(Key::E);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], &crate);  // taking keeps the crate pointed
    EXPECT_EQ(holder->PickableObject(), &crate);
}

TEST_F(PlayerInteractTest, InteractAndThrowInOneFrameTakeThenThrow) {
    PickableObject& crate = Crate({0.0f, 0.2f, -1.2f});
    Look(crate.Owner().Position());
    std::vector<std::string> events;
    holder->OnTakeObject.Attach([&](PickableObject*) { events.push_back("take"); });
    holder->OnThrowObject.Attach([&] { events.push_back("throw"); });
    // Both keys go down in the same frame. If the throw were handled first it would find empty
    // hands and do nothing, and the crate would still be held at the end.
    Frame([&] {
        input->PressKey(Key::E);
        input->PressKey(Key::R);
    });
    EXPECT_EQ(events, (std::vector<std::string>{"take", "throw"}));
    EXPECT_EQ(holder->PickableObject(), nullptr);
}

TEST_F(PlayerInteractTest, SetPointThenShowPlacesThePlayerExactly) {
    GameObject& exit = scene.CreateObject("exit point");
    exit.SetPose({3.0f, 0.0f, -2.0f}, EulerDegrees(0.0f, 90.0f, 0.0f));
    thePlayer->Hide();
    // Lets a frame pass while the player is hidden, before it is moved.
    Frame();
    thePlayer->SetPoint(exit);
    thePlayer->Show();
    // No frame runs after Show, so the new place has to hold at once and with exact equality.
    EXPECT_EQ(player->Position(), exit.Position());
    // The dot product of two unit quaternions is 1 when they are the same, here for a turn of 90
    // degrees.
    EXPECT_NEAR(glm::dot(player->Rotation(), exit.Rotation()), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace aisle::testing
