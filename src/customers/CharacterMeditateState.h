#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// Meditating, for content that starts a customer in it; leaving plays the stop animation out
// before the next state.
class CharacterMeditateState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterMeditateState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
