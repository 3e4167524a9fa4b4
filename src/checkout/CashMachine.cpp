/*
 * Carries one customer's sale from the belt to the booked total. SetProductsOnLine spawns the
 * products and subscribes to their scans; PunchProduct adds each price and asks for money after
 * the last one; TakeMoney picks the payment and works out the change; the HUD's money buttons
 * build up the amount handed back; ConfirmChange books the sale once the two amounts agree and
 * clears the totals for the next customer. StartCheckOut and StopCheckOut only move the player in
 * and out of the register and leave the sale's amounts alone. HUD, audio and analytics are looked
 * up at each use and skipped when absent.
 */
#include "checkout/CashMachine.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "checkout/CashProductHolder.h"
#include "checkout/CashmashineCanvas.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "checkout/ChangeUINotification.h"
#include "checkout/Shopper.h"
#include "localization/LocalizationManager.h"
#include "platform/animation/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/Player.h"
#include "services/AdsManager.h"
#include "services/AnalyticEvents.h"
#include "services/AnalyticManager.h"
#include "store/Cents.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"
#include "ui/GamePanel.h"
#include "ui/MobileControls.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

GamePanel* Hud(Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    return ui != nullptr ? ui->GamePanel() : nullptr;
}

template <typename T>
void Show(const Handle<T>& element, bool shown) {
    if (T* live = element.Get()) {
        if (shown) {
            live->Show();
        } else {
            live->Hide();
        }
    }
}

void Play(Scene& scene, const char* sound) {
    if (AudioManager* audio = AudioManager::Instance(scene)) {
        audio->PlaySound(sound);
    }
}

void Report(Scene& scene, const char* event) {
    if (AnalyticManager* analytics = AnalyticManager::Instance(scene)) {
        analytics->ReportEvent(event);
    }
}

// Products carry no colliders, so that the pointer reaches the shelf places through stocked ones.
// On the belt a product is tapped, clicked or pointed at to scan it: there it gets a trigger
// round what it draws.
void MakeScannable(GameObject& product) {
    // Inverted infinite bounds: the first corner replaces both, and if nothing is drawn they stay
    // inverted, which the test after the loop detects.
    Vector3 min{INFINITY};
    Vector3 max{-INFINITY};
    for (const MeshRenderer* part : product.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        // The three low bits of i pick max or min on x, y and z, so 0 to 7 visits all eight
        // corners; i = 5 (binary 101) gives max x, min y, max z.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{(i & 1) ? bounds.Max().x : bounds.Min().x,
                                 (i & 2) ? bounds.Max().y : bounds.Min().y,
                                 (i & 4) ? bounds.Max().z : bounds.Min().z};
            // The collider box is given in the product's own space, while the bounds are aligned
            // to the world. Converting only the min and max corners would give a wrong box for a
            // turned product, so all eight are converted and enclosed.
            const Vector3 local = product.InverseTransformPoint(corner);
            min = glm::min(min, local);
            max = glm::max(max, local);
        }
    }
    // No mesh parts means no size to go by, so the product gets no trigger.
    if (min.x > max.x) {
        return;
    }
    constexpr float kMargin = 0.01f;  // a little more than the pack, for fingers
    // The margin goes on both sides of each axis: a side of 0.10 becomes 0.12, in the product's
    // local units.
    product.AddComponent<Collider>(Collider::Settings{
        .center = (min + max) * 0.5f, .size = max - min + Vector3(2 * kMargin), .isTrigger = true});
}

}  // namespace

CashMachine::CashMachine(Settings settings)
    : productHolders(std::move(settings.productHolders)),
      packPoint(std::move(settings.packPoint)),
      canvas(std::move(settings.canvas)),
      cashRegisterObject(std::move(settings.cashRegisterObject)),
      productMoveToPackDuration(settings.productMoveToPackDuration),
      lookAtTarget(std::move(settings.lookAtTarget)),
      bag(std::move(settings.bag)),
      cam(std::move(settings.cam)),
      playerExitPoint(std::move(settings.playerExitPoint)),
      changeController(std::move(settings.changeController)),
      receivedMoneyVariants(std::move(settings.receivedMoneyVariants)) {}

void CashMachine::OnStarted() {
    Attach(true);
}

// The flag keeps a register that is destroyed before it started from detaching callbacks it never
// attached.
void CashMachine::OnDestroyed() {
    if (attached) {
        Attach(false);
    }
}

