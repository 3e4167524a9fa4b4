/*
 * Assembles a playable store inside a test and reads back what it did. SetUp() makes the product
 * types and registers factories that run later, when a scene instantiates them. Start() picks a
 * save, makes a new scene, hands it the shared services, lets BuildStore() wire the objects and
 * plays one frame. Assets, templates and the log outlive a scene, while the raw object pointers
 * belong to the current one and dangle from its reset until BuildStore() fills them again.
 * Start(), StartFrom() or Restart() therefore comes before any helper that touches the scene.
 */
#pragma once

// A small store for the stock model's tests, made in code so that it owes nothing to the shipped
// catalogue, templates or scene: three product types, a shelving unit of two shelves, product,
// box and furniture-box templates, the HUD's money and notification lines, the pop sound,
// analytics in memory and a player whose hands carry a box. The save is in memory, or in a folder
// of its own for tests that restart the store from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstructionData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/services/Analytics.h"
#include "platform/services/Locale.h"
#include "platform/services/SaveStore.h"
#include "platform/ui/TextLabel.h"
#include "player/Game.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"
#include "services/AnalyticManager.h"
#include "store/Box.h"
#include "store/Product.h"
#include "store/ProductDatabase.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfPlaceTrigger.h"
#include "store/ShelfProductGroup.h"
#include "store/ShelfProductHolder.h"
#include "store/StoreSaveKeys.h"
#include "store/Supermarket.h"
#include "support/Counts.h"
#include "support/SamePose.h"
#include "support/SilentSounds.h"
#include "support/TemporaryFolder.h"
#include "ui/StatsPanel.h"
#include "ui/UIManager.h"

namespace aisle::testing {

// Tests derive from this and change the setup before Start(): unitShape, OnDisk() or a save of
// their own. Start() reads them once for the run, so a later change can leave the store and its
// units disagreeing.
class StoreModelFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Registered in SetUp(), given to the Supermarket in BuildStore() and the default of Build(),
    // so the starting unit and built ones share one layout.
    static constexpr const char* kUnitTemplate = "test shelving unit";
    // Another unit template, of one shelf, for units built from something else than the one the
    // store re-creates them from.
    static constexpr const char* kOneShelfUnitTemplate = "test shelving unit of one shelf";
    static constexpr const char* kFurnitureBoxTemplate = "test furniture box";
    // SetUp() names this clip in unitData and Start() adds a silent clip under the same name; the
    // two must agree for a unit to find its place sound.
    static constexpr const char* kPlaceClip = "test_unit_place";
    // One box cannot fill a unit with type A: its groups hold 3 + 3 + 12 = 18 slots, two more than
    // a box carries.
    static constexpr int kBoxProducts = 16;
    // Where the test store's units may stand.
    static constexpr Bounds kLot{{0.0f, 0.0f, 0.0f}, {30.0f, 5.0f, 30.0f}};

    // The unit's layout: shelves of places of groups, each group a type and its number of slots.
    // Shelf 0: place 0 {A 3, B 3}, place 1 {A 3, B 3, C 3}; shelf 1: place 0 {A 12, B 3}.
    struct GroupShape {
        int type;  // index into Types()
        // Zero gives a group with no slots at all.
        int slots;
    };
    using PlaceShape = std::vector<GroupShape>;
    using UnitShape = std::vector<std::vector<PlaceShape>>;

    // Neither this pose nor the delivery pose is at the origin or unturned, so an object left at a
    // default pose cannot pass for one put there.
    const Vector3 startingPosition{1.5f, 0.0f, 2.25f};
    const Quaternion startingRotation = EulerDegrees(0.0f, 30.0f, 0.0f);
    const Vector3 deliveryPosition{3.0f, 0.25f, -2.0f};
    const Quaternion deliveryRotation = EulerDegrees(0.0f, 40.0f, 10.0f);
    // Relative to the unit's root: a unit standing unturned at (4, 0, 0) has its box point at (4,
    // 0.1, 1.2).
    const Vector3 unitBoxPointOffset{0.0f, 0.1f, 1.2f};
    const Quaternion unitBoxPointRotation = EulerDegrees(0.0f, 90.0f, 0.0f);

