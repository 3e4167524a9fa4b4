/*
 * Sets up the first-start tutorial in two parts: BuildPanel makes the hint panel under a canvas,
 * and Build makes the world markers, the step objects and the controller that receives them. Build
 * looks its targets up by object name and path, so the player, the store, the computer and the HUD
 * have to be in the scene before it runs. A target that isn't found is passed on as null or as an
 * empty handle, and building carries on. Nothing starts here: the controller waits for the store's
 * first-start event.
 */
#include "content/TutorialContent.h"

#include <string>
#include <vector>

#include "computer/Computer.h"
#include "computer/ComputerPanel.h"
#include "computer/ProductSlotUI.h"
#include "content/ComputerContent.h"
#include "content/Palette.h"
#include "content/ProductCatalogue.h"
#include "customers/CustomerSpawner.h"
#include "localization/TextLocalization.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/touch/TouchButton.h"
#include "platform/ui/ScreenMarker.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "player/FirstPersonCharacterInput.h"
#include "player/FirstPersonCharacterLookInput.h"
#include "player/ObjectData.h"
#include "player/PlayerInteract.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"
#include "tutorial/AimToComputerStep.h"
#include "tutorial/ComeToComputerStep.h"
#include "tutorial/GiveChangeStep.h"
#include "tutorial/GoInsideAndTakeBoxStep.h"
#include "tutorial/InteractComputerStep.h"
#include "tutorial/LeaveCashRegisterStep.h"
#include "tutorial/LookAroundTutorialStep.h"
#include "tutorial/MoveAroundTutorialStep.h"
#include "tutorial/PlaceProductsOnShelvesStep.h"
#include "tutorial/StandBehindCashRegisterStep.h"
#include "tutorial/TapCloseButton.h"
#include "tutorial/TapMarketButtonStep.h"
#include "tutorial/TapOnMoneyStep.h"
#include "tutorial/TapOnProductsStep.h"
#include "tutorial/TapProductButtonStep.h"
#include "tutorial/TapToBackButtonStep.h"
#include "tutorial/Trigger.h"
#include "tutorial/TutorialCompleteStep.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/WaitCustomerStep.h"
#include "ui/UIButton.h"

