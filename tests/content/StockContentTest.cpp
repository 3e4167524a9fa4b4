// The store's stock content as the shipped game builds it: the catalogue, the starting shelving
// unit, the first box of flour, and a place stocked from that box through the player's pointer
// and found stocked again in the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "building/Construction.h"
#include "content/PlayedStoreFixture.h"
#include "content/ProductCatalogue.h"
#include "content/ShelvingTemplates.h"
#include "localization/LocalizationManager.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/ui/TextLabel.h"
#include "store/Box.h"
#include "store/Product.h"
#include "store/ProductDatabase.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfPlaceTrigger.h"
#include "store/ShelfProductGroup.h"
#include "store/ShelfProductHolder.h"
#include "store/Supermarket.h"
#include "ui/GamePanel.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

class StockContentTest : public testing::PlayedStoreFixture {
protected:
    const ProductSO* Flour() const {
        return assets->Find<ProductSO>(ProductSO::kKind, ProductCatalogue::kFlour);
    }

    Box* FlourBox() const {
        for (Box* box : scene->FindAllActive<Box>()) {
            if (box->GetProductSO() == Flour()) {
                return box;
            }
        }
        return nullptr;
    }

    std::vector<Construction*> Units() const { return scene->FindAllActive<Construction>(); }

    // The shelves the store has registered, by id.
    std::vector<Shelf*> ShelvesById() const {
        std::vector<Shelf*> shelves;
        for (const Handle<Shelf>& shelf : Supermarket::Instance(*scene)->Shelves()) {
            shelves.push_back(shelf.Get());
        }
        std::sort(shelves.begin(), shelves.end(),
                  [](const Shelf* a, const Shelf* b) { return a->ID() < b->ID(); });
        return shelves;
    }

    std::string PointerLabel() const {
        const UIText* label = UIManager::Instance(*scene)->GamePanel()->InteractableName.Get();
        return label->Owner().GetComponent<TextLabel>()->text;
    }

