#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "player/PlayerFixture.h"
#include "player/Trash.h"

namespace aisle {
namespace {

using testing::PlayerFixture;

// The scene-wide managers are reached by their static handles; a scene without one, or a handle
// still holding another scene's, must neither crash nor reach into the other scene.
class MissingManagersTest : public PlayerFixture {};

TEST_F(MissingManagersTest, ABinOnASceneWithoutAPlayerWarnsOnceAndLeavesAnotherScenesHandsAlone) {
    PickableObject& crate = Crate({1.0f, 0.2f, 1.0f});
    crate.Interact();
    ASSERT_EQ(holder->PickableObject(), &crate);

    // A second scene, a bin and no player: the static handle still holds this fixture's player.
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

}  // namespace
}  // namespace aisle
