#pragma once

// A small shop for the customers' tests, made in code so that it owes nothing to the shipped
// templates or scene: a flat floor with its navigation mesh, the store with its looking point and
// two exits, a queue of three places, a register with a belt of six places, a change panel to
// count change with, a shelving unit of one shelf from the stock model's test templates, the
// customers' states, a customer template and a spawner. Customers walk the mesh for real.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "checkout/CashMachine.h"
#include "checkout/CashProductHolder.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterCanvas.h"
#include "customers/CharacterGoOutStore.h"
#include "customers/CharacterGoToStore.h"
#include "customers/CharacterIdleState.h"
#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CharacterWaitInLineState.h"
#include "customers/CharacterWaitProductsState.h"
#include "customers/CharacterWalkToCashState.h"
#include "customers/CharacterWalkToGetProductState.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "customers/CustomerPickMoneyTrigger.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomersLine.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/AssetReader.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIImage.h"
#include "store/StoreModelFixture.h"
#include "ui/GamePanel.h"

namespace aisle::testing {

// A state asset as content makes it: its type and delay read from its members.
template <typename T>
std::shared_ptr<T> MakeState(CharacterStateType type, float delay) {
    auto state = std::make_shared<T>();
    const nlohmann::json members{{"stateType", static_cast<int>(type)},
                                 {"switchStateDelay", delay}};
    AssetReader reader(members);
    state->Read(reader);
    reader.Finish();
    return state;
}

// The angle in degrees between two directions.
inline float AngleBetween(const Vector3& a, const Vector3& b) {
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

class CustomerFixture : public StoreModelFixture {
protected:
    static constexpr const char* kCustomerTemplate = "test customer";
    static constexpr const char* kMoneyTemplate = "test money";
    static constexpr int kBeltPlaces = 6;
    static constexpr int kIcons = 6;

    // The shop's plan, on a 30 m floor whose top is at y = 0.
    const Vector3 lookingPosition{0.0f, 0.0f, -5.0f};
    const std::vector<Vector3> exitPositions{{-8.0f, 0.0f, -12.0f}, {8.0f, 0.0f, -12.0f}};
    const std::vector<Vector3> spawnPositions{{-2.0f, 0.0f, -9.0f}, {2.0f, 0.0f, -9.0f}};
    const std::vector<Vector3> testSpawnPositions{{-6.0f, 0.0f, -9.0f}, {6.0f, 0.0f, -9.0f}};
    const Quaternion spawnRotation = EulerDegrees(0.0f, 20.0f, 0.0f);
    const Quaternion testSpawnRotation = EulerDegrees(0.0f, -35.0f, 0.0f);
    const Vector3 unitPosition{4.0f, 0.0f, 2.0f};  // its shelf's customer point is 0.8 m in front
    // Place 0 at the register, each next one a metre further back.
    const Vector3 firstLinePosition{-3.0f, 0.0f, 0.0f};
    const Vector3 lookAtPosition{-4.5f, 0.0f, 0.0f};

    // How the next customer made from the template is built; a test changes it before spawning.
    struct CustomerShape {
        CharacterBaseState* currentState = nullptr;
        std::vector<CharacterBaseState*> states;  // the fixture's road when left empty
        float stuckSeconds = CharacterStateMachine::Settings{}.stuckSeconds;
        int maxProductsCanTake = 6;
        NavMeshAgent::Settings agent{};
        std::string stopMeditateClip = "stop_meditate";
        float stopMeditateLength = 1.25f;
    };

    // The road's states, one of each type, all switching without delay.
    std::shared_ptr<CharacterGoToStore> goToStore =
        MakeState<CharacterGoToStore>(CharacterStateType::Go_To_Store, 0.0f);
    std::shared_ptr<CharacterWalkToGetProductState> walkToGetProduct =
        MakeState<CharacterWalkToGetProductState>(CharacterStateType::Walk_To_Get_Product, 0.0f);
    std::shared_ptr<CharacterIdleState> idle =
        MakeState<CharacterIdleState>(CharacterStateType::Idle, 0.0f);
    std::shared_ptr<CharacterWalkToCashState> walkToCash =
        MakeState<CharacterWalkToCashState>(CharacterStateType::Walk_To_Cash, 0.0f);
    std::shared_ptr<CharacterWaitInLineState> waitInLine =
        MakeState<CharacterWaitInLineState>(CharacterStateType::Wait_In_Line, 0.0f);
    std::shared_ptr<CharacterGoOutStore> goOutStore =
        MakeState<CharacterGoOutStore>(CharacterStateType::Go_Out_Store, 0.0f);
    std::shared_ptr<CharacterWaitProductsState> waitProducts =
        MakeState<CharacterWaitProductsState>(CharacterStateType::Wait_Product, 0.0f);
    std::vector<std::shared_ptr<ChangeMoneySO>> denominations;

    CustomerShape customerShape;
    int linePlaces = 3;  // the queue's places in the next shop opened
    // Every customer made from the template, with the game time it was made at.
    struct Made {
        double at;
        Handle<GameObject> customer;
    };
    std::vector<Made> made;

    // This run's objects.
    NavMesh* mesh = nullptr;
    CashMachine* cash = nullptr;
    ChangeUI* changePanel = nullptr;
    CustomersLine* line = nullptr;
    std::vector<CustomerLinePoint*> linePoints;
    std::vector<CashProductHolder*> belt;
    CustomerSpawner* spawner = nullptr;
    std::vector<GameObject*> exits;
    GameObject* lookAt = nullptr;

    void SetUp() override {
        StoreModelFixture::SetUp();
        for (const char* manager :
             {"InputManager", "AudioManager", "AnalyticManager", "AdsManager", "Game"}) {
            ExpectLeftOut(log, manager);
        }
        // One shelf: place 0 {A 60, B 3}, place 1 {A 3, B 3, C 3}.
        unitShape = {{{{0, 60}, {1, 3}}, {{0, 3}, {1, 3}, {2, 3}}}};
        const std::pair<const char*, CharacterBaseState*> states[] = {
            {CharacterGoToStore::kKind, goToStore.get()},
            {CharacterWalkToGetProductState::kKind, walkToGetProduct.get()},
            {CharacterIdleState::kKind, idle.get()},
            {CharacterWalkToCashState::kKind, walkToCash.get()},
            {CharacterWaitInLineState::kKind, waitInLine.get()},
            {CharacterGoOutStore::kKind, goOutStore.get()},
            {CharacterWaitProductsState::kKind, waitProducts.get()}};
        // The registry owns them for the run, as it owns loaded ones.
        const std::shared_ptr<DataAsset> owned[] = {
            goToStore, walkToGetProduct, idle, walkToCash, waitInLine, goOutStore, waitProducts};
        for (std::size_t i = 0; i < std::size(states); ++i) {
            assets->Add(states[i].first, std::string("test ") + states[i].first, owned[i]);
        }
        for (float amount : {10.0f, 5.0f, 1.0f, 0.5f, 0.05f}) {
            auto note = std::make_shared<ChangeMoneySO>();
            note->moneyAmount = amount;
            denominations.push_back(note);
        }
        templates->Register(kCustomerTemplate,
                            [this](Scene& s) -> GameObject& { return BuildCustomer(s); });
        templates->Register(kMoneyTemplate,
                            [](Scene& s) -> GameObject& { return s.CreateObject("Money"); });
    }

    std::vector<CharacterBaseState*> Road() const {
        return {goToStore.get(),  walkToGetProduct.get(), idle.get(),        walkToCash.get(),
                waitInLine.get(), goOutStore.get(),       waitProducts.get()};
    }

    // Builds the shop with the mesh built and plays its first frame.
    void Open(std::uint64_t seed = 1) {
        scene.reset();
        save = std::make_shared<SaveStore>();
        scene = std::make_unique<Scene>(seed);
        made.clear();
        scene->SetService(assets);
        scene->SetService(templates);
        scene->SetService(locale);
        scene->SetService(save);
        scene->Service<AudioClips>().Add(SilentClip(kPlaceClip));
        BuildShop();
        mesh = &scene->Service<NavMesh>();
        ASSERT_TRUE(mesh->Build());
        Frame();
        ASSERT_EQ(store->Shelves().size(), 1u);
    }

    // --- the shop's objects ---

    Shelf& TheShelf() const { return *store->Shelves().front().Get(); }
    ShelfPlace& PlaceOfShelf(const Shelf& shelf, int p) const {
        return *shelf.ShelfPlaces().at(static_cast<std::size_t>(p)).Get();
    }
    Vector3 CustomerPointOf(const Shelf& shelf) const { return shelf.CustomerPoint()->Position(); }
    Vector3 LinePosition(int id) const {
        return firstLinePosition + Vector3(0.0f, 0.0f, -1.0f * static_cast<float>(id));
    }

    // The player stocks `count` products of the type on a place of the shelf from a box.
    void Stock(const Shelf& shelf, int p, const ProductSO& type, int count) {
        CarryNewBox(type, count);
        StoreModelFixture::Stock(PlaceOfShelf(shelf, p), count);
        hands->DestroyObject();
    }

    GameObject* SpawnAt(const Vector3& position, const Quaternion& rotation = {1, 0, 0, 0}) {
        return scene->Instantiate(kCustomerTemplate, position, rotation);
    }

    static Customer& CustomerOf(GameObject& object) { return *object.GetComponent<Customer>(); }
    static CharacterStateMachine& MachineOf(GameObject& object) {
        return *object.GetComponent<CharacterStateMachine>();
    }
    static CharacterMoveController& MoveOf(GameObject& object) {
        return *object.GetComponent<CharacterMoveController>();
    }
    static NavMeshAgent& AgentOf(GameObject& object) {
        return *object.GetComponent<NavMeshAgent>();
    }
    static AnimatorController& AnimOf(GameObject& object) {
        return *object.GetComponent<AnimatorController>();
    }
    static CharacterCanvas& CanvasOf(GameObject& object) { return *MachineOf(object).Canvas(); }
    static CustomerPickMoneyTrigger& MoneyAreaOf(GameObject& object) {
        return *object.GetComponentInChildren<CustomerPickMoneyTrigger>(true);
    }
    static bool In(GameObject& object, const CharacterBaseState* state) {
        return MachineOf(object).CurrentState() == state;
    }
    // The id of the place the customer holds, -1 for none.
    static int PlaceOf(GameObject& object) {
        const CustomerLinePoint* point = CustomerOf(object).LinePoint();
        return point != nullptr ? point->ID() : -1;
    }
    // Who holds each place of the queue, nullptr where it is free.
    std::vector<Customer*> Queue() const {
        std::vector<Customer*> held;
        for (const CustomerLinePoint* point : linePoints) {
            held.push_back(point->IsOccupied() ? point->Customer() : nullptr);
        }
        return held;
    }

    // Frames of 1/60 s until `done`, at most `seconds`; false when it never held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / kFrame) + 1;
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    void RunFor(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // Where an arrival test fires: how far the customer stood from `target` as the states saw it
    // in the frame `fired` first held, and in the frame before. Negative when it never fired.
    struct Arrival {
        float at = -1.0f;
        float before = -1.0f;
    };
    Arrival WatchArrival(GameObject& customer, const Vector3& target,
                         const std::function<bool()>& fired, float seconds) {
        Handle<GameObject> alive(customer);
        Arrival seen;
        float last = glm::distance(customer.Position(), target);
        RunUntil(
            [&] {
                const float now = last;  // the pose the frame's updates saw
                last = alive ? glm::distance(alive->Position(), target) : last;
                if (fired()) {
                    seen.at = now;
                    return true;
                }
                seen.before = now;
                return false;
            },
            seconds);
        return seen;
    }

    // A customer for holding a queue place: nothing but the component.
    Customer& Occupant() {
        GameObject& object = scene->CreateObject("Occupant");
        return object.AddComponent<Customer>();
    }
    // A customer that has finished shopping with nothing: it claims the lowest free place and walks
    // there.
    GameObject& ToQueue(const Vector3& from) {
        GameObject& made = *SpawnAt(from);
        Frame();
        CustomerLinePoint* point = CustomerOf(made).GetLastFreeLinePoint();
        EXPECT_NE(point, nullptr);
        if (point != nullptr) {
            MoveOf(made).WalkToCash(*point);
        }
        return made;
    }

    // --- the checkout, as the player works it ---

    // The products on the belt, belt place by belt place, for as far as they go.
    std::vector<const ProductSO*> OnBelt() const {
        std::vector<const ProductSO*> found;
        const std::vector<Product*> products = scene->FindAllActive<Product>();
        for (const CashProductHolder* holder : belt) {
            const ProductSO* here = nullptr;
            for (const Product* product : products) {
                if (product->IsOnline() &&
                    glm::length(product->Owner().Position() - holder->Owner().Position()) < 1e-4f) {
                    here = product->ProductSO();
                }
            }
            if (here == nullptr) {
                break;
            }
            found.push_back(here);
        }
        return found;
    }
    // Scans every product on the belt, so the customer holds out its money.
    void ScanAll() {
        for (Product* product : scene->FindAllActive<Product>()) {
            if (product->IsOnline()) {
                product->Interact();
            }
        }
    }
    // Counts out the change the register shows and confirms it: the sale is booked.
    void GiveChangeAndConfirm() {
        float left = cash->Change();
        for (std::size_t i = 0; i < denominations.size(); ++i) {
            while (left >= denominations[i]->moneyAmount - 1e-4f) {
                changeButtons[i]->Tap();
                left -= denominations[i]->moneyAmount;
            }
        }
        changePanel->OnConfirm.Raise();
    }
    // The whole sale of the customer at the register: scanned, paid, the change right.
    void Serve() {
        ScanAll();
        cash->TakeMoney();
        GiveChangeAndConfirm();
    }

    // --- the customer template ---

    GameObject& BuildCustomer(Scene& s) {
        const CustomerShape& shape = customerShape;
        GameObject& root = s.CreateObject("Customer");
        made.push_back({s.GetClock().Time(), Handle<GameObject>(root)});

        GameObject& moneyArea = s.CreateObject("Money Area", &root);
        moneyArea.SetLocalPosition({0.0f, 1.0f, 0.35f});
        moneyArea.AddComponent<Collider>(
            Collider::Settings{.size = {0.3f, 0.2f, 0.1f}, .isTrigger = true});
        moneyArea.AddComponent<CustomerPickMoneyTrigger>(
            InteractableObject::Settings{.isTouchable = true});
        GameObject& moneyPoint = s.CreateObject("Money Point", &root);
        moneyPoint.SetLocalPosition({0.1f, 1.0f, 0.3f});

        GameObject& canvasObject = s.CreateObject("Canvas", &root);
        canvasObject.SetLocalPosition({0.0f, 2.1f, 0.0f});
        canvasObject.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
        RichTextLabel& label = s.CreateObject("State", &canvasObject).AddComponent<RichTextLabel>();
        std::vector<Handle<UIImage>> icons;
        for (int i = 0; i < kIcons; ++i) {
            icons.emplace_back(
                s.CreateObject("Icon", &canvasObject).AddComponent<UIImage>(Color{1, 1, 1, 0}));
        }
        CharacterCanvas& canvas =
            canvasObject.AddComponent<CharacterCanvas>(CharacterCanvas::Settings{
                .txt = Handle<RichTextLabel>(label), .productIcons = std::move(icons)});

        root.AddComponent<CharacterStateMachine>(
            CharacterStateMachine::Settings{.currentState = shape.currentState,
                                            .states = shape.states.empty() ? Road() : shape.states,
                                            .canvas = Handle<CharacterCanvas>(canvas),
                                            .stuckSeconds = shape.stuckSeconds});
        root.AddComponent<CharacterMoveController>();
        root.AddComponent<CharacterAnimatorHandler>();
        AnimatorController& anim = root.AddComponent<AnimatorController>();
        auto still = [](const GameObject&, float, AnimationPose&) {};
        const struct {
            const char* state;
            std::string clip;
            float length;
            bool loop;
        } clips[] = {{"Idle", "idle", 2.0f, true},
                     {"Walk", "walk", 1.0f, true},
                     {"Take Item", "take_item", 0.8f, false},
                     {"Give Money", "give_money", 0.6f, false},
                     {"Looking", "looking", 3.0f, false},
                     {"laugh_stand", "laugh_stand", 2.5f, true},
                     {"start_meditate", "start_meditate", 1.5f, false},
                     {"stop_meditate", shape.stopMeditateClip, shape.stopMeditateLength, false}};
        for (const auto& clip : clips) {
            anim.AddState(clip.state, PoseClip{clip.clip, clip.length, still}, clip.loop);
        }
        root.AddComponent<NavMeshAgent>(shape.agent);
        root.AddComponent<Customer>(
            Customer::Settings{.maxProductsCanTake = shape.maxProductsCanTake,
                               .moneySpawnPoint = Handle<GameObject>(moneyPoint),
                               .moneyPrefab = kMoneyTemplate});
        return root;
    }

private:
    std::vector<ChangeMoneyButton*> changeButtons;

    GameObject& Point(const char* name, const Vector3& position,
                      const Quaternion& rotation = {1, 0, 0, 0}) {
        GameObject& point = scene->CreateObject(name);
        point.SetPose(position, rotation);
        return point;
    }

    void BuildShop() {
        Scene::BuildScope scope(*scene);
        AddBlock(*scene, "Floor", {0.0f, -0.05f, 0.0f}, {30.0f, 0.1f, 30.0f});

        GameObject& player = scene->CreateObject("Player");
        GameObject& handsPoint = scene->CreateObject("Hands", &player);
        handsPoint.SetLocalPosition({0.4f, 1.2f, 0.8f});
        hands = &player.AddComponent<PlayerObjectHolder>(
            PlayerObjectHolder::Settings{.handsPoint = Handle<GameObject>(handsPoint)});
        player.AddComponent<Player>(
            Player::Settings{.playerObjectHolder = Handle<PlayerObjectHolder>(hands)});

        // The change panel of the HUD, which the register listens to.
        GameObject& hud = scene->CreateObject("HUD");
        GameObject& panelObject = scene->CreateObject("Change Panel", &hud);
        changeButtons.clear();
        std::vector<Handle<ChangeMoneyButton>> buttons;
        for (const auto& note : denominations) {
            GameObject& button = scene->CreateObject("Change Button", &panelObject);
            button.AddComponent<UIImage>();
            button.AddComponent<UIButtonControl>();
            changeButtons.push_back(&button.AddComponent<ChangeMoneyButton>(
                ChangeMoneyButton::Settings{.changeMoneySO = note.get()}));
            buttons.emplace_back(*changeButtons.back());
        }
        changePanel = &panelObject.AddComponent<ChangeUI>(
            ChangeUI::Settings{.changeMoneyButtons = std::move(buttons)});
        GamePanel& gamePanel = hud.AddComponent<GamePanel>();
        gamePanel.ChangeUI = Handle<ChangeUI>(*changePanel);
        scene->CreateObject("UI").AddComponent<UIManager>(
            UIManager::Settings{.gamePanel = Handle<GamePanel>(gamePanel)});

        GameObject& registerObject = Point("Cash Machine", {-4.5f, 0.0f, 1.0f});
        belt.clear();
        std::vector<Handle<CashProductHolder>> holders;
        for (int i = 0; i < kBeltPlaces; ++i) {
            GameObject& place = scene->CreateObject("Belt Place", &registerObject);
            place.SetLocalPosition({0.0f, 0.9f, 0.15f * static_cast<float>(i)});
            belt.push_back(&place.AddComponent<CashProductHolder>());
            holders.emplace_back(*belt.back());
        }
        lookAt = &Point("Look At Target", lookAtPosition);
        cash = &registerObject.AddComponent<CashMachine>(
            CashMachine::Settings{.productHolders = std::move(holders),
                                  .lookAtTarget = Handle<GameObject>(*lookAt),
                                  .receivedMoneyVariants = {20.0f, 50.0f, 100.0f}});

        GameObject& lineObject = scene->CreateObject("Customers Line");
        linePoints.clear();
        std::vector<Handle<CustomerLinePoint>> places;
        for (int i = 0; i < linePlaces; ++i) {
            GameObject& place = scene->CreateObject("Line Point", &lineObject);
            place.SetPosition(LinePosition(i));
            linePoints.push_back(&place.AddComponent<CustomerLinePoint>());
            places.emplace_back(*linePoints.back());
        }
        line = &lineObject.AddComponent<CustomersLine>(
            CustomersLine::Settings{.linePoints = std::move(places)});

        std::vector<Handle<GameObject>> spawns;
        for (const Vector3& at : spawnPositions) {
            spawns.emplace_back(Point("Spawn Point", at, spawnRotation));
        }
        std::vector<Handle<GameObject>> testSpawns;
        for (const Vector3& at : testSpawnPositions) {
            testSpawns.emplace_back(Point("Test Spawn Point", at, testSpawnRotation));
        }
        spawner = &scene->CreateObject("Customer Spawner")
                       .AddComponent<CustomerSpawner>(
                           CustomerSpawner::Settings{.spawnPoints = std::move(spawns),
                                                     .customerPrefabs = {kCustomerTemplate},
                                                     .testSpawnPoints = std::move(testSpawns)});

        exits.clear();
        std::vector<Handle<GameObject>> exitHandles;
        for (const Vector3& at : exitPositions) {
            exits.push_back(&Point("Out Of Store Point", at));
            exitHandles.emplace_back(*exits.back());
        }
        startingPoint = &Point("Starting Unit", unitPosition);
        deliveryPoint = &Point("Delivery Point", {10.0f, 0.0f, 10.0f});
        ProductDatabase& database =
            scene->CreateObject("Product Database")
                .AddComponent<ProductDatabase>(ProductDatabase::Settings{.productsData = Types()});
        store =
            &scene->CreateObject("Supermarket")
                 .AddComponent<Supermarket>(Supermarket::Settings{
                     .cashCustomerPoint =
                         Handle<GameObject>(Point("Cash Customer Point", firstLinePosition)),
                     .cashMachine = Handle<CashMachine>(*cash),
                     .outStorePoints = std::move(exitHandles),
                     .lookingPoint = Handle<GameObject>(Point("Looking Point", lookingPosition)),
                     .boxSpawnPoint = Handle<GameObject>(*deliveryPoint),
                     .customerSpawner = Handle<CustomerSpawner>(*spawner),
                     .customersLine = Handle<CustomersLine>(*line),
                     .shelfConstuctionPrefab = kUnitTemplate,
                     .firstShelfConstuction = Handle<GameObject>(*startingPoint),
                     .productDatabase = Handle<ProductDatabase>(database)});
    }
};

}  // namespace aisle::testing