    static ShelfProductGroup* GroupOf(const ShelfPlace& place, const ProductSO* type) {
        for (const Handle<ShelfProductGroup>& group : place.ProductGroups()) {
            if (group->ProductSO() == type) {
                return group.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(StockContentTest, TheCatalogueRunsFlourFirstAndAFlourBoxIsWithinTheStartingMoney) {
    const ProductDatabase* database = Supermarket::Instance(*scene)->ProductDatabase();
    ASSERT_NE(database, nullptr);
    const auto& catalogue = database->ProductSOs();
    const auto entries = ProductCatalogue::Entries();
    ASSERT_EQ(catalogue.size(), entries.size());
    EXPECT_EQ(catalogue.size(), assets->All<ProductSO>(ProductSO::kKind).size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ASSERT_NE(catalogue[i], nullptr);
        EXPECT_EQ(catalogue[i]->Id(), entries[i].id) << i;
        // Every product sells for more than it costs, and its name is shown in the player's
        // language.
        EXPECT_GT(catalogue[i]->GetPriceForCustomer(), catalogue[i]->ProductPrice) << i;
        EXPECT_TRUE(LocalizationManager::Of(*scene).GetText(catalogue[i]->ProductName)) << i;
    }
    const ProductSO* flour = catalogue.front();
    EXPECT_EQ(flour, Flour());
    EXPECT_GE(flour->BoxProductsAmount, 12);
    EXPECT_LE(flour->GetBoxPrice(), Supermarket::kStartingMoney);
}

TEST_F(StockContentTest, TheFirstStartMakesOneUnitAtTheStartingPoseWithItsShelvesRegistered) {
    const std::vector<Construction*> units = Units();
    ASSERT_EQ(units.size(), 1u);
    const GameObject& unit = units.front()->Owner();
    const GameObject* start = scene->FindByName("First Shelving Unit");
    ASSERT_NE(start, nullptr);
    EXPECT_LT(glm::distance(unit.Position(), start->Position()), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(unit.Rotation(), start->Rotation())), 1.0f - 1e-5f);
    EXPECT_EQ(start->GetComponent<Construction>(), nullptr);  // the pose object is no unit

    const Supermarket* store = Supermarket::Instance(*scene);
    ASSERT_EQ(store->ConstructionInfos().size(), 1u);
    EXPECT_EQ(store->ConstructionInfos().front().ID, 0);
    const std::vector<Shelf*> shelves = ShelvesById();
    ASSERT_EQ(shelves.size(), static_cast<std::size_t>(ShelvingTemplates::kShelvesPerUnit));
    ASSERT_EQ(units.front()->Shelves().size(), shelves.size());
    const auto& catalogue = store->ProductDatabase()->ProductSOs();
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        const Shelf& shelf = *shelves[index];
        // Unit 0's shelves are numbered in the unit's order.
        EXPECT_EQ(shelf.ID(), static_cast<int>(index));
        EXPECT_EQ(units.front()->Shelves()[index].Get(), &shelf);

        // The customer stands on the floor in front of the shelf's own side, clear of the unit.
        const GameObject* point = shelf.CustomerPoint();
        ASSERT_NE(point, nullptr);
        const Vector3 local = unit.InverseTransformPoint(point->Position());
        EXPECT_NEAR(point->Position().y, 0.0f, 1e-4f) << index;
        const bool front = index < static_cast<std::size_t>(ShelvingTemplates::kLevels);
        EXPECT_GT(front ? -local.z : local.z, ShelvingTemplates::kUnitSize.z / 2 + 0.3f) << index;

        ASSERT_EQ(shelf.ShelfPlaces().size(),
                  static_cast<std::size_t>(ShelvingTemplates::kPlacesPerShelf));
        for (const Handle<ShelfPlace>& place : shelf.ShelfPlaces()) {
            ASSERT_EQ(place->ProductGroups().size(), catalogue.size());
            for (std::size_t g = 0; g < catalogue.size(); ++g) {
                EXPECT_EQ(place->ProductGroups()[g]->ProductSO(), catalogue[g]);
                EXPECT_GE(place->ProductGroups()[g]->ProductHolders().size(), 12u);
            }
            EXPECT_EQ(place->ProductSO(), nullptr);  // a new unit is empty and unlocked
            EXPECT_EQ(place->Construction(), units.front());
        }
    }
    // The shelf-id stride found as the content loads is the shipped unit's own shelf count, so
    // the saves of earlier versions keep their keys: unit n's shelves are n x 6 + index.
    EXPECT_EQ(store->ShelfIdStride(0), ShelvingTemplates::kShelvesPerUnit);
}

TEST_F(StockContentTest, TheFlourBoxInsideTheEntranceHoldsAFullBoxOfFlour) {
    const Box* box = FlourBox();
    ASSERT_NE(box, nullptr);
    const Vector3 at = box->Owner().Position();
    EXPECT_LT(std::abs(at.x), StoreScene::kHalfWidth);
    EXPECT_LT(at.z, -StoreScene::kHalfDepth + 6.0f);
    EXPECT_GT(at.z, -StoreScene::kHalfDepth);
    EXPECT_EQ(box->ProductsAmount(), Flour()->BoxProductsAmount);
    ASSERT_EQ(box->Products().size(), static_cast<std::size_t>(Flour()->BoxProductsAmount));
    for (const Handle<Product>& product : box->Products()) {
        ASSERT_TRUE(product);
        EXPECT_EQ(product->ProductSO(), Flour());
        EXPECT_TRUE(product->Owner().IsDescendantOf(box->Owner()));
        // Nothing of a product stops the pointer.
        EXPECT_TRUE(product->Owner().GetComponentsInChildren<Collider>(true).empty());
    }
}

// Take the flour box, aim at a place of the starting unit through the pointer, stock it product
// by product, and find it stocked the same in the next run.
TEST_F(StockContentTest, APlaceStockedFromTheFlourBoxStaysStockedInTheNextRun) {
    Box* box = FlourBox();
    ASSERT_NE(box, nullptr);
    WalkTo(box->Owner().Position(), 1.0f);
    LookAt(box->Owner().Position() + Vector3{0.0f, 0.15f, 0.0f});
    Frame();
    ASSERT_EQ(Pointed(), box);
    EXPECT_EQ(PointerLabel(), LocalizationManager::Of(*scene).GetText("flour_box").value_or("?"));
    Press(Key::E);
    ASSERT_EQ(Held(), box);

    Shelf& shelf = *ShelvesById().front();  // the front side's bottom level
    ShelfPlace& place = *shelf.ShelfPlaces().front().Get();
    WalkTo(shelf.CustomerPoint()->Position(), 0.3f);
    GameObject* trigger = place.Owner().Find("Trigger");
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->Layer(), layers::kInteraction);
    // Aimed at the middle of the place's front: from where a customer stands, the board above
    // hides the back of the lowest place.
    const Collider* volume = trigger->GetComponent<Collider>();
    LookAt(trigger->TransformPoint(volume->Center() - Vector3{0.0f, 0.0f, volume->Size().z / 2}));
    Frame();
    ASSERT_NE(Pointed(), nullptr);
    ASSERT_EQ(Pointed(), trigger->GetComponent<ShelfPlaceTrigger>());
    EXPECT_EQ(PointerLabel(),
              LocalizationManager::Of(*scene).GetText("shelving_unit").value_or("?"));

    const ShelfProductGroup* group = GroupOf(place, Flour());
    ASSERT_NE(group, nullptr);
    const int amount = Flour()->BoxProductsAmount;
    std::vector<Handle<Product>> stocked;
    std::vector<InteractableObject*> used;
    const CallbackList<InteractableObject*>::Subscription hearing =
        Player::Instance(*scene)->PlayerInteract()->OnInteract.Subscribe(
            [&](InteractableObject* object) { used.push_back(object); });
    for (int i = 0; i < amount; ++i) {
        Press(Key::E);
        ASSERT_EQ(used.size(), static_cast<std::size_t>(i + 1)) << i;
        EXPECT_EQ(used.back(), trigger->GetComponent<ShelfPlaceTrigger>()) << i;
        ASSERT_EQ(place.Products().size(), static_cast<std::size_t>(i + 1)) << i;
        Product* product = place.Products().back().Get();
        // Each product goes into the next slot of the flour group, standing where the slot is.
        const ShelfProductHolder* slot = group->ProductHolders()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(&product->Owner(), &slot->Owner().Child(0)) << i;
        EXPECT_EQ(product->Holder(), slot) << i;
        EXPECT_LT(glm::distance(product->Owner().Position(), slot->Owner().Position()), 1e-4f);
        EXPECT_NEAR(product->Owner().Position().y, place.Owner().Position().y, 1e-4f) << i;
        EXPECT_EQ(Pointed(), trigger->GetComponent<ShelfPlaceTrigger>()) << i;
        stocked.emplace_back(*product);
    }
    EXPECT_EQ(box->ProductsAmount(), 0);
    EXPECT_EQ(place.ProductSO(), Flour());
    EXPECT_EQ(shelf.GetProductCount(), amount);
    Press(Key::E);  // the empty box stocks nothing more
    EXPECT_EQ(place.Products().size(), static_cast<std::size_t>(amount));
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);