    // Made once per test and passed to each new scene, so the product type pointers below stay
    // good across restarts.
    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    // The unit factories in here capture the fixture itself, so the registry must not be used once
    // the fixture is gone.
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    std::shared_ptr<Locale> locale = std::make_shared<Locale>(SystemLanguage::English, "en_US");
    // Units get a raw pointer to this. It is declared before the scene, hence destroyed after it.
    std::shared_ptr<ConstructionData> unitData = std::make_shared<ConstructionData>();
    const ProductSO* productA = nullptr;
    const ProductSO* productB = nullptr;
    const ProductSO* productC = nullptr;
    // Read each time a unit template is instantiated, not when it is registered. BuildStore() also
    // takes the shelf id stride from its size.
    UnitShape unitShape;

    // Empty means the save is in memory. Declared before the save so that the save is destroyed
    // first and the folder after it.
    std::optional<TemporaryFolder> folder;
    // Null until the first Start(). A test may put a prepared save here beforehand, and Start()
    // will use it as it is.
    std::shared_ptr<SaveStore> save;
    // Spans all runs of a test, so counts add up over a Restart() unless the test clears the sink.
    ScopedLogCapture log;
    // Owns the objects the pointers below refer to. Resetting it ends a run.
    std::unique_ptr<Scene> scene;

    // This run's objects.
    Supermarket* store = nullptr;
    PlayerObjectHolder* hands = nullptr;
    TextLabel* moneyText = nullptr;
    // Its object starts inactive, so an active one after the first frame means that money popped
    // up.
    TextLabel* popUpText = nullptr;
    TextLabel* notificationText = nullptr;
    AudioManager* audio = nullptr;
    // Just an empty object marking a pose; the unit that stands there is made by the store during
    // its start.
    GameObject* startingPoint = nullptr;
    GameObject* deliveryPoint = nullptr;

    void SetUp() override {
        // The types must exist before the loop below, which reads their template names. The first
        // argument is the asset id, the second the letter that tells the names apart.
        productA = AddProductType("test_a", "a");
        productB = AddProductType("test_b", "b");
        productC = AddProductType("test_c", "c");
        // Shelf 0 has 6 + 9 slots and shelf 1 has 12 + 3, so a unit holds 30 products: 18 of A, 9
        // of B and 3 of C.
        unitShape = {{{{0, 3}, {1, 3}}, {{0, 3}, {1, 3}, {2, 3}}}, {{{0, 12}, {1, 3}}}};
        unitData->clip_place = kPlaceClip;
        // The factories copy the type pointer, not the loop variable's reference, so they still
        // work after the loop has ended.
        for (const ProductSO* type : Types()) {
            templates->Register(type->ProductPrefab,
                                [type](Scene& s) -> GameObject& { return BuildProduct(s, *type); });
            // A box from the template is full, whereas MakeBox() calls BuildBox() directly to
            // choose the count.
            templates->Register(type->BoxPrefab, [type](Scene& s) -> GameObject& {
                return BuildBox(s, *type, type->BoxProductsAmount);
            });
        }
        templates->Register(kUnitTemplate, [this](Scene& s) -> GameObject& {
            return BuildUnit(s, "Test Unit", unitShape);
        });
        // Takes shelf 0 with its two places, so unitShape must not be empty when this runs.
        templates->Register(kOneShelfUnitTemplate, [this](Scene& s) -> GameObject& {
            return BuildUnit(s, "One Shelf Unit", {unitShape.front()});
        });
        templates->Register(kFurnitureBoxTemplate, [](Scene& s) -> GameObject& {
            GameObject& box = s.CreateObject("Furniture Box");
            box.AddComponent<BoxShelf>();
            return box;
        });
    }

    void TearDown() override {
        // The scene goes before the save it writes to.
        scene.reset();
    }

