/*
 * Plays the walk and, once the customer has arrived, makes it disappear. The move controller's
 * GoOutStore sets the exit as destination before it switches to this state, so nothing here
 * chooses where to go.
 */
#include "customers/CharacterGoOutStore.h"

#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerStateHelpers.h"

namespace aisle {

void CharacterGoOutStore::EnterState(CharacterStateMachine& character) {
    customer_states::Fade(character, "Walk", 0.1f);
}

void CharacterGoOutStore::UpdateState(CharacterStateMachine& character) {
    if (customer_states::Arrived(character, 0.2f)) {
        if (Customer* customer = character.Customer()) {
            customer->Disappear();
        }
    }
}

void CharacterGoOutStore::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
