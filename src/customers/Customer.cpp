/*
 * Carries one shopper from entering the store to leaving it. Starting sends it walking to the
 * store; at a shelf TakeProducts starts a timed routine that collects product types, and GoToQueue
 * then claims a queue place or sends it out. At the register PutProducts hands the list over,
 * ReadyToPayHandle holds out money, Pay takes it back and TakeChange sends the customer out.
 * GiveUp cuts this short from outside. Other objects are reached through handles that are checked
 * at each use, since they may be gone after a wait.
 */
#include "customers/Customer.h"

#include <algorithm>

#include "checkout/CashMachine.h"
#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterCanvas.h"
#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CustomerLinePoint.h"
#include "customers/CustomerPickMoneyTrigger.h"
#include "customers/CustomersLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

constexpr float kLookingSeconds = 4.5f;
constexpr float kSecondsPerProduct = 1.0f;
// How often, and how long, a customer with products looks for a free place in a full queue.
constexpr float kQueueRetrySeconds = 1.0f;
// Sixty tries one second apart make the wait last about a minute.
constexpr int kQueueRetries = 60;

CustomersLine* Line(Scene& scene) {
    Supermarket* store = Supermarket::Instance(scene);
    return store != nullptr ? store->CustomersLine() : nullptr;
}

}  // namespace

Customer::Customer(Settings settings)
    : maxProductsCanTake(settings.maxProductsCanTake),
      moneySpawnPoint(std::move(settings.moneySpawnPoint)),
      moneyPrefab(std::move(settings.moneyPrefab)) {}

void Customer::OnCreated() {
    character = Handle<CharacterStateMachine>(Owner().GetComponent<CharacterStateMachine>());
    pickMoneyTrigger = Handle<CustomerPickMoneyTrigger>(
        Owner().GetComponentInChildren<CustomerPickMoneyTrigger>());
    characterAnimator =
        Handle<CharacterAnimatorHandler>(Owner().GetComponent<CharacterAnimatorHandler>());
}

void Customer::OnStarted() {
    if (CustomerPickMoneyTrigger* trigger = pickMoneyTrigger.Get()) {
        trigger->Init(*this);
        trigger->Hide();
    }
    if (CharacterMoveController* move = Mover()) {
        move->GoToStore();
    }
}

void Customer::OnUpdate() {
    // The flag, not the state, decides this: the customer is in Idle while it takes, and Idle does
    // not turn it.
    if (!isTakingProducts) {
        return;
    }
    const aisle::Shelf* target = shelf.Get();
    CharacterMoveController* move = Mover();
    if (target != nullptr && move != nullptr) {
        move->RotateToTarget(target->Owner().Position());
    }
}

void Customer::TakeProducts() {
    // The walking state may call this on several frames before its switch to Idle is complete;
    // without this test each call would start another taking routine.
    if (isTakingProducts) {
        return;
    }
    isTakingProducts = true;
    if (CharacterStateMachine* machine = Character()) {
        machine->SwitchState(CharacterStateType::Idle);
    }
    const aisle::Shelf* target = shelf.Get();
    const int stocked = target != nullptr ? target->GetProductCount() : 0;
    const int drawn = GetScene().GetRandom().Range(1, stocked);
    // The draw is capped by what the customer can carry: with a maximum of 6, a draw of 9 gives 6
    // and a draw of 2 stays 2.
    StartRoutine(TakeProductsRotuine(std::min(drawn, maxProductsCanTake)));
}