namespace aisle {
namespace {

// Width and height of the whole panel; the hints stretch over it, so their insets are taken out of
// these numbers.
constexpr Vector2 kPanelSize{560, 132};

GameObject& Element(Scene& scene, GameObject& parent, const char* name,
                    const UIRect::Layout& layout) {
    GameObject& element = scene.CreateObject(name, &parent);
    element.AddComponent<UIRect>(layout);
    return element;
}

// One step's hint: its text in the player's language over the panel's shade.
GameObject& BuildHintObject(Scene& scene, GameObject& panel, const char* key, float rightInset) {
    // The localization key doubles as the object's name, which ties each hint in the scene tree to
    // its text.
    GameObject& hint = Element(scene, panel, key, UIRect::Stretch());
    // The text keeps 22 clear on the left and 10 above and below. The right side is up to the
    // caller, because one hint has a counter there.
    GameObject& text = Element(scene, hint, "Text", UIRect::Stretch({22, 10, rightInset, 10}));
    TextLabel& label =
        text.AddComponent<TextLabel>("", 34.0f, TextAnchor::MiddleLeft, palette::kHudText);
    label.bold = true;
    label.minFontSize = 24.0f;
    text.AddComponent<TextLocalization>(TextLocalization::Settings{._itemName = key});
    hint.SetActive(false);  // each step shows its own
    return hint;
}

// A missing object and a missing component end the same way: an error naming what was sought, and
// null as the result. Callers have to cope with null, as Build does by checking before it reads
// anything from a result.
template <typename T>
T* Required(GameObject* object, const char* what) {
    T* found = object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
    if (found == nullptr) {
        Log::Error("The tutorial finds no {} in the store; its step will wait for ever", what);
    }
    return found;
}

// The path is followed from the root by object names joined with slashes, so renaming an object on
// the computer's panel breaks the lookup. A null root, a wrong path and an object without a
// UIButton all log the same error and give a handle made from null.
Handle<UIButton> ButtonAt(GameObject* root, const char* path) {
    GameObject* object = root != nullptr ? root->Find(path) : nullptr;
    UIButton* button = object != nullptr ? object->GetComponent<UIButton>() : nullptr;
    if (button == nullptr) {
        Log::Error("The tutorial finds no button '{}' on the computer's panel", path);
    }
    return Handle<UIButton>(button);
}

// The zone in front of the computer: a trigger volume, shown by its step only.
Handle<Trigger> BuildComputerZone(Scene& scene, GameObject& parent) {
    GameObject& zone = scene.CreateObject("Computer Zone", &parent);
    zone.SetPosition(TutorialContent::kComputerZoneCenter);
    zone.SetLayer(layers::kIgnoreRaycast);  // never in the way of the player's pointer
    zone.AddComponent<Collider>(
        Collider::Settings{.size = TutorialContent::kComputerZoneSize, .isTrigger = true});
    Trigger& trigger = zone.AddComponent<Trigger>();
    // Switched off once the collider and the Trigger are in place; the handle still refers to the
    // component on the inactive object, which is how the step can reach it.
    zone.SetActive(false);
    return Handle<Trigger>(trigger);
}

// Over the computer's monitor, hidden until the aiming step.
Handle<ScreenMarker> BuildComputerMarker(Scene& scene, GameObject* computer) {
    // No error is logged here, since Build has already reported the missing computer through
    // Required for the same object.
    if (computer == nullptr) {
        return {};
    }
    GameObject& marker = scene.CreateObject("Screen Marker", computer);
    // Measured from the computer, whose child the marker is, so the mark stays over the monitor
    // wherever the computer is placed.
    marker.SetLocalPosition({0.0f, 1.45f, 0.13f});
    ScreenMarker& mark = marker.AddComponent<ScreenMarker>(palette::kMarker);
    marker.SetActive(false);
    return Handle<ScreenMarker>(mark);
}

// An arrow over the touch Interact button, shown by the use-the-computer step; it shows only
// while the touch buttons do.
Handle<GameObject> BuildInteractHint(Scene& scene, GameObject* interactButton) {
    // Without a HUD or an Interact button there is nothing to hang the arrow on, and the step is
    // given an empty handle instead.
    if (interactButton == nullptr) {
        return {};
    }
    GameObject& hint = Element(scene, *interactButton, "Tutorial Hint",
                               UIRect::Anchored(UIRect::kTop, UIRect::kBottom, {0, 10}, {90, 90}));
    TextLabel& arrow =
        hint.AddComponent<TextLabel>("\u25BC", 80.0f, TextAnchor::MiddleCenter, palette::kMarker);
    arrow.bold = true;
    hint.SetActive(false);
    return Handle<GameObject>(hint);
}

}  // namespace

Handle<TutorialPanel> TutorialContent::BuildPanel(Scene& scene, GameObject& canvas) {
    // Top centre, between the money and the settings button: above the notifications and clear
    // of the computer panel, which the hints talk the player through.
    GameObject& root = Element(scene, canvas, "Tutorial Panel",
                               UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -16}, kPanelSize));
    // The shade is there to be looked at: with raycastTarget off it doesn't catch presses meant
    // for something beneath it.
    root.AddComponent<UIImage>(palette::kHudShade, 18.0f).raycastTarget = false;
    // The hints tell the player to look for the marks: none may hide under them.
    scene.Service<UISystem>().AddMarkerKeepOut(*root.GetComponent<UIRect>());
    TutorialPanel& panel = root.AddComponent<TutorialPanel>();
    // The list holds the addresses of the panel's handles, so the loop below can fill them by
    // index. Its order has to match kHintKeys entry by entry: swapping two lines here would put
    // one step's text into another step's hint. The null at index 10 stands for the stocking hint,
    // whose handle has a different type and can't go in this list.
    std::vector<Handle<TutorialStepUI>*> fields{
        &panel.LookAround,
        &panel.MoveAround,
        &panel.ComeToComputer,
        &panel.AimToComputer,
        &panel.InteractComputer,
        &panel.TapMarketButton,
        &panel.TapProductButton,
        &panel.TapBackButton,
        &panel.TapCloseButton,
        &panel.GoInsideAndTakeBox,
        nullptr,
        &panel.WaitCustomer,
        &panel.StandBehindCashRegister,
        &panel.TapOnProducts,
        &panel.TapOnMoney,
        &panel.GiveChange,
        &panel.LeaveCashregister,
        &panel.TutorialComplete,
    };
    // The index picks both the field and its key, so kHintKeys needs an entry for every position,
    // the null one included. At i = 0, LookAround gets the hint built from kHintKeys[0]; at i = 10
    // the plain case is skipped and the counting hint is built.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] != nullptr) {
            GameObject& hint = BuildHintObject(scene, root, kHintKeys[i], 22.0f);
            *fields[i] = Handle<TutorialStepUI>(hint.AddComponent<TutorialStepUI>());
            continue;
        }
        // The stocking hint counts the products at its right.
        GameObject& hint = BuildHintObject(scene, root, kHintKeys[i], 150.0f);
        // The counter is 120 wide and sits 22 in from the right edge, so it takes up 142 of the
        // 150 kept free of text, and 8 remain between the two.
        GameObject& counter =
            Element(scene, hint, "Counter",
                    UIRect::Anchored(UIRect::kRight, UIRect::kRight, {-22, 0}, {120, 80}));
        TextLabel& count =
            counter.AddComponent<TextLabel>("", 44.0f, TextAnchor::MiddleRight, palette::kMarker);
        count.bold = true;
        // The component gets the counter's label through a handle, so the label has to exist
        // first.
        auto& counted =
            hint.AddComponent<PlaceProductOnShelvesTutrorialStepUI>(Handle<TextLabel>(count));
        // Until the first product goes onto a shelf.
        counted.UpdateCounterText(0, PlaceProductsOnShelvesStep::kRequiredProducts);
        // Filled separately because the list above has no address for it.
        panel.PlaceProductsOnShelves = Handle<PlaceProductOnShelvesTutrorialStepUI>(counted);
    }
    root.SetActive(false);  // the tutorial shows it when it starts
    return Handle<TutorialPanel>(panel);
}

