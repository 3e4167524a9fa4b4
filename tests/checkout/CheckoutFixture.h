/*
 * Lets a test build a working register and play sales on it through short calls. SetUp fills the
 * asset and template registries. The test may then change the options, and Start makes a scene,
 * wires the objects together and plays one frame. From there Arrive, PutOnBelt, ScanAll,
 * TakeMoney, CountOut and Confirm carry a sale forward in that order, and Sell runs the last five
 * in one go. Time passes only through Frame and the helpers that call it. The raw pointers lead
 * into the current scene, so they are null before the first Start and are filled again by the next
 * one.
 */
#pragma once

// A small store around the register for the checkout's tests, made in code so that it owes
// nothing to the shipped content: the register with its belt, bag, pack point, camera, exit
// point, display and change tray; the HUD with the aim, the leave button, the two tips and the
// change panel (denomination buttons, reset, confirm and the message line); the money labels,
// the sounds, analytics, the player, the queue and stand-in customers, real customers on bare
// objects (no state machine, no walking) that hand over products and money when told to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "checkout/CashMachine.h"
#include "checkout/CashProductHolder.h"
#include "checkout/CashRegister.h"
#include "checkout/CashmashineCanvas.h"
#include "checkout/ChangeController.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneyObject.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "checkout/ChangeUINotification.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "customers/CustomerPickMoneyTrigger.h"
#include "customers/CustomersLine.h"
#include "localization/LocalizationManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/Locale.h"
#include "platform/services/Preferences.h"
#include "platform/services/SaveStore.h"
#include "platform/services/TextResources.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "player/Game.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "services/AdsManager.h"
#include "services/AnalyticManager.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/StoreSaveKeys.h"
#include "store/Supermarket.h"
#include "support/Counts.h"
#include "support/SilentSounds.h"
#include "ui/GamePanel.h"
#include "ui/StatsPanel.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle::testing {

// Silent like the headless device, and it keeps the name of every clip it was asked to play, in
// order, so a test can tell which sounds a step played and in what order.
class RecordingAudioDevice : public HeadlessAudioDevice {
public:
    using HeadlessAudioDevice::HeadlessAudioDevice;

    // Notes the request first and then hands it to the headless device, so voices are still
    // handled as the base class does. A request without a clip is recorded as an empty name, which
    // keeps the list's length equal to the number of requests.
    void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
              const VoiceSettings& settings) override {
        played.push_back(clip != nullptr ? clip->Name() : std::string());
        HeadlessAudioDevice::Play(voice, clip, settings);
    }

    // Grows for as long as this device lives. To check the sounds of a single step, compare counts
    // before and after it, or clear the list first.
    std::vector<std::string> played;
};

class CheckoutFixture : public ::testing::Test {
protected:
    // The fixed step of the simulated clock. Timings do not depend on how fast the test runs: a
    // quarter of a second is 15 frames of this length.
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kBeltPlaces = 4;
    static constexpr int kLinePlaces = 3;
    // Ties two places together: SetUp registers the held money under this name, and Arrive gives
    // the same name to the customer as its money prefab.
    static constexpr const char* kMoneyTemplate = "test customer money";

    // The denominations of the change panel, one button each, in dollars.
    const std::vector<float> denominations{0.01f, 0.05f, 0.10f, 0.20f, 0.50f, 1.0f, 5.0f, 10.0f};

    // --- set before Start ---
    std::vector<float> variants{5.0f, 10.0f, 20.0f};
    // Content may leave the panel's list empty and have the buttons found under it.
    bool listButtons = true;

    // The two registries, the locale and the save are made once per test and handed to each scene
    // that Start builds, so their contents outlive a restart. The preferences, text resources and
    // audio device are made anew by Start instead.
    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    std::shared_ptr<Locale> locale = std::make_shared<Locale>(SystemLanguage::English, "en_US");
    // Shared by successive Starts, which is what turns a second Start into loading a saved game.
    // Start overwrites just the layout record; other records stay as the last run left them.
    std::shared_ptr<SaveStore> save = std::make_shared<SaveStore>();
    // Null until Start, so PlayCount needs a started store. The fixture holds its own reference,
    // so the list of sounds can still be read after the scene is gone.
    std::shared_ptr<RecordingAudioDevice> device;
    // Start does not clear the capture, so Logged counts messages from the whole test, earlier
    // runs of the store included.
    ScopedLogCapture log;
    std::unique_ptr<Scene> scene;

