#include "content/CheckoutTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "checkout/CashMachine.h"
#include "checkout/CashProductHolder.h"
#include "checkout/CashRegister.h"
#include "checkout/CashmashineCanvas.h"
#include "checkout/ChangeController.h"
#include "checkout/ChangeMoneyObject.h"
#include "content/Palette.h"
#include "localization/TextLocalization.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenMarker.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/ObjectData.h"

namespace aisle {
namespace {

using Checkout = CheckoutTemplates;

// Where things stand on the counter's top, in its frame (see the header).
constexpr float kBeltPitch = 0.22f;
constexpr float kBeltFarZ = -0.2f;   // the row on the customers' side, filled first
constexpr float kBeltNearZ = 0.08f;  // the row on the player's side, half a place along
constexpr float kBeltFirstX = 1.05f;
constexpr Vector3 kRegisterAt{-0.55f, 0.0f, 0.08f};
constexpr Vector3 kBagAt{0.0f, 0.0f, -0.2f};
constexpr Vector3 kTrayAt{-0.12f, 0.0f, 0.24f};
// The register's own view while the player serves: from behind and above the player's place,
// over the belt, the tray and the register's screen to the customer paying across the counter.
constexpr Vector3 kCameraAt{0.15f, 0.95f, 1.4f};
constexpr float kCameraPitch = 30.0f;
// The counter's top is 0.94 m above the floor.
constexpr float kFloor = -0.94f;

GameObject& AddBox(Scene& scene, GameObject& parent, const char* name, const Vector3& position,
                   const Vector3& size, const Color& color, Primitive shape = Primitive::Box) {
    GameObject& box = scene.CreateObject(name, &parent);
    box.SetLocalPosition(position);
    box.SetLocalScale(size);
    box.AddComponent<MeshRenderer>(shape, color);
    return box;
}

GameObject& Point(Scene& scene, GameObject& parent, const char* name, const Vector3& position,
                  const Quaternion& rotation = Quaternion{1.0f, 0.0f, 0.0f, 0.0f}) {
    GameObject& point = scene.CreateObject(name, &parent);
    point.SetLocalPosition(position);
    point.SetLocalRotation(rotation);
    return point;
}

const ObjectData* Kind(Scene& scene, const char* id) {
    return scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, id);
}

// The belt and its places, in the order one customer's products fill them: the customers' row
// from the register outwards, then the player's row, which sits half a place along so that the
// packs in front hide less of those behind.
std::vector<Handle<CashProductHolder>> BuildBelt(Scene& scene, GameObject& root) {
    const float lastX = kBeltFirstX - kBeltPitch * (Checkout::kBeltColumns - 0.5f);
    const float middle = (kBeltFirstX + lastX) / 2;
    const float length = kBeltFirstX - lastX + kBeltPitch + 0.02f;
    const float middleZ = (kBeltFarZ + kBeltNearZ) / 2;
    AddBox(scene, root, "Belt", {middle, 0.006f, middleZ}, {length, 0.012f, 0.46f}, palette::kBelt);
    for (const float side : {-1.0f, 1.0f}) {
        AddBox(scene, root, "Belt Rail", {middle, 0.02f, middleZ + side * 0.24f},
               {length, 0.04f, 0.03f}, palette::kCounterTop);
    }
    std::vector<Handle<CashProductHolder>> places;
    const float rows[] = {kBeltFarZ, kBeltNearZ};
    for (int row = 0; row < Checkout::kBeltRows; ++row) {
        for (int column = 0; column < Checkout::kBeltColumns; ++column) {
            const float x = kBeltFirstX - kBeltPitch * (static_cast<float>(column) +
                                                        (row % 2 == 1 ? 0.5f : 0.0f));
            // Turned so that a pack's front faces the player.
            GameObject& place = Point(scene, root, "Belt Place", {x, 0.012f, rows[row]},
                                      EulerDegrees(0.0f, 180.0f, 0.0f));
            places.emplace_back(place.AddComponent<CashProductHolder>());
        }
    }
    return places;
}

TextLabel& DisplayText(Scene& scene, GameObject& parent, const char* name,
                       const UIRect::Layout& layout, float size, TextAnchor alignment,
                       const Color& color, const char* key = nullptr) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<UIRect>(layout);
    TextLabel& label = object.AddComponent<TextLabel>("", size, alignment, color);
    label.wrap = false;
    if (key != nullptr) {
        object.AddComponent<TextLocalization>(TextLocalization::Settings{._itemName = key});
    }
    return label;
}

