/*
 * Makes saving fail in two ways and reads what the notification line tells the player. A lock held
 * on the save file gives a failure that passes, and a folder in the file's place gives one that
 * lasts for the run. Messages appear and clear as frames run, so the tests advance the scene by
 * hand between the checks.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/services/SaveStore.h"
#include "platform/ui/TextLabel.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"
#include "ui/SaveNotice.h"
#include "ui/StatsPanel.h"

namespace aisle {
namespace {

// The HUD's notification line with the notice beside it, over a store in a save folder.
struct NoticeScene {
    // The members declared below are already initialised when this body runs, so the label pointer
    // set here is not reset to null afterwards.
    explicit NoticeScene(const std::filesystem::path& folder) {
        scene.SetService(std::make_shared<Locale>(SystemLanguage::English, "en_US"));
        scene.SetService(std::make_shared<SaveStore>(folder));
        Scene::BuildScope scope(scene);
        GameObject& root = scene.CreateObject("stats");
        notification = &scene.CreateObject("notification", &root).AddComponent<TextLabel>();
        // The notification label is the one handle given, since these tests read nothing else from
        // the panel.
        root.AddComponent<StatsPanel>(
            StatsPanel::Settings{.notificationText = Handle<TextLabel>(notification)});
        root.AddComponent<SaveNotice>();
    }
    std::string Line() const { return notification->text; }

    Scene scene;
    TextLabel* notification = nullptr;
};

TEST(SaveNotice, TheLineSaysOnceThatTheGameCannotSaveAndOnceThatItSavesAgain) {
    testing::TemporaryFolder folder("aisle-notice");
    ScopedLogCapture log;
    NoticeScene hud(folder.Path());
    SaveStore& store = hud.scene.Service<SaveStore>();
    hud.scene.RunFrame(0.1f);
    EXPECT_EQ(hud.Line(), "");
    // While this lock is held, the store's writes to the file fail.
    testing::SaveFileWriteLock other(folder.Path() / SaveStore::kFileName);
    ASSERT_TRUE(other.Held());
    store.SaveFloat("money", 20.0f);
    hud.scene.RunFrame(0.1f);
    EXPECT_EQ(hud.Line(), SaveNotice::kCannotSaveMessage);
    // Said once: a later failing action and the frames' tries say nothing new.
    for (int frame = 0; frame < 50; ++frame) {
        // Fifty frames of 0.1 make five seconds, enough for the first message to clear. A repeated
        // message would show up in the empty line expected after the loop.
        store.SaveFloat("money", 21.0f + static_cast<float>(frame));
        hud.scene.RunFrame(0.1f);
    }
    EXPECT_EQ(hud.Line(), "");
    other.Release();
    hud.scene.RunFrame(0.1f);  // the queue goes through at the frame's end
    hud.scene.RunFrame(0.1f);
    EXPECT_EQ(hud.Line(), SaveNotice::kSavesAgainMessage);
    // The last value queued wins: the loop ends at frame 49, and 21 + 49 is 70.
    EXPECT_EQ(testing::ReadSaveFile(folder.Path() / SaveStore::kFileName)->at("money").text,
              "70.0");
    // One error covers all 51 saves made under the lock.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
}

TEST(SaveNotice, AStoreThatSavesNothingThisRunIsSaidAtTheStart) {
    testing::TemporaryFolder folder("aisle-notice");
    // Has to exist before the scene is built, because the store is created on this folder there.
    std::filesystem::create_directories(folder.Path() / SaveStore::kFileName);  // in the way
    ScopedLogCapture log;
    NoticeScene hud(folder.Path());
    hud.scene.RunFrame(0.1f);
    EXPECT_EQ(hud.Line(), SaveNotice::kNotThisRunMessage);
    EXPECT_EQ(log.Sink().Count("cannot be opened", LogLevel::Error), 1);
}

}  // namespace
}  // namespace aisle
