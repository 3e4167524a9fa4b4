#include <gtest/gtest.h>

#include <set>

#include "customers/CustomerFixture.h"
#include "platform/render/DebugDraw.h"
#include "platform/services/Application.h"

namespace aisle {
namespace {

using testing::AngleBetween;
using testing::CustomerFixture;
using testing::MakeState;

// A customer's walks, stops and turns, called directly on customers of the test shop.
class CharacterMoveControllerTest : public CustomerFixture {
protected:
    // A customer standing still in Idle, which turns nothing itself, facing +z.
    GameObject& Standing() {
        GameObject& customer = *SpawnAt(spawnPositions[0]);
        Frame();
        MachineOf(customer).SwitchState(CharacterStateType::Idle);
        MoveOf(customer).Stop();
        RunFor(1.0f);
        customer.SetRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        return customer;
    }
};

TEST_F(CharacterMoveControllerTest, RotateToTargetTurnsAShareOfTheWayPastFiveDegreesOnly) {
    Open();
    GameObject& customer = Standing();
    struct Case {
        float degrees;  // how far the target is off the facing direction
        float frame;    // the last frame's length
        float turned;   // how far it turns
    };
    const Case cases[] = {
        {4.0f, 1.0f / 60.0f, 0.0f}, {6.0f, 1.0f / 60.0f, 1.0f},   {6.0f, 0.05f, 3.0f},
        {4.0f, 0.25f, 0.0f},        {90.0f, 1.0f / 60.0f, 15.0f}, {30.0f, 0.25f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        SCOPED_TRACE(c.frame);
        customer.SetRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        scene->RunFrame(c.frame);
        customer.SetRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        const Vector3 way = EulerDegrees(0.0f, c.degrees, 0.0f) * kVectorForward;
        MoveOf(customer).RotateToTarget(customer.Position() + 3.0f * way);
        EXPECT_NEAR(AngleBetween(customer.Forward(), kVectorForward), c.turned, 0.01f);
        EXPECT_NEAR(AngleBetween(customer.Forward(), way), c.degrees - c.turned, 0.01f);
        EXPECT_NEAR(customer.Up().y, 1.0f, 1e-4f);
    }

    // A target higher up tilts it; a target where it stands leaves it as it is.
    customer.SetRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    MoveOf(customer).RotateToTarget(customer.Position() + Vector3(0.0f, 1.0f, 1.0f));
    EXPECT_GT(customer.Forward().y, 0.05f);
    const Quaternion before = customer.Rotation();
    MoveOf(customer).RotateToTarget(customer.Position());
    EXPECT_EQ(customer.Rotation(), before);
}

TEST_F(CharacterMoveControllerTest,
       WaitingInLineStopsTheAgentAndAQueueMoveSendsItOnWithoutASwitch) {
    Open();
    GameObject& customer = ToQueue(spawnPositions[0]);
    RunFor(0.5f);
    NavMeshAgent& agent = AgentOf(customer);
    EXPECT_FALSE(agent.IsStopped());
    MoveOf(customer).WaitInLine();
    EXPECT_EQ(MoveOf(customer).Destination(), Vector3(0.0f));
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_EQ(AnimOf(customer).CurrentState(), "Idle");
    Frame();
    EXPECT_TRUE(In(customer, waitInLine.get()));
    RunFor(1.0f);
    const Vector3 stood = customer.Position();
    RunFor(1.0f);
    EXPECT_LT(glm::distance(customer.Position(), stood), 1e-3f);

    MoveOf(customer).ChangeLineOrder(*linePoints[2]);
    EXPECT_FALSE(agent.IsStopped());
    EXPECT_EQ(MoveOf(customer).Destination(), LinePosition(2));
    EXPECT_EQ(AnimOf(customer).CurrentState(), "Walk");
    Frame();
    EXPECT_EQ(agent.Destination(), LinePosition(2));
    EXPECT_TRUE(In(customer, waitInLine.get()));
    // Arriving there it waits again.
    ASSERT_TRUE(RunUntil([&] { return agent.IsStopped(); }, 10.0f));
    EXPECT_LE(glm::distance(customer.Position(), LinePosition(2)), 0.2f);
}

TEST_F(CharacterMoveControllerTest, APointAtTheOriginIsNoDestination) {
    Open();
    GameObject& customer = Standing();
    const Vector3 far{5.0f, 0.0f, 5.0f};
    MoveOf(customer).WalkToPosition(far);
    Frame();
    MoveOf(customer).Stop();
    MoveOf(customer).SetDestination(Vector3(0.0f, 0.000001f, 0.0f));
    EXPECT_FALSE(AgentOf(customer).IsStopped());
    RunFor(0.5f);
    // The agent was told nothing new: it walks on to where it was going.
    EXPECT_EQ(AgentOf(customer).Destination(), far);
    EXPECT_TRUE(AgentOf(customer).HasPath());
}

TEST_F(CharacterMoveControllerTest, EachWalkOutDrawsAnExitAndTheLastOneCounts) {
    Open();
    GameObject& customer = Standing();
    std::set<float> drawn;
    Vector3 last{0.0f};
    for (int i = 0; i < 12; ++i) {
        MoveOf(customer).GoOutStore();
        last = MoveOf(customer).Destination();
        drawn.insert(last.x);
        EXPECT_TRUE(last == exitPositions[0] || last == exitPositions[1]);
    }
    EXPECT_EQ(drawn.size(), 2u);
    Frame();
    EXPECT_EQ(AgentOf(customer).Destination(), last);
    EXPECT_TRUE(In(customer, goOutStore.get()));
    EXPECT_EQ(AnimOf(customer).CurrentState(), "Walk");
}

// The state a walk to a shelf leaves: it notes what the customer looked like as it was left.
class ProbeState : public CharacterBaseState {
public:
    const Shelf* shelfAtExit = nullptr;
    Vector3 destinationAtExit{0.0f};
    std::string animationAtExit;

    void EnterState(CharacterStateMachine&) override {}
    void UpdateState(CharacterStateMachine&) override {}
    void ExitState(CharacterStateMachine& character) override {
        shelfAtExit = character.Customer()->Shelf();
        destinationAtExit = character.MoveController()->Destination();
        animationAtExit = character.Owner().GetComponent<AnimatorController>()->CurrentState();
    }
};

TEST_F(CharacterMoveControllerTest, AWalkToAShelfSetsTheShelfAndPointBeforeAskingForTheSwitch) {
    auto probe = MakeState<ProbeState>(CharacterStateType::Go_To_Store, 0.0f);
    customerShape.states = Road();
    customerShape.states.insert(customerShape.states.begin(), probe.get());
    Open();
    Stock(TheShelf(), 0, *productA, 2);
    GameObject& customer = *SpawnAt(spawnPositions[0]);
    Frame();
    ASSERT_TRUE(In(customer, probe.get()));
    AnimOf(customer).Play("Idle");
    MoveOf(customer).WalkToShelf(TheShelf());
    EXPECT_EQ(probe->shelfAtExit, &TheShelf());
    EXPECT_EQ(probe->destinationAtExit, CustomerPointOf(TheShelf()));
    EXPECT_EQ(probe->animationAtExit, "Walk");
    Frame();
    EXPECT_TRUE(In(customer, walkToGetProduct.get()));
}

// In the editor a walking customer draws, from a metre above it, a white line to its destination,
// a white ray along its facing as long as its speed and a red ray of 5 m along its facing; in
// play nothing.
TEST_F(CharacterMoveControllerTest, TheEditorDrawsTheWayToTheDestinationAndTheFacing) {
    Open();
    GameObject& customer = ToQueue(spawnPositions[0]);
    RunFor(1.0f);
    const DebugDraw& draw = scene->Service<DebugDraw>();
    EXPECT_TRUE(draw.Lines().empty());
    scene->Service<Application>().SetEditor(true);
    Frame();
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_EQ(draw.Lines().size(), 3u);
    const float speed = AgentOf(customer).CurrentSpeed();
    ASSERT_GT(speed, 0.5f) << "walking";
    // Drawn before the crowd's step of the frame moved it on.
    const DebugDraw::Line& way = draw.Lines()[0];
    const Vector3 above = way.from;
    EXPECT_LE(glm::distance(above - Vector3{0.0f, 1.0f, 0.0f}, customer.Position()),
              speed / 60.0f + 1e-3f);
    EXPECT_EQ(way.to, LinePosition(0));
    EXPECT_EQ(way.color, white);
    const DebugDraw::Line& pace = draw.Lines()[1];
    EXPECT_EQ(pace.from, above);
    EXPECT_NEAR(glm::distance(pace.to, above), speed, 1e-4f);
    EXPECT_GT(glm::dot(glm::normalize(pace.to - above), customer.Forward()), 0.9999f);
    EXPECT_EQ(pace.color, white);
    const DebugDraw::Line& facing = draw.Lines()[2];
    EXPECT_EQ(facing.from, above);
    EXPECT_NEAR(glm::distance(facing.to, above), 5.0f, 1e-4f);
    EXPECT_GT(glm::dot(glm::normalize(facing.to - above), customer.Forward()), 0.9999f);
    EXPECT_EQ(facing.color, red);
}

}  // namespace
}  // namespace aisle
