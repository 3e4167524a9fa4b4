/*
 * Sets up a store in which a test can open the computer, order boxes and read the outcome from the
 * panel, the scene, the save, the sounds and the reports. SetUp fills the catalogue and the box
 * templates. The test then adjusts the options, and Start writes the save, builds the scene and
 * plays one frame. OpenMarket brings the order screen up, after which slots are used through
 * productSlots and furnitureSlots. The read-back helpers find children and boxes by name, so those
 * names must match the ones the builders give.
 */
#pragma once

// A small store for the computer's tests, made in code so that prices, slots and templates are
// the test's own: two products (a box of $120 and one of $10) and two pieces of furniture ($120
// and $99.5), each with a box template; the computer and its panel with a products tab of two
// slots and a furniture tab of two; the HUD's money and notification lines; the two order
// sounds; analytics in memory; and the game's switches. The translation table is the shipped
// one, in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "building/FurnitureSO.h"
#include "computer/CategoryBtn.h"
#include "computer/Computer.h"
#include "computer/ComputerFurnitureSubScreen.h"
#include "computer/ComputerMainScreen.h"
#include "computer/ComputerMarketScreen.h"
#include "computer/ComputerPanel.h"
#include "computer/ComputerProductsSubScreen.h"
#include "computer/FurnitureSlotUI.h"
#include "computer/ProductSlotUI.h"
#include "localization/LocalizationManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/services/Analytics.h"
#include "platform/services/Locale.h"
#include "platform/services/SaveStore.h"
#include "platform/services/TextResources.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "player/Game.h"
#include "services/AdsManager.h"
#include "services/AnalyticManager.h"
#include "store/Cents.h"
#include "store/ProductSO.h"
#include "store/StoreSaveKeys.h"
#include "store/Supermarket.h"
#include "support/Counts.h"
#include "support/SilentSounds.h"
#include "ui/CursorLockHint.h"
#include "ui/StatsPanel.h"
#include "ui/UIManager.h"

namespace aisle::testing {

class ComputerFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kProductBox = "test product box";
    static constexpr const char* kCheapBox = "test cheap box";
    static constexpr const char* kFurnitureBox = "test furniture box";

    // Order buttons are painted these; until the market first recolours them, kUnpainted.
    const Color kAvailable{0.0f, 1.0f, 0.0f, 1.0f};
    const Color kUnavailable{1.0f, 0.0f, 0.0f, 1.0f};
    // Differs from both order colours, so a button that nobody has recoloured yet cannot pass for
    // an available or an unavailable one.
    const Color kUnpainted{0.5f, 0.5f, 0.5f, 1.0f};
    const Color kTabOpen{0.0f, 0.0f, 1.0f, 1.0f};
    const Color kTabClosed{0.3f, 0.3f, 0.3f, 1.0f};

    // The delivery point is turned, so a box that took its rotation shows.
    const Vector3 deliveryPosition{4.0f, 0.5f, -9.0f};
    // Turned about two axes, so a box left with no rotation, or with the heading alone, differs
    // from one that copied the point's full rotation.
    const Quaternion deliveryRotation = EulerDegrees(0.0f, 35.0f, 5.0f);

    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    std::shared_ptr<Locale> locale = std::make_shared<Locale>(SystemLanguage::English, "en_US");
    // Held by the fixture as well as by the scene, because Frame and Press feed it directly
    // between the scene's frames.
    std::shared_ptr<Input> input = std::make_shared<Input>();
    std::shared_ptr<SaveStore> save = std::make_shared<SaveStore>();
    ScopedLogCapture log;
    std::unique_ptr<Scene> scene;

    // The catalogue: a product box of $120 (12 x $10) and one of $10 (4 x $2.50); furniture of
    // $120 and of $99.5.
    ProductSO* product = nullptr;
    // Not const, unlike the references the slots are built from, so a test can change a price or a
    // box between SetUp and Start. The asset registry owns the objects.
    ProductSO* cheapProduct = nullptr;
    FurnitureSO* furniture = nullptr;
    FurnitureSO* cheapFurniture = nullptr;

