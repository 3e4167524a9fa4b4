// A stocked save edited by hand, or damaged: whatever the file holds, the store loads every fill
// position within its group, so no stocking or take reaches outside its slots.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "store/StoreModelFixture.h"

namespace aisle {
namespace {

using testing::StoreModelFixture;

class SavedStockRangeTest : public StoreModelFixture {
protected:
    ShelfPlace& Place(int s, int p) { return PlaceOf(*Unit(0), s, p); }

    // The game closes, a player edits the file with the sqlite3 tool, the game starts again.
    void RestartAfterEdit(const std::string& sql) {
        scene.reset();
        save.reset();
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder->Path() / SaveStore::kFileName).c_str(), &database),
                  SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error != nullptr ? error : "");
        sqlite3_free(error);
        sqlite3_close(database);
        Start();
    }

    void ExpectEveryFillInRange() {
        for (const SlotAt& at : Slots(*Unit(0))) {
            EXPECT_GE(at.group->ProductHolderIndex(), -1);
            EXPECT_LT(at.group->ProductHolderIndex(),
                      static_cast<int>(at.group->ProductHolders().size()));
        }
    }
};

TEST_F(SavedStockRangeTest, EveryHandEditedFillPositionLoadsInRangeAndTheShelfWorksOn) {
    const std::string fill = store_save_keys::FillPosition(1, 0, 0);
    struct Edit {
        const char* what;
        std::string sql;
    };
    const Edit edits[] = {
        {"fill -5", "UPDATE save SET value = -5 WHERE key = '" + fill + "'"},
        {"fill INT_MIN", "UPDATE save SET value = -2147483648 WHERE key = '" + fill + "'"},
        {"fill INT_MAX", "UPDATE save SET value = 2147483647 WHERE key = '" + fill + "'"},
        {"fill stored as float",
         "UPDATE save SET type = 'float', value = 1.0 WHERE key = '" + fill + "'"},
        {"fill missing", "DELETE FROM save WHERE key = '" + fill + "'"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        OnDisk();
        Start();
        CarryNewBox(*productA);
        Stock(Place(1, 0), 3);
        RestartAfterEdit(edit.sql);
        ExpectEveryFillInRange();
        // Customers take everything there is, one after another.
        Shelf& shelf = ShelfOf(*Unit(0), 1);
        int taken = 0;
        while (Product* product = shelf.TakeLastProductFromRandomPlace()) {
            scene->Destroy(product->Owner());
            Frame();
            ExpectEveryFillInRange();
            ASSERT_LT(++taken, 20);
        }
        EXPECT_EQ(GroupOf(Place(1, 0), 0).ProductHolderIndex(), -1);
        // Stocking starts again at the front of the group.
        CarryNewBox(*productA);
        Stock(Place(1, 0), 2);
        const ShelfProductGroup& group = GroupOf(Place(1, 0), 0);
        EXPECT_EQ(group.ProductHolderIndex(), 1);
        EXPECT_NE(ProductIn(SlotOf(group, 0)), nullptr);
        EXPECT_NE(ProductIn(SlotOf(group, 1)), nullptr);
        EXPECT_EQ(SavedFill(1, 0, 0), 1);
        ExpectEveryFillInRange();
        scene.reset();
        save.reset();
        folder.reset();
    }
    // Only the fill stored as a float is read as missing, and says so.
    EXPECT_EQ(log.Sink().Count("holds a value of type \"float\", not int; read as missing",
                               LogLevel::Warning),
              1);
}

// A slot saved with a product of another type than its group's stands empty, with a log line:
// the group's next stocking would otherwise put its own type beside a stranger.
TEST_F(SavedStockRangeTest, ASlotSavedWithAnotherTypeThanItsGroupsIsLeftOut) {
    OnDisk();
    Start();
    CarryNewBox(*productA);
    Stock(Place(1, 0), 3);
    RestartAfterEdit("UPDATE save SET value = 'test_b' WHERE key = '" +
                     store_save_keys::SlotProduct(1, 0, 0, 2) + "'");
    const ShelfProductGroup& group = GroupOf(Place(1, 0), 0);
    EXPECT_EQ(ProductIn(SlotOf(group, 2)), nullptr);
    EXPECT_EQ(ProductIn(SlotOf(GroupOf(Place(1, 0), 1), 2)), nullptr);
    EXPECT_EQ(group.ProductHolderIndex(), 1);
    EXPECT_EQ(ShelfOf(*Unit(0), 1).GetProductCount(), 2);
    EXPECT_EQ(Logged(store_save_keys::SlotProduct(1, 0, 0, 2)), 1);
    CarryNewBox(*productA);
    Stock(Place(1, 0));
    EXPECT_EQ(ProductIn(SlotOf(group, 2))->ProductSO(), productA);
}

}  // namespace
}  // namespace aisle