    // Product types; sale prices (price x multiplier) in the comments.
    const ProductSO* milk = nullptr;          // 0.99 x 1.5 = 1.485, sold at 1.48
    const ProductSO* bread = nullptr;         // 4.75 x 1.5 = 7.125, sold at 7.12
    const ProductSO* tea = nullptr;           // 2.00 x 1.25 = 2.50
    const ProductSO* cheese = nullptr;        // 30.00 x 1.0 = 30.00
    // Plain pointers to assets that the registry owns. They stay valid across Starts, unlike the
    // scene pointers below.
    std::vector<const ChangeMoneySO*> notes;  // in the order of `denominations`

    // --- this run's objects ---
    Supermarket* store = nullptr;
    CashMachine* machine = nullptr;
    CashRegister* cashRegister = nullptr;
    GameObject* registerMarker = nullptr;
    std::vector<GameObject*> beltPlaces;
    GameObject* bag = nullptr;
    GameObject* packPoint = nullptr;
    Camera* registerCamera = nullptr;
    GameObject* exitPoint = nullptr;
    CashmashineCanvas* display = nullptr;
    TextLabel* totalText = nullptr;
    TextLabel* receivedText = nullptr;
    TextLabel* changeText = nullptr;
    TextLabel* givingText = nullptr;
    GameObject* otherUI = nullptr;
    const Color givingWrong{0.9f, 0.1f, 0.1f, 1.0f};
    const Color givingRight{0.1f, 0.9f, 0.1f, 1.0f};
    ChangeController* tray = nullptr;
    GameObject* spawnPoint = nullptr;
    GameObject* placePoint = nullptr;
    CustomersLine* line = nullptr;
    std::vector<CustomerLinePoint*> linePoints;
    Player* player = nullptr;
    GamePanel* gamePanel = nullptr;
    GameObject* aim = nullptr;
    UIButtonControl* leaveButton = nullptr;
    GameObject* scanTip = nullptr;
    GameObject* takeMoneyTip = nullptr;
    ChangeUI* changePanel = nullptr;
    std::vector<ChangeMoneyButton*> noteButtons;  // in the order of `denominations`
    UIButtonControl* resetButton = nullptr;
    UIButtonControl* confirmButton = nullptr;
    ChangeUINotification* notification = nullptr;
    Animator* notificationAnim = nullptr;
    TextLabel* notificationText = nullptr;
    TextLabel* moneyText = nullptr;
    TextLabel* popUpText = nullptr;

    // Registers assets and templates but builds no scene. That gap between SetUp and Start is
    // where a test can still change `variants`, `listButtons` or the save and have the store built
    // accordingly.
    void SetUp() override {
        milk = AddProductType("milk", 0.99f, 1.5f);
        bread = AddProductType("bread", 4.75f, 1.5f);
        tea = AddProductType("tea", 2.0f, 1.25f);
        cheese = AddProductType("cheese", 30.0f, 1.0f);
        templates->Register(kMoneyTemplate,
                            [](Scene& s) -> GameObject& { return s.CreateObject("Held Money"); });
        for (float amount : denominations) {
            notes.push_back(AddDenomination(amount));
        }
    }

    // Takes the scene down while the registries, the save and the log capture are still whole, so
    // objects that use them on their way out find them alive.
    void TearDown() override { scene.reset(); }

