#include "customers/CharacterMeditateState.h"

#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterStateMachine.h"
#include "customers/CustomerStateHelpers.h"

namespace aisle {

void CharacterMeditateState::EnterState(CharacterStateMachine& character) {
    customer_states::Fade(character, "start_meditate", 0.3f);
    // The first customer to meditate fixes the delay for everyone: the stop animation's length.
    if (switchStateDelay == 0.0f) {
        if (const CharacterAnimatorHandler* animator = character.AnimatorHandler()) {
            switchStateDelay = animator->GetAnimationClipLength("stop_meditate");
        }
    }
}

void CharacterMeditateState::UpdateState(CharacterStateMachine&) {}

void CharacterMeditateState::ExitState(CharacterStateMachine& character) {
    customer_states::Fade(character, "stop_meditate", 0.3f);
}

}  // namespace aisle