// Wires or unwires the HUD in one place, so each Attach below has its matching Detach. A callback
// added here needs both branches, or the HUD would keep calling a register that is gone. Without a
// HUD or change panel the method stops early and the buttons concerned stay unwired.
void CashMachine::Attach(bool attach) {
    attached = attach;
    UIManager* ui = UIManager::Instance(GetScene());
    GamePanel* hud = ui != nullptr ? ui->GamePanel() : nullptr;
    if (attach && ui != nullptr) {
        // The aim and the touch buttons sit below the register: it hands them its serving.
        if (hud != nullptr) {
            hud->FollowCheckout(OnStartCheckOut, OnStopCheckOut);
        }
        if (MobileControls* controls = ui->MobileControls()) {
            controls->FollowCheckout(OnStartCheckOut, OnStopCheckOut);
        }
    }
    if (hud == nullptr) {
        return;
    }
    if (UIButton* leave = hud->LeaveCheckOutButton.Get()) {
        if (attach) {
            leave->OnTap.Attach(*this, &CashMachine::StopCheckOut);
        } else {
            leave->OnTap.Detach(*this, &CashMachine::StopCheckOut);
        }
    }
    aisle::ChangeUI* panel = hud->ChangeUI.Get();
    if (panel == nullptr) {
        return;
    }
    for (const Handle<ChangeMoneyButton>& button : panel->ChangeMoneyButtons()) {
        if (ChangeMoneyButton* live = button.Get()) {
            if (attach) {
                live->OnChange.Attach(*this, &CashMachine::HandleGivingChnage);
            } else {
                live->OnChange.Detach(*this, &CashMachine::HandleGivingChnage);
            }
        }
    }
    if (attach) {
        panel->OnConfirm.Attach(*this, &CashMachine::ConfirmChange);
        panel->OnReset.Attach(*this, &CashMachine::ResetChange);
    } else {
        panel->OnConfirm.Detach(*this, &CashMachine::ConfirmChange);
        panel->OnReset.Detach(*this, &CashMachine::ResetChange);
    }
}

// Listeners of OnStartCheckOut run before isPlayerWorking is set, so one that asks IsPlayerWorking
// during the call still sees the old value. The player is hidden while the register's camera is
// active.
void CashMachine::StartCheckOut() {
    Scene& scene = GetScene();
    OnStartCheckOut.Raise();
    isPlayerWorking = true;
    if (Camera* view = cam.Get()) {
        view->Owner().SetActive(true);
    }
    if (Player* player = Player::Instance(scene)) {
        player->Hide();
    }
    if (GamePanel* hud = Hud(scene)) {
        Show(hud->LeaveCheckOutButton, true);
        // The bag doubles as the sign of an open sale: SetProductsOnLine shows it and
        // ConfirmChange hides it. With no customer at the belt the scanning tip stays off.
        const GameObject* shownBag = bag.Get();
        if (shownBag != nullptr && shownBag->ActiveSelf()) {
            Show(hud->ScanProductsTipText, true);
        }
    }
}

// Runs from the HUD's leave button as well as from direct calls. As in StartCheckOut, listeners
// are told first and see IsPlayerWorking unchanged. The sale's totals and the belt are untouched,
// so the player can come back and go on with the same customer.
void CashMachine::StopCheckOut() {
    Scene& scene = GetScene();
    OnStopCheckOut.Raise();
    isPlayerWorking = false;
    if (Camera* view = cam.Get()) {
        view->Owner().SetActive(false);
    }
    if (Player* player = Player::Instance(scene)) {
        // The player is placed at the exit before being shown again; with no exit point it
        // reappears wherever it was.
        if (const GameObject* exit = playerExitPoint.Get()) {
            player->SetPoint(*exit);
        }
        player->Show();
    }
    if (GamePanel* hud = Hud(scene)) {
        Show(hud->LeaveCheckOutButton, false);
        Show(hud->ScanProductsTipText, false);
    }
}

