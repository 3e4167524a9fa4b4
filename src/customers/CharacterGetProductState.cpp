/*
 * Does nothing on enter, update or exit, so a customer leaves this state only when other code
 * switches it.
 */
#include "customers/CharacterGetProductState.h"

#include "customers/CharacterStateMachine.h"

namespace aisle {

void CharacterGetProductState::EnterState(CharacterStateMachine&) {}

void CharacterGetProductState::UpdateState(CharacterStateMachine&) {}

void CharacterGetProductState::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