    // How the store is made; a test changes these before Start.
    std::optional<float> savedMoney;  // none: a first start, with its grant of $50
    bool furnitureTabOpenAtFirstShowing = false;
    // Index into productSlots, so 0 or 1; a negative value hides none. A larger index makes Start
    // throw, since the slot is fetched with at().
    int productSlotHiddenAtFirstShowing = -1;
    // When false the delivery point object is still built, but the Supermarket is not told about
    // it.
    bool withDeliveryPoint = true;
    Game::Settings game{.isCursorLocked = true};

    // This run's objects.
    Supermarket* store = nullptr;
    Computer* computer = nullptr;
    ComputerPanel* panel = nullptr;
    ComputerMainScreen* mainScreen = nullptr;
    ComputerMarketScreen* market = nullptr;
    ComputerProductsSubScreen* productsTab = nullptr;
    ComputerFurnitureSubScreen* furnitureTab = nullptr;
    CategoryBtn* productsButton = nullptr;
    CategoryBtn* furnitureButton = nullptr;
    std::vector<ProductSlotUI*> productSlots;
    std::vector<FurnitureSlotUI*> furnitureSlots;
    TextLabel* notificationText = nullptr;
    TextLabel* moneyText = nullptr;
    GameObject* deliveryPoint = nullptr;
    GameObject* cursorHint = nullptr;
    AudioManager* audio = nullptr;

    void SetUp() override {
        product = AddProduct("test_product", "product_flour", 10.0f, 12, kProductBox);
        cheapProduct = AddProduct("test_cheap_product", "product_sugar", 2.5f, 4, kCheapBox);
        furniture = AddFurniture("test_furniture", 120.0f);
        cheapFurniture = AddFurniture("test_cheap_furniture", 99.5f);
        for (const char* box : {kProductBox, kCheapBox, kFurnitureBox}) {
            // A box is a bare object bearing the template's own name, which is how Boxes
            // recognises it. Capturing the plain pointer is fine because the names are string
            // literals and last for the whole program.
            templates->Register(box,
                                [box](Scene& s) -> GameObject& { return s.CreateObject(box); });
        }
    }

    void TearDown() override { scene.reset(); }

    // Builds the store and plays its first frame, in which it starts.
    void Start() {
        if (savedMoney) {
            // Has to be written before the scene is built, so that the balance is there when the
            // store starts in the first frame. With savedMoney unset the key is left untouched,
            // which is not the same as saving a balance of 0.
            save->SaveFloat(store_save_keys::kMoney, *savedMoney);
        }
        // An empty layout: the store's shelving units are not the computer's business.
        save->SaveRecords(Supermarket::kDefaultLayoutKey, nlohmann::ordered_json::array());
        // The computer is used by calls, not by a player pointing at it.
        ExpectLeftOut(log, "Player");
        scene = std::make_unique<Scene>();
        scene->SetService(assets);
        scene->SetService(templates);
        scene->SetService(locale);
        scene->SetService(input);
        scene->SetService(save);
        scene->SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
        BuildStore();
        Frame();
    }

