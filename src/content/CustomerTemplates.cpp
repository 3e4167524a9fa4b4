#include "content/CustomerTemplates.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "content/CheckoutTemplates.h"
#include "content/Palette.h"
#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterCanvas.h"
#include "customers/CharacterGoOutStore.h"
#include "customers/CharacterGoToStore.h"
#include "customers/CharacterIdleState.h"
#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CharacterWaitInLineState.h"
#include "customers/CharacterWalkToCashState.h"
#include "customers/CharacterWalkToGetProductState.h"
#include "customers/Customer.h"
#include "customers/CustomerPickMoneyTrigger.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/ObjectData.h"

namespace aisle {
namespace {

// Who a shopper is: height, clothes, skin and hair, and how briskly it walks.
struct Look {
    const char* name;
    float height;
    float speed;  // metres a second
    Color shirt;
    Color trousers;
    Color skin;
    Color hair;
};

// One template for each; a name the spawner lists without a look here is no template, which the
// content check reports.
const std::array<Look, 3>& Looks() {
    static const std::array<Look, 3> looks{{
        {CustomerTemplates::kShopperGreen, 1.72f, 1.4f, palette::kShirtGreen,
         palette::kTrousersNavy, palette::kSkinLight, palette::kHairBrown},
        {CustomerTemplates::kShopperCoral, 1.6f, 1.3f, palette::kShirtCoral, palette::kTrousersGrey,
         palette::kSkinMedium, palette::kHairBlack},
        {CustomerTemplates::kShopperBlue, 1.86f, 1.5f, palette::kShirtBlue, palette::kTrousersKhaki,
         palette::kSkinDark, palette::kHairBlack},
    }};
    return looks;
}

// The road's states, first of their types in every shopper's list.
struct StateRef {
    const char* kind;
    const char* id;
};
constexpr StateRef kRoad[] = {
    {CharacterGoToStore::kKind, "go_to_store"},
    {CharacterWalkToGetProductState::kKind, "walk_to_get_product"},
    {CharacterIdleState::kKind, "idle"},
    {CharacterWalkToCashState::kKind, "walk_to_cash"},
    {CharacterWaitInLineState::kKind, "wait_in_line"},
    {CharacterGoOutStore::kKind, "go_out_store"},
};

// The rig's proportions, shared by its parts and by the clips that pose them.
struct Rig {
    float hip;    // the legs' pivots and the torso's, above the feet
    float torso;  // hip to shoulders
    float arm;    // shoulder to hand
    float head;   // across
};

Rig RigFor(float height) {
    return {0.47f * height, 0.3f * height, 0.35f * height, 0.13f * height};
}

GameObject& Part(Scene& scene, GameObject& parent, const char* name, const Vector3& pivot) {
    GameObject& part = scene.CreateObject(name, &parent);
    part.SetLocalPosition(pivot);
    return part;
}

void Mesh(Scene& scene, GameObject& part, const char* name, Primitive shape,
          const Vector3& position, const Vector3& size, const Color& color) {
    GameObject& mesh = scene.CreateObject(name, &part);
    mesh.SetLocalPosition(position);
    mesh.SetLocalScale(size);
    mesh.AddComponent<MeshRenderer>(shape, color);
}

// The body: legs and a torso from the hips, the head and the arms on the torso. Each part's
// object is its joint, so turning it swings the limb; its drawn pieces hang below or sit above.
// Returns the point in the left hand that money is held at.
GameObject& BuildBody(Scene& scene, GameObject& root, const Look& look, const Rig& rig) {
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& leg =
            Part(scene, root, side < 0 ? "Leg L" : "Leg R", {side * 0.1f, rig.hip, 0.0f});
        Mesh(scene, leg, "Leg", Primitive::Box, {0.0f, -rig.hip / 2 + 0.03f, 0.0f},
             {0.13f, rig.hip - 0.06f, 0.15f}, look.trousers);
        Mesh(scene, leg, "Shoe", Primitive::Box, {0.0f, -rig.hip + 0.03f, 0.03f},
             {0.13f, 0.06f, 0.22f}, palette::kShoe);
    }
    GameObject& torso = Part(scene, root, "Torso", {0.0f, rig.hip, 0.0f});
    Mesh(scene, torso, "Hips", Primitive::Box, {0.0f, 0.04f, 0.0f}, {0.34f, 0.1f, 0.2f},
         look.trousers);
    Mesh(scene, torso, "Chest", Primitive::Box, {0.0f, rig.torso * 0.55f, 0.0f},
         {0.38f, rig.torso * 0.9f, 0.22f}, look.shirt);

