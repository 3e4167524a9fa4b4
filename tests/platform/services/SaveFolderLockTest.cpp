#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/SaveFolderLock.h"
#include "platform/services/SaveStore.h"
#include "support/KilledChild.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

using testing::TemporaryFolder;

TEST(SaveFolderLock, OneStoreAtATimeOnAFolderAndTheLockGoesWithItsStore) {
    TemporaryFolder folder("aisle-lock");
    {
        SaveStore first(folder);
        ASSERT_TRUE(first.SaveFloat("money", 40.0f));
        ScopedLogCapture log;
        SaveStore second(folder);
        EXPECT_EQ(log.Sink().Count("is in use by another game", LogLevel::Error), 1);
        EXPECT_TRUE(second.FolderInUse());
        EXPECT_FALSE(second.IsOpen());
        EXPECT_FALSE(first.FolderInUse());
    }
    SaveStore next(folder);
    EXPECT_FALSE(next.FolderInUse());
    EXPECT_EQ(next.LoadFloat("money"), 40.0f);
}

// A game killed outright holds nothing afterwards: the system drops its lock with the process.
TEST(SaveFolderLock, AKilledGameLeavesTheFolderFree) {
    TemporaryFolder folder("aisle-lock");
    std::optional<SaveFolderLock> held;  // taken in the child only, and held till the kill
    const std::optional<char> answer = testing::RunThenKill(
        [&] {
            held.emplace(folder.Path());
            return held->Held() ? 'y' : 'n';
        },
        [&] { EXPECT_TRUE(SaveFolderLock(folder.Path()).InUse()); });
    EXPECT_EQ(answer, 'y');
    const SaveFolderLock after(folder.Path());
    EXPECT_TRUE(after.Held());
    EXPECT_FALSE(after.InUse());
}

}  // namespace
}  // namespace aisle