    // The order is a contract: GroupShape::type indexes it, with A at 0, B at 1 and C at 2. Before
    // SetUp() the entries are null.
    std::vector<const ProductSO*> Types() const { return {productA, productB, productC}; }

    // The next start reads and writes a save file in a folder of the test's own.
    void OnDisk() { folder.emplace("aisle-store-model"); }

    // Builds the store and plays its first frame, in which it starts. `beforeFirstFrame` runs
    // once everything is made, before anything has started.
    void Start(const std::function<void()>& beforeFirstFrame = {}) {
        // A save that is already set is kept, which is how a seeded save and an in-memory restart
        // reach the new scene.
        if (!save) {
            // The folder is looked at only when a save is made, so OnDisk() belongs before the
            // first Start(). Called later, the next Restart() would open the folder and leave the
            // in-memory values behind.
            save = folder ? std::make_shared<SaveStore>(folder->Path())
                          : std::make_shared<SaveStore>();
        }
        scene = std::make_unique<Scene>();
        // The services go in before BuildStore() and the first frame, so whatever asks for one
        // during the start finds it.
        scene->SetService(assets);
        scene->SetService(templates);
        scene->SetService(locale);
        scene->SetService(save);
        // The clips belong to the scene's own service, so a new scene needs the clip added again.
        scene->Service<AudioClips>().Add(SilentClip(kPlaceClip));
        BuildStore();
        if (beforeFirstFrame) {
            // The object pointers are filled by now but nothing has started. Listeners for events
            // raised during the start, such as store->onFirstStarted, have to be attached here;
            // after the frame they would miss them.
            beforeFirstFrame();
        }
        Frame();
    }

    // A fresh start on an in-memory save holding only what `write` puts in it, with the log
    // cleared first.
    void StartFrom(const std::function<void(SaveStore&)>& write) {
        // The old scene goes first, so anything it does while being destroyed reaches the old save
        // and not the new one.
        scene.reset();
        save = std::make_shared<SaveStore>();
        write(*save);
        // Clearing after the reset and the write leaves just the lines of the coming start to be
        // counted.
        log.Sink().Clear();
        Start();
    }

    // The game quits and starts again on the same save (from the file when OnDisk).
    void Restart(const std::function<void()>& beforeFirstFrame = {}) {
        scene.reset();
        if (folder) {
            // Letting go of the save makes Start() open a new one on the folder, so the values
            // must come back from the file. An in-memory save is kept because it is the sole copy.
            save.reset();
        }
        Start(beforeFirstFrame);
    }