    GameObject& head = Part(scene, torso, "Head", {0.0f, rig.torso + 0.02f, 0.0f});
    Mesh(scene, head, "Neck", Primitive::Box, {0.0f, 0.02f, 0.0f}, {0.09f, 0.06f, 0.09f},
         look.skin);
    const float face = rig.head;
    Mesh(scene, head, "Face", Primitive::Sphere, {0.0f, 0.04f + face / 2, 0.0f},
         {face * 0.9f, face, face * 0.95f}, look.skin);
    Mesh(scene, head, "Hair", Primitive::Sphere, {0.0f, 0.06f + face * 0.62f, -0.012f},
         {face * 0.94f, face * 0.6f, face * 0.98f}, look.hair);
    // Eyes, so the way it faces shows.
    for (const float side : {-1.0f, 1.0f}) {
        Mesh(scene, head, "Eye", Primitive::Box,
             {side * 0.035f, 0.04f + face * 0.55f, face * 0.45f}, {0.022f, 0.022f, 0.01f},
             palette::kEye);
    }

    GameObject* moneyPoint = nullptr;
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& arm = Part(scene, torso, side < 0 ? "Arm L" : "Arm R",
                               {side * 0.235f, rig.torso - 0.03f, 0.0f});
        Mesh(scene, arm, "Sleeve", Primitive::Box, {0.0f, -rig.arm * 0.22f, 0.0f},
             {0.1f, rig.arm * 0.44f, 0.11f}, look.shirt);
        Mesh(scene, arm, "Forearm", Primitive::Box, {0.0f, -rig.arm * 0.66f, 0.0f},
             {0.08f, rig.arm * 0.46f, 0.09f}, look.skin);
        Mesh(scene, arm, "Hand", Primitive::Sphere, {0.0f, -rig.arm * 0.93f, 0.0f},
             {0.08f, 0.09f, 0.08f}, look.skin);
        // The left hand pays, so that in the register's view the money is held out beside the
        // register, away from the belt's products.
        if (side < 0) {
            // Turned so that a note held there runs on from the hand along the arm.
            moneyPoint = &Part(scene, arm, "Money Point", {0.0f, -rig.arm * 0.95f, 0.03f});
            moneyPoint->SetLocalRotation(EulerDegrees(90.0f, 0.0f, 0.0f));
        }
    }
    return *moneyPoint;
}

float Smooth(float t) {
    const float c = std::fmin(std::fmax(t, 0.0f), 1.0f);
    return c * c * (3.0f - 2.0f * c);
}

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// How far forward the arm holding out the money is raised, in degrees from hanging down.
constexpr float kGiveMoneyRaise = 78.0f;

