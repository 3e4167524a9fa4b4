#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/FrameLoop.h"
#include "platform/services/SaveFolderLock.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

// An --input that names no readable script must stop the run as a bad option does, not play on
// with no input at all: a scenario that silently reads nothing passes without testing anything.
TEST(FrameLoop, InputThatCannotBeReadIsABadOption) {
    testing::TemporaryFolder folder{"aisle-frameloop"};
    const std::filesystem::path saveDir = folder.Path() / "save";
    const std::string inputs[] = {
        folder.Path().string(),                     // a folder
        "/proc/self/mem",                           // opens, but every read fails
        (folder.Path() / "absent.input").string(),  // not there at all
        "/dev/zero",                                // endless: read up to the cap, no further
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        Options options;
        options.headless = true;
        options.frames = 1;
        options.saveDir = saveDir.string();
        options.inputFile = input;
        ::testing::internal::CaptureStderr();
        const int status = FrameLoop::Run(options);
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2);
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        EXPECT_TRUE(printed.starts_with("aisle: " + input + ": ")) << printed;
        // Refused before anything was set up.
        EXPECT_FALSE(std::filesystem::exists(saveDir));
    }
}

// A second game on a save folder another game holds says so in one line and stops as a bad
// option does, before it reads or writes anything there.
TEST(FrameLoop, ASecondGameOnOneSaveFolderSaysItIsInUseAndStops) {
    testing::TemporaryFolder folder{"aisle-frameloop"};
    const SaveFolderLock firstGame(folder.Path());
    ASSERT_TRUE(firstGame.Held());
    Options options;
    options.headless = true;
    options.frames = 1;
    options.saveDir = folder.Path().string();
    ::testing::internal::CaptureStderr();
    const int status = FrameLoop::Run(options);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_EQ(printed,
              "aisle: the save folder " + folder.Path().string() + " is in use by another game\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.db"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "aisle.log"));
}

}  // namespace
}  // namespace aisle
