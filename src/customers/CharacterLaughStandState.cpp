/*
 * Fades to the laughing animation on enter and has no way out of its own; the 0.3 fade is a longer
 * share than the idle state's 0.1.
 */
#include "customers/CharacterLaughStandState.h"

#include "customers/CharacterStateMachine.h"
#include "customers/CustomerStateHelpers.h"

namespace aisle {

void CharacterLaughStandState::EnterState(CharacterStateMachine& character) {
    customer_states::Fade(character, "laugh_stand", 0.3f);
}

void CharacterLaughStandState::UpdateState(CharacterStateMachine&) {}

void CharacterLaughStandState::ExitState(CharacterStateMachine&) {}

}  // namespace aisle
