/*
 * Each frame checks whether the customer has reached its queue place, hands an arrival to the
 * shared helper, and turns the customer toward the register's target. Nothing is stored in the
 * state, as one object serves many customers.
 */
#include "customers/CharacterWaitInLineState.h"

#include "checkout/CashMachine.h"
#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CustomerStateHelpers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/Supermarket.h"

namespace aisle {

void CharacterWaitInLineState::EnterState(CharacterStateMachine&) {}

void CharacterWaitInLineState::UpdateState(CharacterStateMachine& character) {
    if (customer_states::Arrived(character, 0.2f)) {
        customer_states::ReachLinePoint(character);
    }
    Supermarket* store = Supermarket::Instance(character.GetScene());
    const CashMachine* register_ = store != nullptr ? store->CashMachine() : nullptr;
    // A missing store, register or target each ends in null here, and the customer then simply
    // keeps its facing.
    const GameObject* target = register_ != nullptr ? register_->LookAtTarget() : nullptr;
    if (CharacterMoveController* move = character.MoveController();
        move != nullptr && target != nullptr) {
        move->RotateToTarget(target->Position());
    }
}

void CharacterWaitInLineState::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