    // Builds the store and plays its first frame, in which everything starts. Called again, the
    // store starts afresh on the same save.
    void Start() {
        // The old scene goes before the new one is made, so two stores are not alive together on
        // the one save. References from the earlier run, such as a Customer returned by Arrive,
        // must not be used after this.
        scene.reset();
        // Build appends to these three lists. Without the clearing, a second Start would leave
        // pointers to destroyed objects at the front, and Press, which pairs noteButtons with
        // denominations by index, would click a button of the old scene.
        beltPlaces.clear();
        linePoints.clear();
        noteButtons.clear();
        scene = std::make_unique<Scene>();
        scene->SetService(assets);
        scene->SetService(templates);
        scene->SetService(locale);
        scene->SetService(save);
        scene->SetService(std::make_shared<Preferences>());
        scene->SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
        // Made after the scene because it runs on that scene's clock. Being a new device, it also
        // begins each run with an empty list of played sounds.
        device = std::make_shared<RecordingAudioDevice>(scene->GetClock());
        // The base type is named outright, since deduction from the pointer would give
        // RecordingAudioDevice, while the game's code deals in AudioDevice.
        scene->SetService<AudioDevice>(device);
        // A saved game with no shelving units: the store starts without any.
        save->SaveRecords(Supermarket::kDefaultLayoutKey, nlohmann::ordered_json::array());
        Build();
        Frame();
    }

