#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/AssetReader.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

// A small asset kind standing in for the game's catalogues.
class Crate : public DataAsset {
public:
    std::string label;
    float price = 0.0f;
    int capacity = 1;
    Color tint;

    void Read(AssetReader& reader) override {
        reader.Required("label", label);
        reader.Required("price", price);
        reader.Optional("capacity", capacity);
        reader.Optional("tint", tint);
    }
};

class AssetRegistryTest : public ::testing::Test {
protected:
    testing::TemporaryFolder folder{"aisle-assets"};
    std::filesystem::path root = folder.Path();
    AssetRegistry registry;

    void SetUp() override { registry.RegisterKind<Crate>("Crate"); }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
};

TEST_F(AssetRegistryTest, LoadsEachFileByKindFolderAndFileName) {
    Write("Crate/apples.json", R"({"label": "apples", "price": 1.5, "tint": [1, 0, 0]})");
    Write("Crate/pears.json", R"({"label": "pears", "price": 2, "capacity": 12})");
    Write("Crate/notes.txt", "not an asset");
    const auto report = registry.LoadAll(root);
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(report.loaded, 2);

    Crate* apples = registry.Find<Crate>("Crate", "apples");
    ASSERT_NE(apples, nullptr);
    EXPECT_EQ(apples->Id(), "apples");
    EXPECT_FLOAT_EQ(apples->price, 1.5f);
    EXPECT_EQ(apples->capacity, 1);
    EXPECT_FLOAT_EQ(apples->tint.g, 0.0f);
    EXPECT_EQ(registry.Find<Crate>("Crate", "pears")->capacity, 12);
    // One shared object for every user.
    EXPECT_EQ(registry.Find<Crate>("Crate", "apples"), apples);
    EXPECT_EQ(registry.All<Crate>("Crate").size(), 2u);
}

TEST_F(AssetRegistryTest, BadFilesAreReportedWithPathAndProblemAndNotLoadedAtAll) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"Crate/broken.json", R"({"label": "x", "price": )", "is not valid JSON"},
        {"Crate/missing.json", R"({"label": "x"})", "missing member \"price\""},
        {"Crate/mistyped.json", R"({"label": "x", "price": "cheap"})",
         "member \"price\" is string"},
        {"Crate/misspelt.json", R"({"label": "x", "price": 1, "capacty": 3})",
         "unknown member \"capacty\""},
        {"Crate/array.json", R"([1, 2])", "not an object"},
        {"Crate/short.json", R"({"label": "x", "price": 1, "tint": [1]})", "array of 3 to 4"},
        {"Barrel/oak.json", R"({"label": "x"})", "unknown asset kind \"Barrel\""},
        {"loose.json", R"({})", "belongs in the folder of its kind"},
    };
    for (const Case& c : cases)
        Write(c.file, c.text);

    ScopedLogCapture log;
    const auto report = registry.LoadAll(root);
    EXPECT_EQ(report.loaded, 0);
    ASSERT_EQ(report.errors.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto it = std::find_if(report.errors.begin(), report.errors.end(), [&](auto& e) {
            return e.find((root / c.file).string()) != std::string::npos;
        });
        ASSERT_NE(it, report.errors.end());
        EXPECT_NE(it->find(c.problem), std::string::npos) << *it;
        EXPECT_TRUE(log.Sink().Contains(*it));
    }
    EXPECT_FALSE(registry.Contains("Crate", "missing"));
}

TEST_F(AssetRegistryTest, LookingUpAnUnknownAssetLogsAndGivesNothing) {
    ScopedLogCapture log;
    EXPECT_EQ(registry.Find<Crate>("Crate", "plums"), nullptr);
    EXPECT_TRUE(log.Sink().Contains("No Crate asset \"plums\""));
    const auto report = registry.LoadAll(root / "absent");
    EXPECT_FALSE(report.Ok());
}

}  // namespace
}  // namespace aisle