// The register's screen: the total on top; below it, while the customer pays, the cash received,
// the change due and the change counted so far.
Handle<CashmashineCanvas> BuildDisplay(Scene& scene, GameObject& parent,
                                       const GameObject& housing) {
    GameObject& screen = scene.CreateObject("Display", &parent);
    // Just in front of the housing's face, read from the player's side.
    screen.SetLocalPosition(housing.LocalPosition() +
                            housing.LocalRotation() * Vector3{0.0f, 0.0f, 0.018f});
    screen.SetLocalRotation(housing.LocalRotation() * EulerDegrees(0.0f, 180.0f, 0.0f));
    Canvas& canvas = screen.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
    canvas.worldSize = {320.0f, 220.0f};
    canvas.worldScale = 0.001f;
    screen.AddComponent<UIImage>(palette::kDisplay, 12.0f).raycastTarget = false;

    constexpr float kRow = 44.0f;
    GameObject& total = scene.CreateObject("Total", &screen);
    total.AddComponent<UIRect>(UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -8}, {300, 70}));
    DisplayText(scene, total, "Total Caption", UIRect::Stretch({8, 0, 150, 0}), 30.0f,
                TextAnchor::MiddleLeft, palette::kDisplayCaption, "register_total");
    TextLabel& totalText = DisplayText(scene, total, "Total Text", UIRect::Stretch({120, 0, 8, 0}),
                                       48.0f, TextAnchor::MiddleRight, palette::kDisplayText);
    totalText.bold = true;

    GameObject& other = scene.CreateObject("Payment", &screen);
    other.AddComponent<UIRect>(
        UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -82}, {300, 3 * kRow}));
    auto row = [&](int index, const char* name, const char* key) -> TextLabel& {
        GameObject& line = scene.CreateObject(name, &other);
        line.AddComponent<UIRect>(UIRect::Anchored(
            UIRect::kTop, UIRect::kTop, {0, -kRow * static_cast<float>(index)}, {300, kRow}));
        DisplayText(scene, line, "Caption", UIRect::Stretch({8, 0, 130, 0}), 26.0f,
                    TextAnchor::MiddleLeft, palette::kDisplayCaption, key);
        return DisplayText(scene, line, "Value", UIRect::Stretch({140, 0, 8, 0}), 34.0f,
                           TextAnchor::MiddleRight, palette::kDisplayText);
    };
    TextLabel& received = row(0, "Received", "register_received");
    TextLabel& change = row(1, "Change", "register_change");
    TextLabel& giving = row(2, "Counted", "register_counted");
    giving.bold = true;

    return Handle<CashmashineCanvas>(screen.AddComponent<CashmashineCanvas>(
        CashmashineCanvas::Settings{.receivedText = Handle<TextLabel>(received),
                                    .totalText = Handle<TextLabel>(totalText),
                                    .changeText = Handle<TextLabel>(change),
                                    .givingText = Handle<TextLabel>(giving),
                                    .totalUI = Handle<GameObject>(total),
                                    .otherUI = Handle<GameObject>(other),
                                    .givingMoneyWrong = palette::kDisplayWrong,
                                    .givingMoneyRight = palette::kDisplayRight}));
}

// A mark on the screen over the register, shown while the tutorial points the player to it: at
// the screen's edge when the register is out of view.
GameObject& BuildMarker(Scene& scene, GameObject& parent) {
    GameObject& marker = Point(scene, parent, "Screen Marker", {0.0f, 0.45f, -0.05f});
    marker.AddComponent<ScreenMarker>(palette::kMarker);
    marker.SetActive(false);
    return marker;
}

