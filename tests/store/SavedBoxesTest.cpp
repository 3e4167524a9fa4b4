// The saved boxes at their edges: a purchase whose box cannot be saved saves nothing of it, a
// saved box record the store cannot use is left out and kept aside, and a save from before boxes
// were kept opens as it did.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "computer/BoxOrder.h"
#include "store/SavedBox.h"
#include "store/StoreModelFixture.h"
#include "support/SaveFile.h"

namespace aisle {
namespace {

using testing::LogCount;
using testing::StoreModelFixture;
using Json = nlohmann::ordered_json;

class SavedBoxesTest : public StoreModelFixture {
protected:
    std::filesystem::path SaveFile() const { return folder->Path() / SaveStore::kFileName; }

    // Another program's statement on the save file, as the sqlite3 tool would run it.
    void RunOnTheFile(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(SaveFile().c_str(), &db), SQLITE_OK);
        char* problem = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &problem), SQLITE_OK)
            << (problem != nullptr ? problem : "");
        sqlite3_free(problem);
        sqlite3_close(db);
    }

    int BoxesStanding() const { return static_cast<int>(scene->FindAllActive<Box>().size()); }

    static Json Record(const std::string& box, const Json& products, const Json& position,
                       const Json& rotation) {
        return Json{{"Box", box},
                    {"ProductsAmount", products},
                    {"Position", position},
                    {"Rotation", rotation}};
    }
    static Json At(float x, float y, float z) { return Json{{"x", x}, {"y", y}, {"z", z}}; }
    static Json Unturned() { return Json{{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}; }
};

// The money paid and the box it bought are one action: while the box's record cannot be written
// (the disk fills), the money is not saved as spent either; once it can, the waiting purchase is
// written whole.
TEST_F(SavedBoxesTest, APurchaseWhoseBoxCannotBeSavedSavesNoneOfItUntilItCanSaveAll) {
    OnDisk();
    Start();
    ASSERT_EQ(store->Money(), 5000);
    RunOnTheFile(
        "CREATE TRIGGER full BEFORE INSERT ON save WHEN NEW.key = 'saved_boxes' "
        "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");
    BoxOrder::Place(*scene, productA->GetBoxPrice(), productA->BoxPrefab, "product a");
    Frame();  // the waiting purchase is tried again, and refused again
    EXPECT_EQ(LogCount(log, "cannot save now", LogLevel::Error), 1);  // said once
    const auto rows = testing::ReadSaveFile(SaveFile());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->at("money").text, "50.0");
    EXPECT_FALSE(rows->contains("saved_boxes"));
    RunOnTheFile("DROP TRIGGER full;");

    Restart();
    EXPECT_EQ(store->Money(), 5000 - productA->GetBoxPrice());
    EXPECT_EQ(BoxesStanding(), 1);

    BoxOrder::Place(*scene, productA->GetBoxPrice(), productA->BoxPrefab, "product a");
    Restart();
    EXPECT_EQ(store->Money(), 5000 - 2 * productA->GetBoxPrice());
    EXPECT_EQ(BoxesStanding(), 2);
}

// A box is kept with every product it was bought with, though the game ends before its first
// frame: a box that never moves after it lands is not saved again.
TEST_F(SavedBoxesTest, ABoxBoughtJustBeforeTheGameEndsComesBackFull) {
    OnDisk();
    Start();
    BoxOrder::Place(*scene, productA->GetBoxPrice(), productA->BoxPrefab, "product a");
    const auto rows = testing::ReadSaveFile(SaveFile());
    ASSERT_TRUE(rows);
    ASSERT_TRUE(rows->contains("saved_boxes"));
    const Json kept = Json::parse(rows->at("saved_boxes").text);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["ProductsAmount"], productA->BoxProductsAmount);

    Restart();
    const auto boxes = scene->FindAllActive<Box>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->ProductsAmount(), productA->BoxProductsAmount);
}