Routine Customer::TakeProductsRotuine(int productsCount) {
    for (int taken = 0; taken < productsCount; ++taken) {
        if (CharacterAnimatorHandler* animator = characterAnimator.Get()) {
            animator->CrossFadeAnimation("Take Item", 0.1f);
        }
        // The wait comes before each take, so three products need three seconds, and the shelf is
        // looked up again afterwards.
        co_await WaitSeconds{kSecondsPerProduct};
        // Another customer may have emptied the shelf, or the player removed its unit, since this
        // customer chose it: it goes on with what it has.
        aisle::Shelf* target = shelf.Get();
        Product* product = target != nullptr && !target->IsDestroyRequested()
                               ? target->TakeLastProductFromRandomPlace()
                               : nullptr;
        if (product == nullptr) {
            break;
        }
        // Only the type is kept; it is read before the product's object is destroyed. A product
        // without a type uses up a turn but adds nothing to the list.
        const ProductSO* type = product->ProductSO();
        GetScene().Destroy(product->Owner());
        if (type == nullptr) {
            continue;
        }
        productsSO.push_back(type);
        CharacterStateMachine* machine = Character();
        if (CharacterCanvas* canvas = machine != nullptr ? machine->Canvas() : nullptr) {
            canvas->AddProductIcon(*type);
        }
    }
    // Cleared before queueing so that OnUpdate stops turning the customer back to the shelf while
    // it walks away.
    isTakingProducts = false;
    StartRoutine(GoToQueue());
}

Routine Customer::GoToQueue() {
    CharacterMoveController* move = Mover();
    if (move == nullptr) {
        co_return;
    }
    // A customer with nothing to pay for does not queue.
    if (productsSO.empty()) {
        move->GoOutStore();
        co_return;
    }
    // The queue may have filled up while it shopped: it waits for a place, and in the end gives up.
    for (int attempt = 0; attempt < kQueueRetries; ++attempt) {
        // The place is already claimed when it is returned, so the customer owns it for the whole
        // walk.
        if (CustomerLinePoint* point = GetLastFreeLinePoint()) {
            // Fetched anew because the mover found at the start may have gone during the waits.
            if (CharacterMoveController* mover = Mover()) {
                mover->WalkToCash(*point);
            }
            co_return;
        }
        co_await WaitSeconds{kQueueRetrySeconds};
    }
    Log::Warning("Customer '{}' found no place in the queue and leaves", Owner().Name());
    productsSO.clear();
    if (CharacterMoveController* mover = Mover()) {
        mover->GoOutStore();
    }
}

CharacterMoveController* Customer::Mover() const {
    const CharacterStateMachine* machine = Character();
    return machine != nullptr ? machine->MoveController() : nullptr;
}

void Customer::SetShelf(aisle::Shelf& target) {
    shelf = Handle<aisle::Shelf>(target);
}

void Customer::PutProducts() {
    Supermarket* store = Supermarket::Instance(GetScene());
    if (CashMachine* register_ = store != nullptr ? store->CashMachine() : nullptr) {
        register_->SetProductsOnLine(*this, productsSO);
    }
    CharacterStateMachine* machine = Character();
    if (CharacterCanvas* canvas = machine != nullptr ? machine->Canvas() : nullptr) {
        canvas->ClearProductIcons();
    }
    // Emptied only after the register has been given the list.
    productsSO.clear();
}

void Customer::ReadyToPayHandle() {
    GameObject* point = moneySpawnPoint.Get();
    if (point != nullptr) {
        if (GameObject* money =
                GetScene().Instantiate(moneyPrefab, point->Position(), point->Rotation(), point)) {
            // Remembered so that Pay can remove the money again.
            moneyObject = Handle<GameObject>(money);
        } else {
            Log::Error("Customer '{}' cannot hold out money from template '{}'", Owner().Name(),
                       moneyPrefab);
        }
    }
    // The trigger appears even when no money object could be made, so the sale can still go on.
    if (CustomerPickMoneyTrigger* trigger = pickMoneyTrigger.Get()) {
        trigger->Show();
    }
    if (CharacterAnimatorHandler* animator = characterAnimator.Get()) {
        animator->CrossFadeAnimation("Give Money", 0.1f);
    }
}

