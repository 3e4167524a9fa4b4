#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "player/Game.h"
#include "player/InputSource.h"
#include "player/PlayerFixture.h"
#include "player/Trash.h"

namespace aisle {
namespace {

using testing::PlayerFixture;

// The scene-wide managers are registered with their own scene; a scene without one must neither
// crash nor reach into another scene's.
class MissingManagersTest : public PlayerFixture {};

TEST_F(MissingManagersTest, ABinOnASceneWithoutAPlayerWarnsOnceAndLeavesAnotherScenesHandsAlone) {
    PickableObject& crate = Crate({1.0f, 0.2f, 1.0f});
    crate.Interact();
    ASSERT_EQ(holder->PickableObject(), &crate);

    // A second scene, a bin and no player, while this fixture's player lives on.
    Scene other;
    Trash& bin = other.CreateObject("bin").AddComponent<Trash>();
    int used = 0;
    bin.OnInteract.Attach([&] { ++used; });
    ScopedLogCapture log;
    for (int i = 0; i < 3; ++i) {
        bin.Interact();
        other.RunFrame(kFrame);
    }
    EXPECT_EQ(used, 3);                           // the bin's own interaction still happens
    EXPECT_EQ(holder->PickableObject(), &crate);  // the other scene's crate stays carried
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Sink().Contains("The scene has no Player"));
}

TEST(MissingManagers, APlayerWithoutAnInputManagerWarnsOnceAndStandsStill) {
    ScopedLogCapture log;
    Scene scene;
    scene.CreateObject("Player").AddComponent<Player>();
    for (int i = 0; i < 5; ++i) {
        scene.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Sink().Contains("The scene has no InputManager"));
}

// Whichever was made last, each scene reads its own switches and finds its own player.
TEST(MissingManagers, TwoScenesAliveAtOnceEachFindTheirOwn) {
    for (const bool touchFirst : {true, false}) {
        Scene first;
        Scene second;
        Game& firstGame = first.CreateObject("Game").AddComponent<Game>(
            Game::Settings{.isMobileControl = touchFirst});
        Game& secondGame = second.CreateObject("Game").AddComponent<Game>(
            Game::Settings{.isMobileControl = !touchFirst});
        Player& firstPlayer = first.CreateObject("Player").AddComponent<Player>();
        Player& secondPlayer = second.CreateObject("Player").AddComponent<Player>();
        EXPECT_EQ(IsTouchInputSource(first), touchFirst);
        EXPECT_EQ(IsTouchInputSource(second), !touchFirst);
        EXPECT_EQ(Game::Instance(first), &firstGame);
        EXPECT_EQ(Game::Instance(second), &secondGame);
        EXPECT_EQ(Player::Instance(first), &firstPlayer);
        EXPECT_EQ(Player::Instance(second), &secondPlayer);
    }
}

}  // namespace
}  // namespace aisle
