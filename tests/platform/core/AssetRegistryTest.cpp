/*
 * Checks AssetRegistry from the outside: each test writes small JSON files into a temporary
 * folder, loads the whole tree with LoadAll and compares the report, the stored assets and the log
 * with what it expects. Crate and Bay are the two kinds registered by the fixture, and their Read
 * methods decide which members a file must or may have. A file goes to a kind by its folder and is
 * then found by its file name without the extension. Refusals are looked for in both the returned
 * errors and the captured log, so capture has to start before loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/AssetReader.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

// A small asset kind standing in for the game's catalogues.
class Crate : public DataAsset {
public:
    // Names the member whose value may not repeat among Crate files; the test on taken names
    // depends on it.
    static constexpr const char* kUniqueMember = "label";

    std::string label;
    float price = 0.0f;
    // A file without "capacity" keeps this 1, which apples.json checks.
    int capacity = 1;
    Color tint;

    // The label is read before the price, so a file lacking only the price fails with its label
    // already filled in. Such a half-read crate must not reach the registry.
    void Read(AssetReader& reader) override {
        reader.Required("label", label);
        reader.Required("price", price);
        reader.Optional("capacity", capacity);
        reader.Optional("tint", tint);
    }
};

// kCount follows the last direction and so equals 4, the limit quoted in the refusal of index 4. A
// new direction placed before it changes that limit and the expected messages below.
enum class Facing { North, East, South, West, kCount };

// A kind with a field of every sort the reader reads, all optional.
class Bay : public DataAsset {
public:
    int slots = 0;
    unsigned stock = 0;
    std::uint8_t shelves = 0;
    std::int64_t serial = 0;
    float depth = 0.0f;
    double weight = 0.0;
    bool lit = false;
    // Read as a whole-number index, not as a name: 3 gives West, while "East" in quotes is
    // refused.
    Facing facing = Facing::North;
    Vector3 size{0.0f};
    std::vector<int> rows;

    void Read(AssetReader& reader) override {
        reader.Optional("slots", slots);
        reader.Optional("stock", stock);
        reader.Optional("shelves", shelves);
        reader.Optional("serial", serial);
        reader.Optional("depth", depth);
        reader.Optional("weight", weight);
        reader.Optional("lit", lit);
        reader.Optional("facing", facing);
        reader.Optional("size", size);
        reader.Optional("rows", rows);
    }
};

class AssetRegistryTest : public ::testing::Test {
protected:
    // Declared before root, since members are initialised in this order and root is taken from it.
    testing::TemporaryFolder folder{"aisle-assets"};
    std::filesystem::path root = folder.Path();
    AssetRegistry registry;

    // The string given here is also the folder name under root. "Barrel" is not registered, which
    // is what makes Barrel/oak.json an error.
    void SetUp() override {
        registry.RegisterKind<Crate>("Crate");
        registry.RegisterKind<Bay>("Bay");
    }

    // An ofstream creates no folders, so they are made first. The temporary stream closes at the
    // end of its statement, so the text is on disk before a later LoadAll reads it.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
};

TEST_F(AssetRegistryTest, LoadsEachFileByKindFolderAndFileName) {
    Write("Crate/apples.json", R"({"label": "apples", "price": 1.5, "tint": [1, 0, 0]})");
    Write("Crate/pears.json", R"({"label": "pears", "price": 2, "capacity": 12})");
    // A file that is not JSON is passed over: it neither adds to the 2 loaded nor counts as an
    // error.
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

// Every file is written before the single load, so one bad file must not stop the others from
// being examined.
TEST_F(AssetRegistryTest, BadFilesAreReportedWithPathAndProblemAndNotLoadedAtAll) {
    struct Case {
        const char* file;
        const char* text;
        // A fragment of the expected message, not the whole of it.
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
    // One error per file, no more and no fewer, even though the load goes through all of them.
    ASSERT_EQ(report.errors.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The search goes by path because the order of the errors is not relied on.
        const auto it = std::find_if(report.errors.begin(), report.errors.end(), [&](auto& e) {
            return e.find((root / c.file).string()) != std::string::npos;
        });
        // Has to stop the test here, as the next checks dereference the iterator.
        ASSERT_NE(it, report.errors.end());
        EXPECT_NE(it->find(c.problem), std::string::npos) << *it;
        EXPECT_TRUE(log.Sink().Contains(*it));
    }
    // Its label was valid and only the price was absent, yet nothing of it is kept.
    EXPECT_FALSE(registry.Contains("Crate", "missing"));
}

TEST_F(AssetRegistryTest, AMemberOfTheWrongTypeOrOutOfItsFieldsRangeIsRefused) {
    struct Case {
        const char* member;
        // Raw JSON text pasted into the file, so a string value carries its own quotes.
        const char* value;
        const char* problem;
    };
    // Most limits are tried one step outside: 2147483648 is one more than the largest int, and 256
    // one more than a uint8_t holds. The form counts too: 1.0 is refused for an index although its
    // value is whole, because it is written as a real number.
    const Case cases[] = {
        {"slots", "true", "is boolean true, not a whole number"},
        {"slots", "2.7", "is number 2.7, not a whole number"},
        {"slots", "1e20", "not a whole number"},
        {"slots", "2147483648", "is 2147483648, not from -2147483648 to 2147483647"},
        {"slots", "-2147483649", "not from -2147483648 to 2147483647"},
        {"slots", "\"3\"", "is string \"3\", not a whole number"},
        {"stock", "-1", "is -1, not from 0 to 4294967295"},
        {"stock", "4294967296", "not from 0 to 4294967295"},
        {"shelves", "256", "not from 0 to 255"},
        {"serial", "18446744073709551615", "not from -9223372036854775808"},
        {"depth", "1e39", "is 1e+39, not within the range of a float"},
        {"depth", "-1e39", "not within the range of a float"},
        {"depth", "false", "is boolean false, not a number"},
        {"weight", "\"heavy\"", "not a number"},
        {"lit", "1", "is number 1, not true or false"},
        {"facing", "4", "is 4, not an index below 4"},
        {"facing", "-1", "not an index below 4"},
        {"facing", "1.0", "not a whole number"},
        {"facing", "\"East\"", "not a whole number"},
        {"size", "[1, true, 3]", "is boolean true, not a number"},
        {"size", "[1, 1e39, 0]", "not within the range of a float"},
        {"rows", "[1, 2.5]", "is number 2.5, not a whole number"},
        {"rows", "3", "not an array"},
    };
    // Several cases share a member, so the index keeps the file names apart. Case 0 becomes
    // Bay/bay0.json holding {"slots": true}.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Write("Bay/bay" + std::to_string(i) + ".json",
              std::string("{\"") + cases[i].member + "\": " + cases[i].value + "}");
    }
    ScopedLogCapture log;
    const auto report = registry.LoadAll(root);
    EXPECT_EQ(report.loaded, 0);
    ASSERT_EQ(report.errors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.member) + " = " + c.value);
        const std::string file = (root / ("Bay/bay" + std::to_string(i) + ".json")).string();
        // A message must begin with the full path and a colon, which is stricter than merely
        // containing the path.
        const auto it = std::find_if(report.errors.begin(), report.errors.end(),
                                     [&](auto& e) { return e.starts_with(file + ":"); });
        ASSERT_NE(it, report.errors.end());
        // For "size" and "rows" the fault may lie in one element, but the message still has to
        // name the member holding it.
        EXPECT_NE(it->find(std::string("member \"") + c.member + "\""), std::string::npos) << *it;
        EXPECT_NE(it->find(c.problem), std::string::npos) << *it;
        EXPECT_EQ(log.Sink().Count(*it, LogLevel::Error), 1) << "logged as reported";
    }
}

TEST_F(AssetRegistryTest, ValuesAtTheEdgesOfTheirFieldsLoadExactly) {
    Write("Bay/edges.json", R"({"slots": -2147483648, "stock": 4294967295, "shelves": 255,
        "serial": -9223372036854775808, "depth": -3.4028234e38, "weight": 1e300, "lit": false,
        "facing": 3, "size": [0, -1.5, 3.4028234e38], "rows": [2147483647, 0, -7]})");
    Write("Bay/plain.json", R"({"slots": 7, "depth": 2, "weight": 0.5, "facing": 0, "rows": []})");
    const auto report = registry.LoadAll(root);
    // errors.front() is evaluated only if the check fails, so an empty list is not touched on
    // success.
    ASSERT_TRUE(report.Ok()) << report.errors.front();
    const Bay* edges = registry.Find<Bay>("Bay", "edges");
    ASSERT_NE(edges, nullptr);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int literal.
    EXPECT_EQ(edges->slots, -2147483647 - 1);
    EXPECT_EQ(edges->stock, 4294967295u);
    EXPECT_EQ(edges->shelves, 255);
    EXPECT_EQ(edges->serial, INT64_MIN);
    // Compared exactly, without a tolerance: the text must become the very float that the literal
    // gives.
    EXPECT_EQ(edges->depth, -3.4028234e38f);
    EXPECT_EQ(edges->weight, 1e300);
    EXPECT_EQ(edges->facing, Facing::West);
    EXPECT_EQ(edges->size.z, 3.4028234e38f);
    EXPECT_EQ(edges->rows, (std::vector<int>{2147483647, 0, -7}));
    const Bay* plain = registry.Find<Bay>("Bay", "plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->slots, 7);
    EXPECT_EQ(plain->depth, 2.0f);  // a whole number is a fine real number
    EXPECT_TRUE(plain->rows.empty());
}

// Three crates claim "fruit" and the one loaded first keeps it, so the test needs apples.json to
// be taken before pears.json and quinces.json.
TEST_F(AssetRegistryTest, ANameTakenByAnEarlierFileOfTheKindIsAnErrorNamingBoth) {
    Write("Crate/apples.json", R"({"label": "fruit", "price": 1.5})");
    Write("Crate/pears.json", R"({"label": "fruit", "price": 2})");
    Write("Crate/plums.json", R"({"label": "plums", "price": 3})");
    Write("Crate/quinces.json", R"({"label": "fruit", "price": 4})");
    // Another kind may use the same name; Bay declares no unique member at all.
    Write("Bay/fruit.json", R"({"slots": 1})");
    ScopedLogCapture log;
    const auto report = registry.LoadAll(root);
    // These are apples, plums and the Bay file; the other two of the five are the errors.
    EXPECT_EQ(report.loaded, 3);
    ASSERT_EQ(report.errors.size(), 2u);
    const std::string first = (root / "Crate/apples.json").string();
    // Both errors must name apples.json: the refused pears.json does not become the holder that
    // quinces.json is told about.
    for (const char* later : {"Crate/pears.json", "Crate/quinces.json"}) {
        SCOPED_TRACE(later);
        const std::string file = (root / later).string();
        const auto it = std::find_if(report.errors.begin(), report.errors.end(),
                                     [&](auto& e) { return e.starts_with(file + ":"); });
        ASSERT_NE(it, report.errors.end());
        EXPECT_NE(it->find("label \"fruit\" is already taken by " + first), std::string::npos)
            << *it;
        EXPECT_TRUE(log.Sink().Contains(*it));
    }
    // The first stays, whole; the later ones are left out.
    ASSERT_NE(registry.Find<Crate>("Crate", "apples"), nullptr);
    // The price tells the claimants apart: 1.5 is from apples.json, so a later file has not
    // overwritten it.
    EXPECT_FLOAT_EQ(registry.Find<Crate>("Crate", "apples")->price, 1.5f);
    EXPECT_FALSE(registry.Contains("Crate", "pears"));
    EXPECT_FALSE(registry.Contains("Crate", "quinces"));
    EXPECT_TRUE(registry.Contains("Crate", "plums"));
}

// Nothing has been loaded when Find is called, so it must cope with a kind that is registered but
// empty.
TEST_F(AssetRegistryTest, LookingUpAnUnknownAssetLogsAndGivesNothing) {
    ScopedLogCapture log;
    EXPECT_EQ(registry.Find<Crate>("Crate", "plums"), nullptr);
    EXPECT_TRUE(log.Sink().Contains("No Crate asset \"plums\""));
    // A missing root folder comes back as a failed report and is logged once, rather than passing
    // for an empty set of assets.
    const auto report = registry.LoadAll(root / "absent");
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(log.Sink().Count("the data folder is missing", LogLevel::Error), 1);
}

}  // namespace
}  // namespace aisle
