#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace aisle {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const auto result = CommandLine::Parse(
        {"--headless", "--frames", "600", "--seed", "9", "--save-dir", "/tmp/s", "--input",
         "walk.input", "--screenshot", "shot.png", "--editor", "--log-level", "warning"});
    ASSERT_TRUE(result.options) << result.error;
    const Options& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.inputFile, "walk.input");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_TRUE(o.editor);
    EXPECT_EQ(o.logLevel, LogLevel::Warning);
    EXPECT_FALSE(CommandLine::Parse({}).options->headless);
}

TEST(CommandLine, BadOptionsGiveOneLineErrors) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames"}, "--frames needs"},
        {{"--frames", "0"}, "--frames needs"},
        {{"--frames", "ten"}, "--frames needs"},
        {{"--seed", "-1"}, "--seed needs"},
        {{"--log-level", "loud"}, "--log-level needs info, warning or error"},
        {{"--save-dir"}, "--save-dir needs"},
        {{"--input", ""}, "--input needs"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto result = CommandLine::Parse(arguments);
        EXPECT_FALSE(result.options) << arguments[0];
        EXPECT_NE(result.error.find(message), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace aisle
