/*
 * Fades to the idle animation on enter and then does nothing, so the switch out of this state has
 * to come from elsewhere.
 */
#include "customers/CharacterIdleState.h"

#include "customers/CharacterStateMachine.h"
#include "customers/CustomerStateHelpers.h"

namespace aisle {

void CharacterIdleState::EnterState(CharacterStateMachine& character) {
    customer_states::Fade(character, "Idle", 0.1f);
}

void CharacterIdleState::UpdateState(CharacterStateMachine&) {}

void CharacterIdleState::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
