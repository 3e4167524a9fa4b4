#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// The walk to a shelf: close to its customer point, the customer starts taking.
class CharacterWalkToGetProductState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterWalkToGetProductState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
