/*
 * Runs one customer's behaviour as a state machine: each frame the current state is updated, then
 * a walk that has lasted too long is ended through Customer. Switches run as routines: the old
 * state is exited, its delay is waited out, and only then does the new state become current and
 * restart the clock the stuck check reads. The state objects are shared between customers, so
 * whatever belongs to one customer, such as its stock subscription, is kept here and the machine
 * is passed to every state call.
 */
#include "customers/CharacterStateMachine.h"

#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterBaseState.h"
#include "customers/CharacterCanvas.h"
#include "customers/CharacterMoveController.h"
#include "customers/Customer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "player/Game.h"

namespace aisle {

CharacterStateMachine::CharacterStateMachine(Settings settings)
    : currentState(settings.currentState),
      states(std::move(settings.states)),
      canvas(std::move(settings.canvas)),
      stuckSeconds(settings.stuckSeconds) {}

void CharacterStateMachine::OnCreated() {
    animatorHandler =
        Handle<CharacterAnimatorHandler>(Owner().GetComponent<CharacterAnimatorHandler>());
    moveController =
        Handle<CharacterMoveController>(Owner().GetComponent<CharacterMoveController>());
    customer = Handle<aisle::Customer>(Owner().GetComponent<aisle::Customer>());
}

void CharacterStateMachine::OnStarted() {
    stateSince = GetScene().GetClock().Time();
    // The initial state is entered directly, without SwitchState, as there is nothing to exit and
    // no delay to wait for.
    if (currentState != nullptr) {
        ShowStateName();
        currentState->EnterState(*this);
    }
    const Game* game = Game::Instance(GetScene());
    if (CharacterCanvas* debugCanvas = canvas.Get()) {
        if (game != nullptr && game->IsDebug()) {
            debugCanvas->Show();
        } else {
            debugCanvas->Hide();
        }
    }
}

void CharacterStateMachine::OnUpdate() {
    // A developer key, read in every build: every customer stops where it is.
    if (GetScene().Service<Input>().GetKeyDown(Key::I)) {
        SwitchState(CharacterStateType::Idle);
    }
    // Tested after the key, so a customer without a current state can still be put into Idle by
    // it.
    if (currentState == nullptr) {
        return;
    }
    currentState->UpdateState(*this);
    SendOutWhenStuck();
}

void CharacterStateMachine::SwitchState(CharacterStateType stateType) {
    StartRoutine(SwitchStateRoutine(stateType));
}

Routine CharacterStateMachine::SwitchStateRoutine(CharacterStateType stateType) {
    // Until the delay is over currentState still names the state being left, so OnUpdate goes on
    // updating it after its ExitState. Whatever a state triggers from UpdateState must therefore
    // bear being asked for again.
    if (CharacterBaseState* leaving = currentState) {
        leaving->ExitState(*this);
        co_await WaitSeconds{leaving->ExitStateDelay()};
    }
    // The list must hold a state for each type that is switched to: without one, currentState
    // stays on the state already exited.
    CharacterBaseState* next = GetState(stateType);
    if (next == nullptr) {
        co_return;
    }
    currentState = next;
    stateSince = GetScene().GetClock().Time();
    ShowStateName();
    next->EnterState(*this);
}

// The name changes only when a state is entered, so it is written then rather than every frame.
void CharacterStateMachine::ShowStateName() {
    if (CharacterCanvas* debugCanvas = canvas.Get()) {
        debugCanvas->UpdateText(CharacterStateTypeName(currentState->StateType()));
    }
}

// Only the walks are bounded: waiting in the queue or for change lasts as long as the player
// takes, and waiting for stock as long as the shelves stay empty.
void CharacterStateMachine::SendOutWhenStuck() {
    if (currentState == nullptr) {
        return;
    }
    const CharacterStateType type = currentState->StateType();
    const bool walking = type == CharacterStateType::Go_To_Store ||
                         type == CharacterStateType::Walk_To_Get_Product ||
                         type == CharacterStateType::Walk_To_Cash ||
                         type == CharacterStateType::Go_Out_Store;
    const double now = GetScene().GetClock().Time();
    // With the default 180 s, a walk entered at 100 s is still left alone at 280 s and is acted on
    // in the first frame after that.
    if (!walking || now - stateSince <= stuckSeconds) {
        return;
    }
    Log::Warning("Customer '{}' has been in {} for {:.0f} s and is sent out", Owner().Name(),
                 CharacterStateTypeName(type), now - stateSince);
    // Restarted before acting, because the old walk can stay current during its exit delay: the
    // next frame would find it overdue again, and a second GiveUp removes the customer on the
    // spot.
    stateSince = now;
    if (aisle::Customer* shopper = customer.Get()) {
        if (type == CharacterStateType::Go_Out_Store) {
            shopper->Disappear();
        } else {
            shopper->GiveUp();
        }
    }
}

CharacterBaseState* CharacterStateMachine::GetState(CharacterStateType stateType) const {
    for (CharacterBaseState* state : states) {
        if (state != nullptr && state->StateType() == stateType) {
            return state;
        }
    }
    Log::Error("Customer '{}' has no state of type {}", Owner().Name(),
               CharacterStateTypeName(stateType));
    return nullptr;
}

void CharacterStateMachine::KeepStockSubscription(CallbackList<Shelf*>::Subscription subscription) {
    stockSubscription = std::move(subscription);
}

void CharacterStateMachine::DropStockSubscription() {
    // Called as the waiting state is exited, before its delay. During that delay CurrentState()
    // still names the waiting state, so the callback's own check would let another stocked shelf
    // redirect the customer.
    stockSubscription.Cancel();
}

}  // namespace aisle