// The register the player uses to step behind the counter: a cash drawer, a keypad and the screen
// on a stand, facing the player's side.
Handle<CashRegister> BuildRegister(Scene& scene, GameObject& root,
                                   Handle<CashmashineCanvas>& display) {
    GameObject& object = Point(scene, root, "Cash Register", kRegisterAt);
    object.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, 0.2f, 0.0f}, .size = {0.42f, 0.4f, 0.4f}});
    AddBox(scene, object, "Drawer", {0.0f, 0.05f, 0.0f}, {0.42f, 0.1f, 0.4f},
           palette::kRegisterBody);
    AddBox(scene, object, "Drawer Front", {0.0f, 0.05f, 0.201f}, {0.36f, 0.06f, 0.004f},
           palette::kRegisterTrim);
    GameObject& keypad = AddBox(scene, object, "Keypad", {0.0f, 0.125f, 0.08f},
                                {0.32f, 0.05f, 0.2f}, palette::kRegisterTrim);
    keypad.SetLocalRotation(EulerDegrees(-12.0f, 0.0f, 0.0f));
    for (int key = 0; key < 12; ++key) {
        AddBox(scene, keypad, "Key",
               {-0.33f + 0.22f * static_cast<float>(key % 4), 0.55f,
                -0.3f + 0.3f * static_cast<float>(key / 4)},
               {0.16f, 0.2f, 0.2f}, key % 4 == 3 ? palette::kHudAccent : palette::kRegisterKey);
    }
    AddBox(scene, object, "Stand", {0.0f, 0.22f, -0.1f}, {0.05f, 0.24f, 0.05f},
           palette::kRegisterBody);
    // Leaning back, so the screen faces the player's eyes.
    GameObject& housing = AddBox(scene, object, "Display Housing", {0.0f, 0.38f, -0.1f},
                                 {0.34f, 0.24f, 0.03f}, palette::kRegisterBody);
    housing.SetLocalRotation(EulerDegrees(-25.0f, 0.0f, 0.0f));
    display = BuildDisplay(scene, object, housing);
    GameObject& marker = BuildMarker(scene, object);
    return Handle<CashRegister>(object.AddComponent<CashRegister>(
        CashRegister::Settings{.usable = {.objectData = Kind(scene, "cash_register")},
                               .marker = Handle<GameObject>(marker)}));
}

// A paper bag, open at the top, that scanned products fly into; shown while a sale is on.
GameObject& BuildBag(Scene& scene, GameObject& root, Handle<GameObject>& packPoint) {
    GameObject& bag = Point(scene, root, "Bag", kBagAt);
    // Low enough that the money held out over the counter shows above it.
    const Vector3 size{0.24f, 0.2f, 0.16f};
    const float wall = 0.006f;
    AddBox(scene, bag, "Bottom", {0.0f, wall / 2, 0.0f}, {size.x, wall, size.z}, palette::kBag);
    for (const float side : {-1.0f, 1.0f}) {
        AddBox(scene, bag, "Side", {side * (size.x - wall) / 2, size.y / 2, 0.0f},
               {wall, size.y, size.z}, palette::kBag);
        AddBox(scene, bag, "Face", {0.0f, size.y / 2, side * (size.z - wall) / 2},
               {size.x, size.y, wall}, side < 0 ? palette::kBag : palette::kBagPrint);
    }
    packPoint = Handle<GameObject>(Point(scene, bag, "Pack Point", {0.0f, 0.1f, 0.0f}));
    bag.SetActive(false);
    return bag;
}

// The tray the counted change lands on, beside the register on the player's side.
Handle<ChangeController> BuildTray(Scene& scene, GameObject& root) {
    GameObject& tray = Point(scene, root, "Change Tray", kTrayAt);
    AddBox(scene, tray, "Tray", {0.0f, 0.005f, 0.0f}, {0.3f, 0.01f, 0.2f}, palette::kTray);
    for (const float side : {-1.0f, 1.0f}) {
        AddBox(scene, tray, "Lip", {side * 0.145f, 0.015f, 0.0f}, {0.01f, 0.02f, 0.2f},
               palette::kTray);
        AddBox(scene, tray, "Lip", {0.0f, 0.015f, side * 0.095f}, {0.3f, 0.02f, 0.01f},
               palette::kTray);
    }
    // Change comes out of the drawer and flies onto the tray.
    GameObject& spawn =
        Point(scene, root, "Change Spawn Point", kRegisterAt + Vector3{0.0f, 0.12f, 0.22f});
    GameObject& place = Point(scene, tray, "Change Place Point", {0.0f, 0.01f, 0.0f});
    return Handle<ChangeController>(tray.AddComponent<ChangeController>(ChangeController::Settings{
        .changeSpawnPoint = Handle<GameObject>(spawn),
        .changePlacePoint = Handle<GameObject>(place),
        // The tray is smaller than the usual pile's scatter.
        .maxSideOffset = 0.07f,
    }));
}

Handle<Camera> BuildCamera(Scene& scene, GameObject& root) {
    GameObject& view =
        Point(scene, root, "Register Camera", kCameraAt, EulerDegrees(kCameraPitch, 180.0f, 0.0f));
    Camera& camera = view.AddComponent<Camera>();
    camera.depth = 1;  // over the player's view while it is on
    camera.nearClip = 0.05f;
    camera.background = Color::FromBytes(150, 190, 225);
    view.SetActive(false);
    return Handle<Camera>(camera);
}

