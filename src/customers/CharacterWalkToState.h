#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// A state with no behaviour of its own, for content that starts a customer in it.
class CharacterWalkToState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterWalkToState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
