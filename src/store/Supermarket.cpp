/*
 * Keeps the store's balance, its registry of shelves, its deliveries and the saved layout of its
 * shelving units. The start reads the balance, makes sure a layout is saved, re-creates the units
 * from its records, then restores the boxes and builds the walkways round what stands. After that,
 * a change to the balance or the layout goes to the save at once, so memory and save stay in step.
 * Shelves join and leave the registry through AddShelf and RemoveShelf, and the random pick passes
 * over shelves that are empty or being removed.
 */
#include "store/Supermarket.h"

#include <algorithm>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/SaveStore.h"
#include "services/AnalyticEvents.h"
#include "services/AnalyticManager.h"
#include "store/Cents.h"
#include "store/Shelf.h"
#include "store/ShelvingUnit.h"
#include "store/StoreSaveKeys.h"
#include "ui/StatsPanel.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

// Null without a UI manager or a panel, so callers test the result and the balance still works
// without a display.
StatsPanel* Stats(Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    return ui != nullptr ? ui->StatsPanel() : nullptr;
}

// Lifts a box just delivered until its solid parts meet nothing, so boxes delivered at one point
// in the same frame stand stacked. Left inside one another, the bodies are pushed apart by the
// physics, and with many of them some are pushed down through the thin ground.
void LiftClearOfOtherBoxes(GameObject& box) {
    PhysicsWorld& physics = box.GetScene().Service<PhysicsWorld>();
    float height = 0.0f;
    for (const Collider* part : box.GetComponentsInChildren<Collider>()) {
        if (!part->IsTrigger()) {
            // The tallest solid part sets the lift: a collider 0.5 high under a world scale of 2
            // counts as 1.0.
            height = std::max(height, part->Size().y * part->Owner().LossyScale().y);
        }
    }
    if (height <= 0.0f) {
        return;
    }
    // Bounds the search, so a spot that never comes free cannot hold up the frame.
    constexpr int kMostLifts = 64;
    // The extra 0.01 keeps stacked boxes from touching. With boxes 0.4 high the step is 0.41, so a
    // third box at the same point fails at 0 and 0.41 and settles at 0.82.
    const float step = height + 0.01f;
    int lifts = 0;
    while (lifts < kMostLifts &&
           physics.SolidPartsMeetAnything(box, kVectorUp * (step * static_cast<float>(lifts)))) {
        ++lifts;
    }
    if (lifts > 0) {
        box.SetPosition(box.Position() + kVectorUp * (step * static_cast<float>(lifts)));
        // The physics must know the new place at once, or the next box delivered in this frame
        // would be tested against the old one.
        physics.SyncTransforms();
    }
}

}  // namespace

Supermarket::Supermarket(Settings settings)
    : cashCustomerPoint(std::move(settings.cashCustomerPoint)),
      cashMachine(std::move(settings.cashMachine)),
      outStorePoints(std::move(settings.outStorePoints)),
      lookingPoint(std::move(settings.lookingPoint)),
      boxSpawnPoint(std::move(settings.boxSpawnPoint)),
      customerSpawner(std::move(settings.customerSpawner)),
      customersLine(std::move(settings.customersLine)),
      saveConsctuctionInfoList(std::move(settings.saveConsctuctionInfoList)),
      shelfConstuctionPrefab(std::move(settings.shelfConstuctionPrefab)),
      firstShelfConstuction(std::move(settings.firstShelfConstuction)),
      productDatabase(std::move(settings.productDatabase)),
      tutorialController(std::move(settings.tutorialController)),
      shelfIdStride(settings.shelfIdStride),
      lot(settings.lot) {}

void Supermarket::OnCreated() {
    GetScene().Instances().Register<Supermarket>(*this);
}