void Customer::Pay() {
    if (CharacterStateMachine* machine = Character()) {
        // Idle has no time limit in the state machine, so the customer can stand there until
        // TakeChange sends it out.
        machine->SwitchState(CharacterStateType::Idle);
    }
    if (CustomerPickMoneyTrigger* trigger = pickMoneyTrigger.Get()) {
        trigger->Hide();
    }
    if (GameObject* money = moneyObject.Get()) {
        GetScene().Destroy(*money);
    }
}

void Customer::TakeChange() {
    if (CharacterMoveController* move = Mover()) {
        move->GoOutStore();
    }
}

void Customer::Disappear() {
    GetScene().Destroy(Owner());
}

void Customer::Looking() {
    if (CharacterAnimatorHandler* animator = characterAnimator.Get()) {
        animator->CrossFadeAnimation("Looking", 0.1f);
    }
    StartRoutine(GoOutStoreRoutine());
}

Routine Customer::GoOutStoreRoutine() {
    co_await WaitSeconds{kLookingSeconds};
    if (CharacterMoveController* move = Mover()) {
        move->GoOutStore();
    }
}

void Customer::ChangeOrderInLine() {
    CustomersLine* line = Line(GetScene());
    CustomerLinePoint* held = linePoint.Get();
    if (line == nullptr || held == nullptr) {
        return;
    }
    // The old place is given up before the next is looked up by the old one's ID. With no next
    // place, linePoint goes on naming the place just freed, which is why GiveUp checks who holds
    // it.
    line->FreePoint(*held);
    CustomerLinePoint* next = line->GetNextLinePoint(held->ID());
    if (next == nullptr) {
        return;
    }
    line->OccypyPoint(*next, *this);
    linePoint = Handle<CustomerLinePoint>(*next);
    if (CharacterMoveController* move = Mover()) {
        move->ChangeLineOrder(*next);
    }
}

CustomerLinePoint* Customer::GetLastFreeLinePoint() {
    CustomersLine* line = Line(GetScene());
    CustomerLinePoint* point = line != nullptr ? line->GetLastFreePoint() : nullptr;
    if (point != nullptr) {
        // Finding and claiming happen in one call with no wait between them, so two customers
        // looking in the same frame are not both handed an unclaimed place.
        line->OccypyPoint(*point, *this);
        linePoint = Handle<CustomerLinePoint>(*point);
    }
    return point;
}

void Customer::SetLinePoint(CustomerLinePoint& point) {
    linePoint = Handle<CustomerLinePoint>(point);
}

void Customer::ClearLinePoint() {
    linePoint = nullptr;
}

void Customer::GiveUp() {
    // A customer whose products are on the belt is being served, however long it took to get
    // there: giving up now would let the next one put its products onto a sale under way.
    Supermarket* store = Supermarket::Instance(GetScene());
    const CashMachine* register_ = store != nullptr ? store->CashMachine() : nullptr;
    // The state machine has restarted its clock by now, so a customer being served is asked again
    // only after another full time limit.
    if (register_ != nullptr && register_->Customer() == this) {
        return;
    }
    // The first call sends the customer walking out; a second means that did not work either, so
    // it is removed at once.
    if (gaveUp) {
        Disappear();
        return;
    }
    gaveUp = true;
    // A routine still waiting could otherwise claim a queue place or start another walk while the
    // customer is leaving.
    StopAllRoutines();
    // The stopped taking routine can no longer clear this itself, and OnUpdate would keep turning
    // the customer to the shelf.
    isTakingProducts = false;
    productsSO.clear();
    CustomerLinePoint* held = linePoint.Get();
    CustomersLine* line = Line(GetScene());
    // The remembered place may have been freed and taken by another customer since, so it is left
    // only while this customer is still its holder.
    if (held != nullptr && line != nullptr && held->IsOccupied() && held->Customer() == this) {
        line->Leave(*held);
    }
    linePoint = nullptr;
    if (CharacterMoveController* move = Mover()) {
        move->GoOutStore();
    } else {
        // Without a mover it could never walk out.
        Disappear();
    }
}

}  // namespace aisle
