#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"

namespace aisle {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("aisle-prefs-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = folder / "aisle" / "prefs.json";

    void SetUp() override { std::filesystem::remove_all(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteFile(const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndAReload) {
    {
        Preferences preferences(file);
        EXPECT_EQ(preferences.Count(), 0u);
        preferences.SetInt("Language", 15);
        preferences.SetInt("Volume", -3);
        preferences.SetInt("volume", 2147483647);  // keys are exact
        preferences.SetInt("Gone", 1);
        preferences.DeleteKey("Gone");
        preferences.SetInt("Language", 37);
        ASSERT_TRUE(preferences.Save());
    }
    Preferences reloaded(file);
    EXPECT_EQ(reloaded.Count(), 3u);
    EXPECT_EQ(reloaded.GetInt("Language"), 37);
    EXPECT_EQ(reloaded.GetInt("Volume"), -3);
    EXPECT_EQ(reloaded.GetInt("volume"), 2147483647);
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    EXPECT_EQ(reloaded.GetInt("Gone", 7), 7);
    // The temporary file was renamed into place, not left behind.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const char* text : {"{\"Language\": 15", "[1, 2]", "", "\"Language\""}) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(folder);
        WriteFile(text);
        ScopedLogCapture log;
        Preferences preferences(file);
        EXPECT_EQ(preferences.Count(), 0u);
        EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Sink().Contains(file.string()));
        EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json.damaged"});
        // The next save starts a good file beside the damaged one.
        preferences.SetInt("Language", 10);
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(file).GetInt("Language"), 10);
    }
}

TEST_F(PreferencesTest, ValuesThatAreNotWholeNumbersAreLeftOutWithOneWarning) {
    WriteFile(R"({"Volume": 80, "Scale": 1.5, "Name": "x", "Seen": true, "Huge": 3000000000,
                  "Low": -2147483648, "List": [1]})");
    ScopedLogCapture log;
    Preferences preferences(file);
    EXPECT_EQ(preferences.Count(), 2u);
    EXPECT_EQ(preferences.GetInt("Volume"), 80);
    EXPECT_EQ(preferences.GetInt("Low"), -2147483648);
    EXPECT_FALSE(preferences.HasKey("Scale"));
    EXPECT_FALSE(preferences.HasKey("Huge"));
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Sink().Contains("\"Scale\""));
    EXPECT_TRUE(log.Sink().Contains("\"List\""));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    WriteFile(R"({"Volume": 80})");
    Preferences preferences(file);
    preferences.SetInt("Volume", 20);
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(folder / "aisle" / "prefs.json.tmp" / "blocker");
    ScopedLogCapture log;
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(Preferences(file).GetInt("Volume"), 80);
}

TEST_F(PreferencesTest, TheDefaultStoreIsInMemory) {
    Scene scene;
    Preferences& preferences = scene.Service<Preferences>();
    EXPECT_FALSE(preferences.File().has_value());
    preferences.SetInt("Language", 15);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(preferences.GetInt("Language"), 15);
}

TEST(PreferencesPathTest, LivesInTheConfigFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/config-home", 1);
    EXPECT_EQ(Preferences::DefaultPath(),
              std::filesystem::path("/tmp/config-home/aisle/prefs.json"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Preferences::DefaultPath().filename(), "prefs.json");
    EXPECT_EQ(Preferences::DefaultPath().parent_path().parent_path().filename(), ".config");
    if (saved != nullptr) {
        ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    }
}

}  // namespace
}  // namespace aisle
