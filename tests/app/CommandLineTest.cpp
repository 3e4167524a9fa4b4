/*
 * Checks how a list of arguments becomes Options. A good list fills result.options; a bad one
 * leaves it empty and puts a one-line message in result.error. The cases are mostly tables that go
 * through CommandLine::Parse, so a new option needs a row or a check here.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace aisle {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const auto result = CommandLine::Parse(
        {"--headless", "--frames", "600", "--seed", "9", "--save-dir", "/tmp/s", "--input",
         "walk.input", "--screenshot", "shot.png", "--editor", "--log-level", "warning"});
    // An assertion rather than an expectation, because the next line dereferences the optional.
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
    // Each message is a fragment the error must contain, so the rest of the wording is free to
    // change. The rows cover an unknown option, missing and empty values, zero, a word for a
    // number, a negative seed and an unlisted level.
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

TEST(CommandLine, ReadsTheNewAssetCommand) {
    struct Case {
        std::vector<std::string> arguments;
        bool list;
        std::string kind;
        // Tells no name given (nullopt) from an empty name given (""); the comparison below keeps
        // the two apart.
        std::optional<std::string> name;
    };
    // In the third row the word after the kind starts another option, so it must not be taken as
    // the name.
    const Case cases[] = {
        {{"--new-asset", "WayData", "Store Loop"}, false, "WayData", "Store Loop"},
        {{"--new-asset", "ConstructionData"}, false, "ConstructionData", std::nullopt},
        {{"--new-asset", "WayData", "--log-level", "error"}, false, "WayData", std::nullopt},
        {{"--new-asset", "--list"}, true, "", std::nullopt},
        {{"--new-asset", "WayData", ""}, false, "WayData", ""},  // refused when run
    };
    for (const Case& c : cases) {
        const auto result = CommandLine::Parse(c.arguments);
        ASSERT_TRUE(result.options) << result.error;
        ASSERT_TRUE(result.options->newAsset);
        EXPECT_EQ(result.options->newAsset->list, c.list);
        EXPECT_EQ(result.options->newAsset->kind, c.kind);
        EXPECT_EQ(result.options->newAsset->name, c.name);
    }
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).options->newAsset);
    // Only the first list spells out its type; the loop takes the element type from it.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--new-asset"}, {"--new-asset", "--headless"}}) {
        const auto result = CommandLine::Parse(bad);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.error, "--new-asset needs a kind and a name, or --list");
    }
}

}  // namespace
}  // namespace aisle
