/*
 * Does nothing on enter, update or exit, so a customer stays in it until something else switches
 * its state.
 */
#include "customers/CharacterWalkToState.h"

#include "customers/CharacterStateMachine.h"

namespace aisle {

void CharacterWalkToState::EnterState(CharacterStateMachine&) {}

void CharacterWalkToState::UpdateState(CharacterStateMachine&) {}

void CharacterWalkToState::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