    // BeginFrame comes first, so this frame is separated from the input of the one before. Press
    // does not go through here, since its key event has to fall between the two calls.
    void Frame() {
        input->BeginFrame();
        scene->RunFrame(kFrame);
    }
    void Seconds(float seconds) {
        // Adding a half before the cut to int rounds to the nearest frame: 0.25 s becomes 15
        // frames even if the division lands slightly under. Zero or less plays none.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
            Frame();
        }
    }
    // Takes two frames: the key goes down in the first and up in the second. On return it is no
    // longer held, so the same key can be pressed again, and the clock has moved by a thirtieth of
    // a second.
    void Press(Key key) {
        input->BeginFrame();
        input->PressKey(key);
        scene->RunFrame(kFrame);
        input->BeginFrame();
        input->ReleaseKey(key);
        scene->RunFrame(kFrame);
    }

    // The player opens the panel and goes to the market; a frame passes, in which it starts.
    void OpenMarket() {
        // Both calls are needed. The market lies under the panel and BuildPanel hides the two
        // separately, so showing the market alone would leave it inside a hidden parent.
        computer->Interact();
        market->Show();
        Frame();
    }

    // --- what the player sees and the game reports ---

    static Color ButtonColor(const Component& slot) {
        // Looks the child up by the name OrderButton gives it, so a renamed button must be renamed
        // in both places.
        return slot.Owner().Find("Order Button")->GetComponent<UIImage>()->color;
    }
    // The label is one of the names the slot builders use: "Name", "Count" or "Price" on a product
    // slot, "Name" or "Price" on a furniture slot. The result refers to the label's own text, so
    // copy it if it must be compared after the game has rewritten the label.
    static const std::string& Text(const Component& slot, const char* label) {
        return slot.Owner().Find(label)->GetComponent<TextLabel>()->text;
    }
    // The boxes of a template standing in the scene.
    std::vector<GameObject*> Boxes(const std::string& name) const {
        std::vector<GameObject*> found;
        // Walks the scene's top-level objects alone, so a box that has been put under another
        // object is not found. Boxes already asked to go are skipped as well.
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (scene->Root(i).Name() == name && !scene->Root(i).IsDestroyRequested()) {
                found.push_back(&scene->Root(i));
            }
        }
        return found;
    }
    int Reported(std::string_view event) const { return ReportCount(*scene, event); }
    int Logged(LogLevel level, std::string_view fragment) const {
        return LogCount(log, fragment, level);
    }
    bool Playing(const std::string& name) const {
        // Asks the sound's source, so the answer holds for this moment, not for the past. An
        // unknown name fails the test and does not merely return false; otherwise a misspelt name
        // would pass as a sound that stayed silent.
        for (const Sound& sound : audio->Sounds()) {
            if (sound.name == name) {
                return sound.Source()->IsPlaying();
            }
        }
        ADD_FAILURE() << "no sound " << name;
        return false;
    }
    // The saved balance in cents.
    std::optional<std::int64_t> SavedMoney() const {
        // Empty when no balance has been saved, or when the saved one cannot be turned into cents.
        // Whole cents let a test compare exactly: 99.5 dollars read as 9950.
        const std::optional<double> dollars = save->LoadDouble(store_save_keys::kMoney);
        return dollars ? DollarsToCents(*dollars) : std::nullopt;
    }