// One table of hand edits: each bad record is left out with a log line, the list as it was is
// kept aside, and the good box beside it comes back.
TEST_F(SavedBoxesTest, ASavedBoxTheStoreCannotUseIsLeftOutAndTheListKeptAside) {
    struct Case {
        const char* what;
        Json bad;
    };
    const Case cases[] = {
        {"no template", Json{{"ProductsAmount", 1}, {"Position", At(0, 0, 0)}}},
        {"an unknown template", Record("no such box", 1, At(0, 0, 0), Unturned())},
        {"products below none", Record("test box a", -1, At(0, 0, 0), Unturned())},
        {"products as text", Record("test box a", "3", At(0, 0, 0), Unturned())},
        {"no position", Record("test box a", 3, nullptr, Unturned())},
        {"a position far off the lot", Record("test box a", 3, At(1e9f, 0, 0), Unturned())},
        {"a float overflow", Record("test box a", 3, At(0, 3e38f, 0), Unturned())},
        {"a rotation of nothing", Record("test box a", 3, At(0, 0, 0), At(0, 0, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json good = Record("test box b", 2, At(1, 0.5f, 2), Unturned());
        StartFrom([&](SaveStore& s) {
            s.SaveDouble("money", 20.0);
            s.SaveRecords("saved_boxes", Json::array({good, c.bad}));
        });
        ASSERT_EQ(BoxesStanding(), 1);
        const Box& back = *scene->FindAllActive<Box>().front();
        EXPECT_EQ(back.GetProductSO(), productB);
        EXPECT_EQ(back.ProductsAmount(), 2);
        EXPECT_EQ(LogCount(log, "A saved box is left out", LogLevel::Error), 1);
        EXPECT_EQ(
            LogCount(log, "The saved boxes are set aside under 'saved_boxes.damaged' (1 left out",
                     LogLevel::Error),
            1);
        EXPECT_EQ(LogCount(log, "set aside as \"saved_boxes.damaged\"", LogLevel::Warning), 1);
        EXPECT_EQ(save->LoadRecords("saved_boxes.damaged"), Json::array({good, c.bad}));
        ASSERT_TRUE(save->LoadRecords("saved_boxes"));
        EXPECT_EQ(save->LoadRecords("saved_boxes")->size(), 1u);
    }
    // A value that is no list at all: kept aside, and the store has no boxes.
    StartFrom([](SaveStore& s) {
        s.SaveDouble("money", 20.0);
        s.SaveInt("saved_boxes", 3);
    });
    EXPECT_EQ(BoxesStanding(), 0);
    EXPECT_EQ(save->LoadInt("saved_boxes.damaged"), 3);
    EXPECT_EQ(LogCount(log, "(0 left out: it is not a list of records)", LogLevel::Error), 1);
    EXPECT_EQ(LogCount(log, "holds a value of type \"int\", not records", LogLevel::Warning), 1);
    EXPECT_EQ(LogCount(log, "set aside as \"saved_boxes.damaged\"", LogLevel::Warning), 1);
}

// A saved game from before boxes were kept: nothing is added, nothing is logged.
TEST_F(SavedBoxesTest, ASaveWithoutBoxesOpensAsBefore) {
    Start();
    Restart();
    EXPECT_EQ(BoxesStanding(), 0);
    EXPECT_FALSE(save->HasKey("saved_boxes"));
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(LogCount(log, "box"), 0);
}

// A box with more products saved than its template holds comes back full, not with products
// that were never in it; one with none comes back empty and refuses to hand out.
TEST_F(SavedBoxesTest, ARestoredBoxHoldsNoMoreThanItsTemplate) {
    for (const int saved : {0, kBoxProducts + 5}) {
        SCOPED_TRACE(saved);
        StartFrom([&](SaveStore& s) {
            s.SaveDouble("money", 20.0);
            s.SaveRecords("saved_boxes",
                          Json::array({Record("test box a", saved, At(0, 0.5f, 0), Unturned())}));
        });
        ASSERT_EQ(BoxesStanding(), 1);
        Box& back = *scene->FindAllActive<Box>().front();
        EXPECT_EQ(back.ProductsAmount(), std::min(saved, kBoxProducts));
        GameObject& point = scene->CreateObject("Point");
        EXPECT_EQ(back.PlaceProduct(point) != nullptr, saved > 0);
        EXPECT_EQ(Logged("Коробка пуста"), saved > 0 ? 0 : 1);  // the empty box says so
    }
}

}  // namespace
}  // namespace aisle