    // The step is fixed, so 60 frames are one second of game time whatever the machine's speed.
    void Frame() { scene->RunFrame(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // --- the store's objects ---

    std::vector<Construction*> Units() const { return scene->FindAllActive<Construction>(); }
    // A destroyed unit can still be found until its frame ends, so units with a requested destroy
    // are passed over. Returns null when no unit has the id.
    Construction* Unit(int id) const {
        for (Construction* unit : Units()) {
            if (unit->ID() == id && !unit->IsDestroyRequested()) {
                return unit;
            }
        }
        return nullptr;
    }
    // Here s counts within the unit, while save keys use the shelf's id: with two shelves per
    // unit, ShelfOf(*Unit(1), 1) has id 3. An index out of range throws, negative ones included,
    // since the cast makes them huge.
    static Shelf& ShelfOf(const Construction& unit, int s) {
        return *unit.Shelves().at(static_cast<std::size_t>(s)).Get();
    }
    static ShelfPlace& PlaceOf(const Construction& unit, int s, int p) {
        return *ShelfOf(unit, s).ShelfPlaces().at(static_cast<std::size_t>(p)).Get();
    }
    static ShelfProductGroup& GroupOf(const ShelfPlace& place, int g) {
        return *place.ProductGroups().at(static_cast<std::size_t>(g)).Get();
    }
    static ShelfProductHolder& SlotOf(const ShelfProductGroup& group, int h) {
        return *group.ProductHolders().at(static_cast<std::size_t>(h)).Get();
    }
    // The trigger sits on a child object of the place, where BuildUnit() puts it, hence the search
    // through children.
    static ShelfPlaceTrigger& TriggerOf(const ShelfPlace& place) {
        return *place.Owner().GetComponentInChildren<ShelfPlaceTrigger>();
    }
    // The product standing in a slot: the one object made under it.
    static Product* ProductIn(const ShelfProductHolder& slot) {
        // Exactly one child is required, so an empty slot and one with two products stacked in it
        // both give null.
        return slot.Owner().ChildCount() == 1 ? slot.Owner().Child(0).GetComponent<Product>()
                                              : nullptr;
    }
    // Every slot of the unit whatever its group, with its ids.
    struct SlotAt {
        // For the second shelf of unit 1, s is 3, while p, g and h still count from 0 within their
        // parents.
        int s, p, g, h;  // as the save keys name them: s is the shelf's id
        // Both pointers go into the scene and are good only as long as the unit is.
        ShelfProductGroup* group;
        ShelfProductHolder* slot;
    };
    // Listed by shelf, place, group and slot, in that order; the standard unit gives 30 entries.
    static std::vector<SlotAt> Slots(const Construction& unit) {
        std::vector<SlotAt> all;
        for (int s = 0; s < static_cast<int>(unit.Shelves().size()); ++s) {
            const Shelf& shelf = ShelfOf(unit, s);
            for (int p = 0; p < static_cast<int>(shelf.ShelfPlaces().size()); ++p) {
                const ShelfPlace& place = PlaceOf(unit, s, p);
                for (int g = 0; g < static_cast<int>(place.ProductGroups().size()); ++g) {
                    const ShelfProductGroup& group = GroupOf(place, g);
                    for (int h = 0; h < static_cast<int>(group.ProductHolders().size()); ++h) {
                        // The loop's s is an index within the unit, so the shelf's id is asked for
                        // to match the save keys.
                        all.push_back({ShelfOf(unit, s).ID(), p, g, h, &GroupOf(place, g),
                                       &SlotOf(group, h)});
                    }
                }
            }
        }
        return all;
    }

    // A box of the type holding `count` products, given one frame in the store so it has started.
    Box& MakeBox(const ProductSO& type, int count) {
        GameObject* made = nullptr;
        {
            // The scope closes before the frame is played, so the box has its products and its
            // position when it starts.
            Scene::BuildScope scope(*scene);
            made = &BuildBox(*scene, type, count);
            made->SetPosition({0.0f, 0.5f, -1.0f});
        }
        Frame();
        return *made->GetComponent<Box>();
    }
    void Carry(PickableObject& object) { hands->TakeObject(object); }
    Box& CarryNewBox(const ProductSO& type, int count = kBoxProducts) {
        Box& box = MakeBox(type, count);
        Carry(box);
        return box;
    }
    // The player uses the place's front `times` times.
    void Stock(const ShelfPlace& place, int times = 1) {
        // Goes through the trigger as the player does, so the hands must already carry a box. No
        // frame passes between uses. Stocking twice from a box of A leaves two products on an
        // empty place.
        for (int i = 0; i < times; ++i) {
            TriggerOf(place).Interact();
        }
    }

    // A unit built by the player: made from the template at the pose and placed.
    Construction& Build(const Vector3& position, const Quaternion& rotation,
                        const char* from = kUnitTemplate) {
        // The result is used unchecked, so the name must be a registered template with a
        // Construction on its root object.
        GameObject* made = scene->Instantiate(from, position, rotation);
        Construction& unit = *made->GetComponent<Construction>();
        // Placing comes before the frame, so the unit's first frame already sees it as placed.
        unit.Place();
        Frame();
        return unit;
    }

    // --- the save ---

    std::optional<int> SavedFill(int s, int p, int g) const {
        // Here s is the shelf's id and not its index in the unit: the first shelf of unit 1 is 2.
        // No saved value gives an empty optional.
        return save->LoadInt(store_save_keys::FillPosition(s, p, g));
    }
    // The asset is looked up in the fixture's own registry, so the result can be compared with
    // productA, productB or productC by pointer.
    const ProductSO* SavedSlot(int s, int p, int g, int h) const {
        return save->LoadAsset<ProductSO>(store_save_keys::SlotProduct(s, p, g, h), *assets,
                                          ProductSO::kKind);
    }
    const ProductSO* SavedLock(int s, int p) const {
        return save->LoadAsset<ProductSO>(store_save_keys::PlaceLock(s, p), *assets,
                                          ProductSO::kKind);
    }

    // --- what else the player sees and the game reports ---

    int Reported(std::string_view event) const { return ReportCount(*scene, event); }
    // Counts since the log was last cleared, over several runs if need be, whereas Reported() asks
    // the current scene alone.
    int Logged(std::string_view fragment) const { return LogCount(log, fragment); }
    // An unknown name throws, so a misspelt sound fails the test instead of reading as silent.
    AudioSource& SoundSource(const std::string& name) const {
        for (const Sound& sound : audio->Sounds()) {
            if (sound.name == name) {
                return *sound.Source();
            }
        }
        throw std::logic_error("no sound " + name);
    }
    bool PopPlaying() const { return SoundSource(sound_names::kPop).IsPlaying(); }
    // Stopping the sound first lets a test tell a new pop from one still playing.
    void StopPop() const { SoundSource(sound_names::kPop).Stop(); }

    // --- the templates ---

    const ProductSO* AddProductType(const std::string& id, const std::string& letter) {
        // SetUp() registers templates under the names built here, so two types must not share a
        // letter.
        auto type = std::make_shared<ProductSO>();
        type->ProductName = "product_" + letter;
        type->ProductPrefab = "test product " + letter;
        type->BoxPrefab = "test box " + letter;
        // With the multiplier below, one product sells for 1.00 x 1.5 = $1.50.
        type->ProductPrice = 1.0f;
        type->BoxProductsAmount = kBoxProducts;
        type->profitMultiplier = 1.5f;
        assets->Add(ProductSO::kKind, id, type);
        // The local share ends here, so the raw pointer relies on the one the registry was given.
        return type.get();
    }

    static GameObject& BuildProduct(Scene& s, const ProductSO& type) {
        GameObject& object = s.CreateObject("Product " + type.ProductName);
        object.AddComponent<Product>(Product::Settings{.productSO = &type});
        return object;
    }

    // The products are made first because the Box takes its list of handles when it is added. A
    // count of 0 gives an empty box.
    static GameObject& BuildBox(Scene& s, const ProductSO& type, int count) {
        GameObject& box = s.CreateObject("Box " + type.ProductName);
        std::vector<Handle<Product>> products;
        for (int i = 0; i < count; ++i) {
            GameObject& product = BuildProduct(s, type);
            product.SetParent(&box, false);
            // Rows of four: product 5 is in column 1 of row 1, at (0.05, 0.1, 0.05), and 16
            // products make a 4 by 4 square.
            product.SetLocalPosition(
                {0.05f * static_cast<float>(i % 4), 0.1f, 0.05f * static_cast<float>(i / 4)});
            products.emplace_back(*product.GetComponent<Product>());
        }
        box.AddComponent<Box>(Box::Settings{.productSO = &type, .products = std::move(products)});
        return box;
    }

    // Slots stand side by side and each is turned its own way, so a product put back at the
    // wrong slot, or unturned, shows.
    GameObject& BuildUnit(Scene& s, const std::string& name, const UnitShape& shape) {
        // Built from the inside out: slots, then their group, place and shelf, and the
        // Construction last, since each component takes handles to the parts below it. The order
        // of the lists gives the indexes that ShelfOf(), PlaceOf(), GroupOf() and SlotOf() use.
        GameObject& root = s.CreateObject(name);
        AudioSource& source = root.AddComponent<AudioSource>();
        GameObject& boxPoint = s.CreateObject("Box Point", &root);
        boxPoint.SetLocalPosition(unitBoxPointOffset);
        boxPoint.SetLocalRotation(unitBoxPointRotation);
        GameObject& marker = s.CreateObject("Marker", &root);
        std::vector<Handle<Shelf>> shelves;
        for (std::size_t si = 0; si < shape.size(); ++si) {
            GameObject& shelfObject = s.CreateObject("Shelf", &root);
            // Shelf 0 is at height 0.4 and shelf 1 at 0.9.
            shelfObject.SetLocalPosition({0.0f, 0.4f + 0.5f * static_cast<float>(si), 0.0f});
            GameObject& customerPoint = s.CreateObject("Customer Point", &shelfObject);
            customerPoint.SetLocalPosition({0.0f, -0.4f, 0.8f});
            std::vector<Handle<ShelfPlace>> places;
            for (std::size_t pi = 0; pi < shape[si].size(); ++pi) {
                GameObject& placeObject = s.CreateObject("Place", &shelfObject);
                placeObject.SetLocalPosition({-0.5f + 0.6f * static_cast<float>(pi), 0.0f, 0.0f});
                std::vector<Handle<ShelfProductGroup>> groups;
                for (std::size_t gi = 0; gi < shape[si][pi].size(); ++gi) {
                    const GroupShape& groupShape = shape[si][pi][gi];
                    GameObject& groupObject = s.CreateObject("Group", &placeObject);
                    std::vector<Handle<ShelfProductHolder>> slots;
                    for (int h = 0; h < groupShape.slots; ++h) {
                        GameObject& slot = s.CreateObject("Slot", &groupObject);
                        // Slot 4 of group 1 stands at (0.16, 0.01, -0.05): the depth repeats after
                        // three slots, but the sideways step keeps the slots of a group apart.
                        slot.SetLocalPosition({0.04f * static_cast<float>(h),
                                               0.01f * static_cast<float>(gi),
                                               -0.05f * static_cast<float>(h % 3)});
                        // From 7 degrees for slot 0 to 128 for slot 11, so no slot is unturned and
                        // no two in a group are turned alike.
                        slot.SetLocalRotation(
                            EulerDegrees(0.0f, 7.0f + 11.0f * static_cast<float>(h), 0.0f));
                        slots.emplace_back(slot.AddComponent<ShelfProductHolder>());
                    }
                    // The type index is not checked, so a shape must keep to 0, 1 and 2.
                    groups.emplace_back(groupObject.AddComponent<ShelfProductGroup>(
                        ShelfProductGroup::Settings{.productSO = Types()[groupShape.type],
                                                    .productHolders = std::move(slots)}));
                }
                ShelfPlace& place = placeObject.AddComponent<ShelfPlace>(
                    ShelfPlace::Settings{.productGroups = std::move(groups)});
                // Made after the place because it needs a handle to it, and as a child so that
                // TriggerOf() finds it.
                s.CreateObject("Trigger", &placeObject)
                    .AddComponent<ShelfPlaceTrigger>(
                        ShelfPlaceTrigger::Settings{.shelfPlace = Handle<ShelfPlace>(place)});
                places.emplace_back(place);
            }
            shelves.emplace_back(shelfObject.AddComponent<Shelf>(Shelf::Settings{
                .customerPoint = Handle<GameObject>(customerPoint), .shelfPlaces = places}));
        }
        // The data is passed as a raw pointer that the fixture keeps alive, and the furniture box
        // as a template name registered in SetUp().
        root.AddComponent<Construction>(
            Construction::Settings{.constructionData = unitData.get(),
                                   .audioSource = Handle<AudioSource>(source),
                                   .boxShelfPrefab = kFurnitureBoxTemplate,
                                   .boxSpawnPoint = Handle<GameObject>(boxPoint),
                                   .shelves = std::move(shelves),
                                   .marker = Handle<GameObject>(marker)});
        return root;
    }

    // Called by Start() for each new scene. Parts are made before the components that take handles
    // to them, so the Supermarket, which needs the points and the database, comes last.
    void BuildStore() {
        Scene::BuildScope scope(*scene);
        // The store's floor, top at y = 0: a removed unit's box stands on it.
        GameObject& floor = scene->CreateObject("Floor");
        floor.SetLayer(layers::kBuild);
        // Half the height of 0.1 above -0.05 is 0, and the floor reaches 20 units from the origin
        // along x and z.
        floor.SetPosition({0.0f, -0.05f, 0.0f});
        floor.SetLocalScale({40.0f, 0.1f, 40.0f});
        floor.AddComponent<Collider>();
        GameObject& hud = scene->CreateObject("HUD");
        moneyText = &scene->CreateObject("Money Text", &hud).AddComponent<TextLabel>();
        GameObject& popUp = scene->CreateObject("Add Money Text", &hud);
        popUpText = &popUp.AddComponent<TextLabel>();
        // Hidden from the outset, so a start that grants nothing leaves it inactive.
        popUp.SetActive(false);
        notificationText = &scene->CreateObject("Notification", &hud).AddComponent<TextLabel>();
        StatsPanel& stats = hud.AddComponent<StatsPanel>(
            StatsPanel::Settings{.moneyTxt = Handle<TextLabel>(moneyText),
                                 .addMoneyText = Handle<TextLabel>(popUpText),
                                 .notificationText = Handle<TextLabel>(notificationText)});
        scene->CreateObject("UI").AddComponent<UIManager>(
            UIManager::Settings{.statsPanel = Handle<StatsPanel>(stats)});

        // The pop is the one sound set up, so it is the one to ask SoundSource() for.
        audio = &scene->CreateObject("Audio").AddComponent<AudioManager>(
            SilentSounds({sound_names::kPop}));
        scene->CreateObject("Analytics").AddComponent<AnalyticManager>();
        scene->CreateObject("Game").AddComponent<Game>();
        scene->CreateObject("Input").AddComponent<InputManager>();

        GameObject& player = scene->CreateObject("Player");
        GameObject& handsPoint = scene->CreateObject("Hands", &player);
        handsPoint.SetLocalPosition({0.4f, 1.2f, 0.8f});
        // Added before the Player, whose settings take a handle to it.
        hands = &player.AddComponent<PlayerObjectHolder>(
            PlayerObjectHolder::Settings{.handsPoint = Handle<GameObject>(handsPoint)});
        player.AddComponent<Player>(
            Player::Settings{.playerObjectHolder = Handle<PlayerObjectHolder>(hands)});

        startingPoint = &scene->CreateObject("Starting Unit");
        startingPoint->SetPose(startingPosition, startingRotation);
        deliveryPoint = &scene->CreateObject("Delivery Point");
        deliveryPoint->SetPose(deliveryPosition, deliveryRotation);
        GameObject& cash = scene->CreateObject("Cash Customer Point");
        GameObject& looking = scene->CreateObject("Looking Point");
        GameObject& out = scene->CreateObject("Out Of Store Point");
        // Gets the same type objects as the unit templates, in the order of Types().
        ProductDatabase& database =
            scene->CreateObject("Product Database")
                .AddComponent<ProductDatabase>(ProductDatabase::Settings{.productsData = Types()});
        // The id stride is the number of shelves in a unit: with 2, unit 0 has shelves 0 and 1 and
        // unit 1 has 2 and 3. It is fixed here, so unitShape has to be final before Start().
        store = &scene->CreateObject("Supermarket")
                     .AddComponent<Supermarket>(Supermarket::Settings{
                         .cashCustomerPoint = Handle<GameObject>(cash),
                         .outStorePoints = {Handle<GameObject>(out)},
                         .lookingPoint = Handle<GameObject>(looking),
                         .boxSpawnPoint = Handle<GameObject>(deliveryPoint),
                         .shelfConstuctionPrefab = kUnitTemplate,
                         .firstShelfConstuction = Handle<GameObject>(startingPoint),
                         .productDatabase = Handle<ProductDatabase>(database),
                         .shelfIdStride = static_cast<int>(unitShape.size()),
                         .lot = kLot});
    }
};

}  // namespace aisle::testing
