/*
 * Puts the player through carrying, building, pointing and serving and compares the touch controls
 * on screen with an expected set. The fixture supplies the scene and the actions; the helpers here
 * combine them into situations. The first test covers what is shown, the second the order in which
 * controls, player, store and register are destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "building/BuildingFixture.h"

namespace aisle {
namespace {

class MobileControlsTest : public testing::BuildingFixture {
protected:
    // The two spots differ in whether the preview may be built there: the first is expected to
    // bring up Build, the second stands against a unit and must not.
    const Vector3 freeSpot{0.0f, 0.0f, 4.0f};
    const Vector3 blockedSpot{4.5f, 0.0f, 2.3f};

    // Takes the box up before pressing Q, as the key is expected to turn building mode on for the
    // box in hand. Pressing Q again turns it off.
    void Building(const Vector3& spot) {
        CarryBox();
        LookAt(spot);
        Press(Key::Q);
    }
    // Something usable within reach of the pointer, looked at.
    void PointAtACrate() {
        GameObject& crate = LooseThing("crate ahead");
        crate.AddComponent<PickableObject>(
            PickableObject::Settings{.usable = {.objectData = &crateKind}});
        // The crate stands on the floor and the look goes slightly above its base, at a height of
        // 0.2.
        crate.SetPosition({-0.6f, 0.0f, 1.2f});
        LookAt({-0.6f, 0.2f, 1.2f});
        Frame();
    }
};

using Shown = std::set<std::string>;

// What the player does, and the touch controls then on screen. Jump and the stick are as the
// content left them until the register hides them; Rotate and the cancel icon start hidden.
TEST_F(MobileControlsTest, EachEventShowsTheButtonsThatCanAct) {
    // The expected set is complete: a control shown without being listed fails the case just as a
    // missing one does.
    struct Case {
        const char* event;
        std::function<void()> act;
        Shown shown;
    };
    // Controls that depend on one another are covered by pairs of cases, such as Throw, which
    // gives way to Cancel while building and returns when the mode is switched off.
    const std::vector<Case> cases{
        {"the start", [] {}, {"Jump", "Joystick"}},
        {"carrying a box of products",
         [this] { CarryProductBox(); },
         {"Throw", "Jump", "Joystick"}},
        {"carrying a shelving box",
         [this] { CarryBox(); },
         {"Throw", "Toggle", "Jump", "Joystick"}},
        {"dropping the shelving box for a crate",
         [this] {
             CarryBox();
             CarryCrate();
         },
         {"Throw", "Jump", "Joystick"}},
        {"throwing",
         [this] {
             CarryBox();
             Press(Key::R);
         },
         {"Jump", "Joystick"}},
        {"binning",
         [this] {
             CarryBox();
             holder->DestroyObject();
         },
         {"Jump", "Joystick"}},
        {"building, the preview on free floor",
         [this] { Building(freeSpot); },
         {"Toggle", "Cancel", "Build", "Rotate", "Jump", "Joystick"}},
        {"building, the preview against a unit",
         [this] { Building(blockedSpot); },
         {"Toggle", "Cancel", "Rotate", "Jump", "Joystick"}},
        {"building, the preview moved onto a unit",
         [this] {
             // Begins where Build is shown and then moves the preview, so the button has to
             // disappear while building mode stays on.
             Building(freeSpot);
             LookAt(blockedSpot);
             Frame();
         },
         {"Toggle", "Cancel", "Rotate", "Jump", "Joystick"}},
        {"building, the preview hidden by the sky",
         [this] {
             // Looking up leaves the preview no floor to stand on. Build goes, but Rotate and
             // Cancel stay because the mode is still on.
             Building(freeSpot);
             LookAt({0.0f, 10.0f, 3.0f});
             Frame();
         },
         {"Toggle", "Cancel", "Rotate", "Jump", "Joystick"}},
        {"building mode off, the box back in the hands",
         [this] {
             Building(freeSpot);
             Press(Key::Q);
         },
         {"Throw", "Toggle", "Jump", "Joystick"}},
        {"building mode off by a build",
         [this] {
             Building(freeSpot);
             Press(Key::B);
             Frame();
         },
         {"Jump", "Joystick"}},
        {"pointing at something usable",
         [this] { PointAtACrate(); },
         {"Interact", "Jump", "Joystick"}},
        {"then at nothing",
         [this] {
             PointAtACrate();
             LookAt({0.0f, 10.0f, 3.0f});
             Frame();
         },
         {"Jump", "Joystick"}},
        {"then at a wall close by",
         [this] {
             PointAtACrate();
             // Unlike the sky in the case before, a wall this close is expected to leave Interact
             // on screen.
             GameObject& wall = scene->CreateObject("close wall");
             wall.SetPosition({1.5f, 1.2f, 1.2f});
             wall.AddComponent<Collider>();
             LookAt({1.5f, 1.2f, 1.2f});
             Frame();
         },
         {"Interact", "Jump", "Joystick"}},
        {"the checkout starting",
         [this] {
             PointAtACrate();
             machine->OnStartCheckOut.Raise();
         },
         {}},
        {"the checkout stopping",
         [this] {
             PointAtACrate();
             machine->OnStartCheckOut.Raise();
             // Interact is not expected back although the crate was pointed at before serving
             // began; Jump and the stick are.
             machine->OnStopCheckOut.Raise();
         },
         {"Jump", "Joystick"}},
    };
    for (const Case& c : cases) {
        // Each case starts over, so its expected set assumes nothing carried, built or added by
        // the case before.
        Start();
        c.act();
        EXPECT_EQ(Visible(), c.shown) << c.event;
    }
}

// The controls may go after the player or the store, or before them: nothing dangles.
TEST_F(MobileControlsTest, TheControlsGoSafelyAfterThePlayerOrTheStore) {
    // Each scene says once that the one it lost is missing.
    testing::ExpectLeftOut(log, "Player");
    testing::ExpectLeftOut(log, "Supermarket");
    // Loses one partner at a time while building mode is on, and then the controls, so that their
    // teardown meets a partner that is already gone.
    for (const char* first : {"Player", "Store", "Cash Machine"}) {
        Start();
        Building(freeSpot);
        scene->Destroy(*scene->FindByName(first));
        Frame();
        scene->Destroy(*scene->FindByName("HUD"));
        Frame();
        EXPECT_EQ(scene->FindByName("HUD"), nullptr) << first;
    }
    // And the other way round: events of a live player reach no controls that are gone.
    Start();
    scene->Destroy(*scene->FindByName("HUD"));
    Frame();
    // Carrying, building, leaving the mode and a checkout start all raise events the HUD would
    // have answered; the mode must still switch off without it.
    Building(freeSpot);
    Press(Key::Q);
    machine->OnStartCheckOut.Raise();
    EXPECT_FALSE(construction->IsContstructionModeOn());
}

}  // namespace
}  // namespace aisle