// The clips of a shopper's states, posing the parts by their paths below the root.
void AddAnimations(AnimatorController& animator, const Rig& rig) {
    const Vector3 torsoRest{0.0f, rig.hip, 0.0f};
    auto state = [&animator](const char* name, float length, bool loop,
                             std::function<void(float, AnimationPose&)> pose) {
        animator.AddState(
            name,
            PoseClip{name, length,
                     [pose](const GameObject&, float t, AnimationPose& out) { pose(t, out); }},
            loop);
    };
    // Standing, breathing, the arms a little off the sides.
    state("Idle", 3.0f, true, [torsoRest](float t, AnimationPose& pose) {
        const float breath = std::sin(kTau * t);
        pose.SetLocalPosition("Torso", torsoRest + Vector3{0.0f, 0.004f * breath, 0.0f});
        pose.SetLocalEuler("Torso/Arm L", {0.0f, 0.0f, -4.0f - 1.5f * breath});
        pose.SetLocalEuler("Torso/Arm R", {0.0f, 0.0f, 4.0f + 1.5f * breath});
    });
    // One stride of each leg, the arms swinging against them, the body rising over each step.
    state("Walk", 1.0f, true, [torsoRest](float t, AnimationPose& pose) {
        const float swing = std::sin(kTau * t);
        pose.SetLocalEuler("Leg L", {28.0f * swing, 0.0f, 0.0f});
        pose.SetLocalEuler("Leg R", {-28.0f * swing, 0.0f, 0.0f});
        pose.SetLocalEuler("Torso/Arm L", {-22.0f * swing, 0.0f, -4.0f});
        pose.SetLocalEuler("Torso/Arm R", {22.0f * swing, 0.0f, 4.0f});
        pose.SetLocalPosition("Torso",
                              torsoRest + Vector3{0.0f, 0.012f * std::cos(2.0f * kTau * t), 0.0f});
        pose.SetLocalEuler("Torso", {3.0f, 4.0f * swing, 0.0f});
    });
    // Reaching forward to the shelf with the right hand and back, leaning in a little.
    state("Take Item", 1.0f, false, [](float t, AnimationPose& pose) {
        const float reach = std::sin(std::numbers::pi_v<float> * t);
        pose.SetLocalEuler("Torso", {8.0f * reach, 0.0f, 0.0f});
        pose.SetLocalEuler("Torso/Arm R", {-85.0f * reach, 0.0f, 6.0f * reach});
        pose.SetLocalEuler("Torso/Head", {12.0f * reach, 0.0f, 0.0f});
    });
    // Holding the money out over the counter in the left hand, and keeping it there.
    state("Give Money", 0.5f, false, [](float t, AnimationPose& pose) {
        const float out = Smooth(t);
        pose.SetLocalEuler("Torso/Arm L", {-kGiveMoneyRaise * out, 0.0f, 6.0f * out});
        pose.SetLocalEuler("Torso/Head", {10.0f * out, 0.0f, 0.0f});
    });
    // Turning the head from side to side, the shoulders going a little with it.
    state("Looking", 2.25f, true, [](float t, AnimationPose& pose) {
        const float turn = std::sin(kTau * t);
        pose.SetLocalEuler("Torso/Head", {0.0f, 50.0f * turn, 0.0f});
        pose.SetLocalEuler("Torso", {0.0f, 10.0f * turn, 0.0f});
        pose.SetLocalEuler("Torso/Arm L", {0.0f, 0.0f, -6.0f});
        pose.SetLocalEuler("Torso/Arm R", {0.0f, 0.0f, 6.0f});
    });
    // Leaning back, the head thrown back, the shoulders shaking.
    state("laugh_stand", 0.6f, true, [torsoRest](float t, AnimationPose& pose) {
        const float shake = std::fabs(std::sin(kTau * t));
        pose.SetLocalPosition("Torso", torsoRest + Vector3{0.0f, 0.01f * shake, 0.0f});
        pose.SetLocalEuler("Torso", {-6.0f - 4.0f * shake, 0.0f, 0.0f});
        pose.SetLocalEuler("Torso/Head", {-18.0f, 0.0f, 0.0f});
        pose.SetLocalEuler("Torso/Arm L", {-20.0f, 0.0f, -12.0f - 6.0f * shake});
        pose.SetLocalEuler("Torso/Arm R", {-20.0f, 0.0f, 12.0f + 6.0f * shake});
    });
    // Sitting down on the floor, legs out in front, hands on the knees, head bowed; and up again.
    auto sit = [rig](float amount, AnimationPose& pose) {
        const float drop = (rig.hip - 0.09f) * amount;
        pose.SetLocalPosition("Torso", {0.0f, rig.hip - drop, 0.0f});
        pose.SetLocalPosition("Leg L", {-0.1f, rig.hip - drop, 0.0f});
        pose.SetLocalPosition("Leg R", {0.1f, rig.hip - drop, 0.0f});
        pose.SetLocalEuler("Leg L", {-88.0f * amount, 0.0f, 0.0f});
        pose.SetLocalEuler("Leg R", {-88.0f * amount, 0.0f, 0.0f});
        pose.SetLocalEuler("Torso/Arm L", {-45.0f * amount, 0.0f, -10.0f * amount});
        pose.SetLocalEuler("Torso/Arm R", {-45.0f * amount, 0.0f, 10.0f * amount});
        pose.SetLocalEuler("Torso/Head", {15.0f * amount, 0.0f, 0.0f});
    };
    state("start_meditate", 1.2f, false,
          [sit](float t, AnimationPose& pose) { sit(Smooth(t), pose); });
    state("stop_meditate", 1.2f, false,
          [sit](float t, AnimationPose& pose) { sit(1.0f - Smooth(t), pose); });
}