void Supermarket::OnStarted() {
    SaveStore& save = GetScene().Service<SaveStore>();
    // A saved balance is assigned directly, not through AddMoney, so it is neither saved again nor
    // passed to the stats panel as an amount added.
    if (const std::optional<std::int64_t> saved = LoadMoney()) {
        money = *saved;
        UpdateMoneyText(money);
        onSavedGameStarted.Raise();
    } else if (onFirstStarted.HasHandlers()) {
        onFirstStarted.Raise();
    } else {
        Log::Info(
            "A first start without a tutorial: no customers come until the stream is started");
    }
    // Handlers of the start events have already run and saw a balance of 0. AddMoney also saves,
    // so the next start finds a balance and counts as a saved game.
    if (money == 0) {
        AddMoney(kStartingMoney);
    }
    // A layout the store cannot read is kept aside for whoever looks into it, and the start
    // goes on as the first start of the layout.
    bool layoutSetAside = false;
    // A trial read: the parsed list is dropped here, and LoadShelfConstuctions reads it again to
    // use it.
    if (save.HasKey(saveConsctuctionInfoList)) {
        std::string problem;
        const auto stored = save.LoadRecords(saveConsctuctionInfoList);
        if (!stored || !ConstructionInfo::ListFromJson(*stored, problem, lot)) {
            Log::Error(
                "The saved layout of shelving units cannot be used ({}); it is set aside "
                "under '{}.damaged' and the starting unit is placed again",
                stored ? problem : "it is not a list of records", saveConsctuctionInfoList);
            layoutSetAside = save.SetAside(saveConsctuctionInfoList);
        }
    }
    // The test is for the key, not for the number of records, so a saved empty list does not bring
    // the starting unit back.
    if (!save.HasKey(saveConsctuctionInfoList)) {
        const GameObject* first = firstShelfConstuction.Get();
        if (first == nullptr) {
            Log::Error("The store has no starting shelving unit to place");
        } else {
            AddConstuction(*first, first->Name());
        }
    }
    LoadShelfConstuctions();
    // Must follow the load: ownership is read from the standing units, and before they stand all
    // saved stock would seem to belong to none.
    if (layoutSetAside) {
        SetAsideStockOfNoUnit();
    }
    boxes.Restore(GetScene());
    // The customers' walkways, round the building and every unit now standing.
    GetScene().Service<NavMesh>().Build();
}

std::optional<std::int64_t> Supermarket::LoadMoney() {
    SaveStore& save = GetScene().Service<SaveStore>();
    if (!save.HasKey(store_save_keys::kMoney)) {
        return std::nullopt;
    }
    const std::optional<double> dollars = save.LoadDouble(store_save_keys::kMoney);
    // Two failures stay apart for the message: no dollars means the value is not a number, dollars
    // without cents means it is out of range. A saved 12.34 becomes 1234 cents, and a saved 0 is a
    // valid balance.
    const std::optional<std::int64_t> cents = dollars ? DollarsToCents(*dollars) : std::nullopt;
    if (cents && *cents >= 0) {
        return cents;
    }
    // A balance below nothing, past counting or of another type is no balance: kept aside for
    // whoever looks into it, and the store starts as it does without one.
    Log::Error("The saved money cannot be used ({}); it is set aside under '{}.damaged'",
               !dollars ? "it is not a number"
               : !cents ? "it is out of range"
                        : "it is negative",
               store_save_keys::kMoney);
    // This has to happen before the start gives the starting money, which writes the same key and
    // would overwrite the bad value.
    save.SetAside(store_save_keys::kMoney);
    return std::nullopt;
}

void Supermarket::SaveMoney() {
    GetScene().Service<SaveStore>().SaveDouble(store_save_keys::kMoney, CentsToDollars(money));
}

bool Supermarket::AddMoney(std::int64_t moneyToAdd) {
    // The limit is compared by subtraction because adding first could overflow. With 300 cents of
    // room left, 300 is accepted and 301 refused.
    if (moneyToAdd < 0 || moneyToAdd > kMaxCents - money) {
        Log::Error("{} cents cannot be added to the store's {} cents", moneyToAdd, money);
        return false;
    }
    money += moneyToAdd;
    SaveMoney();
    UpdateMoneyText(money);
    if (StatsPanel* stats = Stats(GetScene())) {
        stats->AddMoney(CentsToDollars(moneyToAdd));
    }
    return true;
}

bool Supermarket::RemoveMoney(std::int64_t moneyToRemove) {
    // This also refuses a negative amount, which would otherwise raise the balance. An amount
    // equal to the balance passes and leaves 0.
    if (!IsEnoughMoney(moneyToRemove)) {
        Log::Error("{} cents cannot be taken from the store's {} cents", moneyToRemove, money);
        return false;
    }
    money -= moneyToRemove;
    SaveMoney();
    UpdateMoneyText(money);
    return true;
}