    // One frame of play; `devices` is what the player does with the mouse and fingers in it.
    void Frame(const std::function<void(Input&)>& devices = {}) {
        // The callback runs after BeginFrame and before the scene's frame, so whatever it feeds in
        // belongs to the frame about to be played. Moving it ahead of BeginFrame would put it into
        // the frame before.
        Input& input = scene->Service<Input>();
        input.BeginFrame();
        if (devices) {
            devices(input);
        }
        scene->RunFrame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Rounds to the nearest whole frame, because the float division may land just below the
    // intended number. 0.25 s gives 15 frames, and a span shorter than half a frame, about 0.008
    // s, plays none.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // --- customers ---

    // A customer standing at the next free place of the queue, started.
    Customer& Arrive(const std::string& name = "Shopper") {
        // Takes a place, builds the customer there, tells both the queue and the customer about
        // it, then plays a frame. That frame moves the clock for everything else too: filling the
        // three places costs three frames.
        CustomerLinePoint* point = line->GetLastFreePoint();
        if (point == nullptr) {
            // Throws instead of adding a failure, since the method returns a reference and has no
            // customer to give back.
            throw std::logic_error("the queue is full");
        }
        Customer* customer = nullptr;
        {
            // The braces close the build scope before the queue is told of the customer and before
            // the frame runs, so neither meets a half-built object.
            Scene::BuildScope scope(*scene);
            GameObject& body = scene->CreateObject(name);
            body.SetPosition(point->Owner().Position());
            GameObject& hand = scene->CreateObject("Money Point", &body);
            hand.SetLocalPosition({0.2f, 1.1f, 0.3f});
            // The trigger hangs below the hand, two levels under the body. MoneyTrigger finds it
            // by searching the body's children, so it must stay somewhere in that tree.
            GameObject& trigger = scene->CreateObject("Money Trigger", &hand);
            trigger.AddComponent<Collider>(
                Collider::Settings{.size = {0.2f, 0.1f, 0.2f}, .isTrigger = true});
            trigger.AddComponent<CustomerPickMoneyTrigger>(
                InteractableObject::Settings{.isTouchable = true});
            customer = &body.AddComponent<Customer>(Customer::Settings{
                .moneySpawnPoint = Handle<GameObject>(hand), .moneyPrefab = kMoneyTemplate});
        }
        // The link has two ends: the queue learns who stands at the point, and the customer learns
        // which point it holds. Setting one without the other would leave them disagreeing.
        line->OccypyPoint(*point, *customer);
        customer->SetLinePoint(*point);
        Frame();
        return *customer;
    }
    // Needs a customer with a trigger below its body, as Arrive builds it, because the search
    // result is dereferenced at once.
    static CustomerPickMoneyTrigger& MoneyTrigger(const Customer& customer) {
        return *customer.Owner().GetComponentInChildren<CustomerPickMoneyTrigger>(true);
    }

    // The front customer's hand-over at the register, as Customer::PutProducts makes it with
    // what the customer took from the shelves.
    void PutOnBelt(Customer& customer, const std::vector<const ProductSO*>& products) {
        machine->SetProductsOnLine(customer, products);
    }
    // Products lying on the belt not yet scanned, in the order they were put down.
    std::vector<Product*> BeltProducts() const {
        std::vector<Product*> lying;
        for (Product* product : scene->FindAllActive<Product>()) {
            // Both conditions are needed. A product that is still in the scene may already have
            // been scanned, or may have been asked to go and be waiting for its removal.
            if (product->IsOnline() && !product->IsDestroyRequested()) {
                lying.push_back(product);
            }
        }
        return lying;
    }
    void ScanAll() {
        // BeltProducts returns a list of its own, so scanning can change what lies on the belt
        // without upsetting the loop. No frame passes between two scans, and an empty belt scans
        // nothing.
        for (Product* product : BeltProducts()) {
            product->Interact();
        }
    }
    // The player takes the money the customer holds out.
    void TakeMoney(Customer& customer) { MoneyTrigger(customer).Interact(); }

    // One press of the denomination's button, as the player clicks it.
    void Press(float amount) {
        // Compares floats exactly, which holds for the literals in `denominations`: 0.1f finds the
        // 0.10f button. A computed amount can miss, as 0.3f - 0.2f is a little more than 0.1f. A
        // miss presses nothing and marks the test failed, but the test goes on.
        for (std::size_t i = 0; i < denominations.size(); ++i) {
            if (denominations[i] == amount) {
                Control(*noteButtons[i]).Click();
                return;
            }
        }
        ADD_FAILURE() << "no button for " << amount;
    }
    // The presses that count out `amount` with the largest denominations first.
    void CountOut(float amount) {
        // Counts in whole cents, so repeated subtraction gathers no float error. For 3.52, the
        // change from 5.00 for one milk at 1.48, it starts at 352, presses 1.00 three times (52
        // left), 0.50 once (2 left) and 0.01 twice, six presses in total.
        long cents = std::lround(static_cast<double>(amount) * 100.0);
        // Sorts a copy, since the order of `denominations` itself is what pairs amounts with
        // buttons. Sorting through reverse iterators puts the largest first.
        std::vector<float> largestFirst = denominations;
        std::sort(largestFirst.rbegin(), largestFirst.rend());
        for (float note : largestFirst) {
            const long value = std::lround(static_cast<double>(note) * 100.0);
            while (cents >= value) {
                Press(note);
                cents -= value;
            }
        }
        // The one-cent button brings a positive amount down to zero, and an amount of zero needs
        // no press. A negative amount enters no loop, so it presses nothing and fails here.
        EXPECT_EQ(cents, 0) << "the panel cannot count out " << amount;
    }
    void Reset() { resetButton->Click(); }
    void Confirm() { confirmButton->Click(); }

    // A whole sale: on the belt, scanned, paid, the exact change counted and confirmed.
    void Sell(Customer& customer, const std::vector<const ProductSO*>& products) {
        // Needs the customer at the front of the queue. The change is read after the money is
        // taken, because it depends on what the customer handed over. No frame runs inside, so
        // anything the register does over time is still to come when this returns; follow it with
        // Frame or Seconds.
        PutOnBelt(customer, products);
        ScanAll();
        TakeMoney(customer);
        CountOut(machine->Change());
        Confirm();
    }

    // Works for buttons whose click control sits on the same object, as BuildHud sets up the note
    // buttons and the leave button. The result is dereferenced, so an object without a control
    // must not be passed.
    static UIButtonControl& Control(const Component& button) {
        return *button.Owner().GetComponent<UIButtonControl>();
    }

    // --- what the player hears and the game reports ---

    int PlayCount(std::string_view sound) const {
        // Counts requests since the last Start, because each Start brings a new device. Logged
        // differs in that: its capture spans the whole test.
        return static_cast<int>(std::count(device->played.begin(), device->played.end(), sound));
    }
    int Reported(std::string_view event) const { return ReportCount(*scene, event); }
    int Logged(std::string_view fragment) const { return LogCount(log, fragment); }
    int PiecesOnTray() const {
        int pieces = 0;
        for (ChangeMoneyObject* piece :
             tray->Owner().GetComponentsInChildren<ChangeMoneyObject>()) {
            // A piece that was asked to go can still hang under the tray, so it is left out. This
            // gives the right number straight after a reset, before another frame has run.
            pieces += piece->IsDestroyRequested() ? 0 : 1;
        }
        return pieces;
    }

    // Where a world point shows on the screen through a camera, in Input's pixels.
    Vector2 ScreenPointOf(const Camera& camera, const Vector3& world) const {
        const Screen& screen = scene->Service<Screen>();
        // Both sizes are cast before dividing; with whole numbers, 1280 / 720 would come out as 1
        // and the projection would be wrong.
        const float aspect =
            static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
        const Vector4 clip =
            camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * Vector4(world, 1.0f);
        // The division by w turns clip space into the range -1 to 1. The point must lie in front
        // of the camera: behind a perspective camera w is negative and the result is mirrored, and
        // in the camera's own plane w is zero.
        const Vector2 ndc{clip.x / clip.w, clip.y / clip.w};
        // Maps -1..1 to 0..size. On a 1280 x 720 screen the centre (0, 0) becomes (640, 360) and
        // (-1, -1) becomes (0, 0). The y axis is not flipped, so pixels are counted upwards from
        // the bottom edge.
        return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(screen.Width()),
                (ndc.y + 1.0f) * 0.5f * static_cast<float>(screen.Height())};
    }

