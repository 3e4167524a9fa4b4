/*
 * Runs the command that writes a new asset file with its kind's defaults. Most tests call
 * NewAssetCommand::Run directly on a temporary data folder, then look at the status, the two text
 * outputs and the files left behind. Written files are read back through an AssetRegistry with the
 * game's kinds registered, so a default that its own reader refuses is caught. The last test
 * starts the game as a process to check exit codes and printed text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/NewAssetCommand.h"
#include "content/AssetKinds.h"
#include "platform/core/AssetRegistry.h"
#include "support/GameProcess.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

using testing::GameProcess;
using testing::TemporaryFolder;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The test framework makes a new fixture object for each test, so each one begins with its own
// empty data folder.
class NewAssetCommandTest : public ::testing::Test {
protected:
    TemporaryFolder data{"aisle-new-asset"};
    std::string out;
    std::string error;

    // Both texts are cleared first, so what a test finds in them comes from the latest run and not
    // from an earlier one in the same test.
    int Run(const std::string& kind, std::optional<std::string> name) {
        out.clear();
        error.clear();
        return NewAssetCommand::Run({.kind = kind, .name = std::move(name)}, data, out, error);
    }
    // Uses a registry of its own for each call, so the file is judged apart from the others. A
    // failure is recorded here with its reason, which is why callers may ignore the result.
    bool Loads(const std::string& kind, const std::filesystem::path& file) {
        AssetRegistry registry;
        AssetKinds::RegisterAll(registry);
        std::string problem;
        const bool loaded = registry.LoadFile(kind, file, problem);
        EXPECT_TRUE(loaded) << file << ": " << problem;
        return loaded;
    }
};

TEST_F(NewAssetCommandTest, WritesTheKindsDefaultsThatReadBack) {
    ASSERT_EQ(Run("ProductSO", "Tinned Peaches"), NewAssetCommand::kDone) << error;
    const auto file = data.Path() / "ProductSO" / "Tinned Peaches.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(out.find(file.string()), std::string::npos);
    // The ordered variant keeps members as they stand in the file; plain json would sort them by
    // name and the order check below would mean nothing.
    const auto json = nlohmann::ordered_json::parse(Contents(file));
    // Every member, optional ones too, in the order the kind reads them, with its defaults.
    std::vector<std::string> members;
    for (const auto& [name, value] : json.items()) {
        members.push_back(name);
    }
    EXPECT_EQ(members, (std::vector<std::string>{"Icon", "ProductName", "ProductPrefab",
                                                 "ProductPrice", "BoxPrefab", "BoxProductsAmount",
                                                 "profitMultiplier", "Color"}));
    EXPECT_EQ(json["profitMultiplier"], 1.0);
    EXPECT_EQ(json["Color"], nlohmann::ordered_json({1.0, 1.0, 1.0, 1.0}));
    Loads("ProductSO", file);
}

TEST_F(NewAssetCommandTest, EveryKindHasAMenuEntryAndItsNewAssetLoads) {
    AssetRegistry registry;
    AssetKinds::RegisterAll(registry);
    std::set<std::string> menuKinds;
    for (const AssetKinds::MenuEntry& entry : AssetKinds::Menu()) {
        SCOPED_TRACE(entry.kind);
        // The insert reports false for a kind that is already in the set, which is how a second
        // menu entry is noticed.
        EXPECT_TRUE(menuKinds.insert(entry.kind).second) << "listed twice";
        // With no name given, the kind's default file name.
        ASSERT_EQ(Run(entry.kind, std::nullopt), NewAssetCommand::kDone) << error;
        const auto file = data.Path() / entry.kind / (entry.defaultName + ".json");
        ASSERT_TRUE(std::filesystem::exists(file));
        Loads(entry.kind, file);
    }
    // Comparing whole sets fails both ways: for a registered kind with no menu entry and for a
    // menu entry whose kind is not registered.
    const std::vector<std::string> kinds = registry.Kinds();
    EXPECT_EQ(menuKinds, std::set<std::string>(kinds.begin(), kinds.end()));
    // And the whole folder loads as the game loads its data.
    const AssetRegistry::LoadReport report = registry.LoadAll(data.Path());
    EXPECT_TRUE(report.Ok());
    // The loop above wrote one file for each menu entry, so the number loaded must equal the
    // number of kinds.
    EXPECT_EQ(report.loaded, static_cast<int>(kinds.size()));
}

TEST_F(NewAssetCommandTest, TheMenuNamesTheConventionsPaths) {
    std::map<std::string, std::pair<std::string, std::string>> byKind;
    for (const AssetKinds::MenuEntry& entry : AssetKinds::Menu()) {
        byKind[entry.kind] = {entry.menuPath, entry.defaultName};
    }
    // Looking up an absent kind gives a pair of empty strings, so a missing entry fails the
    // comparison instead of ending the test. The spellings below are compared letter for letter.
    EXPECT_EQ(byKind["WayData"].first, "AI/Way");
    EXPECT_EQ(byKind["WayData"].second, "New WayData");
    EXPECT_EQ(byKind["ConstructionData"].first, "Data/Constuction Data");
    EXPECT_EQ(byKind["ConstructionData"].second, "New Consctruction Data");
    EXPECT_EQ(byKind["ObjectData"].first, "Object Data");
    EXPECT_EQ(byKind["ProductSO"].first, "Supermarket/Product");
    EXPECT_EQ(byKind["FurnitureSO"].first, "Supermarket/Furniture");
    EXPECT_EQ(byKind["ChangeMoneySO"].first, "Supermarket/Change Money");
    EXPECT_EQ(byKind["CharacterMeditateState"].first, "AI/Character/States/Meditate");
    EXPECT_EQ(byKind["CharacterGoToStore"].first, "AI/Customer/States/Go To Store");
}

TEST_F(NewAssetCommandTest, AnAssetThereIsNeverOverwritten) {
    std::filesystem::create_directories(data.Path() / "WayData");
    const auto file = data.Path() / "WayData" / "loop.json";
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the command runs.
    std::ofstream(file) << "{ \"mine\": true }";
    EXPECT_EQ(Run("WayData", "loop"), NewAssetCommand::kNotWritten);
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // The status alone would not show a file that was emptied before the refusal, so the content
    // is compared too.
    EXPECT_EQ(Contents(file), "{ \"mine\": true }");
    // The second of two runs for the same name finds the first one's file.
    ASSERT_EQ(Run("WayData", std::nullopt), NewAssetCommand::kDone);
    EXPECT_EQ(Run("WayData", std::nullopt), NewAssetCommand::kNotWritten);
}

TEST_F(NewAssetCommandTest, BadKindsAndNamesAreRefusedAndWriteNothing) {
    // First come kinds that are unknown, in the wrong case or empty; then names that hold a path
    // separator, begin with a dot, are empty, contain control characters, end in a space or run to
    // 201 characters.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Nonsense", "x"},
        {"productso", "x"},  // kinds are spelt as their folders
        {"", "x"},
        {"ProductSO", "../escaped"},
        {"ProductSO", "a/b"},
        {"ProductSO", "a\\b"},
        {"ProductSO", ".hidden"},
        {"ProductSO", ".."},
        {"ProductSO", ""},
        {"ProductSO", "tab\there"},
        {"ProductSO", "line\nbreak"},
        {"ProductSO", "trailing "},
        {"ProductSO", std::string(201, 'a')},
    };
    for (const auto& [kind, name] : cases) {
        SCOPED_TRACE(kind + " / " + name.value_or("(none)"));
        EXPECT_EQ(Run(kind, name), NewAssetCommand::kBadRequest);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    // An empty data folder also means that no folder was made for the kind before the name was
    // refused.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    // Joined to the kind's folder, "../escaped" would land in the data folder, which the check
    // above covers; joined to the data folder itself, it would land here.
    EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "escaped.json"));
}

TEST_F(NewAssetCommandTest, ListsTheKindsByMenuPath) {
    ASSERT_EQ(NewAssetCommand::Run({.list = true}, data, out, error), NewAssetCommand::kDone);
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    std::vector<std::string> lines;
    // The condition sets end before the body uses it. For "a\nb\n" the passes cut 0 to 1 and 2 to
    // 3, and the search from 4 finds nothing; text after the last line break would be dropped.
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(out.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), AssetKinds::Menu().size() + 1);  // with a heading
    // The heading is left out of the order check; the size assertion above makes sure there is a
    // first line to skip.
    EXPECT_TRUE(std::is_sorted(lines.begin() + 1, lines.end()));
    EXPECT_NE(out.find("AI/Way"), std::string::npos);
    for (const AssetKinds::MenuEntry& entry : AssetKinds::Menu()) {
        // The space after the path stops an entry from matching a longer path that only begins
        // with the same letters.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(entry.menuPath + " ");
        });
        ASSERT_NE(line, lines.end()) << entry.menuPath;
        EXPECT_NE(line->find(" " + entry.kind + " "), std::string::npos);
        EXPECT_TRUE(line->ends_with(entry.defaultName));
    }
}

TEST(NewAssetCommandProcess, TheGameRunsTheCommandInsteadOfPlaying) {
    TemporaryFolder folder("aisle-new-asset-run");
    EXPECT_EQ(GameProcess::Run(folder.Path() / "list", {"--new-asset", "--list"}), 0);
    const std::string listed = Contents(folder.Path() / "list" / "stdout.txt");
    EXPECT_NE(listed.find("Supermarket/Product"), std::string::npos);
    // This line belongs to play, so its absence shows that the command ran in place of the game.
    EXPECT_EQ(listed.find("The store is open"), std::string::npos);

    EXPECT_EQ(GameProcess::Run(folder.Path() / "bad", {"--new-asset", "Nonsense", "x"}), 2);
    // The whole output is compared, so nothing else may be printed before or after the refusal.
    EXPECT_EQ(Contents(folder.Path() / "bad" / "stdout.txt"),
              "aisle: no asset kind 'Nonsense' (see --new-asset --list)\n");
    EXPECT_EQ(GameProcess::Run(folder.Path() / "none", {"--new-asset"}), 2);
}

}  // namespace
}  // namespace aisle