void Supermarket::UpdateMoneyText(std::int64_t amount) {
    if (StatsPanel* stats = Stats(GetScene())) {
        stats->UpdateMoneyText(CentsToDollars(amount));
    }
}

// Each shelf should be added once: RemoveShelf takes out a single entry, and a shelf listed twice
// would be picked twice as often.
void Supermarket::AddShelf(Shelf& shelf) {
    shelves.emplace_back(shelf);
}

void Supermarket::RemoveShelf(Shelf& shelf) {
    auto it = std::find(shelves.begin(), shelves.end(), &shelf);
    // An unknown shelf changes nothing, so removing one twice does no harm.
    if (it != shelves.end()) {
        shelves.erase(it);
    }
}

void Supermarket::HandleProductAdded(Shelf& shelf) {
    if (onProductAdded.HasHandlers()) {
        onProductAdded.Raise(&shelf);
    }
    // The flag turns true even when there is no analytics service, and it is not saved, so each
    // run of the store begins with it false.
    if (!isFirstProductPlaced) {
        if (AnalyticManager* analytics = AnalyticManager::Instance(GetScene())) {
            analytics->ReportEvent(analytic_events::kPlaceProduct);
        }
        isFirstProductPlaced = true;
    }
}

// A shelf whose unit is being removed is no longer in the store, even before it is gone.
bool Supermarket::Stocked(const Handle<Shelf>& shelf) {
    const Shelf* live = shelf.Get();
    return live != nullptr && !live->IsDestroyRequested() && live->GetProductCount() > 0;
}

// Uses the same test as GetRandomShelfWithProducts, so a pick made right after a true answer finds
// a shelf.
bool Supermarket::HasProducts() const {
    return std::any_of(shelves.begin(), shelves.end(), Stocked);
}

Shelf* Supermarket::GetRandomShelfWithProducts() {
    // Collecting the stocked shelves first gives each an equal chance and needs no second draw
    // after hitting an empty one.
    std::vector<Shelf*> stocked;
    for (const Handle<Shelf>& shelf : shelves) {
        if (Stocked(shelf)) {
            stocked.push_back(shelf.Get());
        }
    }
    if (stocked.empty()) {
        Log::Error("Нет шкафов с продуктами");
        return nullptr;
    }
    // The count itself is passed as the upper bound, which relies on Range leaving it out: three
    // shelves need an index of 0, 1 or 2.
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(stocked.size()));
    return stocked[static_cast<std::size_t>(index)];
}

GameObject* Supermarket::GetRamdomOutOfStorePoint() {
    if (outStorePoints.empty()) {
        Log::Error("The store has no exit points");
        return nullptr;
    }
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(outStorePoints.size()));
    // Can be null as well, when the chosen point no longer exists.
    return outStorePoints[static_cast<std::size_t>(index)].Get();
}

