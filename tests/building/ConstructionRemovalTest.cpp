/*
 * Checks what becomes of a unit's stock, in the scene and in the save, when the unit is removed,
 * rebuilt on the same ids, filled at random or emptied by customers. Stock is put on units through
 * the fixture's carried boxes or by SetRandomProducts(), then read back as text by StockOf() or
 * key by key from the save. The save is keyed by shelf id, while StockOf() uses the shelf's index
 * within its unit. Tests that restart call OnDisk() before Start() and fetch the unit again by its
 * ID.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/StoreModelFixture.h"

namespace aisle {
namespace {

using testing::SamePose;
using testing::StoreModelFixture;

class ConstructionRemovalTest : public StoreModelFixture {
protected:
    // The unit's stock as the player sees it: each product by the unit's own shelf, place, group
    // and slot, with its type; and each place's lock.
    std::vector<std::string> StockOf(const Construction& unit) const {
        // Gives entries such as "0/0 locked test_b" and "0/0/1/0 test_b" in a fixed order, so two
        // lists are equal exactly when the text of the stock is. Using the unit's own indexes
        // keeps ids out of it, so units with different ids can be compared.
        std::vector<std::string> stock;
        for (int s = 0; s < static_cast<int>(unit.Shelves().size()); ++s) {
            for (int p = 0; p < static_cast<int>(ShelfOf(unit, s).ShelfPlaces().size()); ++p) {
                const ShelfPlace& place = PlaceOf(unit, s, p);
                const std::string at = std::to_string(s) + "/" + std::to_string(p);
                if (place.ProductSO() != nullptr) {
                    stock.push_back(at + " locked " + place.ProductSO()->Id());
                }
                for (int g = 0; g < static_cast<int>(place.ProductGroups().size()); ++g) {
                    const ShelfProductGroup& group = GroupOf(place, g);
                    for (int h = 0; h < static_cast<int>(group.ProductHolders().size()); ++h) {
                        const ShelfProductHolder& slot = SlotOf(group, h);
                        // Goes through the slot's children instead of asking for one product, so
                        // two products in one slot give two entries and a child that is no product
                        // shows as "?".
                        for (std::size_t i = 0; i < slot.Owner().ChildCount(); ++i) {
                            const Product* product = slot.Owner().Child(i).GetComponent<Product>();
                            stock.push_back(at + "/" + std::to_string(g) + "/" + std::to_string(h) +
                                            " " + (product ? product->ProductSO()->Id() : "?"));
                        }
                    }
                }
            }
        }
        return stock;
    }

    // A different stock on each unit: the n-th gets n+1 products of A on shelf 0's first place,
    // C on its second, and B on shelf 1.
    void StockUnit(const Construction& unit, int n) {
        // For n = 0, 1, 2 the counts are 1, 2, 3 of A, then 3, 2, 1 of C, then 1, 2, 1 of B. The
        // remainders keep them within 1 to 3 for larger n. Each product type needs a new box in
        // hand before it is stocked.
        CarryNewBox(*productA);
        Stock(PlaceOf(unit, 0, 0), 1 + n % 3);
        CarryNewBox(*productC);
        Stock(PlaceOf(unit, 0, 1), 3 - n % 3);
        CarryNewBox(*productB);
        Stock(PlaceOf(unit, 1, 0), 1 + n % 2);
    }

    std::vector<BoxShelf*> FurnitureBoxes() const { return scene->FindAllActive<BoxShelf>(); }
};

TEST_F(ConstructionRemovalTest, ARemovedUnitEmptiesItsStockInTheSaveAndGivesBackOneBox) {
    Start();
    Construction& other = Build({4.0f, 0.0f, -1.0f}, EulerDegrees(0.0f, 90.0f, 0.0f));
    Construction& unit = *Unit(0);
    StockUnit(unit, 1);
    StockUnit(other, 2);
    // The stock, money and box pose are copied before the removal, because the box point belongs
    // to the unit and must not be read once the unit is gone.
    const std::vector<std::string> otherStock = StockOf(other);
    const std::int64_t money = store->Money();
    const GameObject& boxPoint = *unit.Owner().Find("Box Point");
    const Vector3 boxPosition = boxPoint.Position();
    const Quaternion boxRotation = boxPoint.Rotation();

    unit.Destroy();
    // Checked before the next frame: the save has to be emptied by Destroy() itself, and the
    // unit's slots can still be walked at this point.
    for (const SlotAt& at : Slots(unit)) {
        EXPECT_FALSE(save->HasKey(store_save_keys::SlotProduct(at.s, at.p, at.g, at.h)))
            << at.s << " " << at.p << " " << at.g << " " << at.h;
        // The fill position is the index of a group's last product, so 0 would mean one product
        // and -1 means none.
        EXPECT_EQ(SavedFill(at.s, at.p, at.g), -1) << at.s << " " << at.p << " " << at.g;
        // Unlike the slot keys, the lock's key stays in the save; it just names no product any
        // more.
        EXPECT_TRUE(save->HasKey(store_save_keys::PlaceLock(at.s, at.p)));
        EXPECT_EQ(SavedLock(at.s, at.p), nullptr);
    }
    ASSERT_EQ(FurnitureBoxes().size(), 1u);
    EXPECT_TRUE(SamePose(FurnitureBoxes()[0]->Owner(), boxPosition, boxRotation));
    EXPECT_EQ(store->Money(), money);

    Frame();
    EXPECT_EQ(Unit(0), nullptr);
    // Counted again after the frame in which the unit goes away, so a second box handed out at
    // that point would be noticed.
    EXPECT_EQ(FurnitureBoxes().size(), 1u);
    EXPECT_EQ(StockOf(other), otherStock);
    // The other unit has ID 1, so its first shelf has id 1 x 2 + 0 = 2.
    EXPECT_EQ(SavedSlot(2, 0, 0, 0), productA);  // the other unit's save is untouched
}

TEST_F(ConstructionRemovalTest, AUnitBuiltLaterOnTheSameIdsStartsEmptyAndUnlocked) {
    OnDisk();
    Start();
    StockUnit(*Unit(0), 0);
    Unit(0)->Destroy();
    Frame();
    Construction& rebuilt = Build({-2.0f, 0.0f, 1.0f}, EulerDegrees(0.0f, 180.0f, 0.0f));
    // With no unit left, numbering begins at 0 again. The test rests on this, since another ID
    // would mean other shelf ids and no old stock to meet.
    ASSERT_EQ(rebuilt.ID(), 0);
    EXPECT_TRUE(StockOf(rebuilt).empty());
    // A place that held A takes B now.
    CarryNewBox(*productB);
    Stock(PlaceOf(rebuilt, 0, 0));
    // B goes into the place's second group while A had been in the first, so a leftover A would
    // show as an extra entry.
    EXPECT_EQ(StockOf(rebuilt), (std::vector<std::string>{"0/0 locked test_b", "0/0/1/0 test_b"}));

    // The restart reads the stock from the save again, so old products that were cleared in the
    // scene but not in the save would come back here.
    Restart();
    EXPECT_EQ(StockOf(*Unit(0)), (std::vector<std::string>{"0/0 locked test_b", "0/0/1/0 test_b"}));
}

// Each unit's stock is saved under its own ids, so taking one unit away moves nobody's stock.
TEST_F(ConstructionRemovalTest, RemovingAnyOfThreeStockedUnitsLeavesTheOthersStockWhereItWas) {
    for (int removed = 0; removed < 3; ++removed) {
        SCOPED_TRACE(removed);
        // The last round's scene and save are let go before OnDisk() and Start() set up the next
        // round, so every round numbers its units from 0.
        scene.reset();
        save.reset();
        OnDisk();
        Start();
        Build({4.0f, 0.0f, -1.0f}, EulerDegrees(0.0f, 90.0f, 0.0f));
        Build({-3.5f, 0.0f, 2.75f}, EulerDegrees(0.0f, -135.0f, 0.0f));
        std::vector<std::vector<std::string>> stock;
        for (int id = 0; id < 3; ++id) {
            StockUnit(*Unit(id), id);
            stock.push_back(StockOf(*Unit(id)));
        }
        // If neighbours had equal stock, a unit that came back with the other's products would
        // pass unnoticed.
        ASSERT_NE(stock[0], stock[1]);
        ASSERT_NE(stock[1], stock[2]);
        Unit(removed)->Destroy();
        Frame();

        Restart();
        for (int id = 0; id < 3; ++id) {
            if (id == removed) {
                EXPECT_EQ(Unit(id), nullptr);
                continue;
            }
            ASSERT_NE(Unit(id), nullptr) << id;
            EXPECT_EQ(StockOf(*Unit(id)), stock[static_cast<std::size_t>(id)]) << id;
        }
        Construction& fresh = Build({0.0f, 0.0f, -4.0f}, EulerDegrees(0.0f, 45.0f, 0.0f));
        // Removing unit 2 leaves 1 as the highest, so the new unit takes over ID 2 and its shelf
        // ids. Removing 0 or 1 leaves 2 as the highest and gives 3.
        EXPECT_EQ(fresh.ID(), removed == 2 ? 2 : 3);
        EXPECT_TRUE(StockOf(fresh).empty());
        CarryNewBox(*productB);
        // In the round where ID 2 is reused, this place was locked to C before, so taking B shows
        // that the lock was lifted.
        Stock(PlaceOf(fresh, 0, 1));
        EXPECT_EQ(PlaceOf(fresh, 0, 1).ProductSO(), productB);
    }
}

class DebugFillTest : public ConstructionRemovalTest {
protected:
    // Places the unit first, then fills it, and lets a frame pass before a test looks. The pose is
    // the same on every call, so several calls leave several units on one spot. The scene holds
    // the unit; the caller just gets a reference.
    Construction& BuildFilled() {
        GameObject* made =
            scene->Instantiate(kUnitTemplate, {4.0f, 0.0f, -1.0f}, EulerDegrees(0.0f, 90.0f, 0.0f));
        Construction& unit = *made->GetComponent<Construction>();
        unit.Place();
        unit.SetRandomProducts();
        Frame();
        return unit;
    }
    // Every key the unit's stock could be saved under.
    int StockKeys(const Construction& unit) const {
        // Slots() gives one entry per slot, but a fill position belongs to a group and a lock to a
        // place. They are counted at the first slot of each, or a twelve-slot group would count
        // its one fill key twelve times.
        int keys = 0;
        for (const SlotAt& at : Slots(unit)) {
            keys += save->HasKey(store_save_keys::SlotProduct(at.s, at.p, at.g, at.h)) ? 1 : 0;
            keys += at.h == 0 && save->HasKey(store_save_keys::FillPosition(at.s, at.p, at.g));
            keys += at.g == 0 && at.h == 0 && save->HasKey(store_save_keys::PlaceLock(at.s, at.p));
        }
        return keys;
    }
};

TEST_F(DebugFillTest, EachPlaceIsFilledInOneGroupWithItsOwnTypeAndSavedAsStocked) {
    Start();
    // The fill is random, so one round could pass by luck. Units of earlier rounds stay in the
    // scene.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        Construction& unit = BuildFilled();
        int products = 0;
        for (int s = 0; s < 2; ++s) {
            for (int p = 0; p < static_cast<int>(ShelfOf(unit, s).ShelfPlaces().size()); ++p) {
                const ShelfPlace& place = PlaceOf(unit, s, p);
                int filledGroups = 0;
                for (int g = 0; g < static_cast<int>(place.ProductGroups().size()); ++g) {
                    const ShelfProductGroup& group = GroupOf(place, g);
                    const int slots = static_cast<int>(group.ProductHolders().size());
                    int count = 0;
                    for (int h = 0; h < slots; ++h) {
                        if (const Product* product = ProductIn(SlotOf(group, h))) {
                            EXPECT_EQ(product->ProductSO(), group.ProductSO());
                            // The count of products so far must equal the slot's index, so a
                            // product behind an empty slot fails.
                            EXPECT_EQ(h, count) << "filled from the first slot on";
                            ++count;
                        }
                    }
                    if (count > 0) {
                        ++filledGroups;
                        EXPECT_LE(count, slots);
                        EXPECT_EQ(group.ProductHolderIndex(), count - 1);
                        EXPECT_EQ(place.ProductSO(), group.ProductSO());
                        // A group of three slots has to be full, while other sizes may be filled
                        // in part.
                        if (slots == 3) {
                            EXPECT_EQ(count, 3);
                        }
                    }
                }
                EXPECT_EQ(filledGroups, 1) << s << "/" << p;
                products += static_cast<int>(place.Products().size());
            }
        }
        EXPECT_EQ(ShelfOf(unit, 0).GetProductCount() + ShelfOf(unit, 1).GetProductCount(),
                  products);
        // Saved as a stocking saves: every product's slot, each filled group's position and
        // each place's lock, and nothing else.
        int saved = 0;
        for (const SlotAt& at : Slots(unit)) {
            const Product* product = ProductIn(*at.slot);
            EXPECT_EQ(SavedSlot(at.s, at.p, at.g, at.h), product ? product->ProductSO() : nullptr);
            saved += product != nullptr ? 1 : 0;
            if (at.h == 0 && at.group->ProductHolderIndex() >= 0) {
                EXPECT_EQ(SavedFill(at.s, at.p, at.g), at.group->ProductHolderIndex());
                saved += 1;
            }
            if (at.g == 0 && at.h == 0) {
                // The entry holds a shelf id, but PlaceOf() takes the shelf's index in the unit.
                // For unit 1 with shelves 2 and 3, id 3 gives 3 - 2 = 1.
                EXPECT_EQ(SavedLock(at.s, at.p),
                          PlaceOf(unit, at.s - ShelfOf(unit, 0).ID(), at.p).ProductSO());
                saved += 1;
            }
        }
        // The checks above show that the expected values are there; equal totals show that no
        // other stock key exists, such as a fill position for an empty group.
        EXPECT_EQ(StockKeys(unit), saved);
        // The starting unit and one more per round, with two shelves each: 4 in round 0 and 10 in
        // round 3.
        EXPECT_EQ(store->Shelves().size(), 2u * static_cast<std::size_t>(2 + round));
    }
}

TEST_F(DebugFillTest, CustomersEmptyAFilledUnitToNoLessThanEmptyAndStockingGoesOn) {
    Start();
    Construction& unit = BuildFilled();
    for (int s = 0; s < 2; ++s) {
        Shelf& shelf = ShelfOf(unit, s);
        // Read once before the loop, so the bound does not move while products are taken.
        const int stocked = shelf.GetProductCount();
        for (int i = 0; i < stocked; ++i) {
            Product* taken = shelf.TakeLastProductFromRandomPlace();
            ASSERT_NE(taken, nullptr) << i;
            taken->Owner().SetParent(nullptr);  // the customer carries it off
        }
        // One more attempt on the emptied shelf must give nothing and must not push a fill
        // position below -1, which is checked next.
        EXPECT_EQ(shelf.TakeLastProductFromRandomPlace(), nullptr);
    }
    for (const SlotAt& at : Slots(unit)) {
        if (at.h == 0) {
            EXPECT_EQ(at.group->ProductHolderIndex(), -1);
            // A group that was never filled has no saved position, and value_or(-1) reads that as
            // empty.
            EXPECT_GE(SavedFill(at.s, at.p, at.g).value_or(-1), -1);
        }
    }
    for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < static_cast<int>(ShelfOf(unit, s).ShelfPlaces().size()); ++p) {
            // Taking the last product of a place also lifts its lock, which is what lets the box
            // of B go in below.
            EXPECT_EQ(PlaceOf(unit, s, p).ProductSO(), nullptr);
        }
    }
    CarryNewBox(*productB);
    Stock(PlaceOf(unit, 1, 0));
    EXPECT_NE(ProductIn(SlotOf(GroupOf(PlaceOf(unit, 1, 0), 1), 0)), nullptr);
    // The first product in an emptied group sits in slot 0, so the saved position goes from empty
    // to 0.
    EXPECT_EQ(SavedFill(ShelfOf(unit, 1).ID(), 0, 1), 0);
}

// The filled build is kept as stocking keeps products, with what customers took from it: the
// next run shows it as it was left, and stocking goes on behind the last product of each group.
TEST_F(DebugFillTest, AFilledUnitComesBackAsCustomersLeftIt) {
    OnDisk();
    Start();
    Construction& unit = BuildFilled();
    for (int s = 0; s < 2; ++s) {
        Product* taken = ShelfOf(unit, s).TakeLastProductFromRandomPlace();
        ASSERT_NE(taken, nullptr);
        taken->Owner().SetParent(nullptr);  // the customer carries it off
    }
    // Taken after the customers' visit, so the comparison covers the missing products too. The ID
    // is kept because the unit must be looked up anew after the restart.
    const std::vector<std::string> left = StockOf(unit);
    const int id = unit.ID();
    Restart();
    Construction& back = *Unit(id);
    EXPECT_EQ(StockOf(back), left);
    for (const SlotAt& at : Slots(back)) {
        if (at.h == 0) {
            EXPECT_EQ(SavedFill(at.s, at.p, at.g).value_or(-1), at.group->ProductHolderIndex());
        }
    }
    // Each filled group's next stocking fills the slot behind its last product.
    for (int s = 0; s < 2; ++s) {
        const ShelfPlace& place = PlaceOf(back, s, 0);
        // A place is locked to the type of its filled group, so the group whose type matches the
        // lock is the one to go on stocking.
        const ShelfProductGroup* filled = nullptr;
        for (const Handle<ShelfProductGroup>& group : place.ProductGroups()) {
            if (group->ProductSO() == place.ProductSO()) {
                filled = group.Get();
            }
        }
        // Skips a place with nothing to go on from or no room. Three products in three slots give
        // 2 + 1 >= 3 and are skipped; with one taken the index is 1 and slot 2 is next.
        if (filled == nullptr ||
            filled->ProductHolderIndex() + 1 >= static_cast<int>(filled->ProductHolders().size())) {
            continue;
        }
        // Worked out before stocking, because stocking moves the index on.
        const int next = filled->ProductHolderIndex() + 1;
        CarryNewBox(*filled->ProductSO());
        Stock(place);
        EXPECT_NE(ProductIn(SlotOf(*filled, next)), nullptr) << s;
        EXPECT_EQ(filled->ProductHolderIndex(), next);
    }
}

// What the player stocked on a filled unit is kept behind what was filled, and its place stays
// locked to its type.
TEST_F(DebugFillTest, WhatThePlayerStockedOnAFilledUnitComesBackBehindTheFillAndLocked) {
    OnDisk();
    Start();
    // A unit whose twelve-slot group was filled, so there is room left.
    Construction* unit = nullptr;
    // Which group gets filled is random, so units are built until one has productA in this place,
    // at most 20 times. Units that do not fit stay in the scene.
    for (int tries = 0; tries < 20 && unit == nullptr; ++tries) {
        Construction& filled = BuildFilled();
        if (PlaceOf(filled, 1, 0).ProductSO() == productA) {
            unit = &filled;
        }
    }
    ASSERT_NE(unit, nullptr);
    const int id = unit->ID();
    const std::size_t filledCount = PlaceOf(*unit, 1, 0).Products().size();
    // One more product has to fit, or the stocking below would add nothing to look for after the
    // restart.
    ASSERT_LT(filledCount, 12u);
    CarryNewBox(*productA);
    Stock(PlaceOf(*unit, 1, 0));
    Restart();
    const ShelfPlace& back = PlaceOf(*Unit(id), 1, 0);
    ASSERT_EQ(back.Products().size(), filledCount + 1);
    EXPECT_EQ(back.ProductSO(), productA);
    const ShelfProductGroup& group = GroupOf(back, 0);
    // The bound is included on purpose: slots 0 to filledCount hold the filled products and the
    // one stocked behind them, with no gap.
    for (std::size_t h = 0; h <= filledCount; ++h) {
        EXPECT_NE(ProductIn(SlotOf(group, static_cast<int>(h))), nullptr) << h;
    }
    // The place is locked to productA, so a box of another type must change neither the number of
    // products nor the lock.
    CarryNewBox(*productB);
    Stock(back);
    EXPECT_EQ(back.Products().size(), filledCount + 1);
    EXPECT_EQ(back.ProductSO(), productA);
}

}  // namespace
}  // namespace aisle
