/*
 * Exercises the door, the bin and the touch selection in the player's test scene. Doors and bins
 * are used by calling Interact directly, and the tests then look at the animator, the sound, the
 * holder and the attached listeners. The touch tests turn the player towards an object, feed
 * fingers or clicks at the screen centre and count how often the object's OnInteract is raised.
 * They run a few frames after turning or building before the first touch goes in.
 */
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/Door.h"
#include "player/PlayerFixture.h"
#include "player/TouchController.h"
#include "player/Trash.h"

namespace aisle::testing {
namespace {

class DoorTrashTouchTest : public PlayerFixture {
protected:
    Door& MakeDoor(bool interactable = true) {
        Scene::BuildScope scope(scene);
        GameObject& object = scene.CreateObject("door");
        object.SetPosition({0.0f, 1.2f, 2.0f});
        object.AddComponent<Collider>();
        Animator& animator = object.AddComponent<Animator>();
        for (const char* swing : {"Open", "Close"}) {
            // The clips move nothing; they exist so that the triggers have something to play. Each
            // trigger shares its clip's name, and the tests count the triggers by these names.
            animator.AddClip(swing, 0.5f, [](GameObject&, float) {});
            animator.AddTrigger(swing, swing);
        }
        object.AddComponent<AudioSource>(AudioSource::Settings{
            .clip = std::make_shared<AudioClip>("door", 1000, 1, std::vector<std::int16_t>(500))});
        return object.AddComponent<Door>(
            InteractableObject::Settings{.objectData = &doorKind, .interactable = interactable});
    }

