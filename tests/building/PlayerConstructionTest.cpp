#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/BuildingFixture.h"
#include "support/SamePose.h"

namespace aisle {
namespace {

using testing::SamePose;

class PlayerConstructionTest : public testing::BuildingFixture {
protected:
    // Free floor ahead of the player, and a spot whose unit would touch the first unit's front.
    const Vector3 freeSpot{0.0f, 0.0f, 4.0f};
    const Vector3 blockedSpot{4.5f, 0.0f, 2.3f};

    int modeOn = 0;
    int modeOff = 0;

    void Start(int rotationMultiplier = 100) {
        BuildingFixture::Start(rotationMultiplier);
        construction->OnConstuctionModeOn.Attach([this] { ++modeOn; });
        construction->OnConstuctionModeOff.Attach([this] { ++modeOff; });
    }

    // With a shelving box in the hands, building mode on, looking at the spot.
    BoxShelf& BuildingAt(const Vector3& spot) {
        BoxShelf& box = CarryBox();
        LookAt(spot);
        Press(Key::Q);
        return box;
    }

    static float YawOf(const GameObject& object) {
        const Vector3 forward = object.Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    static float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

    void ExpectModeOff() {
        EXPECT_FALSE(construction->IsContstructionModeOn());
        EXPECT_EQ(Ghost(), nullptr);
        EXPECT_FALSE(thePlayer->IsBuilding());
    }
};

// The toggle hides the carried box behind a preview and brings it back, straight into its pose
// even when it was hidden halfway into the hands.
TEST_F(PlayerConstructionTest, TheToggleHidesTheBoxForAPreviewAndBringsItBackIntoItsPose) {
    Start();
    GameObject* object = scene->Instantiate(kBox, {-1.0f, 0.0f, 1.0f}, EulerDegrees(0, 30, 0));
    BoxShelf& box = *object->GetComponent<BoxShelf>();
    box.Interact();
    Frame();  // one step of the move into the hands
    LookAt(freeSpot);
    Press(Key::Q);

    EXPECT_TRUE(construction->IsContstructionModeOn());
    EXPECT_FALSE(box.Owner().ActiveSelf());
    EXPECT_EQ(holder->PickableObject(), &box);
    EXPECT_EQ(modeOn, 1);
    ASSERT_NE(Ghost(), nullptr);
    // Placed in the frame the mode began, on the spot looked at, and tested there.
    EXPECT_TRUE(Ghost()->Owner().ActiveSelf());
    EXPECT_LT(glm::distance(Ghost()->Owner().Position(), freeSpot), 1e-3f);
    EXPECT_TRUE(Ghost()->IsConstructionPermitted());

    const Handle<GameObject> preview(Ghost()->Owner());
    Press(Key::Q);
    ExpectModeOff();
    EXPECT_EQ(modeOff, 1);
    EXPECT_EQ(modeOn, 1);
    EXPECT_TRUE(box.Owner().ActiveSelf());
    EXPECT_EQ(holder->PickableObject(), &box);
    EXPECT_TRUE(SamePose(box.Owner(), *boxPose));
    EXPECT_TRUE(preview.IsGone());
    Frames(5);
    EXPECT_TRUE(SamePose(box.Owner(), *boxPose));
}

TEST_F(PlayerConstructionTest, TheToggleWithoutAShelvingBoxDoesNothing) {
    struct Case {
        const char* hands;
        std::function<PickableObject*()> carry;
    };
    const std::vector<Case> cases{
        {"empty", []() -> PickableObject* { return nullptr; }},
        {"a crate", [this]() -> PickableObject* { return &CarryCrate(); }},
        {"a box of products", [this]() -> PickableObject* { return &CarryProductBox(); }},
    };
    for (const Case& c : cases) {
        Start();
        PickableObject* held = c.carry();
        LookAt(freeSpot);
        Press(Key::Q);
        ExpectModeOff();
        EXPECT_EQ(modeOn, 0) << c.hands;
        EXPECT_EQ(holder->PickableObject(), held) << c.hands;
        if (held != nullptr) {
            EXPECT_TRUE(held->Owner().ActiveSelf()) << c.hands;
        }
        modeOn = modeOff = 0;
    }
}

// B builds a plain unit, V (the developer's key) a filled one; either stands where the preview
// stood, is recorded, and uses up the box.
TEST_F(PlayerConstructionTest, APermittedBuildMakesOneUnitAtThePreviewAndUsesTheBoxUp) {
    for (const Key key : {Key::B, Key::V}) {
        Start();
        const Handle<GameObject> box(BuildingAt(freeSpot).Owner());
        Press(Key::T);
        ASSERT_NE(Ghost(), nullptr);
        const Vector3 position = Ghost()->Owner().Position();
        const Quaternion rotation = Ghost()->Owner().Rotation();
        const std::size_t records = store->ConstructionInfos().size();

        Press(key);
        const std::vector<Construction*> units = Units();
        ASSERT_EQ(units.size(), 2u);
        const Construction& built = *units.back();
        EXPECT_TRUE(SamePose(built.Owner(), position, rotation));
        EXPECT_NEAR(Wrap(YawOf(built.Owner())), 100.0f, 1e-3f);
        ASSERT_EQ(store->ConstructionInfos().size(), records + 1);
        EXPECT_EQ(store->ConstructionInfos().back().ID, built.ID());
        EXPECT_EQ(holder->PickableObject(), nullptr);
        EXPECT_TRUE(box.IsGone());
        ExpectModeOff();
        EXPECT_EQ(modeOff, 1);
        modeOn = modeOff = 0;
    }
}

// A press on a spot the unit does not fit changes nothing; moving on, the next press builds.
TEST_F(PlayerConstructionTest, ABuildOnAProhibitedSpotChangesNothing) {
    Start();
    BoxShelf& box = BuildingAt(blockedSpot);
    ASSERT_NE(Ghost(), nullptr);
    EXPECT_FALSE(Ghost()->IsConstructionPermitted());
    Press(Key::B);
    EXPECT_EQ(Units().size(), 1u);
    EXPECT_TRUE(construction->IsContstructionModeOn());
    EXPECT_EQ(holder->PickableObject(), &box);
    EXPECT_FALSE(box.Owner().ActiveSelf());
    EXPECT_EQ(modeOff, 0);

    LookAt(freeSpot);
    Press(Key::B);
    EXPECT_EQ(Units().size(), 2u);
    ExpectModeOff();
}

// The press goes by the spot the preview stands on in that frame, whichever spot it stood on the
// frame before: never a unit in another one's place, never a refusal on free floor.
TEST_F(PlayerConstructionTest, ABuildGoesByTheSpotThePreviewStandsOnInThatFrame) {
    struct Case {
        Vector3 from, to;
        bool built;
    };
    const Case cases[] = {{freeSpot, blockedSpot, false}, {blockedSpot, freeSpot, true}};
    for (const Case& c : cases) {
        Start();
        BuildingAt(c.from);
        Frame([&] {
            LookAt(c.to);
            input->PressKey(Key::B);
        });
        EXPECT_EQ(Units().size(), c.built ? 2u : 1u) << c.to.x;
        EXPECT_EQ(construction->IsContstructionModeOn(), !c.built);
    }
}

// Only floor met first by the view places the preview: through a wall, on a wall or a unit, at
// the sky, it is hidden and a press builds nothing.
TEST_F(PlayerConstructionTest, OnlyFloorMetFirstByTheViewPlacesThePreview) {
    struct Case {
        const char* looking;
        Vector3 at;
        bool shown;
    };
    const Case cases[] = {
        {"at the floor beyond the wall", {0.0f, 0.0f, kWallZ + 3.0f}, false},
        {"at the wall", {0.0f, 1.0f, kWallZ}, false},
        {"at a unit's side", {kFirstUnitAt.x - 1.0f, 1.0f, kFirstUnitAt.z}, false},
        {"at the sky", {0.0f, 10.0f, 3.0f}, false},
        {"at the floor", {-1.0f, 0.0f, 5.0f}, true},
    };
    Start();
    BuildingAt(freeSpot);
    ASSERT_TRUE(Ghost()->Owner().ActiveSelf());
    for (const Case& c : cases) {
        LookAt(c.at);
        Press(Key::B);
        if (c.shown) {
            EXPECT_EQ(Units().size(), 2u) << c.looking;
            break;
        }
        ASSERT_NE(Ghost(), nullptr) << c.looking;
        EXPECT_FALSE(Ghost()->Owner().ActiveSelf()) << c.looking;
        EXPECT_EQ(Units().size(), 1u) << c.looking;
        EXPECT_TRUE(construction->IsContstructionModeOn()) << c.looking;
    }
}

// The turn: the step is added at every press, in the mode or not; an angle of exactly one turn
// either way is taken back to nought when a preview is placed, and no other ever is.
TEST_F(PlayerConstructionTest, RotatePressesTurnTheNextPreviewAndOnlyAWholeTurnIsReset) {
    struct Case {
        int step;
        int pressesBefore;  // before the mode starts
        int pressesIn;      // with the preview placed every frame
        float angle;        // held afterwards
        float seen;         // the preview's yaw, clockwise from above
    };
    const Case cases[] = {
        {100, 3, 0, 300.0f, 300.0f}, {100, 4, 0, 400.0f, 40.0f}, {100, 0, 4, 400.0f, 40.0f},
        {90, 0, 4, 0.0f, 0.0f},      {90, 4, 0, 0.0f, 0.0f},     {180, 3, 0, 540.0f, 180.0f},
        {180, 1, 1, 0.0f, 0.0f},     {-120, 3, 0, 0.0f, 0.0f},   {-120, 1, 0, -120.0f, -120.0f},
        {45, 1, 0, 45.0f, 45.0f},
    };
    for (const Case& c : cases) {
        Start(c.step);
        const std::string row = std::to_string(c.step) + " x " + std::to_string(c.pressesBefore) +
                                "+" + std::to_string(c.pressesIn);
        CarryBox();
        LookAt(freeSpot);
        for (int i = 0; i < c.pressesBefore; ++i)
            Press(Key::T);
        Press(Key::Q);
        for (int i = 0; i < c.pressesIn; ++i)
            Press(Key::T);
        ASSERT_NE(Ghost(), nullptr) << row;
        EXPECT_EQ(construction->RotationAngle(), c.angle) << row;
        EXPECT_NEAR(Wrap(YawOf(Ghost()->Owner()) - c.seen), 0.0f, 1e-3f) << row;
        EXPECT_NEAR(glm::dot(Ghost()->Owner().Up(), kVectorUp), 1.0f, 1e-5f) << row;

        // The angle carries over to the next time the mode is on.
        Press(Key::Q);
        Press(Key::Q);
        ASSERT_NE(Ghost(), nullptr) << row;
        EXPECT_NEAR(Wrap(YawOf(Ghost()->Owner()) - c.seen), 0.0f, 1e-3f) << row;
    }
}

// The step runs rotate, aim, remove, preview and build, toggle, in that order within one frame.
TEST_F(PlayerConstructionTest, OneFramesPressesActInTheStepsOrder) {
    Start();
    BuildingAt(freeSpot);
    // A turn shows in the frame of its press.
    Press(Key::T);
    ASSERT_NE(Ghost(), nullptr);
    EXPECT_NEAR(Wrap(YawOf(Ghost()->Owner()) - 100.0f), 0.0f, 1e-3f);

    // Build and toggle together: the build uses the box up and ends the mode, so the toggle
    // finds nothing to start the mode with.
    Press({Key::B, Key::Q});
    EXPECT_EQ(Units().size(), 2u);
    ExpectModeOff();
    EXPECT_EQ(modeOn, 1);
    EXPECT_EQ(modeOff, 1);

    // Toggle and build together with the mode off: the mode starts and nothing is built yet.
    CarryBox();
    LookAt({-2.0f, 0.0f, 5.0f});
    Press({Key::Q, Key::B});
    EXPECT_TRUE(construction->IsContstructionModeOn());
    EXPECT_EQ(Units().size(), 2u);
}

// The remove press takes down the unit whose place the view rests on within reach, building or
// not, and gives its box back; from farther off it does nothing.
TEST_F(PlayerConstructionTest, RemovalTakesDownTheAimedUnitWithinReachInAndOutOfTheMode) {
    struct Case {
        bool building;
        float standOff;  // from the unit's front
        bool removed;
    };
    const Case cases[] = {
        {false, 1.5f, true}, {false, 3.0f, false}, {true, 1.5f, true}, {true, 3.0f, false}};
    for (const Case& c : cases) {
        Start();
        const std::string row = std::string(c.building ? "building" : "not building") + " at " +
                                std::to_string(c.standOff);
        if (c.building) {
            BuildingAt(freeSpot);
            ASSERT_TRUE(construction->IsContstructionModeOn());
        }
        const float front = kFirstUnitAt.z - kUnitSize.z / 2;
        player->SetPosition({kFirstUnitAt.x, 0.0f, front - c.standOff});
        const Vector3 aim{kFirstUnitAt.x, 0.8f, front};
        LookAt(aim);
        Frame();
        ASSERT_EQ(Units().size(), 1u);
        const Handle<GameObject> unit(Units()[0]->Owner());
        EXPECT_EQ(construction->IsCounstruction(), c.removed) << row;
        EXPECT_EQ(construction->CurrentConstruction() != nullptr, c.removed) << row;

        Frame([&] { input->PressMouseButton(MouseButton::Middle); });
        input->ReleaseMouseButton(MouseButton::Middle);
        Frame();
        EXPECT_EQ(unit.IsGone(), c.removed) << row;
        EXPECT_EQ(store->ConstructionInfos().size(), c.removed ? 0u : 1u) << row;
        const std::vector<BoxShelf*> boxes = scene->FindAllActive<BoxShelf>();
        // The one carried while building is hidden, so only a given-back box is seen here.
        EXPECT_EQ(boxes.size(), c.removed ? 1u : 0u) << row;
        EXPECT_EQ(construction->IsContstructionModeOn(), c.building) << row;
    }
}

// However the hidden box leaves the hands, the mode ends with it, and use and throw come back.
// A box hidden for the preview and thrown is back in the world as it leaves the hands, so it
// flies with its throw sound and nothing complains of a silent box.
TEST_F(PlayerConstructionTest, AHiddenBoxThrownFromTheHandsSoundsItsThrow) {
    Start();
    BoxShelf& box = BuildingAt(freeSpot);
    ASSERT_FALSE(box.Owner().ActiveSelf());
    ScopedLogCapture throwing;
    holder->ThrowObject();
    EXPECT_TRUE(box.Owner().ActiveSelf());
    const AudioSource* source = box.Audio();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "throw");
    EXPECT_EQ(throwing.Sink().Count(LogLevel::Warning), 0);
    ExpectModeOff();
}

TEST_F(PlayerConstructionTest, TheModeEndsWhenTheHiddenBoxLeavesTheHands) {
    struct Case {
        const char* how;
        std::function<void(BoxShelf&)> lose;
        bool boxShown;  // the box is back in the world
    };
    const std::vector<Case> cases{
        {"destroyed outright",
         [this](BoxShelf& box) {
             scene->Destroy(box.Owner());
             Frames(2);
         },
         false},
        {"binned", [this](BoxShelf&) { holder->DestroyObject(); }, false},
        {"thrown", [this](BoxShelf&) { holder->ThrowObject(); }, true},
        {"dropped for another thing", [this](BoxShelf&) { CarryCrate(); }, true},
    };
    for (const Case& c : cases) {
        Start();
        BoxShelf& box = BuildingAt(freeSpot);
        const Handle<GameObject> boxObject(box.Owner());
        ASSERT_TRUE(construction->IsContstructionModeOn());
        c.lose(box);
        ExpectModeOff();
        EXPECT_EQ(modeOff, 1) << c.how;
        if (c.boxShown) {
            ASSERT_FALSE(boxObject.IsGone()) << c.how;
            EXPECT_TRUE(boxObject->ActiveSelf()) << c.how;
        }
        // Use works again: a crate before the view is taken with E.
        PickableObject& crate = LooseThing("crate ahead")
                                    .AddComponent<PickableObject>(PickableObject::Settings{
                                        .usable = {.objectData = &crateKind}});
        crate.Owner().SetPosition({-0.6f, 0.0f, 1.2f});
        LookAt({-0.6f, 0.2f, 1.2f});
        Frame();
        Press(Key::E);
        EXPECT_EQ(holder->PickableObject(), &crate) << c.how;
        modeOn = modeOff = 0;
    }
}

// A unit that cannot be made uses nothing up: the box stays in the hands, hidden, the mode on.
TEST_F(PlayerConstructionTest, AUnitThatCannotBeMadeKeepsTheBox) {
    templates->Register("not a unit",
                        [](Scene& s) -> GameObject& { return s.CreateObject("Not A Unit"); });
    for (const char* prefab : {"no such template", "not a unit"}) {
        Start();
        BoxShelf& box = BuildingAt(freeSpot);
        unitKind.constuctionPrefab = prefab;
        log.Sink().Clear();
        Press(Key::B);
        Frame();
        EXPECT_EQ(Units().size(), 1u) << prefab;
        EXPECT_EQ(scene->FindByName("Not A Unit"), nullptr) << prefab;
        EXPECT_EQ(holder->PickableObject(), &box) << prefab;
        EXPECT_TRUE(construction->IsContstructionModeOn()) << prefab;
        EXPECT_EQ(store->ConstructionInfos().size(), 1u) << prefab;
        EXPECT_GE(log.Sink().Count(LogLevel::Error), 1) << prefab;
        unitKind.constuctionPrefab = kUnit;
    }
}

// While building, E and R do nothing and the pointer holds what it held; afterwards both work.
TEST_F(PlayerConstructionTest, WhileBuildingUseAndThrowDoNothingAndThePointerHolds) {
    Start();
    BoxShelf& box = CarryBox();
    PickableObject& crate = LooseThing("crate ahead")
                                .AddComponent<PickableObject>(
                                    PickableObject::Settings{.usable = {.objectData = &crateKind}});
    crate.Owner().SetPosition({0.0f, 0.0f, 1.2f});
    LookAt({0.0f, 0.2f, 1.2f});
    Frame();
    ASSERT_EQ(pointer->PointedObject(), &crate);
    Press(Key::Q);
    ASSERT_TRUE(construction->IsContstructionModeOn());

    Press(Key::E);
    Press(Key::R);
    EXPECT_EQ(holder->PickableObject(), &box);
    LookAt({0.0f, 10.0f, 3.0f});  // the sky: the pointer would let go
    Frame();
    EXPECT_EQ(pointer->PointedObject(), &crate);

    Press(Key::Q);
    Press(Key::R);
    EXPECT_EQ(holder->PickableObject(), nullptr);
    EXPECT_TRUE(box.Owner().ActiveSelf());
}

}  // namespace
}  // namespace aisle