void CashMachine::SetProductsOnLine(Shopper& shopper,
                                    const std::vector<const ProductSO*>& productSOs) {
    Scene& scene = GetScene();
    customer = Handle<Shopper>(shopper);
    ShowBag();
    // The bell calls a player who is away; one already at the register doesn't need it.
    if (!isPlayerWorking) {
        Play(scene, sound_names::kBell);
    }
    for (const ProductSO* type : productSOs) {
        if (type == nullptr) {
            continue;
        }
        // Content gives the belt a place for every product a customer can carry; a customer
        // with more is served for what fits rather than written past the belt.
        if (lastAvailableHolderIndex >= static_cast<int>(productHolders.size())) {
            // With 4 places and 6 products, indices 0 to 3 are filled and the fifth product finds
            // index 4, so the loop ends and the customer is charged for 4.
            Log::Error("The belt has {} places; customer '{}' brought more", productHolders.size(),
                       shopper.Owner().Name());
            break;
        }
        const CashProductHolder* holder =
            productHolders[static_cast<std::size_t>(lastAvailableHolderIndex)].Get();
        if (holder == nullptr) {
            break;
        }
        GameObject* made = scene.Instantiate(type->ProductPrefab, holder->Owner().Position(),
                                             holder->Owner().Rotation());
        Product* product = made != nullptr ? made->GetComponent<Product>() : nullptr;
        // A template without a Product component could never report a scan. Its object is
        // destroyed and neither counter moves, so the next product takes the same place.
        if (product == nullptr) {
            Log::Error("Product '{}' cannot be put on the belt from template '{}'", type->Id(),
                       type->ProductPrefab);
            if (made != nullptr) {
                scene.Destroy(*made);
            }
            continue;
        }
        product->Activate();
        product->SetOnLine(true);
        product->onScanned.Attach(*this, &CashMachine::PunchProduct);
        MakeScannable(*made);
        // The two counters rise together but part ways later: scanning lowers productsOnLineCount,
        // while the place index stays up until the sale is confirmed.
        ++lastAvailableHolderIndex;
        ++productsOnLineCount;
    }
    OnCustomerWaiting.Raise();
}

// Called through the product's onScanned. Total and display are updated before the count is
// checked, because the last scan goes on to AskForMoney in the same call and the total must be
// final by then. With three products the count goes 2, 1, 0 and only the third scan asks for
// money.
void CashMachine::PunchProduct(Product& product) {
    Scene& scene = GetScene();
    // Each price is taken to the cent as it is scanned, so the total, the change and the booked
    // sale are whole cents that add up to the cash received.
    if (const ProductSO* type = product.ProductSO()) {
        totalPrice =
            ToWholeCents(totalPrice + ToWholeCents(type->ProductPrice * type->profitMultiplier));
    }
    if (CashmashineCanvas* display = canvas.Get()) {
        display->UpdateTotalText(totalPrice);
    }
    MoveToPack(product);
    --productsOnLineCount;
    Play(scene, sound_names::kScanProduct);
    if (productsOnLineCount == 0) {
        AskForMoney();
    }
}

void CashMachine::MoveToPack(Product& product) {
    const GameObject* pack = packPoint.Get();
    GameObject& flying = product.Owner();
    // On its way over the belt it would take the clicks meant for the products behind it.
    if (Collider* trigger = flying.GetComponent<Collider>()) {
        trigger->SetEnabled(false);
    }
    // With nowhere to fly to, the product is removed at once; the sale goes on the same way.
    if (pack == nullptr) {
        GetScene().Destroy(flying);
        return;
    }
    Tween::MoveTo(flying, pack->Position(), productMoveToPackDuration,
                  [object = Handle<GameObject>(flying)] {
                      // The callback holds a handle instead of a reference because the product may
                      // be destroyed by something else before the flight ends.
                      if (GameObject* live = object.Get()) {
                          live->GetScene().Destroy(*live);
                      }
                  });
}

void CashMachine::AskForMoney() {
    OnAskForMoney.Raise();
    if (Shopper* shopper = customer.Get()) {
        shopper->ReadyToPayHandle();
    }
    if (GamePanel* hud = Hud(GetScene())) {
        Show(hud->ScanProductsTipText, false);
        Show(hud->TakeMoneyTipText, true);
    }
}

void CashMachine::ShowBag() {
    if (GameObject* shown = bag.Get()) {
        shown->SetActive(true);
    }
}

void CashMachine::HideBag() {
    if (GameObject* shown = bag.Get()) {
        shown->SetActive(false);
    }
}

// Expects every product to be scanned, since the payment is chosen from totalPrice as it stands.
// For a total of 12.30 and a 20 note, change becomes 7.70, the amount ConfirmChange later demands.
void CashMachine::TakeMoney() {
    Scene& scene = GetScene();
    OnMoneyTake.Raise();
    CashmashineCanvas* display = canvas.Get();
    if (display != nullptr) {
        display->ShowOtherUI();
    }
    if (Shopper* shopper = customer.Get()) {
        shopper->Pay();
    }
    receivedMoney = GetReceviedMoney(totalPrice);
    change = ToWholeCents(receivedMoney - totalPrice);
    if (display != nullptr) {
        display->UpdateReceivedText(receivedMoney);
        display->UpdateChangeText(change);
        display->IsGivingMatchChange(change, givingChange);
    }
    if (GamePanel* hud = Hud(scene)) {
        Show(hud->ChangeUI, true);
        // The leave button stays hidden while change is being counted; ConfirmChange brings it
        // back after a correct amount.
        Show(hud->LeaveCheckOutButton, false);
        Show(hud->TakeMoneyTipText, false);
    }
    Report(scene, analytic_events::kTakeMoney);
    Play(scene, sound_names::kCashRegisterOpen);
}