    // --- assets and templates ---

    const ProductSO* AddProductType(const std::string& id, float price, float multiplier) {
        // The id serves as the asset's key, the product's name and the tail of its template's
        // name, so two types in one test need different ids.
        auto type = std::make_shared<ProductSO>();
        type->ProductName = id;
        type->ProductPrefab = "test product " + id;
        type->ProductPrice = price;
        type->profitMultiplier = multiplier;
        assets->Add(ProductSO::kKind, id, type);
        // The template keeps this plain pointer and not a share of the type. It stays good because
        // the asset registry holds the type, and both registries last as long as the fixture.
        const ProductSO* held = type.get();
        // Belt products are tapped, so unlike shelf products they carry a collider here.
        templates->Register(type->ProductPrefab, [held](Scene& s) -> GameObject& {
            // Builds in the scene it is given and captures none, so the template registered once
            // in SetUp also serves the scene of a later Start.
            GameObject& object = s.CreateObject("Product " + held->ProductName);
            object.AddComponent<Collider>(Collider::Settings{.size = {0.12f, 0.12f, 0.12f}});
            object.AddComponent<Product>(
                Product::Settings{.usable = {.isTouchable = true}, .productSO = held});
            return object;
        });
        return held;
    }

    const ChangeMoneySO* AddDenomination(float amount) {
        auto note = std::make_shared<ChangeMoneySO>();
        note->moneyAmount = amount;
        // std::to_string writes six decimals, so 0.01 becomes "0.010000" and 0.05 becomes
        // "0.050000". The denominations therefore get distinct template names and asset ids.
        note->Prefab = "test note " + std::to_string(amount);
        const std::string id = "note " + std::to_string(amount);
        assets->Add(ChangeMoneySO::kKind, id, note);
        templates->Register(note->Prefab, [](Scene& s) -> GameObject& {
            GameObject& piece = s.CreateObject("Note");
            piece.AddComponent<ChangeMoneyObject>();
            return piece;
        });
        return note.get();
    }

private:
    // Puts the label on the object before T, so that a component which looks for a label beside it
    // will find one.
    template <typename T>
    static T& Labelled(GameObject& object) {
        object.AddComponent<TextLabel>();
        return object.AddComponent<T>();
    }

    // One build scope spans the whole store. The order inside matters: the Supermarket's settings
    // take handles to the machine and the queue, and BuildRegister is what fills those two
    // pointers.
    void Build() {
        Scene::BuildScope scope(*scene);
        scene->CreateObject("Game").AddComponent<Game>();
        scene->CreateObject("Input").AddComponent<InputManager>();
        BuildManagers();
        BuildHud();
        BuildRegister();
        GameObject& out = scene->CreateObject("Out Of Store Point");
        out.SetPosition({0.0f, 0.0f, -20.0f});
        store = &scene->CreateObject("Supermarket")
                     .AddComponent<Supermarket>(
                         Supermarket::Settings{.cashMachine = Handle<CashMachine>(machine),
                                               .outStorePoints = {Handle<GameObject>(out)},
                                               .customersLine = Handle<CustomersLine>(line)});
        GameObject& body = scene->CreateObject("Player");
        body.SetPosition({0.0f, 0.0f, -3.0f});
        player = &body.AddComponent<Player>();
    }

