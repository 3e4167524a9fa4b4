#pragma once

#include "customers/CharacterBaseState.h"

namespace aisle {

// Waiting for stock: the first product put on any shelf sends the customer there.
class CharacterWaitProductsState : public CharacterBaseState {
public:
    static constexpr const char* kKind = "CharacterWaitProductsState";

    void EnterState(CharacterStateMachine& character) override;
    void UpdateState(CharacterStateMachine& character) override;
    void ExitState(CharacterStateMachine& character) override;
};

}  // namespace aisle
