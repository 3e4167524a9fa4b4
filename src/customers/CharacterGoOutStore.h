#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// The walk out: at the exit point the customer is gone.
class CharacterGoOutStore : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterGoOutStore";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
