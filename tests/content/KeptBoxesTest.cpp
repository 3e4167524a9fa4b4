// Boxes in the shipped store are the player's money: bought, stocked from, handed back by a
// removal, put down or carried, each comes back in the next run as it was left; a binned box
// and a box built into a unit do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstuctionGhost.h"
#include "building/FurnitureSO.h"
#include "building/PlayerConstruction.h"
#include "computer/BoxOrder.h"
#include "content/PlayedStoreFixture.h"
#include "content/ProductCatalogue.h"
#include "platform/core/AssetRegistry.h"
#include "platform/services/SaveStore.h"
#include "player/PlayerObjectHolder.h"
#include "player/Trash.h"
#include "store/Box.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/StoreSaveKeys.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

class KeptBoxesTest : public testing::PlayedStoreFixture {
protected:
    struct Seen {
        std::string what;  // the template's product, or "shelving"
        int products = 0;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    const ProductSO& Product(const char* id) const {
        return *assets->Find<ProductSO>(ProductSO::kKind, id);
    }
    const FurnitureSO& Shelving() const {
        return *assets->Find<FurnitureSO>(FurnitureSO::kKind, "shelf");
    }
    PlayerObjectHolder& Hands() const { return *Player::Instance(*scene)->PlayerObjectHolder(); }

    // Every box standing in the scene (or carried), as the player would count them.
    std::vector<Seen> BoxesInTheStore() const {
        std::vector<Seen> seen;
        for (const Box* box : scene->FindAllActive<Box>()) {
            seen.push_back({box->GetProductSO()->Id(), box->ProductsAmount(),
                            box->Owner().Position(), box->Owner().Rotation()});
        }
        for (const BoxShelf* box : scene->FindAllActive<BoxShelf>()) {
            seen.push_back({"shelving", 0, box->Owner().Position(), box->Owner().Rotation()});
        }
        std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
            return std::tie(a.what, a.products, a.position.x) <
                   std::tie(b.what, b.products, b.position.x);
        });
        return seen;
    }

    GameObject* Buy(std::int64_t price, const std::string& box) {
        const std::size_t before = BoxesInTheStore().size();
        EXPECT_EQ(BoxOrder::Place(*scene, price, box, box), BoxOrder::Result::Delivered);
        EXPECT_EQ(BoxesInTheStore().size(), before + 1);
        // The newest box: the one at the delivery point that was not there before.
        GameObject* made = nullptr;
        for (PickableObject* object : scene->FindAllActive<PickableObject>()) {
            if (object->Owner().Name().find(box) != std::string::npos) {
                made = &object->Owner();
            }
        }
        return made;
    }

    void Settle() { Frames(240); }
};

TEST_F(KeptBoxesTest, BoughtStockedFromReturnedAndCarriedBoxesComeBackAsTheyWereLeft) {
    // A saved game with money to spend; the first start's flour box is kept from that start on.
    scene->Service<SaveStore>().SaveDouble(store_save_keys::kMoney, 1000.0);
    Reopen();
    FindPlayer();
    Settle();
    const ProductSO& flour = Product(ProductCatalogue::kFlour);
    ASSERT_EQ(BoxesInTheStore().size(), 1u);
    EXPECT_EQ(BoxesInTheStore()[0].what, flour.Id());
    EXPECT_EQ(BoxesInTheStore()[0].products, flour.BoxProductsAmount);

    // A product box and a shelving box, bought.
    Box& bought = *Buy(flour.GetBoxPrice(), flour.BoxPrefab)->GetComponent<Box>();
    Buy(Shelving().PriceCents(), Shelving().Box);
    Settle();

    // Three packs from the bought box onto the starting unit, and the box put down again.
    Construction& unit = *scene->FindAllActive<Construction>().front();
    ShelfPlace& place = *unit.Shelves().front()->ShelfPlaces().front().Get();
    bought.Interact();
    ASSERT_EQ(Held(), &bought);
    for (int i = 0; i < 3; ++i) {
        place.PlaceProduct();
    }
    ASSERT_EQ(bought.ProductsAmount(), flour.BoxProductsAmount - 3);
    Hands().ReleaseObject();
    Settle();

    // A box binned, and one built into a unit.
    GameObject& binned = *Buy(Product("cereal").GetBoxPrice(), Product("cereal").BoxPrefab);
    binned.GetComponent<Box>()->Interact();
    scene->FindAllActive<Trash>().front()->Interact();
    Frame();
    BoxShelf& toBuild = *Buy(Shelving().PriceCents(), Shelving().Box)->GetComponent<BoxShelf>();
    toBuild.Interact();
    Frames(15);
    Press(Key::Q);
    LookAt({2.5f, 0.0f, -1.0f});
    Frame();
    ASSERT_TRUE(Player::Instance(*scene)->PlayerConstruction()->Ghost()->IsConstructionPermitted());
    Press(Key::B);
    Frame();
    ASSERT_EQ(scene->FindAllActive<Construction>().size(), 2u);

    // The starting unit removed: it hands back its box.
    unit.Destroy();
    Settle();
    const std::vector<Seen> left = BoxesInTheStore();
    // The starting flour box, the bought one with three packs out, the bought shelving box and
    // the one handed back.
    ASSERT_EQ(left.size(), 4u);

    // The stocked-from box taken up again: carried, it comes back where it was put down.
    bought.Interact();
    Frames(15);
    ASSERT_EQ(Held(), &bought);

    Reopen();
    FindPlayer();
    Frame();
    const std::vector<Seen> back = BoxesInTheStore();
    ASSERT_EQ(back.size(), left.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(left[i].what + " with " + std::to_string(left[i].products));
        EXPECT_EQ(back[i].what, left[i].what);
        EXPECT_EQ(back[i].products, left[i].products);
        EXPECT_LT(glm::distance(back[i].position, left[i].position), 1e-3f);
        EXPECT_GT(std::fabs(glm::dot(back[i].rotation, left[i].rotation)), 1.0f - 1e-5f);
    }
    EXPECT_EQ(Held(), nullptr);

    // The box with three packs out holds the rest, and hands them out from the fourth.
    Box* again = nullptr;
    for (Box* box : scene->FindAllActive<Box>()) {
        if (box->ProductsAmount() == flour.BoxProductsAmount - 3) {
            again = box;
        }
    }
    ASSERT_NE(again, nullptr);
    int inside = 0;
    for (const Handle<aisle::Product>& product : again->Products()) {
        inside += product ? 1 : 0;
    }
    EXPECT_EQ(inside, flour.BoxProductsAmount - 3);
    GameObject& point = scene->CreateObject("Point");
    const aisle::Product* next = again->PlaceProduct(point);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, again->Products()[3].Get());
    EXPECT_EQ(again->ProductsAmount(), flour.BoxProductsAmount - 4);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace aisle