// Over the head, shown only in a debug run: the current state's name and what has been taken.
Handle<CharacterCanvas> BuildCanvas(Scene& scene, GameObject& root, float height) {
    GameObject& object = scene.CreateObject("Overhead Canvas", &root);
    object.SetLocalPosition({0.0f, height + 0.3f, 0.0f});
    // Read by someone facing the customer.
    object.SetLocalRotation(EulerDegrees(0.0f, 180.0f, 0.0f));
    Canvas& canvas = object.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
    canvas.worldSize = {260.0f, 100.0f};
    canvas.worldScale = 0.004f;
    object.AddComponent<UIImage>(palette::kHudShade, 12.0f).raycastTarget = false;

    GameObject& text = scene.CreateObject("State", &object);
    text.AddComponent<UIRect>(UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -4}, {250, 44}));
    RichTextLabel& label =
        text.AddComponent<RichTextLabel>("", 30.0f, TextAnchor::MiddleCenter, palette::kHudText);
    label.wrap = false;

    std::vector<Handle<UIImage>> icons;
    constexpr float kIcon = 36.0f;
    constexpr float kGap = 4.0f;
    const float first = -(kIcon + kGap) * (CustomerTemplates::kIcons - 1) / 2.0f;
    for (int i = 0; i < CustomerTemplates::kIcons; ++i) {
        GameObject& icon = scene.CreateObject("Icon", &object);
        icon.AddComponent<UIRect>(UIRect::Anchored(
            UIRect::kBottom, UIRect::kBottom,
            {first + (kIcon + kGap) * static_cast<float>(i), 8.0f}, {kIcon, kIcon}));
        UIImage& image = icon.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.0f}, 6.0f);
        image.raycastTarget = false;
        icons.emplace_back(image);
    }
    return Handle<CharacterCanvas>(object.AddComponent<CharacterCanvas>(
        CharacterCanvas::Settings{.txt = Handle<RichTextLabel>(label), .productIcons = icons}));
}

// The money the player takes: an area round the hand held out over the counter, pressed or
// tapped. It stays hidden until the customer holds its money out.
void BuildMoneyTrigger(Scene& scene, GameObject& root, const Rig& rig) {
    GameObject& area = scene.CreateObject("Money", &root);
    // Where the hand is when "Give Money" has played, the arm raised forward.
    const float shoulder = rig.hip + rig.torso - 0.03f;
    const float angle = glm::radians(kGiveMoneyRaise);
    const Vector3 hand{-0.22f, shoulder - rig.arm * std::cos(angle), rig.arm * std::sin(angle)};
    area.SetLocalPosition(hand);
    area.AddComponent<Collider>(Collider::Settings{.size = {0.3f, 0.3f, 0.34f}, .isTrigger = true});
    area.AddComponent<CustomerPickMoneyTrigger>(InteractableObject::Settings{
        .objectData =
            scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, "customer_money"),
        .isTouchable = true,
    });
}

GameObject& BuildShopper(Scene& scene, const Look& look) {
    const Rig rig = RigFor(look.height);
    AssetRegistry& assets = scene.Service<AssetRegistry>();
    GameObject& root = scene.CreateObject(look.name);

    GameObject& moneyPoint = BuildBody(scene, root, look, rig);
    const Handle<CharacterCanvas> canvas = BuildCanvas(scene, root, look.height);
    BuildMoneyTrigger(scene, root, rig);

    std::vector<CharacterBaseState*> states;
    for (const StateRef& ref : kRoad) {
        if (auto* state = assets.Find<CharacterBaseState>(ref.kind, ref.id)) {
            states.push_back(state);
        }
    }
    // The machine first: it must have entered its first state before the customer's start sends
    // it on its way.
    root.AddComponent<CharacterStateMachine>(
        CharacterStateMachine::Settings{.states = std::move(states), .canvas = canvas});
    root.AddComponent<CharacterMoveController>();
    root.AddComponent<CharacterAnimatorHandler>();
    AddAnimations(root.AddComponent<AnimatorController>(), rig);
    root.AddComponent<NavMeshAgent>(NavMeshAgent::Settings{
        .speed = look.speed,
        .acceleration = 6.0f,
        .radius = 0.3f,
        .height = look.height,
    });
    root.AddComponent<Customer>(Customer::Settings{
        .maxProductsCanTake = CustomerTemplates::kMaxProducts,
        .moneySpawnPoint = Handle<GameObject>(moneyPoint),
        .moneyPrefab = CheckoutTemplates::kCustomerMoney,
    });
    return root;
}

}  // namespace

void CustomerTemplates::RegisterAll(TemplateRegistry& registry) {
    for (const Look& look : Looks()) {
        registry.Register(
            look.name, [&look](Scene& scene) -> GameObject& { return BuildShopper(scene, look); });
    }
}

}  // namespace aisle
