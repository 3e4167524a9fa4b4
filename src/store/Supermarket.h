#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "store/ConstructionInfo.h"
#include "store/SavedBoxes.h"

namespace aisle {

class CashMachine;
class CustomerSpawner;
class CustomersLine;
class GameObject;
class ProductDatabase;
class Shelf;
class ShelvingUnit;
class TutorialController;

// The store itself: its money, kept in the save; the registry of its shelves, from which
// customers pick a stocked one; the scene points customers and deliveries use; the saved layout
// of its shelving units; and the start that tells a first start from a saved game.
class Supermarket : public Component {
public:
    static constexpr const char* kDefaultLayoutKey = "saved_construction_info_list";
    // In cents, as the balance and every price: $50. Every start gives it to an empty balance, a
    // first start's or a saved one spent to the last cent.
    static constexpr std::int64_t kStartingMoney = 5000;

    struct Settings {
        Handle<GameObject> cashCustomerPoint;
        Handle<aisle::CashMachine> cashMachine;
        std::vector<Handle<GameObject>> outStorePoints;
        Handle<GameObject> lookingPoint;
        Handle<GameObject> boxSpawnPoint;
        Handle<aisle::CustomerSpawner> customerSpawner;
        Handle<aisle::CustomersLine> customersLine;
        std::string saveConsctuctionInfoList = kDefaultLayoutKey;
        std::string shelfConstuctionPrefab;  // template every saved unit is re-created from
        // The starting unit gives only its pose: the unit a first start shows is the one made
        // from its record, so the scene holds no unit without a record.
        Handle<GameObject> firstShelfConstuction;
        Handle<aisle::ProductDatabase> productDatabase;
        Handle<aisle::TutorialController> tutorialController;
        // The most shelves of any unit template, found as the content loads: every unit's shelf
        // ids step by it, so units of different templates never share one. 0: each unit steps
        // by its own shelf count.
        int shelfIdStride = 0;
        // Where a saved unit may stand; a record outside is a bad record.
        std::optional<Bounds> lot;
    };

    Supermarket() = default;
    explicit Supermarket(Settings settings);

    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static Supermarket* Instance(Scene& scene) {
        return scene.Instances().Find<Supermarket>("Supermarket");
    }

    // Raised once for every product added to any shelf: stocked, re-created or filled.
    CallbackList<Shelf*> onProductAdded;
    // Raised as the store starts, before its layout loads: a saved game (content starts the
    // customer stream on it), or a first start (content starts the tutorial on it).
    CallbackList<> onSavedGameStarted;
    CallbackList<> onFirstStarted;

    const std::vector<Handle<Shelf>>& Shelves() const { return shelves; }
    GameObject* CashCustomerPoint() const { return cashCustomerPoint.Get(); }
    aisle::CashMachine* CashMachine() const { return cashMachine.Get(); }
    aisle::CustomerSpawner* CustomerSpawner() const { return customerSpawner.Get(); }
    aisle::CustomersLine* CustomersLine() const { return customersLine.Get(); }
    GameObject* LookingPoint() const { return lookingPoint.Get(); }
    GameObject* BoxSpawnPoint() const { return boxSpawnPoint.Get(); }
    // The balance in whole cents; the save keeps it in dollars under "money".
    std::int64_t Money() const { return money; }
    const std::vector<ConstructionInfo>& ConstructionInfos() const { return constructionInfos; }
    aisle::ProductDatabase* ProductDatabase() const { return productDatabase.Get(); }
    // Every box the player has, kept in the save.
    SavedBoxes& Boxes() { return boxes; }
    aisle::TutorialController* TutorialController() const { return tutorialController.Get(); }

    // Content links the tutorial once it is built, after the store: its steps need the player
    // and the HUD.
    void SetTutorialController(Handle<aisle::TutorialController> controller) {
        tutorialController = std::move(controller);
    }

    void OnCreated() override;
    void OnStarted() override;

    // Amounts in cents. An amount below 0, or one that would take the balance past the most it
    // holds, changes nothing (one error); RemoveMoney also refuses more than the balance, so the
    // balance never goes below 0. False when refused.
    bool AddMoney(std::int64_t moneyToAdd);
    bool RemoveMoney(std::int64_t moneyToRemove);
    bool IsEnoughMoney(std::int64_t price) const { return price >= 0 && price <= money; }
    void UpdateMoneyText(std::int64_t amount);

    void AddShelf(Shelf& shelf);
    void RemoveShelf(Shelf& shelf);
    int GetIDToNextShelf() const { return static_cast<int>(shelves.size()); }
    // How far apart the shelf ids of neighbouring unit IDs are, for a unit of `unitShelves`.
    int ShelfIdStride(int unitShelves) const { return std::max(shelfIdStride, unitShelves); }
    void HandleProductAdded(Shelf& shelf);
    bool HasProducts() const;
    Shelf* GetRandomShelfWithProducts();
    GameObject* GetRamdomOutOfStorePoint();

    // A bought box at the delivery point, unrotated, kept in the save from then on.
    GameObject* SpawnBox(const std::string& box);

    int GetIDToNextConstuction() const;
    void AddConstuction(ShelvingUnit& shelfConstruction);
    void RemoveConstuction(const ShelvingUnit& shelfConstruction);
    void LoadShelfConstuctions();
    void SpawnSheves(const std::vector<ConstructionInfo>& infos);

private:
    // The saved balance; nothing for a first start, and for a value the store cannot use, which
    // is set aside.
    std::optional<std::int64_t> LoadMoney();
    void SaveMoney();
    int AddConstuction(const GameObject& unit, const std::string& name);
    void SaveConstructionInfos();
    void SetAsideStockOfNoUnit();
    static bool Stocked(const Handle<Shelf>& shelf);

    std::vector<Handle<Shelf>> shelves;
    Handle<GameObject> cashCustomerPoint;
    Handle<aisle::CashMachine> cashMachine;
    std::vector<Handle<GameObject>> outStorePoints;
    Handle<GameObject> lookingPoint;
    Handle<GameObject> boxSpawnPoint;
    Handle<aisle::CustomerSpawner> customerSpawner;
    Handle<aisle::CustomersLine> customersLine;
    std::int64_t money = 0;
    std::vector<ConstructionInfo> constructionInfos;
    std::string saveConsctuctionInfoList;
    std::string shelfConstuctionPrefab;
    Handle<GameObject> firstShelfConstuction;
    bool isFirstProductPlaced = false;
    Handle<aisle::ProductDatabase> productDatabase;
    Handle<aisle::TutorialController> tutorialController;
    int shelfIdStride = 0;
    std::optional<Bounds> lot;
    SavedBoxes boxes;
};

}  // namespace aisle