GameObject& BuildCheckout(Scene& scene) {
    GameObject& root = scene.CreateObject(Checkout::kCheckout);
    std::vector<Handle<CashProductHolder>> places = BuildBelt(scene, root);
    Handle<CashmashineCanvas> display;
    const Handle<CashRegister> usable = BuildRegister(scene, root, display);
    Handle<GameObject> packPoint;
    GameObject& bag = BuildBag(scene, root, packPoint);
    const Handle<ChangeController> tray = BuildTray(scene, root);
    const Handle<Camera> camera = BuildCamera(scene, root);
    // Customers in the queue face the counter's middle, at their own height (the floor).
    GameObject& lookAt = Point(scene, root, "Look At Target", {0.0f, kFloor, -0.45f});
    // Leaving the register puts the player back on its feet behind the counter, facing the door.
    GameObject& exit = Point(scene, root, "Player Exit Point", {0.0f, kFloor, 1.0f},
                             EulerDegrees(0.0f, 180.0f, 0.0f));
    root.AddComponent<CashMachine>(CashMachine::Settings{
        .productHolders = std::move(places),
        .packPoint = packPoint,
        .canvas = display,
        .cashRegisterObject = usable,
        .lookAtTarget = Handle<GameObject>(lookAt),
        .bag = Handle<GameObject>(bag),
        .cam = camera,
        .playerExitPoint = Handle<GameObject>(exit),
        .changeController = tray,
        // Customers pay with a note above the total; the common ones come up more often. The
        // largest is well above the most six of the dearest product cost.
        .receivedMoneyVariants = {5.0f, 10.0f, 10.0f, 20.0f, 20.0f, 50.0f, 100.0f},
    });
    return root;
}

// A note or coin of the change, lying flat: a coin is a thin disc, a note a flat sheet with a
// band across it. No collider: the tray is decoration.
GameObject& BuildPiece(Scene& scene, const Checkout::Piece& piece) {
    GameObject& root = scene.CreateObject(piece.templateName);
    if (piece.coin) {
        AddBox(scene, root, "Coin", {0.0f, 0.0015f, 0.0f}, {piece.size, 0.003f, piece.size},
               piece.face, Primitive::Cylinder);
    } else {
        const Vector3 size{piece.size, 0.002f, piece.size * 0.43f};
        AddBox(scene, root, "Note", {0.0f, size.y / 2, 0.0f}, size, piece.face);
        AddBox(scene, root, "Band", {-size.x * 0.22f, size.y + 0.0005f, 0.0f},
               {size.x * 0.18f, 0.001f, size.z * 0.8f}, palette::kNoteBand);
    }
    root.AddComponent<ChangeMoneyObject>();
    return root;
}

// The note a customer holds out at the register, folded once.
GameObject& BuildCustomerMoney(Scene& scene) {
    GameObject& root = scene.CreateObject(Checkout::kCustomerMoney);
    AddBox(scene, root, "Note", {0.0f, 0.0f, 0.035f}, {0.075f, 0.004f, 0.07f}, palette::kNoteGreen);
    AddBox(scene, root, "Band", {0.0f, 0.0025f, 0.035f}, {0.02f, 0.001f, 0.06f},
           palette::kNoteBand);
    return root;
}

}  // namespace

std::span<const CheckoutTemplates::Piece> CheckoutTemplates::Pieces() {
    static const std::array<Piece, 11> pieces{{
        {"Coin 1c", true, 0.019f, palette::kCopper},
        {"Coin 5c", true, 0.021f, palette::kSilver},
        {"Coin 10c", true, 0.018f, palette::kSilver},
        {"Coin 25c", true, 0.024f, palette::kSilver},
        {"Coin 50c", true, 0.03f, palette::kSilver},
        {"Note 1", false, 0.156f, palette::kNoteGrey},
        {"Note 5", false, 0.156f, palette::kNotePurple},
        {"Note 10", false, 0.156f, palette::kNoteOrange},
        {"Note 20", false, 0.156f, palette::kNoteGreen},
        {"Note 50", false, 0.156f, palette::kNotePink},
        {"Note 100", false, 0.156f, palette::kNoteTeal},
    }};
    return pieces;
}

void CheckoutTemplates::RegisterAll(TemplateRegistry& registry) {
    registry.Register(kCheckout, BuildCheckout);
    registry.Register(kCustomerMoney, BuildCustomerMoney);
    for (const Piece& piece : Pieces()) {
        const Piece* entry = &piece;  // the table lives for the run
        registry.Register(piece.templateName, [entry](Scene& scene) -> GameObject& {
            return BuildPiece(scene, *entry);
        });
    }
}

}  // namespace aisle
