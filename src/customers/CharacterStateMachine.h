#pragma once

#include <vector>

#include "customers/CharacterStateType.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class CharacterAnimatorHandler;
class CharacterBaseState;
class CharacterCanvas;
class CharacterMoveController;
class Customer;
class Shelf;

// A customer's mind: the current step of its road, run every frame, and the switches between
// steps, each leaving the current state at once and entering the next after that state's delay.
class CharacterStateMachine : public Component {
public:
    struct Settings {
        CharacterBaseState* currentState = nullptr;  // the initial state; may be none
        std::vector<CharacterBaseState*> states;     // searched from the first
        Handle<CharacterCanvas> canvas;
        // A walk that has not arrived after this long never will (a blocked path, a point off
        // the mesh): the customer gives up and goes.
        float stuckSeconds = 180.0f;
    };

    CharacterStateMachine() = default;
    explicit CharacterStateMachine(Settings settings);

    CharacterBaseState* CurrentState() const { return currentState; }
    const std::vector<CharacterBaseState*>& States() const { return states; }
    CharacterCanvas* Canvas() const { return canvas.Get(); }
    CharacterAnimatorHandler* AnimatorHandler() const { return animatorHandler.Get(); }
    CharacterMoveController* MoveController() const { return moveController.Get(); }
    aisle::Customer* Customer() const { return customer.Get(); }

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

    // Leaves the current state now and enters the first state of the type after its delay (at
    // once when there is no current state).
    void SwitchState(CharacterStateType stateType);
    // The first listed state of the type, or nothing with an error.
    CharacterBaseState* GetState(CharacterStateType stateType) const;

    // The wait-for-stock state's subscription of this customer: held here, not in the shared
    // state, and dropped when the state is left or the customer goes.
    void KeepStockSubscription(CallbackList<Shelf*>::Subscription subscription);
    void DropStockSubscription();

private:
    Routine SwitchStateRoutine(CharacterStateType stateType);
    void SendOutWhenStuck();
    // The debug canvas names the current state.
    void ShowStateName();

    CharacterBaseState* currentState = nullptr;
    std::vector<CharacterBaseState*> states;
    Handle<CharacterCanvas> canvas;
    float stuckSeconds;
    double stateSince = 0.0;  // game time the current state was entered
    Handle<CharacterAnimatorHandler> animatorHandler;
    Handle<CharacterMoveController> moveController;
    Handle<aisle::Customer> customer;
    CallbackList<Shelf*>::Subscription stockSubscription;
};

}  // namespace aisle
