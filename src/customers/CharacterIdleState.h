#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// Standing: while taking products, and while waiting for change.
class CharacterIdleState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterIdleState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