    void BuildManagers() {
        scene->CreateObject("Audio").AddComponent<AudioManager>(
            SilentSounds(sound_names::kEffects, 200));
        scene->CreateObject("Analytics").AddComponent<AnalyticManager>();
        // Ads on the headless network, which never fills: every request is reported, none shown.
        scene->CreateObject("AdsManager").AddComponent<AdsManager>();
    }

    void BuildHud() {
        GameObject& hud = scene->CreateObject("HUD");
        gamePanel = &hud.AddComponent<GamePanel>();
        aim = &scene->CreateObject("Aim", &hud);
        // The panel's elements are its children and are made after it, so they are assigned one by
        // one here and not passed in as settings.
        gamePanel->Aim = Handle<UIElement>(aim->AddComponent<UIElement>());
        gamePanel->InteractableName =
            Handle<UIText>(Labelled<UIText>(scene->CreateObject("Name", &hud)));

        GameObject& leave = scene->CreateObject("Leave Check Out", &hud);
        leaveButton = &leave.AddComponent<UIButtonControl>();
        gamePanel->LeaveCheckOutButton = Handle<UIButton>(leave.AddComponent<UIButton>());
        // The leave button and both tips begin hidden, so a test that finds one shown knows that
        // the game switched it on.
        leave.SetActive(false);
        scanTip = &scene->CreateObject("Scan Tip", &hud);
        gamePanel->ScanProductsTipText = Handle<UIText>(Labelled<UIText>(*scanTip));
        scanTip->SetActive(false);
        takeMoneyTip = &scene->CreateObject("Take Money Tip", &hud);
        gamePanel->TakeMoneyTipText = Handle<UIText>(Labelled<UIText>(*takeMoneyTip));
        takeMoneyTip->SetActive(false);

        GameObject& panel = scene->CreateObject("Change Panel", &hud);
        std::vector<Handle<ChangeMoneyButton>> listed;
        for (const ChangeMoneySO* note : notes) {
            GameObject& object = scene->CreateObject("Note Button", &panel);
            object.AddComponent<UIButtonControl>();
            // Buttons are added in the order of `notes`, which follows `denominations`. Press
            // relies on the three lists sharing their indexes.
            noteButtons.push_back(&object.AddComponent<ChangeMoneyButton>(
                ChangeMoneyButton::Settings{.changeMoneySO = note}));
            listed.emplace_back(*noteButtons.back());
        }
        GameObject& reset = scene->CreateObject("Reset", &panel);
        resetButton = &reset.AddComponent<UIButtonControl>();
        GameObject& confirm = scene->CreateObject("Confirm", &panel);
        confirmButton = &confirm.AddComponent<UIButtonControl>();
        GameObject& message = scene->CreateObject("Notification", &panel);
        notificationText = &message.AddComponent<TextLabel>();
        notificationAnim = &message.AddComponent<Animator>();
        for (const char* trigger : {"Show", "Hide"}) {
            // Clip and trigger share a name. The clip moves nothing; it gives the animator a state
            // lasting a quarter of a second, 15 frames, that a test can observe.
            notificationAnim->AddClip(trigger, 0.25f, [](GameObject&, float) {});
            notificationAnim->AddTrigger(trigger, trigger);
        }
        notification = &message.AddComponent<ChangeUINotification>(
            ChangeUINotification::Settings{.anim = Handle<Animator>(notificationAnim),
                                           .messageText = Handle<TextLabel>(notificationText)});
        // The handles were collected in either case, but the panel receives them only when
        // listButtons is set. Otherwise it gets an empty list and has to find the note buttons
        // among its children.
        changePanel = &panel.AddComponent<ChangeUI>(ChangeUI::Settings{
            .changeMoneyButtons = listButtons ? listed : std::vector<Handle<ChangeMoneyButton>>{},
            .resetButton = Handle<UIButtonControl>(resetButton),
            .confirmChange = Handle<UIButtonControl>(confirmButton),
            .notification = Handle<ChangeUINotification>(notification)});
        gamePanel->ChangeUI = Handle<ChangeUI>(changePanel);
        // Content hides the panel until the money is taken; with its buttons left unlisted it
        // must stand shown when the register starts, so they are found.
        panel.SetActive(!listButtons);

        GameObject& stats = scene->CreateObject("Stats", &hud);
        moneyText = &scene->CreateObject("Money", &stats).AddComponent<TextLabel>();
        GameObject& popUp = scene->CreateObject("Add Money", &stats);
        popUpText = &popUp.AddComponent<TextLabel>();
        Animator& popUpAnim = popUp.AddComponent<Animator>();
        popUpAnim.AddClip("Add Money", 0.5f, [](GameObject&, float) {});
        popUpAnim.AddTrigger("Add Money", "Add Money");
        TextLabel& statsLine =
            scene->CreateObject("Stats Notification", &stats).AddComponent<TextLabel>();
        StatsPanel& statsPanel = stats.AddComponent<StatsPanel>(
            StatsPanel::Settings{.moneyTxt = Handle<TextLabel>(moneyText),
                                 .addMoneyText = Handle<TextLabel>(popUpText),
                                 .addMoneyTextAnim = Handle<Animator>(popUpAnim),
                                 .notificationText = Handle<TextLabel>(statsLine)});
        scene->CreateObject("UI").AddComponent<UIManager>(
            UIManager::Settings{.gamePanel = Handle<GamePanel>(gamePanel),
                                .statsPanel = Handle<StatsPanel>(statsPanel)});
    }