GameObject* Supermarket::SpawnBox(const std::string& box) {
    const GameObject* point = boxSpawnPoint.Get();
    if (point == nullptr) {
        Log::Error("The store has no delivery point for box '{}'", box);
        return nullptr;
    }
    GameObject* made =
        GetScene().Instantiate(box, point->Position(), Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    if (made != nullptr) {
        // Lifted first, so the saved boxes are handed the box at its final place. A box that could
        // not be made is not kept.
        LiftClearOfOtherBoxes(*made);
        boxes.Keep(GetScene(), *made, box);
    }
    return made;
}

// One past the highest ID, or, past the highest ID the layout can be read with, the lowest free
// one: a unit the next start would refuse would set the whole layout aside.
int Supermarket::GetIDToNextConstuction() const {
    // Gaps are left alone while higher IDs last: 0, 1 and 3 give 4. Once kMaxID itself is taken,
    // the search from 0 fills the first gap, here 2.
    int next = 0;
    std::set<int> used;
    for (const ConstructionInfo& info : constructionInfos) {
        next = std::max(next, info.ID + 1);
        used.insert(info.ID);
    }
    if (next <= ConstructionInfo::kMaxID) {
        return next;
    }
    next = 0;
    while (used.contains(next)) {
        ++next;
    }
    return next;
}

// The unit must receive the ID of its new record, because RemoveConstuction finds the record by
// that ID.
void Supermarket::AddConstuction(ShelvingUnit& shelfConstruction) {
    shelfConstruction.SetID(
        AddConstuction(shelfConstruction.Owner(), shelfConstruction.Owner().Name()));
}

int Supermarket::AddConstuction(const GameObject& unit, const std::string& name) {
    const int id = GetIDToNextConstuction();
    // SpawnSheves uses the ID and the pose but not the name, since it makes all units from one
    // template.
    constructionInfos.emplace_back(id, unit.Position(), unit.Rotation(), name);
    SaveConstructionInfos();
    return id;
}

// Drops only the record, matched by ID; the unit's object is not touched here.
void Supermarket::RemoveConstuction(const ShelvingUnit& shelfConstruction) {
    auto it = std::find_if(
        constructionInfos.begin(), constructionInfos.end(),
        [&](const ConstructionInfo& info) { return info.ID == shelfConstruction.ID(); });
    if (it != constructionInfos.end()) {
        constructionInfos.erase(it);
    }
    SaveConstructionInfos();
}

// Meant for one call per scene: it does not clear units already standing, so a second call would
// make another set with the same IDs.
void Supermarket::LoadShelfConstuctions() {
    SaveStore& save = GetScene().Service<SaveStore>();
    if (!save.HasKey(saveConsctuctionInfoList)) {
        return;
    }
    std::string problem;
    const auto stored = save.LoadRecords(saveConsctuctionInfoList);
    auto infos = stored ? ConstructionInfo::ListFromJson(*stored, problem, lot) : std::nullopt;
    if (!infos) {
        Log::Error("The saved layout of shelving units cannot be used ({})", problem);
        return;
    }
    // The list is replaced before any unit is made, so code that runs during their creation sees
    // the whole layout.
    constructionInfos = std::move(*infos);
    SpawnSheves(constructionInfos);
}

void Supermarket::SpawnSheves(const std::vector<ConstructionInfo>& infos) {
    // When called from the load, this walks constructionInfos itself, so no record may be added or
    // removed until the loop ends.
    for (const ConstructionInfo& info : infos) {
        GameObject* made =
            GetScene().Instantiate(shelfConstuctionPrefab, info.Position, info.Rotation);
        ShelvingUnit* unit = made != nullptr ? made->GetComponent<ShelvingUnit>() : nullptr;
        if (unit == nullptr) {
            Log::Error("Shelving unit {} cannot be made from template '{}'", info.ID,
                       shelfConstuctionPrefab);
            // The record stays in the list, so its ID remains taken and the next start tries the
            // unit again.
            continue;
        }
        unit->SetID(info.ID);
    }
}

// With a damaged layout set aside, the stock saved under shelf ids no standing unit owns goes
// aside too: a unit built later on those ids would come up with the old unit's products and lock.
void Supermarket::SetAsideStockOfNoUnit() {
    std::set<int> owned;
    for (const ShelvingUnit* unit : GetScene().FindAllActive<ShelvingUnit>()) {
        const int count = static_cast<int>(unit->Shelves().size());
        for (int index = 0; index < count; ++index) {
            // The stride must match the one the units use for their own ids, or stock in use would
            // look unowned. With a setting of 6, a unit of 4 shelves still steps by 6.
            owned.insert(unit->ShelfId(index, ShelfIdStride(count)));
        }
    }
    SaveStore& save = GetScene().Service<SaveStore>();
    SaveStore::Transaction action(save);
    for (const std::string& key : save.Keys()) {
        const std::optional<int> shelf = store_save_keys::ShelfOfStockKey(key);
        // Keys that are not stock keys give no shelf and stay. If shelves 0 to 3 are owned, stock
        // of shelf 2 stays and stock of shelf 9 goes.
        if (shelf && !owned.contains(*shelf)) {
            save.SetAside(key);
        }
    }
}

// The whole list is written each time, so a removed unit leaves the save simply by being absent
// from it.
void Supermarket::SaveConstructionInfos() {
    GetScene().Service<SaveStore>().SaveRecords(saveConsctuctionInfoList,
                                                ConstructionInfo::ListToJson(constructionInfos));
}

}  // namespace aisle
