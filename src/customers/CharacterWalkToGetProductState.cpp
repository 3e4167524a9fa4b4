/*
 * Polls each frame for arrival at the shelf and then has the customer take products.
 */
#include "customers/CharacterWalkToGetProductState.h"

#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerStateHelpers.h"

namespace aisle {

void CharacterWalkToGetProductState::EnterState(CharacterStateMachine&) {}

void CharacterWalkToGetProductState::UpdateState(CharacterStateMachine& character) {
    if (customer_states::Arrived(character, 0.5f)) {
        // Arrival can be reported again while the switch to Idle waits out the exit delay;
        // TakeProducts ignores the repeats.
        if (Customer* customer = character.Customer()) {
            customer->TakeProducts();
        }
    }
}

void CharacterWalkToGetProductState::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
