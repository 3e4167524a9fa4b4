/*
 * Plays stockings and customers' takes on the store's shelves and checks the result both in the
 * scene and in the save. A stocking moves one product from the carried box into the next slot of
 * its type's group, advances the fill position and locks a free place to that type; takes work
 * back from the last filled slot. The fill position is the index of that last slot, so -1 means an
 * empty group. Index arguments run shelf, place, group, slot. The tests that read the file's rows
 * or restart the game call OnDisk() before Start().
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "store/StoreModelFixture.h"

namespace aisle {
namespace {

using testing::LogCount;
using testing::SamePose;
using testing::StoreModelFixture;

// The save file's rows in the order they were first written, as the sqlite3 tool lists them.
std::vector<std::string> RowsInWriteOrder(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    // Read-only mode makes a wrong path fail here instead of creating an empty database.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    char* error = nullptr;
    sqlite3_exec(
        database, "SELECT key, type, value FROM save ORDER BY rowid",
        [](void* out, int count, char** values, char**) {
            // The lambda captures nothing because sqlite3_exec takes a plain function pointer; the
            // row list arrives through the void pointer instead. Returning 0 asks for the next
            // row, and another value would stop the query.
            std::string row;
            for (int i = 0; i < count; ++i) {
                // SQLite passes a NULL column as a null pointer, from which a std::string must not
                // be built.
                row += (i > 0 ? "|" : "") + std::string(values[i] != nullptr ? values[i] : "NULL");
            }
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        },
        &rows, &error);
    // The message is streamed only if the check fails, which is when error is not null. The caller
    // owns it and releases it with sqlite3_free, which accepts null.
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(database);
    return rows;
}

// Adds a record of the store's stocking notifications and a short way to reach the places of unit
// 0.
class ShelfStockTest : public StoreModelFixture {
protected:
    // One entry for each notification, in order, so a shelf stocked twice appears twice.
    std::vector<Shelf*> added;

    // Attaches after Start(), so stock announced while the scene starts is not recorded. The
    // restart test hands its listener to Restart for that reason.
    void StartWatching() {
        Start();
        store->onProductAdded.Attach([this](Shelf* shelf) { added.push_back(shelf); });
    }
    // Looks the unit up on each call, so after a restart it gives the new scene's place. A
    // reference kept from before the restart would dangle.
    ShelfPlace& Place(int s, int p) { return PlaceOf(*Unit(0), s, p); }
};

// Both rows must end alike: a furniture box has no products to give, so carrying one counts as
// empty hands for stocking.
TEST_F(ShelfStockTest, WithoutABoxInHandsThePlayerIsToldThereIsNothingToPlaceForASecond) {
    struct Case {
        const char* what;
        bool carryFurniture;
    };
    for (const Case c : {Case{"empty hands", false}, Case{"a furniture box in hands", true}}) {
        SCOPED_TRACE(c.what);
        // The scene goes before the save its store writes to, and Start() then builds both afresh
        // for the row.
        scene.reset();
        save.reset();
        Start();
        if (c.carryFurniture) {
            GameObject* furniture =
                scene->Instantiate(kFurnitureBoxTemplate, {}, Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
            Frame();
            Carry(*furniture->GetComponent<BoxShelf>());
        }
        Stock(Place(0, 0));
        EXPECT_EQ(notificationText->text, "No products to place");
        EXPECT_FALSE(Place(0, 0).HasProducts());
        EXPECT_FALSE(save->HasKey(store_save_keys::FillPosition(0, 0, 0)));
        Frames(54);  // 0.9 s
        EXPECT_EQ(notificationText->text, "No products to place");
        // At 60 frames a second, 54 + 9 = 63 frames make 1.05 s, so the text must vanish between
        // 0.9 s and 1.05 s.
        Frames(9);
        EXPECT_EQ(notificationText->text, "");
    }
}

TEST_F(ShelfStockTest, AFreePlaceTakesTheBoxsTypeInItsGroupFirstSlotFirstAndLocksToIt) {
    StartWatching();
    Box& box = CarryNewBox(*productB);
    ShelfPlace& place = Place(0, 1);
    Stock(place);

    const ShelfProductGroup& group = GroupOf(place, 1);  // B's group
    Product* first = ProductIn(SlotOf(group, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ProductSO(), productB);
    EXPECT_TRUE(SamePose(first->Owner(), SlotOf(group, 0).Owner()));
    EXPECT_EQ(place.ProductSO(), productB);
    EXPECT_EQ(SavedLock(0, 1), productB);
    EXPECT_EQ(SavedSlot(0, 1, 1, 0), productB);
    // The saved value is the index of the last filled slot and not a count: 0 after one product, 1
    // after two.
    EXPECT_EQ(SavedFill(0, 1, 1), 0);
    EXPECT_EQ(box.ProductsAmount(), kBoxProducts - 1);
    EXPECT_TRUE(PopPlaying());
    EXPECT_EQ(added, std::vector<Shelf*>{&ShelfOf(*Unit(0), 0)});
    // The other groups of the place stay as they were.
    EXPECT_EQ(SlotOf(GroupOf(place, 0), 0).Owner().ChildCount(), 0u);
    EXPECT_FALSE(save->HasKey(store_save_keys::FillPosition(0, 1, 0)));

    // Silences the first stocking's sound, so that PopPlaying() below can be true only through the
    // second.
    StopPop();
    Stock(place);
    Product* second = ProductIn(SlotOf(group, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(SamePose(second->Owner(), SlotOf(group, 1).Owner()));
    EXPECT_EQ(SavedSlot(0, 1, 1, 1), productB);
    EXPECT_EQ(SavedFill(0, 1, 1), 1);
    EXPECT_TRUE(PopPlaying());
    EXPECT_EQ(added.size(), 2u);
    EXPECT_EQ(ShelfOf(*Unit(0), 0).GetProductCount(), 2);
    EXPECT_EQ(place.Products().size(), 2u);
}

TEST_F(ShelfStockTest, APlaceLockedToOneTypeRefusesAnother) {
    StartWatching();
    CarryNewBox(*productA);
    Stock(Place(0, 0));
    StopPop();
    Box& other = CarryNewBox(*productB);
    Stock(Place(0, 0));
    // The refusal must come before a product leaves the box: the box stays full, B's group gets no
    // fill key, and the one notification is the earlier stocking of A.
    EXPECT_EQ(other.ProductsAmount(), kBoxProducts);
    EXPECT_EQ(SlotOf(GroupOf(Place(0, 0), 1), 0).Owner().ChildCount(), 0u);
    EXPECT_FALSE(save->HasKey(store_save_keys::FillPosition(0, 0, 1)));
    EXPECT_EQ(SavedLock(0, 0), productA);
    EXPECT_FALSE(PopPlaying());
    EXPECT_EQ(added.size(), 1u);
    // A free place still takes it.
    Stock(Place(0, 1));
    // The refusal belonged to the place and not to the box, which now gives up its first product.
    EXPECT_EQ(other.ProductsAmount(), kBoxProducts - 1);
    EXPECT_EQ(Place(0, 1).ProductSO(), productB);
}

// A full group takes no more: the box keeps its product and nothing is written.
TEST_F(ShelfStockTest, AFullGroupTakesNoMoreAndTheBoxKeepsItsProduct) {
    struct Case {
        int s, p, slots;
    };
    // The groups hold 3 and 12 slots, so their last fill positions are 2 and 11. A single box
    // fills each group, so kBoxProducts must be at least 12.
    for (const Case c : {Case{0, 0, 3}, Case{1, 0, 12}}) {
        SCOPED_TRACE(c.slots);
        scene.reset();
        save.reset();
        Start();
        Box& box = CarryNewBox(*productA);
        ShelfPlace& place = Place(c.s, c.p);
        Stock(place, c.slots);
        const ShelfProductGroup& group = GroupOf(place, 0);
        for (int h = 0; h < c.slots; ++h) {
            EXPECT_NE(ProductIn(SlotOf(group, h)), nullptr) << h;
        }
        EXPECT_EQ(SavedFill(c.s, c.p, 0), c.slots - 1);
        // Cleared after the filling, so both messages below are counted from the refused stocking
        // alone.
        log.Sink().Clear();
        StopPop();

        Stock(place);
        EXPECT_EQ(Logged("There is no available holders"), 1);
        EXPECT_EQ(Logged("There is no place to products in this shelf"), 1);
        EXPECT_EQ(box.ProductsAmount(), kBoxProducts - c.slots);
        EXPECT_EQ(place.Products().size(), static_cast<std::size_t>(c.slots));
        EXPECT_EQ(SavedFill(c.s, c.p, 0), c.slots - 1);
        EXPECT_EQ(group.ProductHolderIndex(), c.slots - 1);
        EXPECT_FALSE(PopPlaying());
    }
}

// A box with no products still has a type. Locking the place before a product is in hand would
// reserve it for productA with nothing standing there.
TEST_F(ShelfStockTest, AnEmptyBoxStocksNothingAndLocksNothing) {
    StartWatching();
    CarryNewBox(*productA, 0);
    Stock(Place(0, 0));
    EXPECT_FALSE(Place(0, 0).HasProducts());
    EXPECT_EQ(Place(0, 0).ProductSO(), nullptr);
    EXPECT_FALSE(save->HasKey(store_save_keys::PlaceLock(0, 0)));
    EXPECT_FALSE(save->HasKey(store_save_keys::FillPosition(0, 0, 0)));
    EXPECT_FALSE(PopPlaying());
    EXPECT_TRUE(added.empty());
}

// One stocking writes the fill position, then the slot's product, then the lock, under keys
// spelt exactly so.
TEST_F(ShelfStockTest, AStockingWritesFillPositionSlotAndLockInThatOrder) {
    OnDisk();
    Start();
    // A second unit makes the shelf number in a key differ from the index within the unit: its
    // index 1 is shelf 3, since numbers run on across units.
    Construction& unit = Build({4.0f, 0.0f, 0.0f}, EulerDegrees(0.0f, 90.0f, 0.0f));
    ASSERT_EQ(unit.ID(), 1);
    const std::size_t before = RowsInWriteOrder(*save->File()).size();
    CarryNewBox(*productB);
    Stock(PlaceOf(unit, 1, 0), 2);  // shelf 3, place 0, B's group is 1
    const std::vector<std::string> rows = RowsInWriteOrder(*save->File());
    // Two stockings leave four new rows. The second adds only its slot row; the fill position's
    // row is updated in place, so it stays first but already reads 1, and the lock keeps its
    // single row.
    ASSERT_EQ(rows.size(), before + 4);
    const std::vector<std::string> written(rows.begin() + static_cast<std::ptrdiff_t>(before),
                                           rows.end());
    EXPECT_EQ(written, (std::vector<std::string>{
                           "shelf_3_shelfPlace_0_productGroup_1_productHolderIndex|int|1",
                           "placed_product_3_0_1_0|asset|test_b",
                           "productSO_shelf_3_shelf_place_0|asset|test_b",
                           "placed_product_3_0_1_1|asset|test_b",
                       }));
}

// A stocking is heard once it is kept: a listener reading the save file finds all of the
// stocking's rows there, and a listener whose own write the save refuses loses that write alone,
// not the stocking with it.
TEST_F(ShelfStockTest, ListenersHearAStockingOnlyOnceItIsInTheSave) {
    OnDisk();
    Start();
    std::vector<std::string> rowsSeen;
    // Reads the file itself and not the store's memory, so the rows it finds were already written
    // when the notification came. The NaN is a write the save refuses, made from inside the
    // notification.
    store->onProductAdded.Attach([this, &rowsSeen](Shelf*) {
        rowsSeen = RowsInWriteOrder(*save->File());
        save->SaveFloat("listener_note", NAN);
    });
    CarryNewBox(*productB);
    Stock(Place(0, 1));  // B's group is 1
    auto seen = [&](const std::string& key) {
        // The added bar makes this match a whole key: without it, a key ending in 1 would also
        // match one ending in 10.
        return std::any_of(rowsSeen.begin(), rowsSeen.end(),
                           [&](const std::string& row) { return row.starts_with(key + "|"); });
    };
    for (const std::string& key :
         {store_save_keys::FillPosition(0, 1, 1), store_save_keys::SlotProduct(0, 1, 1, 0),
          store_save_keys::PlaceLock(0, 1)}) {
        EXPECT_TRUE(seen(key)) << key;
    }
    EXPECT_EQ(LogCount(log, "NaN is not saved", LogLevel::Error), 1);
    // With the line above, this shows that the refused NaN is the only error and that the stocking
    // itself reported none.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(SavedFill(0, 1, 1), 0);
    EXPECT_EQ(SavedSlot(0, 1, 1, 0), productB);
    EXPECT_EQ(SavedLock(0, 1), productB);

    Restart();
    const Product* kept = ProductIn(SlotOf(GroupOf(Place(0, 1), 1), 0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->ProductSO(), productB);
    EXPECT_EQ(Place(0, 1).ProductSO(), productB);
}

// The same fixture under a second suite name, so the tests of takes are reported and can be
// filtered apart from the stocking tests.
class ShelfTakeTest : public ShelfStockTest {};

TEST_F(ShelfTakeTest, ACustomerTakesTheLastProductPlacedAndTheSaveForgetsItsSlot) {
    Start();
    CarryNewBox(*productA);
    Stock(Place(1, 0), 3);
    Shelf& shelf = ShelfOf(*Unit(0), 1);
    const ShelfProductGroup& group = GroupOf(Place(1, 0), 0);
    // Noted before the take, which is expected to pick this very product.
    Product* third = ProductIn(SlotOf(group, 2));

    // Only one place on this shelf is stocked and empty places are never chosen, so the random
    // choice has a single outcome here.
    Product* taken = shelf.TakeLastProductFromRandomPlace();
    EXPECT_EQ(taken, third);
    EXPECT_EQ(taken->Holder(), nullptr);
    EXPECT_FALSE(save->HasKey(store_save_keys::SlotProduct(1, 0, 0, 2)));
    EXPECT_EQ(SavedSlot(1, 0, 0, 1), productA);
    EXPECT_EQ(SavedFill(1, 0, 0), 1);
    EXPECT_EQ(group.ProductHolderIndex(), 1);
    EXPECT_EQ(shelf.GetProductCount(), 2);
    EXPECT_EQ(Place(1, 0).ProductSO(), productA);  // still stocked: still locked

    // The next stocking fills the slot just emptied.
    Stock(Place(1, 0));
    // The fill position has gone from 2 to 1 and back to 2, so a take and a stocking cancel out
    // and leave no gap.
    EXPECT_EQ(SavedFill(1, 0, 0), 2);
    EXPECT_EQ(SavedSlot(1, 0, 0, 2), productA);
}

TEST_F(ShelfTakeTest, AnEmptiedPlaceIsFreeAgainInTheSaveAndTakesAnotherType) {
    Start();
    CarryNewBox(*productA);
    Stock(Place(0, 0), 2);
    Shelf& shelf = ShelfOf(*Unit(0), 0);
    ASSERT_NE(shelf.TakeLastProductFromRandomPlace(), nullptr);
    ASSERT_NE(shelf.TakeLastProductFromRandomPlace(), nullptr);
    EXPECT_EQ(Place(0, 0).ProductSO(), nullptr);
    // The lock's key stays and holds no product, while a slot's key is erased. HasKey on a lock
    // therefore does not tell whether the place is locked.
    EXPECT_TRUE(save->HasKey(store_save_keys::PlaceLock(0, 0)));
    EXPECT_EQ(SavedLock(0, 0), nullptr);
    // One step on from -1 is slot 0, so the next stocking starts at the front of the group.
    EXPECT_EQ(SavedFill(0, 0, 0), -1);
    EXPECT_FALSE(save->HasKey(store_save_keys::SlotProduct(0, 0, 0, 0)));

    // Emptied, the shelf gives nothing, however often a customer tries.
    log.Sink().Clear();
    EXPECT_EQ(shelf.TakeLastProductFromRandomPlace(), nullptr);
    EXPECT_EQ(shelf.TakeLastProductFromRandomPlace(), nullptr);
    EXPECT_EQ(SavedFill(0, 0, 0), -1);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);

    CarryNewBox(*productC);
    // The place is free, but a type without a group in it is still refused. It must not lock to C
    // on the way, or the stocking of B below would be refused as well.
    Stock(Place(0, 0));  // no C group here
    EXPECT_FALSE(Place(0, 0).HasProducts());
    EXPECT_EQ(log.Sink().Count("There is no product group with this productSO", LogLevel::Error),
              1);
    CarryNewBox(*productB);
    Stock(Place(0, 0));
    EXPECT_EQ(Place(0, 0).ProductSO(), productB);
    EXPECT_EQ(SavedLock(0, 0), productB);
    EXPECT_NE(ProductIn(SlotOf(GroupOf(Place(0, 0), 1), 0)), nullptr);
}

TEST_F(ShelfTakeTest, CustomersTakeFromEveryStockedPlaceAndNeverFromAnEmptyOne) {
    Start();
    // At most 3 + 40 = 43 products can leave either box, so 60 keeps both from running dry in the
    // loop.
    Box& boxA = MakeBox(*productA, 60);
    Box& boxB = MakeBox(*productB, 60);
    Carry(boxA);
    Stock(Place(0, 0), 3);
    Carry(boxB);
    Stock(Place(0, 1), 3);
    Shelf& shelf = ShelfOf(*Unit(0), 0);
    std::map<const ProductSO*, int> takes;
    for (int i = 0; i < 40; ++i) {
        Product* taken = shelf.TakeLastProductFromRandomPlace();
        ASSERT_NE(taken, nullptr);
        ++takes[taken->ProductSO()];
        // Each take is the last slot of its place; the place is stocked again behind it.
        const bool fromA = taken->ProductSO() == productA;
        ShelfPlace& place = fromA ? Place(0, 0) : Place(0, 1);
        // A take leaves the product parented to its slot, which is how the test can tell where it
        // stood. Moving it away is up to the taker.
        EXPECT_EQ(taken->Owner().Parent(), &SlotOf(GroupOf(place, fromA ? 0 : 1), 2).Owner());
        taken->Owner().SetParent(nullptr);  // the customer carries it off
        Carry(fromA ? boxA : boxB);
        Stock(place);
    }
    // An even choice would give about 20 takes each out of 40. The bound of 8 leaves wide room for
    // chance but fails if the choice sticks to one place.
    EXPECT_GT(takes[productA], 8);
    EXPECT_GT(takes[productB], 8);

    // As one place runs out the other still serves: six takes, then nothing.
    for (int i = 0; i < 6; ++i) {
        // Each take above was followed by a stocking, so both places hold three products again: 3
        // + 3 = 6.
        EXPECT_NE(shelf.TakeLastProductFromRandomPlace(), nullptr) << i;
    }
    EXPECT_EQ(shelf.TakeLastProductFromRandomPlace(), nullptr);
    EXPECT_FALSE(Place(0, 0).HasProducts());
    EXPECT_FALSE(Place(0, 1).HasProducts());
}

// The stock as it was when the game quit comes back where it stood.
TEST_F(ShelfStockTest, AfterARestartThePartStockedPlaceStandsAsItWasAndFillsOn) {
    OnDisk();
    Start();
    CarryNewBox(*productA);
    Stock(Place(0, 0), 2);
    ASSERT_EQ(SavedFill(0, 0, 0), 1);

    // The listener goes in through Restart so that it is attached before the saved stock is
    // announced. Two restored products give two notifications for the same shelf.
    Restart(
        [this] { store->onProductAdded.Attach([this](Shelf* shelf) { added.push_back(shelf); }); });
    Shelf& shelf = ShelfOf(*Unit(0), 0);
    EXPECT_EQ(added, (std::vector<Shelf*>{&shelf, &shelf}));
    const ShelfProductGroup& group = GroupOf(Place(0, 0), 0);
    for (int h = 0; h < 2; ++h) {
        Product* product = ProductIn(SlotOf(group, h));
        ASSERT_NE(product, nullptr) << h;
        EXPECT_EQ(product->ProductSO(), productA);
        EXPECT_TRUE(SamePose(product->Owner(), SlotOf(group, h).Owner())) << h;
    }
    EXPECT_EQ(SlotOf(group, 2).Owner().ChildCount(), 0u);
    EXPECT_EQ(shelf.GetProductCount(), 2);
    EXPECT_EQ(Place(0, 0).ProductSO(), productA);
    EXPECT_TRUE(store->HasProducts());

    CarryNewBox(*productA);
    Stock(Place(0, 0));
    // The loaded fill position of 1 sends this stocking to slot 2. Had the position not been
    // restored, it would aim at a slot that already holds a product.
    EXPECT_NE(ProductIn(SlotOf(group, 2)), nullptr);
    EXPECT_EQ(SavedFill(0, 0, 0), 2);

    // Takes after the restart go last to first through the re-created products as well.
    EXPECT_EQ(shelf.TakeLastProductFromRandomPlace(), ProductIn(SlotOf(group, 2)));
    // Read before its take, so the comparison does not depend on what the slot holds afterwards.
    Product* second = ProductIn(SlotOf(group, 1));
    EXPECT_EQ(shelf.TakeLastProductFromRandomPlace(), second);
    EXPECT_FALSE(save->HasKey(store_save_keys::SlotProduct(0, 0, 0, 1)));
    // Two takes bring the fill position from 2 to 0, so the product in slot 0 is still in stock.
    EXPECT_EQ(SavedFill(0, 0, 0), 0);
}

}  // namespace
}  // namespace aisle
