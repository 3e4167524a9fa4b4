#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/services/SaveFolderLock.h"
#include "platform/services/SaveStore.h"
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
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        const SaveFolderLock held(folder.Path());
        const char heldByte = held.Held() ? 'y' : 'n';
        if (::write(ready[1], &heldByte, 1) != 1) {
            ::_exit(4);
        }
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y');
    EXPECT_TRUE(SaveFolderLock(folder.Path()).InUse());
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const SaveFolderLock after(folder.Path());
    EXPECT_TRUE(after.Held());
    EXPECT_FALSE(after.InUse());
}

}  // namespace
}  // namespace aisle
