#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// The walk to a queue place: at place 0 the products go onto the belt; then the customer waits.
class CharacterWalkToCashState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterWalkToCashState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
