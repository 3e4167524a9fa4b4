/*
 * Checks the order in which the state machine calls its states and when a switch takes effect.
 * Recording states write each call into one shared journal, and the tests run single frames and
 * compare the lines gathered since the last look. A switch calls the left state's exit at once,
 * but the new state is entered in a later frame, after the left state's delay; until then the left
 * state stays current and goes on updating. What the debug canvas shows is checked along the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/CharacterCanvas.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CustomerFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/RichTextLabel.h"
#include "player/Game.h"

namespace aisle {
namespace {

using testing::MakeState;

// A state that writes down every call it gets, with the machine's name, and runs an optional
// action in its update.
class RecordingState : public CharacterBaseState {
public:
    std::string name;
    // Not owned, and used by `Note` without a check, so it has to be set before the machine makes
    // its first call; the fixture's `State` does that.
    std::vector<std::string>* journal = nullptr;
    std::function<void(CharacterStateMachine&)> onUpdate;

    void EnterState(CharacterStateMachine& character) override { Note("enter", character); }
    void UpdateState(CharacterStateMachine& character) override {
        Note("update", character);
        // Runs after the update has been noted, so whatever the action sets off, such as an exit,
        // stands behind the update line in the journal.
        if (onUpdate) {
            onUpdate(character);
        }
    }
    void ExitState(CharacterStateMachine& character) override { Note("exit", character); }

private:
    // Gives lines such as `enter walk @m`. The object's name is needed because one state can serve
    // several machines.
    void Note(const char* what, CharacterStateMachine& character) {
        journal->push_back(std::string(what) + " " + name + " @" + character.Owner().Name());
    }
};

// Bare machines, each on an object of its own with its debug canvas: no customer, no movement,
// so what is seen is the machine's own doing.
class CharacterStateMachineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;
    ScopedLogCapture log;
    std::vector<std::string> journal;

    // Bare machines have no Game to show their debug canvases for.
    CharacterStateMachineTest() { testing::ExpectLeftOut(log, "Game"); }
    // Keeps the states alive for the whole test, as machines are handed plain pointers to them.
    std::vector<std::shared_ptr<RecordingState>> owned;

    // `delay` is the time in seconds between leaving this state and entering the next one. It
    // belongs to the state being left, not to the one being entered.
    RecordingState* State(const std::string& name, CharacterStateType type, float delay = 0.0f) {
        owned.push_back(MakeState<RecordingState>(type, delay));
        owned.back()->name = name;
        owned.back()->journal = &journal;
        return owned.back().get();
    }

    // Builds from the inside out, since the canvas needs a handle to its label and the machine one
    // to its canvas. `current` may be null, and the order of `states` matters where two have the
    // same type.
    CharacterStateMachine& Machine(const std::string& name, CharacterBaseState* current,
                                   std::vector<CharacterBaseState*> states) {
        Scene::BuildScope scope(scene);
        GameObject& object = scene.CreateObject(name);
        GameObject& canvasObject = scene.CreateObject("Canvas", &object);
        RichTextLabel& label =
            scene.CreateObject("State", &canvasObject).AddComponent<RichTextLabel>();
        CharacterCanvas& canvas = canvasObject.AddComponent<CharacterCanvas>(
            CharacterCanvas::Settings{.txt = Handle<RichTextLabel>(label)});
        return object.AddComponent<CharacterStateMachine>(
            CharacterStateMachine::Settings{.currentState = current,
                                            .states = std::move(states),
                                            .canvas = Handle<CharacterCanvas>(canvas)});
    }

    // Reads the label's text and not the machine's state, so a test sees what was really written
    // to the canvas.
    static const std::string& Shown(const CharacterStateMachine& machine) {
        return machine.Owner().GetComponentInChildren<RichTextLabel>(true)->text;
    }

    void Frame() { scene.RunFrame(kFrame); }
    // The journal's lines since the last call.
    std::vector<std::string> Take() {
        // Swapping with an empty vector hands the lines over and clears the journal in one go, so
        // the next check sees only what came after.
        std::vector<std::string> lines;
        lines.swap(journal);
        return lines;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(CharacterStateMachineTest,
       WithNoCurrentStateNothingRunsAndTheFirstSwitchEntersWithinTheCall) {
    // The delay of 5 seconds must not matter: it would count only when this state is left, and
    // here there is no state to leave, so the switch enters within the call.
    RecordingState* walk = State("walk", CharacterStateType::Walk_To_Cash, 5.0f);
    CharacterStateMachine& machine = Machine("m", nullptr, {walk});
    Frame();
    Frame();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(Shown(machine), "");

    machine.SwitchState(CharacterStateType::Walk_To_Cash);
    EXPECT_EQ(machine.CurrentState(), walk);
    EXPECT_EQ(Take(), Lines{"enter walk @m"});
    Frame();
    EXPECT_EQ(Take(), Lines{"update walk @m"});
    EXPECT_EQ(Shown(machine), "Walk_To_Cash");
}

TEST_F(CharacterStateMachineTest,
       AnInitialStateIsEnteredAtTheStartAndASwitchWithNoDelayLandsNextFrame) {
    RecordingState* idle = State("idle", CharacterStateType::Idle);
    RecordingState* next = State("next", CharacterStateType::Go_Out_Store);
    // `idle` is both the initial state and one of the listed ones; it gets its enter call in the
    // first frame, just before its first update.
    CharacterStateMachine& machine = Machine("m", idle, {idle, next});
    // The request is made inside the frame, by the state's own update.
    bool asked = false;
    // `idle` updates once more before the switch lands. Without the flag it would ask again then,
    // and a second `exit idle @m` would appear in the journal.
    idle->onUpdate = [&](CharacterStateMachine& character) {
        if (!asked) {
            asked = true;
            character.SwitchState(CharacterStateType::Go_Out_Store);
        }
    };
    Frame();
    EXPECT_EQ(Take(), (Lines{"enter idle @m", "update idle @m", "exit idle @m"}));
    // The exit has already run, yet `idle` remains current until the next frame, even with no
    // delay.
    EXPECT_EQ(machine.CurrentState(), idle);
    EXPECT_EQ(Shown(machine), "Idle");
    Frame();
    // The left state still updates in the frame the switch lands, before the landing.
    EXPECT_EQ(Take(), (Lines{"update idle @m", "enter next @m"}));
    EXPECT_EQ(machine.CurrentState(), next);
    Frame();
    EXPECT_EQ(Take(), Lines{"update next @m"});
    EXPECT_EQ(Shown(machine), "Go_Out_Store");
}

TEST_F(CharacterStateMachineTest, TwoSwitchesFromOneStateExitItTwiceKeepItUpdatingAndLandInOrder) {
    RecordingState* shelf = State("shelf", CharacterStateType::Walk_To_Get_Product, 0.5f);
    RecordingState* idle = State("idle", CharacterStateType::Idle);
    RecordingState* cash = State("cash", CharacterStateType::Walk_To_Cash);
    CharacterStateMachine& machine = Machine("m", shelf, {shelf, idle, cash});
    Frame();
    // Drops the lines of the first frame, so that what follows starts with the switches.
    Take();

    machine.SwitchState(CharacterStateType::Idle);
    machine.SwitchState(CharacterStateType::Walk_To_Cash);
    // Neither request replaces the other: each one calls the exit of the state that is still
    // current, and each is carried out later.
    EXPECT_EQ(Take(), (Lines{"exit shelf @m", "exit shelf @m"}));
    // For the whole delay the left state is current: it updates and the canvas names it.
    const double asked = scene.GetClock().Time();
    // The journal is emptied only in frames where `shelf` is still current. The lines of the
    // landing frame are left in it for the check after the loop.
    while (machine.CurrentState() == shelf) {
        Frame();
        // Ends the loop with a failure if the switches never land, instead of running forever.
        ASSERT_LT(scene.GetClock().Time() - asked, 1.0) << "the switches never landed";
        if (machine.CurrentState() == shelf) {
            EXPECT_EQ(Take(), Lines{"update shelf @m"});
            EXPECT_EQ(Shown(machine), "Walk_To_Get_Product");
        }
    }
    // A landing can only happen in a frame, so it comes between 0.5 and about 0.517 seconds after
    // the request. Thirty frames of 1/60 make just 0.5, and the small tolerance allows for
    // rounding in that sum.
    EXPECT_GE(scene.GetClock().Time() - asked, 0.5 - 1e-5);
    EXPECT_LT(scene.GetClock().Time() - asked, 0.5 + kFrame + 1e-5);
    // Both land in the one frame, in the order asked; the first target is left without an exit.
    EXPECT_EQ(Take(), (Lines{"update shelf @m", "enter idle @m", "enter cash @m"}));
    EXPECT_EQ(machine.CurrentState(), cash);
    Frame();
    EXPECT_EQ(Take(), Lines{"update cash @m"});
    EXPECT_EQ(Shown(machine), "Walk_To_Cash");
}

// Two states share the type `Idle`, and the one listed first wins each time, so `second` is never
// entered. Asking for the type that is already current is a full switch too, with an exit and a
// new enter.
TEST_F(CharacterStateMachineTest, TheFirstListedStateOfATypeIsEnteredEveryTimeAlsoFromItself) {
    RecordingState* start = State("start", CharacterStateType::Go_To_Store);
    RecordingState* first = State("first", CharacterStateType::Idle);
    RecordingState* second = State("second", CharacterStateType::Idle);
    CharacterStateMachine& machine = Machine("m", start, {start, first, second});
    Frame();
    Take();
    machine.SwitchState(CharacterStateType::Idle);
    Frame();
    EXPECT_EQ(machine.CurrentState(), first);
    EXPECT_EQ(machine.GetState(CharacterStateType::Idle), first);
    Take();
    machine.SwitchState(CharacterStateType::Idle);
    Frame();
    EXPECT_EQ(machine.CurrentState(), first);
    EXPECT_EQ(Take(), (Lines{"exit first @m", "update first @m", "enter first @m"}));
}

TEST_F(CharacterStateMachineTest, ASwitchToATypeNotListedIsLoggedAndTheLeftStateStaysCurrent) {
    RecordingState* walk = State("walk", CharacterStateType::Walk_To_Cash);
    CharacterStateMachine& machine = Machine("Shopper", walk, {walk});
    Frame();
    Take();
    // The exit runs at once, before anything shows that no state of this type exists; the lookup
    // fails only when the switch is due to land. The machine then keeps updating `walk`, without
    // entering it again.
    machine.SwitchState(CharacterStateType::Wait_Product);
    Frame();
    Frame();
    EXPECT_EQ(machine.CurrentState(), walk);
    EXPECT_EQ(Take(),
              (Lines{"exit walk @Shopper", "update walk @Shopper", "update walk @Shopper"}));
    EXPECT_EQ(Shown(machine), "Walk_To_Cash");
    EXPECT_TRUE(log.Sink().Contains("Customer 'Shopper' has no state of type Wait_Product"));
    // Has to be counted before the next line, because `GetState` logs an error of its own for a
    // type that is not listed.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(machine.GetState(CharacterStateType::Get_Product), nullptr);
    EXPECT_TRUE(log.Sink().Contains("Customer 'Shopper' has no state of type Get_Product"));
}

TEST_F(CharacterStateMachineTest, TheIKeySwitchesEveryCustomerToIdle) {
    RecordingState* walk = State("walk", CharacterStateType::Walk_To_Get_Product, 0.0f);
    RecordingState* idle = State("idle", CharacterStateType::Idle);
    // Both machines use the same two state objects, so only the name behind the @ tells their
    // calls apart.
    CharacterStateMachine& one = Machine("one", walk, {walk, idle});
    CharacterStateMachine& two = Machine("two", walk, {walk, idle});
    Frame();
    Take();
    Input& input = scene.Service<Input>();
    input.BeginFrame();
    input.PressKey(Key::I);
    // Each machine sees the key before its own update, hence exit and then update, first for one
    // and then for the other. In the next frame both update before either enters `idle`: landings
    // come after the updates of all machines.
    Frame();
    input.BeginFrame();  // held, not pressed again
    Frame();
    EXPECT_EQ(one.CurrentState(), idle);
    EXPECT_EQ(two.CurrentState(), idle);
    // One press, one switch each.
    EXPECT_EQ(Take(), (Lines{"exit walk @one", "update walk @one", "exit walk @two",
                             "update walk @two", "update walk @one", "update walk @two",
                             "enter idle @one", "enter idle @two"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"update idle @one", "update idle @two"}));
}

TEST_F(CharacterStateMachineTest, TheDebugCanvasShowsOnlyInADebugGame) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        GameObject& game = scene.CreateObject("Game");
        game.AddComponent<Game>(Game::Settings{.isDebug = debug});
        RecordingState* idle = State("idle", CharacterStateType::Idle);
        CharacterStateMachine& machine = Machine("m", idle, {idle});
        Frame();
        EXPECT_EQ(machine.Canvas()->Owner().ActiveSelf(), debug);
        // Both rounds share the fixture's scene, so the game and the machine are removed and a
        // frame is run before the next round makes its own.
        scene.Destroy(game);
        scene.Destroy(machine.Owner());
        Frame();
    }
}

TEST(CharacterStateTypeName, IsTheMembersNameOrElseItsNumber) {
    // The last two values, 12 and -1, belong to no member and come out as plain digits, sign
    // included.
    const std::pair<CharacterStateType, const char*> cases[] = {
        {CharacterStateType::Idle, "Idle"},
        {CharacterStateType::Wait_Product, "Wait_Product"},
        {CharacterStateType::Walk_To_Get_Product, "Walk_To_Get_Product"},
        {CharacterStateType::Get_Product, "Get_Product"},
        {CharacterStateType::Walk_To_Cash, "Walk_To_Cash"},
        {CharacterStateType::Go_Out_Store, "Go_Out_Store"},
        {CharacterStateType::Go_To_Store, "Go_To_Store"},
        {CharacterStateType::Wait_In_Line, "Wait_In_Line"},
        {static_cast<CharacterStateType>(12), "12"},
        {static_cast<CharacterStateType>(-1), "-1"}};
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(CharacterStateTypeName(type), name);
    }
}

}  // namespace
}  // namespace aisle
