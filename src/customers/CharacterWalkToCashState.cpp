/*
 * Polls each frame for arrival at the queue place and passes it to ReachLinePoint, the same helper
 * the waiting state uses, so both handle reaching a place alike.
 */
#include "customers/CharacterWalkToCashState.h"

#include "customers/CharacterMoveController.h"
#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "customers/CustomerStateHelpers.h"

namespace aisle {

void CharacterWalkToCashState::EnterState(CharacterStateMachine&) {}

void CharacterWalkToCashState::UpdateState(CharacterStateMachine& character) {
    if (customer_states::Arrived(character, 0.2f)) {
        customer_states::ReachLinePoint(character);
    }
}

void CharacterWalkToCashState::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
