/*
 * Checks loading and writing of named text resources, each kept as a .txt file in the Resources
 * folder of an assets directory. The fixture's tests run on a temporary directory of their own:
 * bytes go in directly or through Write, and the result of Load is compared with them, along with
 * the errors logged. The last test uses the service that a Scene provides and the folder it finds
 * by itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/TextResources.h"

namespace aisle {
namespace {

class TextResourcesTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart. This member must stay ahead of
    // `resources`, which is constructed from it.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() /
        ("aisle-text-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TextResources resources{assets};

    void SetUp() override { std::filesystem::remove_all(assets); }
    void TearDown() override { std::filesystem::remove_all(assets); }

    void WriteRaw(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(assets / "Resources");
        std::ofstream(assets / "Resources" / (name + ".txt"), std::ios::binary) << bytes;
    }
};

TEST_F(TextResourcesTest, LoadsUtf8TextWithOrWithoutAByteOrderMark) {
    const std::string text = "Key\tEnglish\tDeutsch\nPrice\tPrice\tPreis\nÜbung\t✓\n";
    WriteRaw("Plain", text);
    WriteRaw("Marked", "\xEF\xBB\xBF" + text);
    EXPECT_EQ(resources.Load("Plain"), text);
    EXPECT_EQ(resources.Load("Marked"), text);
    WriteRaw("Empty", "");
    EXPECT_EQ(resources.Load("Empty"), "");
}

TEST_F(TextResourcesTest, AMissingOrUnnamedResourceIsAnErrorNamingThePath) {
    ScopedLogCapture log;
    EXPECT_EQ(resources.Load("LocalizationData"), std::nullopt);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Sink().Contains((assets / "Resources" / "LocalizationData.txt").string()));

    // A directory takes the name Folder.txt, so the path exists but holds no text to read. The
    // missing file, this one, the path with `..` and the empty name make up the 4 errors counted
    // below.
    std::filesystem::create_directories(assets / "Resources" / "Folder.txt");
    EXPECT_EQ(resources.Load("Folder"), std::nullopt);
    EXPECT_EQ(resources.Load("../Secrets"), std::nullopt);
    EXPECT_EQ(resources.Load(""), std::nullopt);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 4);
}

TEST_F(TextResourcesTest, WriteReplacesTheResourceWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(resources.Write("Table", "first version, rather long\n"));
    ASSERT_TRUE(resources.Write("Table", "second\n"));
    EXPECT_EQ(resources.Load("Table"), "second\n");
    std::vector<std::string> names;
    // The listing would also show a leftover under another name, so a single entry proves that
    // both writes cleaned up.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Resources")) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Table.txt"});
}

TEST(TextResourcesDefaultTest, FindsTheGamesResourceFolder) {
    Scene scene;
    const auto& folder = scene.Service<TextResources>().Folder();
    EXPECT_EQ(folder.filename(), "Resources");
    EXPECT_TRUE(std::filesystem::is_directory(folder.parent_path() / "Data")) << folder;
}

}  // namespace
}  // namespace aisle
