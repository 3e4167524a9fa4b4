// The store's stock when the save file cannot take its writes for a while: another program holds
// the file's write lock across customers' takes and stockings. What the game showed is what the
// next run finds; a game killed meanwhile loses only the actions still waiting.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/StoreModelFixture.h"
#include "support/KilledChild.h"
#include "support/SaveFile.h"

namespace aisle {
namespace {

using testing::StoreModelFixture;

class SaveQueueTest : public StoreModelFixture {
protected:
    ShelfPlace& Place(int s, int p) { return PlaceOf(*Unit(0), s, p); }
    std::filesystem::path File() const { return folder->Path() / SaveStore::kFileName; }

    // Everything of the unit's stock a player sees: each slot's product type, each group's fill
    // position and each place's lock, in one line each.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const SlotAt& at : Slots(*Unit(0))) {
            const Product* product = ProductIn(*at.slot);
            lines.push_back(store_save_keys::SlotProduct(at.s, at.p, at.g, at.h) + " " +
                            (product != nullptr ? product->ProductSO()->Id() : "-"));
            if (at.h == 0) {
                lines.push_back(store_save_keys::FillPosition(at.s, at.p, at.g) + " " +
                                std::to_string(at.group->ProductHolderIndex()));
            }
        }
        for (const Handle<ShelfPlace>& place : Unit(0)->ShelfPlaces()) {
            const ProductSO* lock = place->ProductSO();
            lines.push_back("lock " + std::to_string(place->Shelf()->ID()) + "_" +
                            std::to_string(place->ID()) + " " + (lock ? lock->Id() : "-"));
        }
        return lines;
    }
};

TEST_F(SaveQueueTest, TakesAndStockingsWhileAnotherProgramHoldsTheFileComeBackAsShown) {
    OnDisk();
    Start();
    CarryNewBox(*productA);
    Stock(Place(0, 0), 3);
    Shelf& shelf = ShelfOf(*Unit(0), 0);
    // A customer's take: the product leaves the shelf with the customer.
    auto take = [&] {
        Product* taken = shelf.TakeLastProductFromRandomPlace();
        ASSERT_NE(taken, nullptr);
        scene->Destroy(taken->Owner());
        Frame();
    };
    {
        testing::SaveFileWriteLock other(File());
        ASSERT_TRUE(other.Held());
        take();
        take();
        Stock(Place(0, 0));  // the stocking fills the slot just emptied
        CarryNewBox(*productB);
        Stock(Place(0, 1), 2);  // and a free place locks to B
        Frames(3);
        EXPECT_EQ(save->WritingState(), SaveStore::Writing::Failing);
        EXPECT_EQ(GroupOf(Place(0, 0), 0).ProductHolderIndex(), 1);
        EXPECT_EQ(SavedFill(0, 0, 0), 1);  // what the game reads is what it showed
        // The file still holds the three stocked before the lock.
        EXPECT_EQ(testing::ReadSaveFile(File())->at(store_save_keys::FillPosition(0, 0, 0)).text,
                  "2");
    }
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(Logged("cannot save now"), 1);
    Restart();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Place(0, 1).ProductSO(), productB);
    EXPECT_EQ(GroupOf(Place(0, 1), 1).ProductHolderIndex(), 1);
}

// The game killed while actions wait: the next run finds every action before them and none of
// theirs, and stocks on from there without a gap.
TEST_F(SaveQueueTest, AKillWhileActionsWaitLosesOnlyTheWaitingActions) {
    OnDisk();
    std::optional<testing::SaveFileWriteLock> other;  // the child's, held till the kill
    const std::optional<char> answer = testing::RunThenKill([&] {
        Log::SetTerminalEnabled(false);
        Start();
        CarryNewBox(*productA);
        Stock(Place(1, 0), 2);
        other.emplace(File());
        Stock(Place(1, 0), 2);
        Frame();
        return other->Held() ? static_cast<char>('0' + save->QueuedActions()) : 'n';
    });
    ASSERT_EQ(answer, '2');  // the two stockings wait

    Start();
    const ShelfProductGroup& group = GroupOf(Place(1, 0), 0);
    EXPECT_EQ(group.ProductHolderIndex(), 1);
    EXPECT_NE(ProductIn(SlotOf(group, 1)), nullptr);
    EXPECT_EQ(ProductIn(SlotOf(group, 2)), nullptr);
    EXPECT_FALSE(save->HasKey(store_save_keys::SlotProduct(1, 0, 0, 2)));
    CarryNewBox(*productA);
    Stock(Place(1, 0));
    EXPECT_NE(ProductIn(SlotOf(group, 2)), nullptr);
    EXPECT_EQ(SavedFill(1, 0, 0), 2);
}

}  // namespace
}  // namespace aisle