// The lookups come first, then the helper objects, then the steps that take both, and last the
// controller that takes the steps. Each stage uses what the one before it made, so the order has
// to stay.
void TutorialContent::Build(Scene& scene) {
    GameObject* player = scene.FindWithTag("Player");
    GameObject* computerObject = scene.FindByName("Computer");
    GameObject* storeObject = scene.FindByName("Supermarket");
    GameObject* hud = scene.FindByName("HUD Canvas");
    // Both paths start at the HUD canvas, so without it the computer panel and the touch button
    // are null as well.
    GameObject* computerPanel = hud != nullptr ? hud->Find("Computer Panel") : nullptr;
    GameObject* interactButton =
        hud != nullptr ? hud->Find("Touch Controls/Layout/Interact") : nullptr;
    AssetRegistry& assets = scene.Service<AssetRegistry>();

    // From here on the results may be null; they go into the step settings as they are, and the
    // log names which one was missing.
    auto* lookInput = Required<FirstPersonCharacterLookInput>(player, "look input");
    auto* moveInput = Required<FirstPersonCharacterInput>(player, "movement input");
    auto* pointer = Required<PlayerInteract>(player, "player's pointer");
    auto* computer = Required<Computer>(computerObject, "computer");
    // Fetched without Required, so its absence isn't logged at this line; if the whole panel
    // object is missing, the ButtonAt calls below report it.
    auto* panel = computerPanel != nullptr ? computerPanel->GetComponent<ComputerPanel>() : nullptr;
    auto* spawner = Required<CustomerSpawner>(storeObject, "customer spawner");
    // The market's first product slot, the one the tutorial leaves showing: flour.
    GameObject* products =
        computerPanel != nullptr ? computerPanel->Find("Market Screen/Products") : nullptr;
    auto* firstSlot = Required<ProductSlotUI>(products, "product slot");
    // Looked up beneath the slot just found, so the button belongs to the same product as that
    // slot. A missing slot or button gives null without a further message.
    GameObject* orderButton =
        firstSlot != nullptr ? firstSlot->Owner().Find("Order Button") : nullptr;

    // One root holds the zone, every step object and the controller, while the marker and the
    // arrow hang on the computer and the touch button they point at.
    GameObject& root = scene.CreateObject("Tutorial");
    const Handle<Trigger> zone = BuildComputerZone(scene, root);
    const Handle<ScreenMarker> computerMarker = BuildComputerMarker(scene, computerObject);
    const Handle<GameObject> interactHint = BuildInteractHint(scene, interactButton);

    // The order of this list is the order in which the step calls below run, and it is what the
    // controller is given. A new step goes in at its place among those calls, and its hint at the
    // matching place in BuildPanel's list and in kHintKeys.
    std::vector<Handle<TutorialStep>> steps;
    // Makes a child object named after the step, lets the callback add the component to it, and
    // keeps a handle to the result. The callbacks run at once, inside this call, so they may
    // capture the locals of Build by reference.
    auto step = [&](const char* name, auto&& make) {
        GameObject& object = scene.CreateObject(name, &root);
        steps.emplace_back(&make(object));
    };
    // The return type has to be spelled out: a plain lambda would return the component by value,
    // and the helper needs the address of the one living on the object.
    step("Look Around", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<LookAroundTutorialStep>(
            LookAroundTutorialStep::Settings{.playerLookInput = lookInput});
    });
    step("Move Around", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<MoveAroundTutorialStep>(
            MoveAroundTutorialStep::Settings{.moveInput = moveInput});
    });
    step("Come To Computer",
         [&](GameObject& o) -> TutorialStep& { return o.AddComponent<ComeToComputerStep>(zone); });
    // The computer's ObjectData tells the step which object the pointer should be on; it is read
    // through the computer, hence the null check before the call.
    step("Aim To Computer", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<AimToComputerStep>(AimToComputerStep::Settings{
            .marker = computerMarker,
            .playerInteract = pointer,
            .computerObjectData = computer != nullptr ? computer->ObjectData() : nullptr,
        });
    });
    // The button, the arrow and the computer are looked up separately, so one may be null while
    // the others are set: a scene without touch controls still passes its computer.
    step("Interact Computer", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<InteractComputerStep>(InteractComputerStep::Settings{
            .interactButton =
                interactButton != nullptr ? interactButton->GetComponent<TouchButton>() : nullptr,
            .buttonHint = interactHint,
            .computer = computer,
        });
    });
    step("Tap Market Button", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<TapMarketButtonStep>(
            ButtonAt(computerPanel, "Main Screen/Market Button"));
    });
    // The order button comes from the slot found earlier and not from a fixed path, so it follows
    // whichever slot the search met first.
    step("Tap Product Button", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<TapProductButtonStep>(TapProductButtonStep::Settings{
            .productSlotButton =
                orderButton != nullptr ? orderButton->GetComponent<UIButton>() : nullptr,
            .computerPanel = panel,
        });
    });
    step("Tap Back Button", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<TapToBackButtonStep>(TapToBackButtonStep::Settings{
            .backButton = ButtonAt(computerPanel, "Market Screen/Back Button"),
            .computerPanel = panel,
        });
    });
    step("Tap Close Button", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<TapCloseButton>(ButtonAt(computerPanel, "Main Screen/Close Button"));
    });
    // This step and the stocking step after it look up the same catalogue id, so the box to be
    // taken and the goods to be shelved are the same product. Changing one means changing the
    // other.
    step("Take Box", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<GoInsideAndTakeBoxStep>(GoInsideAndTakeBoxStep::Settings{
            .flourSO = assets.Find<ProductSO>(ProductSO::kKind, ProductCatalogue::kFlour),
            .playerInteract = pointer,
        });
    });
    step("Place Products On Shelves", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<PlaceProductsOnShelvesStep>(PlaceProductsOnShelvesStep::Settings{
            .flourSO = assets.Find<ProductSO>(ProductSO::kKind, ProductCatalogue::kFlour)});
    });
    // The same spawner goes to this step and to the last one, so waiting for the first customer
    // and finishing the tutorial act on one object.
    step("Wait Customer",
         [&](GameObject& o) -> TutorialStep& { return o.AddComponent<WaitCustomerStep>(spawner); });
    step("Stand Behind Cash Register", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<StandBehindCashRegisterStep>();
    });
    // The steps at the register are built without settings: they get no references from here,
    // unlike the computer steps above.
    step("Tap On Products",
         [&](GameObject& o) -> TutorialStep& { return o.AddComponent<TapOnProductsStep>(); });
    step("Tap On Money",
         [&](GameObject& o) -> TutorialStep& { return o.AddComponent<TapOnMoneyStep>(); });
    step("Give Change",
         [&](GameObject& o) -> TutorialStep& { return o.AddComponent<GiveChangeStep>(); });
    step("Leave Cash Register",
         [&](GameObject& o) -> TutorialStep& { return o.AddComponent<LeaveCashRegisterStep>(); });
    step("Tutorial Complete", [&](GameObject& o) -> TutorialStep& {
        return o.AddComponent<TutorialCompleteStep>(
            TutorialCompleteStep::Settings{.customerSpawner = spawner});
    });

    // Added after the last step call because the settings take the list as it stands at this
    // point; a step appended later would not be in it.
    TutorialController& controller =
        root.AddComponent<TutorialController>(TutorialController::Settings{.steps = steps});
    if (Supermarket* store =
            storeObject != nullptr ? storeObject->GetComponent<Supermarket>() : nullptr) {
        // A handle and not a reference, because the callback below outlives this function and may
        // run when the controller is already gone.
        const Handle<TutorialController> tutorial(controller);
        store->SetTutorialController(tutorial);
        // A first start: the tutorial leads the way, and its end starts the customers.
        store->onFirstStarted.Attach([tutorial] {
            // The handle was captured by value and is resolved when the event fires; if the
            // controller has been destroyed by then, Get gives null and the start is skipped.
            if (TutorialController* live = tutorial.Get()) {
                live->StartTutorial();
            }
        });
    } else {
        // The steps and the controller have been built by now, but without a store nothing here is
        // attached that would call StartTutorial.
        Log::Error("The tutorial finds no store to start it");
    }
}

}  // namespace aisle