    // The register stands turned, so a pose taken in its frame rather than the world's shows.
    void BuildRegister() {
        GameObject& root = scene->CreateObject("Checkout");
        root.SetPose({4.0f, 0.0f, 2.0f}, EulerDegrees(0.0f, 45.0f, 0.0f));

        std::vector<Handle<CashProductHolder>> holders;
        for (int i = 0; i < kBeltPlaces; ++i) {
            GameObject& place = scene->CreateObject("Belt Place", &root);
            // The places lie 0.3 apart and centred on the register: x is -0.45, -0.15, 0.15 and
            // 0.45 in its frame.
            place.SetLocalPosition({-0.45f + 0.3f * static_cast<float>(i), 0.9f, 0.0f});
            // No two places are turned alike: 10, 35, 60 and 85 degrees. A product that took its
            // rotation from a neighbouring place, or from the register, would be noticed.
            place.SetLocalRotation(EulerDegrees(0.0f, 10.0f + 25.0f * static_cast<float>(i), 0.0f));
            holders.emplace_back(place.AddComponent<CashProductHolder>());
            beltPlaces.push_back(&place);
        }
        bag = &scene->CreateObject("Bag", &root);
        bag->SetLocalPosition({0.9f, 0.9f, 0.1f});
        bag->SetActive(false);
        packPoint = &scene->CreateObject("Pack Point", &root);
        packPoint->SetLocalPosition({0.9f, 1.0f, 0.1f});

        // Above the belt, looking down at it.
        GameObject& view = scene->CreateObject("Register Camera", &root);
        view.SetLocalPosition({0.0f, 1.9f, -0.8f});
        view.SetLocalRotation(EulerDegrees(40.0f, 0.0f, 0.0f));
        registerCamera = &view.AddComponent<Camera>();
        registerCamera->depth = 10;
        view.SetActive(false);

        exitPoint = &scene->CreateObject("Exit Point", &root);
        exitPoint->SetLocalPosition({0.0f, 0.0f, -1.5f});
        // Half a turn in the register's frame is 225 degrees in the world, the register itself
        // being turned by 45, so mixing up the two gives a visibly different facing.
        exitPoint->SetLocalRotation(EulerDegrees(0.0f, 180.0f, 0.0f));
        GameObject& lookAt = scene->CreateObject("Look At", &root);

        GameObject& screen = scene->CreateObject("Display", &root);
        GameObject& totalUI = scene->CreateObject("Total", &screen);
        totalText = &totalUI.AddComponent<TextLabel>();
        // The received, change and giving labels hang below this object while the total has its
        // own, so the two groups can be shown or hidden separately.
        otherUI = &scene->CreateObject("Payment", &screen);
        receivedText = &scene->CreateObject("Received", otherUI).AddComponent<TextLabel>();
        changeText = &scene->CreateObject("Change", otherUI).AddComponent<TextLabel>();
        givingText = &scene->CreateObject("Giving", otherUI).AddComponent<TextLabel>();
        display = &screen.AddComponent<CashmashineCanvas>(
            CashmashineCanvas::Settings{.receivedText = Handle<TextLabel>(receivedText),
                                        .totalText = Handle<TextLabel>(totalText),
                                        .changeText = Handle<TextLabel>(changeText),
                                        .givingText = Handle<TextLabel>(givingText),
                                        .totalUI = Handle<GameObject>(totalUI),
                                        .otherUI = Handle<GameObject>(otherUI),
                                        .givingMoneyWrong = givingWrong,
                                        .givingMoneyRight = givingRight});

        GameObject& trayObject = scene->CreateObject("Change Tray", &root);
        trayObject.SetLocalPosition({-0.3f, 0.85f, -0.4f});
        spawnPoint = &scene->CreateObject("Change Spawn", &trayObject);
        // Start and resting place differ clearly: the spawn point is 0.38 higher, sits further
        // back and is turned, while the place point has no turn of its own. A test can thus tell
        // whether a piece has arrived or is still where it began.
        spawnPoint->SetLocalPosition({0.0f, 0.4f, -0.2f});
        spawnPoint->SetLocalRotation(EulerDegrees(20.0f, 70.0f, 5.0f));
        placePoint = &scene->CreateObject("Change Place", &trayObject);
        placePoint->SetLocalPosition({0.05f, 0.02f, 0.1f});
        tray = &trayObject.AddComponent<ChangeController>(
            ChangeController::Settings{.changeSpawnPoint = Handle<GameObject>(spawnPoint),
                                       .changePlacePoint = Handle<GameObject>(placePoint)});

        GameObject& till = scene->CreateObject("Cash Register", &root);
        till.SetLocalPosition({0.0f, 1.0f, 0.4f});
        till.AddComponent<Collider>(Collider::Settings{.size = {0.4f, 0.3f, 0.3f}});
        registerMarker = &scene->CreateObject("Marker", &till);
        cashRegister = &till.AddComponent<CashRegister>(
            CashRegister::Settings{.marker = Handle<GameObject>(*registerMarker)});

        BuildQueue(root);
        // Added last, since its settings refer to parts made above: the display, the till, the
        // bag, the camera and the tray. The list of holders is moved out and is empty afterwards;
        // beltPlaces keeps the tests' own pointers to the same objects.
        machine = &root.AddComponent<CashMachine>(
            CashMachine::Settings{.productHolders = std::move(holders),
                                  .packPoint = Handle<GameObject>(packPoint),
                                  .canvas = Handle<CashmashineCanvas>(display),
                                  .cashRegisterObject = Handle<CashRegister>(cashRegister),
                                  .lookAtTarget = Handle<GameObject>(lookAt),
                                  .bag = Handle<GameObject>(bag),
                                  .cam = Handle<Camera>(registerCamera),
                                  .playerExitPoint = Handle<GameObject>(exitPoint),
                                  .changeController = Handle<ChangeController>(tray),
                                  .receivedMoneyVariants = variants});
    }

    // The queue runs out from the customer's side of the belt.
    void BuildQueue(GameObject& checkout) {
        GameObject& queue = scene->CreateObject("Customers Line", &checkout);
        queue.SetLocalPosition({0.0f, 0.0f, 1.0f});
        std::vector<Handle<CustomerLinePoint>> points;
        for (int i = 0; i < kLinePlaces; ++i) {
            GameObject& point = scene->CreateObject("Line Point", &queue);
            // The first point is nearest the belt and the others follow 0.8 apart. With the
            // queue's own offset they stand at 1.0, 1.8 and 2.6 along the register's z axis.
            point.SetLocalPosition({0.0f, 0.0f, 0.8f * static_cast<float>(i)});
            linePoints.push_back(&point.AddComponent<CustomerLinePoint>());
            points.emplace_back(*linePoints.back());
        }
        line = &queue.AddComponent<CustomersLine>(
            CustomersLine::Settings{.linePoints = std::move(points)});
    }
};

}  // namespace aisle::testing