// Picks at random among the notes above the total. With notes of 5, 10 and 20, a total of 8 is
// paid with 10 or 20. The comparison is strict, so a total of exactly 10 is paid with 20 and some
// change is always due.
float CashMachine::GetReceviedMoney(float totalMoney) {
    std::vector<float> above;
    for (float variant : receivedMoneyVariants) {
        if (variant > totalMoney) {
            above.push_back(variant);
        }
    }
    if (!above.empty()) {
        const int index = GetScene().GetRandom().Range(0, static_cast<int>(above.size()));
        return above[static_cast<std::size_t>(index)];
    }
    // No note the customer carries covers the total: it pays with enough of its largest, so the
    // player always has change to count and the sale can end.
    Log::Info("Нет таких денег");
    const float largest =
        receivedMoneyVariants.empty()
            ? 1.0f
            : *std::max_element(receivedMoneyVariants.begin(), receivedMoneyVariants.end());
    // An empty list or a largest note of zero or less falls back to a unit of 1, which keeps the
    // division below valid.
    const float unit = largest > 0.0f ? largest : 1.0f;
    // Adding 1 after the floor keeps the payment above the total even on an exact multiple: with a
    // largest note of 20, 47.50 gives 60, and 40 gives 60 too, not 40.
    return unit * (std::floor(totalMoney / unit) + 1.0f);
}

void CashMachine::HandleGivingChnage(const ChangeMoneySO* changeMoneySO) {
    if (changeMoneySO == nullptr) {
        return;
    }
    // Rounded after each press because ConfirmChange compares floats exactly. Unrounded, 0.1f
    // added ten times ends slightly above 1 and would never match.
    givingChange = ToWholeCents(givingChange + changeMoneySO->moneyAmount);
    if (CashmashineCanvas* display = canvas.Get()) {
        display->UpdateGivingText(givingChange);
        display->IsGivingMatchChange(change, givingChange);
    }
    Play(GetScene(), sound_names::kWhoosh);
}

// Takes back everything handed out so far; the amount due and the payment stay as they are.
void CashMachine::ResetChange() {
    OnResetChange.Raise();
    givingChange = 0.0f;
    if (CashmashineCanvas* display = canvas.Get()) {
        display->UpdateGivingText(0.0f);
        display->IsGivingMatchChange(change, givingChange);
    }
    Play(GetScene(), sound_names::kCashRegisterReset);
}

void CashMachine::ConfirmChange() {
    Scene& scene = GetScene();
    GamePanel* hud = Hud(scene);
    // Exact comparison works because both amounts have been through ToWholeCents. Against 7.70
    // due, 8.00 is too much and 7.50 too little. A wrong amount returns before anything is
    // changed, so the player can add more or reset.
    if (givingChange != change) {
        const char* key =
            givingChange > change ? "too_much_money_change" : "too_little_money_change";
        aisle::ChangeUI* panel = hud != nullptr ? hud->ChangeUI.Get() : nullptr;
        if (ChangeUINotification* line = panel != nullptr ? panel->Notification() : nullptr) {
            line->ShowNotification(LocalizationManager::Of(GetScene()).GetText(key).value_or(""),
                                   2.0f);
        }
        Play(scene, sound_names::kWrong);
        return;
    }
    Supermarket* store = Supermarket::Instance(scene);
    // Raised before the amounts are cleared, so listeners can still read the finished sale's
    // total, payment and change.
    OnConfirmChange.Raise();
    HideBag();
    if (store != nullptr) {
        // The price is booked, not the cash received: 20 taken in less 7.70 handed back leaves the
        // 12.30 total.
        store->AddMoney(ToCents(totalPrice));
    }
    if (Shopper* shopper = customer.Get()) {
        shopper->TakeChange();
    }
    // Frees the belt places from the first one again. This must follow the booking and the
    // customer's TakeChange, which still need totalPrice and customer.
    lastAvailableHolderIndex = 0;
    totalPrice = 0.0f;
    givingChange = 0.0f;
    ++clientNum;
    receivedMoney = 0.0f;
    productsOnLineCount = 0;
    customer = nullptr;
    if (CashmashineCanvas* display = canvas.Get()) {
        display->UpdateTotalText(0.0f);
        display->HideOtherUI();
    }
    if (hud != nullptr) {
        Show(hud->ChangeUI, false);
        Show(hud->LeaveCheckOutButton, true);
    }
    Play(scene, sound_names::kPurchase);
    Report(scene, analytic_events::kPurchase);
    if (AdsManager* ads = AdsManager::Instance(scene)) {
        ads->ShowInterstitial(AdPlacement::Purchase, nullptr);
    }
}

}  // namespace aisle
