/*
 * Drives the register's start and stop and checks that the aim is hidden while the player serves
 * and back afterwards. The fixture tests call Start() before they touch the panel, the aim or the
 * register. The last test builds a bare scene by hand, to cover a panel that has no register to
 * listen to.
 */
#include "checkout/CheckoutFixture.h"

namespace aisle::testing {
namespace {

class GamePanelTest : public CheckoutFixture {};

TEST_F(GamePanelTest, TheAimHidesWhileThePlayerServesAtTheRegister) {
    Start();
    ASSERT_TRUE(aim->ActiveSelf());
    struct Step {
        bool start;
        bool aimShown;
    };
    // Holds repeated starts and stops, so a panel that merely toggled the aim would fail at the
    // second entry.
    const Step steps[] = {
        {true, false}, {true, false}, {false, true}, {false, true}, {true, false}};
    for (const Step& step : steps) {
        if (step.start) {
            machine->StartCheckOut();
        } else {
            machine->StopCheckOut();
        }
        EXPECT_EQ(aim->ActiveSelf(), step.aimShown) << (step.start ? "start" : "stop");
    }
}

TEST_F(GamePanelTest, AGonePanelNoLongerListensToTheRegister) {
    Start();
    ASSERT_TRUE(machine->OnStartCheckOut.HasHandlers());
    ASSERT_TRUE(machine->OnStopCheckOut.HasHandlers());
    scene->Destroy(gamePanel->Owner());
    Frame();
    EXPECT_FALSE(machine->OnStartCheckOut.HasHandlers());
    EXPECT_FALSE(machine->OnStopCheckOut.HasHandlers());
    // Raises both events with the panel gone, where a handler left behind would run on a destroyed
    // object.
    machine->StartCheckOut();
    machine->StopCheckOut();
    EXPECT_FALSE(machine->IsPlayerWorking());
}

// Without a register to hand it the serving events the panel hears nothing, asks for no store
// and leaves the aim as content set it.
TEST(GamePanelWithoutAStore, LeavesTheAimAlone) {
    Scene scene;
    GameObject* aim = nullptr;
    {
        Scene::BuildScope scope(scene);
        GameObject& hud = scene.CreateObject("HUD");
        GamePanel& panel = hud.AddComponent<GamePanel>();
        aim = &scene.CreateObject("Aim", &hud);
        panel.Aim = Handle<UIElement>(aim->AddComponent<UIElement>());
    }
    ScopedLogCapture log;
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(aim->ActiveSelf());
    // The aim's parent is the HUD, so panel and aim go together, and the pointer is not used
    // again.
    scene.Destroy(*aim->Parent());
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Sink().Lines().size(), 0u);
}

}  // namespace
}  // namespace aisle::testing