    // The touch selection through the player's view, with the debug line it writes.
    TextLabel& AddTouchController() {
        Camera& camera = *eye->GetComponent<Camera>();
        PlayerRig::ShowTouches(
            scene.CreateObject("touch").AddComponent<TouchController>(Handle<Camera>(camera)));
        auto& debug = scene.CreateObject("debug").AddComponent<TextLabel>();
        UIText& debugText = debug.Owner().AddComponent<UIText>();
        // The game panel is taken from the manager already in the scene. Arguments are evaluated
        // before the call, so Instance() still finds that one and not the manager being added. The
        // new manager differs in having a debug text.
        scene.CreateObject("UI 2").AddComponent<UIManager>(UIManager::Settings{
            .gamePanel = Handle<GamePanel>(UIManager::Instance(scene)->GamePanel()),
            .debugText = Handle<UIText>(debugText)});
        return debug;
    }
};

TEST_F(DoorTrashTouchTest, EachUseSwingsTheDoorTheOtherWayWithItsSound) {
    Door& door = MakeDoor();
    Animator& animator = *door.Owner().GetComponent<Animator>();
    AudioSource& sound = *door.Owner().GetComponent<AudioSource>();
    int told = 0;
    door.OnInteract.Attach([&] { ++told; });
    door.Interact();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(sound.IsPlaying());
    // Lets the first swing run out before the next use. At 60 frames a second, 40 frames are about
    // 0.67 s, longer than the 0.5 s clips.
    Frames(40);
    door.Interact();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(animator.TriggerCount("Open"), 1);
    EXPECT_EQ(animator.TriggerCount("Close"), 1);
    EXPECT_EQ(told, 2);
}

// The interactable flag governs whether listeners are told, not whether the door moves, so
// IsOpen() changes while the count stays at 0.
TEST_F(DoorTrashTouchTest, ADoorThatIsNotInteractableStillSwingsButTellsNobody) {
    Door& door = MakeDoor(false);
    LookAt(door.Owner().Position());
    Frame();
    int told = 0;
    door.OnInteract.Attach([&] { ++told; });
    door.Interact();
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(told, 0);
}

TEST_F(DoorTrashTouchTest, TheBinDestroysWhateverIsCarried) {
    Trash& bin = Place<Trash>("bin", {0.0f, 0.4f, 2.0f});
    int destroyed = 0;
    holder->OnDestoryObject.Attach([&] { ++destroyed; });
    bin.Interact();  // nothing carried: only the base interaction
    EXPECT_EQ(destroyed, 0);

    PickableObject& crate = Crate({1.0f, 0.2f, 1.0f});
    // The handle is taken while the crate exists, because the crate reference must not be used
    // once the object is destroyed. The holder lets go at once, but the object is checked for
    // being gone after a further frame.
    Handle<GameObject> crateObject(crate.Owner());
    crate.Interact();
    bin.Interact();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(holder->PickableObject(), nullptr);
    Frame();
    EXPECT_TRUE(crateObject.IsGone());
}

TEST_F(DoorTrashTouchTest, OnlyABeginningFirstTouchOnATouchableObjectInteracts) {
    TextLabel& debug = AddTouchController();

    int touchedTouchable = 0, touchedOther = 0;
    auto& touchable = Place<InteractableObject>(
        "touchable", {0.0f, 1.6f, 3.0f},
        InteractableObject::Settings{.objectData = &crateKind, .isTouchable = true});
    // Placed behind the player, opposite the touchable one, so that each LookAt puts just one of
    // them on the line through the screen centre.
    auto& other = Place<InteractableObject>("other", {0.0f, 1.6f, -3.0f},
                                            InteractableObject::Settings{.objectData = &crateKind});
    touchable.OnInteract.Attach([&] { ++touchedTouchable; });
    other.OnInteract.Attach([&] { ++touchedOther; });
    LookAt(touchable.Owner().Position());
    Frames(2);
    const Vector2 middle{640.0f, 360.0f};  // the screen centre, along the view

    ScopedLogCapture log;
    Frame([&] { input->BeginTouch(0, middle); });
    Frames(4);  // the finger stays down
    Frame([&] { input->EndTouch(0); });
    Frames(2);  // no finger
    EXPECT_EQ(touchedTouchable, 1);
    // One frame for the beginning, four with the finger resting and one for the lift make 6. The
    // two frames without a finger log nothing, and of the 6 only the first interacts.
    EXPECT_EQ(log.Sink().Count(LogLevel::Information), 6);  // every frame with a finger down
    EXPECT_EQ(debug.text, "Touch");

    LookAt(other.Owner().Position());
    Frames(2);
    Frame([&] { input->BeginTouch(1, middle); });
    Frame([&] { input->EndTouch(1); });
    EXPECT_EQ(touchedOther, 0);  // not marked touchable
}

// A quick tap, a finger or a click that goes down and up between two frames, is the tap that
// serves the register.
TEST_F(DoorTrashTouchTest, ATapThatBeginsAndEndsWithinOneFrameStillInteracts) {
    AddTouchController();
    int touched = 0;
    auto& touchable = Place<InteractableObject>(
        "touchable", {0.0f, 1.6f, 3.0f},
        InteractableObject::Settings{.objectData = &crateKind, .isTouchable = true});
    touchable.OnInteract.Attach([&] { ++touched; });
    LookAt(touchable.Owner().Position());
    Frames(2);
    const Vector2 middle{640.0f, 360.0f};

    struct Tap {
        const char* name;
        std::function<void()> devices;
    };
    const Tap taps[] = {
        {"finger",
         [&] {
             input->BeginTouch(3, middle);
             input->EndTouch(3);
         }},
        {"click",
         [&] {
             input->SetMousePosition(middle);
             input->PressMouseButton(MouseButton::Left);
             input->ReleaseMouseButton(MouseButton::Left);
         }},
    };
    for (const Tap& tap : taps) {
        touched = 0;
        // Down and up arrive in the same frame, so no later frame shows the finger resting. The
        // tap has to be taken in this one.
        Frame(tap.devices);
        EXPECT_EQ(touched, 1) << tap.name;
        Frames(2);
        EXPECT_EQ(touched, 1) << tap.name << " counts once";
    }

    // Two quick taps of one finger in two frames running are two taps.
    touched = 0;
    // Both taps use finger id 5 with no empty frame between them, so a controller that went by the
    // id alone would take the second for the first still going on.
    for (int i = 0; i < 2; ++i) {
        Frame([&] {
            input->BeginTouch(5, middle);
            input->EndTouch(5);
        });
    }
    EXPECT_EQ(touched, 2);

    // A finger held from an earlier frame and lifted now is no new tap.
    touched = 0;
    // The touch counts in the frame where it begins. The lift in the next frame must not add to
    // it, so the total stays 1.
    Frame([&] { input->BeginTouch(4, middle); });
    Frame([&] { input->EndTouch(4); });
    Frame();
    EXPECT_EQ(touched, 1);
}

}  // namespace
TEST_F(DoorTrashTouchTest, ATapOnAScreenButtonDoesNotReachTheObjectBehindIt) {
    TextLabel& debug = AddTouchController();
    int touched = 0;
    auto& touchable = Place<InteractableObject>(
        "touchable", {0.0f, 1.6f, 3.0f},
        InteractableObject::Settings{.objectData = &crateKind, .isTouchable = true});
    touchable.OnInteract.Attach([&] { ++touched; });
    LookAt(touchable.Owner().Position());
    GameObject& hud = scene.CreateObject("HUD");
    hud.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace, 0);
    GameObject& button = scene.CreateObject("Button", &hud);
    // The rectangle is 200 x 100 around the screen centre, x 540 to 740 and y 310 to 410, so it
    // covers the tap at (640, 360). A plain image without a button control is enough to hold the
    // tap back.
    button.AddComponent<UIRect>(
        UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0.0f, 0.0f}, {200.0f, 100.0f}));
    button.AddComponent<UIImage>(Color{0.5f, 0.5f, 0.5f, 1.0f});
    Frames(2);
    const Vector2 middle{640.0f, 360.0f};

    Frame([&] { input->BeginTouch(0, middle); });
    Frame([&] { input->EndTouch(0); });
    EXPECT_EQ(touched, 0);
    // The touch was still noticed and written to the debug line; what the screen button stops is
    // the interaction with the object behind it.
    EXPECT_EQ(debug.text, "Touch");

    button.SetActive(false);  // the button gone, the same tap reaches the object
    Frames(1);
    Frame([&] { input->BeginTouch(1, middle); });
    Frame([&] { input->EndTouch(1); });
    EXPECT_EQ(touched, 1);
}

}  // namespace aisle::testing