    // The next run: the same single unit, the place locked to flour with a product in each slot
    // that was stocked, the others empty.
    Reopen();
    Frame();
    ASSERT_EQ(Units().size(), 1u);
    const std::vector<Shelf*> shelves = ShelvesById();
    ASSERT_EQ(shelves.size(), static_cast<std::size_t>(ShelvingTemplates::kShelvesPerUnit));
    const ShelfPlace& again = *shelves.front()->ShelfPlaces().front().Get();
    EXPECT_EQ(again.ProductSO(), Flour());
    ASSERT_EQ(again.Products().size(), static_cast<std::size_t>(amount));
    const ShelfProductGroup* groupAgain = GroupOf(again, Flour());
    ASSERT_NE(groupAgain, nullptr);
    EXPECT_EQ(groupAgain->ProductHolderIndex(), amount - 1);
    for (std::size_t i = 0; i < groupAgain->ProductHolders().size(); ++i) {
        const GameObject& slot = groupAgain->ProductHolders()[i]->Owner();
        EXPECT_EQ(slot.ChildCount(), i < static_cast<std::size_t>(amount) ? 1u : 0u) << i;
    }
    EXPECT_EQ(shelves.front()->GetProductCount(), amount);
    for (const Shelf* other : shelves) {
        if (other != shelves.front()) {
            EXPECT_EQ(other->GetProductCount(), 0) << other->ID();
        }
    }
    EXPECT_EQ(Supermarket::Instance(*scene)->Money(), Supermarket::kStartingMoney);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace aisle