private:
    ProductSO* AddProduct(const std::string& id, const std::string& name, float price, int count,
                          const std::string& box) {
        auto type = std::make_shared<ProductSO>();
        type->ProductName = name;
        // Names a template that SetUp does not register, since these tests deal in closed boxes. A
        // test that wants loose products has to register it first.
        type->ProductPrefab = "test product " + id;
        type->ProductPrice = price;
        type->BoxPrefab = box;
        type->BoxProductsAmount = count;
        assets->Add(ProductSO::kKind, id, type);
        return type.get();
    }
    // Both pieces share one name and one box template and differ in id and price.
    // Boxes(kFurnitureBox) therefore counts the two together and cannot say which was ordered.
    FurnitureSO* AddFurniture(const std::string& id, float price) {
        auto item = std::make_shared<FurnitureSO>();
        item->Name = "furniture_shelf";
        item->Price = price;
        item->Box = kFurnitureBox;
        assets->Add(FurnitureSO::kKind, id, item);
        return item.get();
    }

    GameObject& Element(const char* name, GameObject& parent) {
        return scene->CreateObject(name, &parent);
    }
    TextLabel& Label(const char* name, GameObject& parent) {
        return Element(name, parent).AddComponent<TextLabel>();
    }
    UIImage& OrderButton(GameObject& slot) {
        return Element("Order Button", slot).AddComponent<UIImage>(kUnpainted);
    }

    // The parts are made first because the slot's settings take handles to them. The slot sits
    // under its tab, so hiding the tab hides its slots too.
    ProductSlotUI& BuildProductSlot(GameObject& tab, const ProductSO& type) {
        GameObject& slot = Element("Product Slot", tab);
        UIImage& button = OrderButton(slot);
        TextLabel& name = Label("Name", slot);
        TextLabel& count = Label("Count", slot);
        TextLabel& price = Label("Price", slot);
        UIImage& icon = Element("Icon", slot).AddComponent<UIImage>();
        return slot.AddComponent<ProductSlotUI>(ItemSlotUI::Settings{
            .productSO = &type,
            .availableColor = kAvailable,
            .unavailableColor = kUnavailable,
            .orderBtnImg = Handle<UIImage>(button),
            .productNameTxt = Handle<TextLabel>(name),
            .countInBoxTxt = Handle<TextLabel>(count),
            .boxPriceTxt = Handle<TextLabel>(price),
            .iconImg = Handle<UIImage>(icon),
        });
    }
    FurnitureSlotUI& BuildFurnitureSlot(GameObject& tab, const FurnitureSO& item) {
        // Laid out like a product slot but without a "Count" label, furniture having no number of
        // items per box.
        GameObject& slot = Element("Furniture Slot", tab);
        UIImage& button = OrderButton(slot);
        TextLabel& name = Label("Name", slot);
        TextLabel& price = Label("Price", slot);
        UIImage& icon = Element("Icon", slot).AddComponent<UIImage>();
        return slot.AddComponent<FurnitureSlotUI>(FurnitureSlotUI::Settings{
            .furnitureSO = &item,
            .availableColor = kAvailable,
            .unavailableColor = kUnavailable,
            .orderBtnImg = Handle<UIImage>(button),
            .furnitureNameTxt = Handle<TextLabel>(name),
            .priceText = Handle<TextLabel>(price),
            .iconImg = Handle<UIImage>(icon),
        });
    }
    CategoryBtn& BuildTab(const char* name, GameObject& parent) {
        GameObject& tab = Element(name, parent);
        // Painted neither as open nor as closed, so a test can see whether the tab has been
        // coloured at all.
        UIImage& icon = Element("Icon", tab).AddComponent<UIImage>(kUnpainted);
        TextLabel& label = Label("Label", tab);
        return tab.AddComponent<CategoryBtn>(CategoryBtn::Settings{
            .icon = Handle<UIImage>(icon),
            .activeColor = kTabOpen,
            .inactiveColor = kTabClosed,
            .labelText = Handle<TextLabel>(label),
        });
    }

    void BuildPanel(GameObject& canvas) {
        GameObject& root = Element("Computer Panel", canvas);
        GameObject& mainObject = Element("Main Screen", root);
        mainScreen = &mainObject.AddComponent<ComputerMainScreen>();
        GameObject& marketObject = Element("Market Screen", root);
        GameObject& productsObject = Element("Products", marketObject);
        productsTab = &productsObject.AddComponent<ComputerProductsSubScreen>();
        GameObject& furnitureObject = Element("Furniture", marketObject);
        furnitureTab = &furnitureObject.AddComponent<ComputerFurnitureSubScreen>();
        // Assigned and not appended, so the lists hold exactly the two slots of the scene being
        // built, the dearer one first.
        productSlots = {&BuildProductSlot(productsObject, *product),
                        &BuildProductSlot(productsObject, *cheapProduct)};
        furnitureSlots = {&BuildFurnitureSlot(furnitureObject, *furniture),
                          &BuildFurnitureSlot(furnitureObject, *cheapFurniture)};
        productsButton = &BuildTab("Products Tab", marketObject);
        furnitureButton = &BuildTab("Furniture Tab", marketObject);
        // Added after the slots, the tabs and their buttons, since its settings take handles to
        // them. The furniture slots are passed as a list; for the products the settings name just
        // the tab they lie under.
        market = &marketObject.AddComponent<ComputerMarketScreen>(ComputerMarketScreen::Settings{
            .furnitureSlots = {Handle<FurnitureSlotUI>(*furnitureSlots[0]),
                               Handle<FurnitureSlotUI>(*furnitureSlots[1])},
            .productsSubScreen = Handle<ComputerProductsSubScreen>(*productsTab),
            .furnitureSubScreen = Handle<ComputerFurnitureSubScreen>(*furnitureTab),
            .productsCategroyBtn = Handle<CategoryBtn>(*productsButton),
            .furnitureCategroyBtn = Handle<CategoryBtn>(*furnitureButton),
        });
        panel = &root.AddComponent<ComputerPanel>(
            ComputerPanel::Settings{.MainScreen = Handle<ComputerMainScreen>(*mainScreen),
                                    .MarketScreen = Handle<ComputerMarketScreen>(*market)});
        cursorHint = &Element("Cursor Hint", root);
        root.AddComponent<CursorLockHint>(Handle<GameObject>(*cursorHint));

        // One tab is open at the market's first showing; the other is hidden until chosen.
        (furnitureTabOpenAtFirstShowing ? productsObject : furnitureObject).SetActive(false);
        if (productSlotHiddenAtFirstShowing >= 0) {
            // Turns off the slot itself while its tab stays as it was, so one product is hidden at
            // the first showing and its neighbour is not.
            productSlots.at(static_cast<std::size_t>(productSlotHiddenAtFirstShowing))
                ->Owner()
                .SetActive(false);
        }
        // The market and the whole panel are hidden once everything below them is wired. The main
        // screen stays active under the hidden root, so switching on the root alone brings it up,
        // while the market needs a switch of its own.
        marketObject.SetActive(false);
        root.SetActive(false);
    }

    void BuildStore() {
        Scene::BuildScope scope(*scene);
        scene->CreateObject("Game").AddComponent<Game>(game);
        // The floor the store's walkways are made on.
        AddBlock(*scene, "Floor", {0.0f, -0.05f, 0.0f}, {20.0f, 0.1f, 20.0f});
        scene->CreateObject("Analytics").AddComponent<AnalyticManager>();
        // Ads on the headless network, which never fills: every request is reported, none shown.
        scene->CreateObject("AdsManager").AddComponent<AdsManager>();
        // Holds just the two order sounds. Asking Playing about another name fails the test.
        audio = &scene->CreateObject("Audio").AddComponent<AudioManager>(
            SilentSounds({sound_names::kDelivered, sound_names::kNotEnoughMoney}));

        GameObject& canvas = scene->CreateObject("HUD");
        moneyText = &Label("Money Text", canvas);
        notificationText = &Label("Notification", canvas);
        // The labels are made before this panel because its settings refer to them. The UIManager
        // further down needs both this panel and the computer's, so it follows BuildPanel.
        StatsPanel& stats = canvas.AddComponent<StatsPanel>(
            StatsPanel::Settings{.moneyTxt = Handle<TextLabel>(moneyText),
                                 .notificationText = Handle<TextLabel>(notificationText)});
        BuildPanel(canvas);
        scene->CreateObject("UI").AddComponent<UIManager>(
            UIManager::Settings{.computerPanel = Handle<ComputerPanel>(*panel),
                                .statsPanel = Handle<StatsPanel>(stats)});

        deliveryPoint = &scene->CreateObject("Delivery Point");
        deliveryPoint->SetPose(deliveryPosition, deliveryRotation);
        // Left at its defaults apart from the spawn point, so there is neither a register nor a
        // queue in this store. Without the delivery point the box spawn handle stays unset too.
        Supermarket::Settings hub;
        if (withDeliveryPoint) {
            hub.boxSpawnPoint = Handle<GameObject>(*deliveryPoint);
        }
        store = &scene->CreateObject("Supermarket").AddComponent<Supermarket>(std::move(hub));
        computer = &scene->CreateObject("Computer").AddComponent<Computer>();
    }
};

}  // namespace aisle::testing
